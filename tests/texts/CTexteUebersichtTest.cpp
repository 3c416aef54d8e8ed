// Texts of the function overview: group headers, the values of the user group, inputs, outputs and functions,
// and the letters of the access kinds.
#include "texts/CTexte.h"

#include "StoreTestFolder.h"
#include "store/AusgangParam.h"
#include "store/CParaDaten.h"
#include "store/EingangParam.h"
#include "store/FuncViewEntry.h"
#include "texttables/StandardDesignations.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr int kWork = CParaDaten::kWorkFile;

// Sets only the three fields the tests vary; the others keep what FuncViewEntry starts with.
FuncViewEntry Entry(BYTE kind, BYTE group, BYTE param)
{
    FuncViewEntry entry;
    entry.kind = kind;
    entry.group = group;
    entry.param = param;
    return entry;
}

// The Put helpers write one function, input or output into the working copy, and Text asks for the
// overview text of an entry made from kind, group and param.
class CTexteUebersichtTest : public StoreTestFolder {
protected:
    void SetUp() override
    {
        StoreTestFolder::SetUp();
        ASSERT_TRUE(CParaDaten().CreateEmptyFile(kWork));
    }
    // A function of the type with the given function number and designation in the slot.
    void PutFunction(BYTE slot, int type, BYTE number, const char* kind, Bezeichnung designation)
    {
        // Byte 1 is the designation encoded for the kind and byte 3 the function number. The
        // number is chosen independently of the slot, which lets the tests tell the two apart.
        BYTE entry[8] = {static_cast<BYTE>(type), Bezeichnung::Encode(kind, designation), 0, number,
                         0xFF, 0xFF, 0xFF, 0xFF};
        BYTE record[128];
        std::memset(record, 0xFF, sizeof record);
        CParaDaten para;
        ASSERT_TRUE(para.SetFuncId(kWork, slot, 100 + slot));
        ASSERT_TRUE(para.WriteFuncRaw(kWork, slot, entry, record));
    }
    void PutInput(BYTE n, EingangTyp type, BYTE index, BYTE digit)
    {
        CParaDaten para;
        EingangParam input;
        // Reading the record first keeps the fields that are not set here, so only the type, the
        // quantity and the designation change.
        ASSERT_TRUE(para.GetEingang(kWork, n, input));
        input.type = type;
        input.quantity = EingangGroesse{1};  // a temperature, a flow or a digital input's 1
        input.group = 0;
        input.index = index;
        input.digit = digit;
        ASSERT_TRUE(para.SetEingang(kWork, n, input));
    }
    void PutOutput(BYTE n, int type, BYTE index, BYTE digit)
    {
        CParaDaten para;
        AusgangParam output;
        ASSERT_TRUE(para.GetAusgang(kWork, n, output));
        output.type = type;
        output.group = 0;
        output.index = index;
        output.digit = digit;
        ASSERT_TRUE(para.SetAusgang(kWork, n, output));
    }
    std::string Text(BYTE kind, BYTE group, BYTE param) const
    {
        return CTexte().GetFuncViewText(kWork, Entry(kind, group, param)).GetString();
    }
};

TEST_F(CTexteUebersichtTest, HeadersNameTheirGroupOrFunction)
{
    PutFunction(2, 9, 5, "Vergleich", Bezeichnung{0, 2, 3});
    EXPECT_EQ(Text(6, 0, 0), "Utente");
    EXPECT_EQ(Text(6, 1, 0), "Entrata");
    EXPECT_EQ(Text(6, 2, 0), "Uscita");
    // From group 3 on, the group is 3 plus the function number, not the slot: the function with
    // number 5 lies in slot 2. The 3 at the end is the digit of its designation.
    EXPECT_EQ(Text(6, 3 + 5, 0), "FUNZ.MASS3");
    // No slot carries function number 6.
    EXPECT_EQ(Text(6, 3 + 6, 0), "------------");
    // Kind 0 gives an empty text even though function number 5 exists.
    EXPECT_EQ(Text(0, 3 + 5, 4), "");
}

TEST_F(CTexteUebersichtTest, ValuesOfTheUserGroup)
{
    EXPECT_EQ(Text(1, 0, 1), "Data");
    EXPECT_EQ(Text(2, 0, 2), "Ora");
    // Params 1 and 2 name the date and the time; 3 is past the last value of this group.
    EXPECT_EQ(Text(3, 0, 3), "- - - -");
}

TEST_F(CTexteUebersichtTest, InputsShowTheirDesignationAndDigitOnlyWhenUsed)
{
    PutInput(2, EingangTyp::Analog, 1, 4);
    PutInput(5, EingangTyp::Unbenutzt, 1, 7);
    // The digit follows the designation directly, while the number in front is the param, here
    // input 2.
    EXPECT_EQ(Text(1, 1, 2), "2: T.Collettore4");
    EXPECT_EQ(Text(1, 1, 5), "5: ------------");  // an unused input names nothing and shows no digit
}

TEST_F(CTexteUebersichtTest, OutputsKnowAnalogOutputsAndMixerPairs)
{
    PutOutput(3, kAusgangMischer, 1, 0);
    // Output 4 gets a valid designation of its own on purpose. Its text must still be dashes,
    // because output 3 before it is a mixer.
    PutOutput(4, kAusgangSchalt, 2, 1);
    PutOutput(9, kAusgangSchalt, 2, 2);
    // Nothing was written to outputs 15 and 16; their position alone makes them analog.
    EXPECT_EQ(Text(1, 2, 16), "16: Uscita Analoga");
    EXPECT_EQ(Text(1, 2, 15), "15: Uscita Analoga");
    // Output 4 is the mixer's second relay; output 9 follows no mixer and shows its own designation.
    EXPECT_EQ(Text(1, 2, 4), "4: ------------");
    EXPECT_EQ(Text(1, 2, 9), "9: Pompa-Solare2");
    // The stored digit is 0, and no digit appears behind the designation.
    EXPECT_EQ(Text(1, 2, 3), "3: Misc.C.Risc");
}

TEST_F(CTexteUebersichtTest, FunctionValuesComeFromTheTypesRow)
{
    // The slots 1, 4 and 5 carry the numbers 0, 7 and 8, so a lookup by slot would find the wrong
    // row or none.
    PutFunction(1, 10, 0, "Logikfunktion", Bezeichnung{});
    PutFunction(4, 8, 7, "PID-Regelung", Bezeichnung{});
    PutFunction(5, 2, 8, "Anforderung Heizung", Bezeichnung{});
    struct Case {
        BYTE group;
        BYTE param;
        const char* text;
    };
    const Case cases[] = {
        {3 + 0, 1, "ENTRATA DATI:"},
        {3 + 0, 5, "RISULTATI INV.:"},
        {3 + 0, 6, "- - - -"},  // the row has five labels
        {3 + 0, 0, "- - - -"},
        {3 + 7, 24, "PARAMETRO REGOLAZ.:"},
        {3 + 7, 25, "- - - -"},
        {3 + 8, 15, " ECO:MODO:"},  // the leading blank belongs to the label
        {3 + 9, 1, "--------"},     // no slot carries function number 9
    };
    // The casts to int make the failure message print numbers; a BYTE would be printed as a
    // character.
    for (const Case& c : cases)
        EXPECT_EQ(Text(1, c.group, c.param), c.text) << int(c.group) << "/" << int(c.param);
}

TEST_F(CTexteUebersichtTest, EveryTypeHasItsRowOfLabels)
{
    // The row length of each kind; 275 labels in all.
    const std::pair<const char*, int> lengths[] = {
        {"Heizkreisregler", 22},
        {"Anforderung Heizung", 17},
        {"Anforderung Warmwasser", 14},
        {"Ladepumpe", 17},
        {"Zirkulation", 21},
        {"Solarregelung", 19},
        {"Solarvorrang", 11},
        {"PID-Regelung", 24},
        {"Vergleich", 10},
        {"Logikfunktion", 5},
        {"Analogfunktion", 7},
        {"Wärmemengenzähler", 10},
        {"Wartungsfunktion", 8},
        {"Timerfunktion", 10},
        {"Schaltuhr", 8},
        {"Startfunktion", 11},
        {"Zähler", 6},
        {"Kühlfunktion", 11},
        {"Mischerregelfunktion", 10},
        {"Funktionskontrolle", 10},
        {"Synchronisation", 6},
        {"Profilfunktion", 10},
        {"Kesselkaskade", 8},
    };
    int labels = 0;
    for (int type = 1; type <= texts::kFunctionTypeCount; ++type) {
        const std::string kind = texts::FunctionKindName(type);
        const auto row = std::find_if(std::begin(lengths), std::end(lengths),
                                      [&](const auto& length) { return kind == length.first; });
        if (row == std::end(lengths)) {
            ADD_FAILURE() << kind << " (type " << type << ") has no row length here";
            continue;
        }
        // Each round overwrites slot 1 with the next type under number 0, so group 3 always
        // addresses the type under test.
        PutFunction(1, type, 0, "", Bezeichnung{});
        const int n = row->second;
        // The last label must exist and the one after it must not, which fixes the row length from
        // both sides. For the heating circuit these are params 22 and 23.
        EXPECT_NE(Text(2, 3, static_cast<BYTE>(n)), "- - - -") << kind;
        EXPECT_EQ(Text(2, 3, static_cast<BYTE>(n + 1)), "- - - -") << kind;
        labels += n;
    }
    EXPECT_EQ(labels, 275);
    // Relies on the loop having left its last type in slot 1, so these two checks must stay behind
    // it.
    EXPECT_EQ(Text(2, 3, 1), "STATO FUNZ.:");  // type 23, "Kesselkaskade"
    EXPECT_EQ(Text(2, 3, 8), "VAL.TEOR.:");
}

TEST(CTexteUebersichtLetters, OneLetterPerAccessKind)
{
    // Kinds 1, 2, 3, 6, 7 and 8 have letters. The gaps between them and the values above, up to
    // 255, must give a dash.
    const std::pair<BYTE, const char*> cases[] = {{6, "F"}, {1, "A"}, {7, "B"}, {8, "C"}, {2, "T"}, {3, "E"},
                                                  {0, "-"}, {4, "-"}, {5, "-"}, {9, "-"}, {255, "-"}};
    for (const auto& [kind, letter] : cases)
        EXPECT_STREQ(CTexte().GetFuncViewArtKuerzel(Entry(kind, 3, 1)).GetString(), letter) << int(kind);
}

TEST(CTexteDefaultLogging, KeepsBytesTwoAndThreeAndEndsWithItsLastEntry)
{
    BYTE block[236];
    // The fill value marks bytes that are not written: bytes 2 and 3 must still show it
    // afterwards.
    std::memset(block, 0xAB, sizeof block);
    CTexte::DefaultLoggingDaten(block);
    EXPECT_EQ(block[0], 62);
    EXPECT_EQ(block[1], 60);
    EXPECT_EQ(block[2], 0xAB);
    EXPECT_EQ(block[3], 0xAB);
    const BYTE last[4] = {99, 13, 255, 255};
    // Offset 232 plus four bytes is the end of the 236-byte block.
    EXPECT_EQ(std::memcmp(block + 232, last, 4), 0);
}

}  // namespace
