// The shared layout of the documentation: gaps, separators, indentation, value texts and source lines in the three
// layouts, and the default and chosen paths of the export form.
#include "production/DocLayout.h"
#include "production/DocPaths.h"
#include "production/DocRows.h"
#include "production/TargetFolders.h"
#include "store/FieldUnits.h"

#include "platform/Win32File.h"

#include <gtest/gtest.h>

using namespace doc;

namespace {

TEST(DocLayoutTest, GapsSeparatorsAndIndentationFollowTheLayout)
{
    // In the column layout the gap fills the label up to a column set by the section and is never
    // shorter than one blank. For the inputs that column is 13: 9 used characters give 4 blanks,
    // none give 13, and 13 or 40 give 1. Logging reaches 17 (13 + 4) and the sources 7 (2 + 5).
    // The plain and separated layouts put one blank or one semicolon instead, and the unknown
    // layout 7 gets an empty gap.
    const struct {
        int section;
        unsigned used;
        int format;
        const char* gap;
    } gaps[] = {
        {kInputs, 9, kPlain, " "},        {kInputs, 9, kColumns, "    "},
        {kInputs, 9, kSeparated, ";"},    {kInputs, 0, kColumns, "             "},
        {kInputs, 13, kColumns, " "},     {kInputs, 40, kColumns, " "},
        {kFunctions, 3, kColumns, " "},   {kOverview, 0, kColumns, " "},
        {kLogging, 13, kColumns, "    "}, {kNetInputs, 15, kColumns, " "},
        {kSources, 2, kColumns, "     "}, {kInputs, 9, 7, ""},
    };
    for (const auto& g : gaps)
        EXPECT_EQ(LabelGap(g.section, g.used, g.format), g.gap) << g.section << " " << g.used << " " << g.format;
    // One level of indentation is a semicolon, a tab or four blanks, depending on the layout, so
    // level 2 of the separated layout leaves two empty cells before the label.
    EXPECT_EQ(Indent(0, kSeparated), "");
    EXPECT_EQ(Indent(2, kSeparated), ";;");
    EXPECT_EQ(Indent(2, kPlain), "\t\t");
    EXPECT_EQ(Indent(1, kColumns), "    ");
    EXPECT_EQ(ValueSep(kColumns), " ");
    EXPECT_EQ(ValueSep(kSeparated), ";");
    EXPECT_EQ(ItemRule(kSources), CString('-', 10));
    EXPECT_EQ(ItemRule(kNetwork), CString('-', 35));
    // A section number that is not known falls back to the rule of 10 dashes.
    EXPECT_EQ(ItemRule(42), CString('-', 10));
    // PadRight only lengthens: a text already longer than the width is kept whole, and 6
    // characters padded to 8 gain two blanks.
    CString text = "abcdef";
    PadRight(text, 3);
    EXPECT_EQ(text, "abcdef");
    PadRight(text, 8);
    EXPECT_EQ(text, "abcdef  ");
}

TEST(DocLayoutTest, TimeBytesReadTheSameEverywhere)
{
    // One byte covers 0 seconds to 48 hours in four ranges, and the cases sit on their borders. Up
    // to 90 it counts seconds. From 91 it counts half minutes starting at 2.0, so 100 is 2 + 9 *
    // 0.5 = 6.5 min. From 107 it counts whole minutes, the value less 97, so 156 is 59 min. From
    // 157 it counts half hours starting at 1.0, so 200 is 1 + 43 * 0.5 = 22.5 hours.
    const struct {
        BYTE value;
        const char* text;
    } cases[] = {
        {0, "0 sec"},    {90, "90 sec"},  {91, "2.0 min"},  {100, "6.5 min"},  {106, "9.5 min"},
        {107, "10 min"}, {156, "59 min"}, {157, "1.0 ore"}, {200, "22.5 ore"}, {251, "48.0 ore"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeByteText(c.value), c.text) << int(c.value);
    // The second argument replaces the word for minutes only in its spelling; the number is read
    // the same way.
    EXPECT_EQ(TimeByteText(100, "Min"), "6.5 Min");
    // A time of day counts steps of ten minutes from midnight: 36 is 360 minutes, and 143 is the
    // last step of the day.
    EXPECT_EQ(TimeOfDayText(36), "06:00");
    EXPECT_EQ(TimeOfDayText(143), "23:50");
}

TEST(DocLayoutTest, ListsNameTheSetFlagsOrNone)
{
    Options options;
    options.format = kColumns;
    DocText text(options);
    const BYTE none[16] = {};
    BYTE some[16] = {};
    some[0] = some[2] = some[15] = 1;
    // The position in the speed flags is not the output number less one: the flag at index 4 is
    // written as output 15, while the 16 switching flags are numbered from 1.
    const BYTE speed[6] = {0, 0, 0, 0, 1, 0};
    text.AusgangsListe("normale ON", 1, none);
    text.AusgangsListe("dominante ON", 0, some);
    text.DrehzahlListe("USCITA", 1, speed);
    // The three calls append to the same text, so their order is the order of the lines. Each list
    // stands one level deeper than its heading, and an empty one still gets its line with
    // "nessuno".
    EXPECT_EQ(text.Bytes(),
              "    normale ON:\r\n        Uscita: nessuno\r\n"
              "dominante ON:\r\n    Uscita: 1, 3, 16\r\n"
              "    USCITA:\r\n        Usc.giri reg: 15\r\n");
}

TEST(DocLayoutTest, UserValueSourcesInTheThreeLayouts)
{
    // The same input without a source is written in three ways: a required one shows its fixed
    // state, an optional one says it is not used and drops the state, and an optional one under
    // the filter writes nothing, not even its heading.
    const struct {
        int format;
        bool optional;
        bool filter;
        const char* lines;
    } cases[] = {
        {kColumns, false, false, "    RILASCIO:\r\n         Fonte: Utente\r\n         Stato: ON\r\n"},
        {kColumns, true, false, "    RILASCIO:\r\n         Fonte: Utente\r\n                non usato\r\n"},
        {kSeparated, true, false, ";RILASCIO:\r\n;;Fonte:;Utente\r\n;;;non usato\r\n"},
        {kPlain, false, false, "\tRILASCIO:\r\n\t\tFonte: Utente\r\n\t\tStato: ON\r\n"},
        {kPlain, true, true, ""},
    };
    for (const auto& c : cases) {
        Options options;
        options.format = c.format;
        // The text collects everything written to it, so each case needs a new one.
        DocText text(options);
        text.QuelleDigital("RILASCIO", 1, QuellArt::Keine, 0, c.optional, false, 1, c.filter);
        EXPECT_EQ(text.Bytes(), c.lines) << c.format << c.optional << c.filter;
    }
}

TEST(DocLayoutTest, RowsRepeatOverTheirElementsWithNumberedLabels)
{
    // The rows keep the address of this field, which a constexpr table can only do for a static
    // object.
    static constexpr record::FieldInfo kByte = record::Flag(record::FieldRef{"b", 0, 1});
    static constexpr DocRow kRows[] = {
        HeadingRow(1, "GRUPPO %d..%d:"),
        ValueRow(2, "Tempo:", &kByte, Fmt::Number, "%ld min"),
        {DocRow::Column, 0, "Attivo:", &kByte, Fmt::YesNo, nullptr, {}, {Cond::NonZero, 0, 0}},
    };
    const BYTE bytes[] = {5, 0, 7, 0};
    Options options;
    options.format = kSeparated;
    DocText text(options);
    // The bytes hold two elements of two bytes each, so the rows read 5 from the first and 7 from
    // the second. The last two numbers drive the heading: numbering starts at 1 with four numbers
    // per element, giving 1..4 and then 5..8.
    WriteRows(text, kNetwork, kRows, bytes, {2, 2, 1, 4});
    EXPECT_EQ(text.Bytes(),
              ";GRUPPO 1..4:\r\n;;Tempo:;5 min\r\nAttivo:;sì\r\n"
              ";GRUPPO 5..8:\r\n;;Tempo:;7 min\r\nAttivo:;sì\r\n");
}

// A number counted in a unit is written with its field row's unit: the row of the documentation states none.
TEST(DocLayoutTest, ANumberIsWrittenWithItsFieldRowsUnit)
{
    static constexpr record::FieldRef kByte{"b", 0, 1};
    static constexpr record::FieldInfo kMinutes =
        record::Unrepaired(kByte, record::Scale::Plain, 0, 255).In(record::unit::kMinutes);
    static constexpr record::FieldInfo kSeconds =
        record::Unrepaired(record::FieldRef{"s", 1, 1}, record::Scale::Plain, 0, 255).In(record::unit::kSeconds);
    static constexpr record::FieldInfo kPercent =
        record::Unrepaired(record::FieldRef{"p", 2, 1}, record::Scale::Plain, 0, 255).In(record::unit::kPercent);
    // Inside this test the name hides the layout constant kPlain of namespace doc. The field reads
    // the same byte as kMinutes but has no unit, so 20 appears once as "20 min" and once bare.
    static constexpr record::FieldInfo kPlain = record::Unrepaired(kByte, record::Scale::Plain, 0, 255);
    static constexpr DocRow kRows[] = {
        ValueRow(0, "Pausa:", &kMinutes, Fmt::Number),
        ColumnRow("Blocco:", &kSeconds, Fmt::Number),
        ValueRow(0, "Potenza:", &kPercent, Fmt::Number),
        ValueRow(0, "Numero:", &kPlain, Fmt::Number),
    };
    const BYTE bytes[] = {20, 120, 80};
    Options options;
    options.format = kSeparated;
    DocText text(options);
    WriteRows(text, kNetwork, kRows, bytes);
    // 120 stays "120 sec" because the unit is only appended; read as a time byte it would be 23
    // min. The percent sign follows without a blank.
    EXPECT_EQ(text.Bytes(), "Pausa:;20 min\r\nBlocco:;120 sec\r\nPotenza:;80%\r\nNumero:;20\r\n");
}

// A value list of the field table is written by its row's words: a listed value by the word of its code (nothing
// for a value no code has), an indexed one with the first word beyond the list; a bit field by its own bits.
TEST(DocLayoutTest, ListRowsWriteTheWordOfTheStoredCode)
{
    static constexpr BYTE kCodes[] = {2, 3, 4};
    static constexpr const char* kWords[] = {"due", "tre", "quattro"};
    static constexpr BYTE kFromZero[] = {0, 1};
    static constexpr const char* kPair[] = {"uno", "altro"};
    // The field is the low 4 bits of byte 0; the indexed one below takes 2 bits of byte 1 from bit
    // 4 up. So 0xF4 reads as 4 and 0x1F as 1.
    static constexpr record::FieldInfo kListed =
        record::Listed(record::FieldRef{"l", 0, 1, 4, 0}, kCodes, kWords, 2, record::Repair::Range);
    static constexpr record::FieldInfo kIndexed =
        record::Listed(record::FieldRef{"i", 1, 1, 2, 4}, kFromZero, kPair, 0, record::Repair::Range);
    // Without a format the row looks for the stored value among the codes and takes the word at
    // that place, so 2 is "due"; Fmt::Enum uses the value itself as the index into the words.
    static constexpr DocRow kRows[] = {ListRow(0, "L:", &kListed), ListRow(0, "I:", &kIndexed, Fmt::Enum)};
    struct Case {
        BYTE bytes[2];
        const char* lines;
    };
    const Case cases[] = {
        {{0x02, 0x00}, "L:;due\r\nI:;uno\r\n"},
        {{0xF4, 0x1F}, "L:;quattro\r\nI:;altro\r\n"},  // the bits beyond each field are not its value
        {{0x05, 0x20}, "L:;\r\nI:;uno\r\n"},           // 5 no code; 2 beyond the indexed list
    };
    Options options;
    options.format = kSeparated;
    for (const Case& c : cases) {
        DocText text(options);
        WriteRows(text, kNetwork, kRows, c.bytes);
        EXPECT_EQ(text.Bytes(), c.lines) << int(c.bytes[0]) << " " << int(c.bytes[1]);
    }
}

TEST(DocLayoutTest, ChosenPathsGetTheirExtensionAndDefaultsNeverStartAtTheRoot)
{
    using production::ExtensionCase;
    using production::WithExtension;
    // Only the end of the path counts, so a folder named "a.txt" does not pass for the extension,
    // with either kind of slash.
    const struct {
        const char* path;
        const char* extension;
        ExtensionCase extensionCase;
        const char* chosen;
    } cases[] = {
        {"/a/x", "txt", ExtensionCase::Exact, "/a/x.txt"},
        {"/a/x.txt", "txt", ExtensionCase::Exact, "/a/x.txt"},
        // A target ends exactly in its extension; a source is the file as the person named it.
        {"/a/x.TXT", "txt", ExtensionCase::Exact, "/a/x.TXT.txt"},
        {"/a/x.Dat", "dat", ExtensionCase::Exact, "/a/x.Dat.dat"},
        {"/a/x.TXT", "txt", ExtensionCase::Any, "/a/x.TXT"},
        {"/a/x.Dat", "dat", ExtensionCase::Any, "/a/x.Dat"},
        {"/a.txt/x", "txt", ExtensionCase::Exact, "/a.txt/x.txt"},
        {"C:\\a.txt\\x", "txt", ExtensionCase::Any, "C:\\a.txt\\x.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithExtension(c.path, c.extension, c.extensionCase), c.chosen) << c.path;

    // The file name comes from engPath and the folder from xmlPath, where the named subfolder is
    // added. A stored folder is used as it is, without the subfolder.
    StartContext start;
    start.engPath = "/plant/Anlage.evl";
    start.xmlPath = "/plant/xml/VORNA.xml";
    EXPECT_EQ(DefaultPath(start, "", "KRX9274_Doku", "txt"), "/plant/xml/KRX9274_Doku/Anlage.txt");
    EXPECT_EQ(DefaultPath(start, "/stored", "KRX9274_Doku", "txt"), "/stored/Anlage.txt");
    // With no engPath to take a name from, the file is called KRX9274.
    start.engPath = "";
    start.xmlPath = "VORNA.xml";  // no folder: the program directory, never "/"
    EXPECT_EQ(DefaultPath(start, "", "KRX9274_Funktionsdaten", "dat"),
              platform::ProgramDirectory() + "/KRX9274_Funktionsdaten/KRX9274.dat");
}

}  // namespace
