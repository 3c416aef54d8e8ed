// Translation of function objects from their slots: designation, pin-label marks, participant lists, and objects
// whose record cannot be found.
#include "translate/CTranslate.h"

#include "TranslateTestFolder.h"
#include "store/FunctionTypes.h"

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Stands where a participant entry is 0 or lies beyond the count. It is longer than the "- - - - -
// - -" of a participant that exists but has no designation, so the tests can tell the two apart.
const std::string kNoParticipant = "- - - - - - - - - - - - - - - -";

// Ids first, first + 1, ...: count of them.
std::vector<int> Ids(int first, int count)
{
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(first + i);
    return ids;
}

// The text queued for a text id; "<none>" when none was, "<more>" when several were.
std::string TextFor(const Lines& lines, int id)
{
    // The separator behind the id keeps an id from matching a longer one that begins with the same
    // digits: the prefix for id 5 does not fit the command for id 56.
    const std::string prefix = "settext\xA7" + std::to_string(id) + "\xA7";
    std::string found = "<none>";
    for (const std::string& line : lines) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        // A second hit ends the search with "<more>", so a text queued twice fails the test
        // instead of passing on its first command.
        if (found != "<none>") return "<more>";
        found = line.substr(prefix.size());
    }
    return found;
}

class CTranslateFunktionTest : public TranslateTestFolder {
protected:
    BYTE Create(int objectId, int type)
    {
        // EXPECT rather than ASSERT, because a GoogleTest ASSERT returns without a value and would
        // not compile in a function that returns a BYTE. The slot is then looked up by object id,
        // not assumed from the order of creation.
        EXPECT_TRUE(m_para->CreateFunc(2, objectId, type, nullptr)) << objectId;
        return m_para->FindFuncSlot(2, objectId);
    }

    // A function record: designation text id 50, the kind's further ids from 51.
    Lines TranslateFunction(const std::string& kind, int objectId, int texts)
    {
        // The designation takes id 50, so texts - 1 further ids follow: 13 texts give the ids 51
        // to 62.
        return Translate(Record(kind, objectId, 11, 50, Ids(51, texts - 1)));
    }
};

TEST_F(CTranslateFunktionTest, ComparisonSendsThirteenTextsInOrder)
{
    const BYTE slot = Create(900, 9);
    VergleichParam record;
    // The record is read first so that the fields not named here keep the values of the new
    // function. The other tests change their records by the same steps of read, change and write
    // back.
    ASSERT_TRUE(m_para->GetVergleich(2, slot, record, false));
    record.designation = {0, 2, 3};  // "FUNZ.MASS", digit 3
    record.release = {QuellArt{1}, 1, 5};      // input 5, inverted
    ASSERT_TRUE(m_para->SetVergleich(2, slot, record));

    const Lines lines = TranslateFunction("Vergleich", 900, 13);
    // The whole list is compared, so order and number count as well as the texts. The designation
    // is word and digit with two blanks on either side, and id 56 gets " (inv.)" because its
    // source has a kind other than 0 and is inverted.
    const Lines expected = {
        Cmd(50, "  FUNZ.MASS3  "),
        Cmd(51, "Tipo:"),
        Cmd(52, "  Comparazione  "),
        Cmd(53, "Des.:"),
        Cmd(54, "Var. ingresso:"),
        Cmd(55, "Var. uscita:"),
        Cmd(56, "ABL Comparazione (inv.)"),
        Cmd(57, "Valore a"),
        Cmd(58, "Valore b"),
        Cmd(59, "Va > Vb + diff"),
        Cmd(60, "(Uscita comm.)"),
        Cmd(61, "Va < Vb + diff"),
        Cmd(62, "(Uscita comm.)"),
    };
    EXPECT_EQ(lines, expected) << Show(lines);
}

TEST_F(CTranslateFunktionTest, SolarPriorityNamesItsParticipantsUpToItsCount)
{
    // Four functions of another kind come first, so the solar controls get the numbers 4 and 5. A
    // participant is stored as number + 1, with 0 for none: object 905 is value 5 and object 906
    // is value 6.
    for (int id = 901; id <= 904; ++id) Create(id, 14);  // numbers 0 to 3
    const BYTE named = Create(905, 6);                      // number 4
    Create(906, 6);                                         // number 5, no designation
    const BYTE priority = Create(907, 7);
    SolarregelungParam solar;
    ASSERT_TRUE(m_para->GetSolarregelung(2, named, solar, false));
    solar.designation = {0, 2, 0};  // "SOLARE SE"
    ASSERT_TRUE(m_para->SetSolarregelung(2, named, solar));

    struct Case {
        int count;
        BYTE participants[3];
        Lines names;
    };
    // In the first case value 6 names an existing function but stands at index 2 while the count
    // is 2, so the long dashes are expected. In the second case the count of 3 takes in that
    // index, and its value 0 gives the same dashes.
    const Case cases[] = {
        // Function 4 + 1; none; beyond the count.
        {2, {5, 0, 6}, {"SOLARE SE", kNoParticipant, kNoParticipant}},
        // A solar control without designation shows the message dashes.
        {3, {6, 5, 0}, {"- - - - - - -", "SOLARE SE", kNoParticipant}},
    };
    for (const Case& c : cases) {
        SolarvorrangParam record;
        ASSERT_TRUE(m_para->GetSolarvorrang(2, priority, record, false));
        // No source and fixed value 1: this keeps " (OFF)" away from the label at id 56.
        record.release = {QuellArt{0}, 0, 1};
        record.participantCount = static_cast<BYTE>(c.count);
        // Three entries are enough, since no case has a count above 3 and later entries are not
        // named.
        for (int i = 0; i < 3; ++i) record.participants[i].function = c.participants[i];
        ASSERT_TRUE(m_para->SetSolarvorrang(2, priority, record));

        const Lines lines = TranslateFunction("Solarvorrang", 907, 21);
        Lines expected = {Cmd(50, "  - - - - - -  "), Cmd(51, "Tipo:"),          Cmd(52, "  Priorità solare  "),
                          Cmd(53, "Des.:"),           Cmd(54, "Var. ingresso:"), Cmd(55, "Var. uscita:"),
                          Cmd(56, "ABL Prior. sol."), Cmd(57, "Radiazione solare"),
                          Cmd(58, "Funzioni interessate:")};
        // The ten participant texts take the ids 59 to 68 whatever the count is. That puts the
        // next text at 69 and the last at 70, which makes 21 texts from id 50 on.
        for (int i = 0; i < 10; ++i) expected.push_back(Cmd(59 + i, i < 3 ? c.names[i] : kNoParticipant));
        expected.push_back(Cmd(69, "Ciclo di pulizia"));
        expected.push_back(Cmd(70, "(Uscita comm.)"));
        EXPECT_EQ(lines, expected) << "count " << c.count << "\n" << Show(lines);
    }
}

TEST_F(CTranslateFunktionTest, BoilerCascadeThirdStageAndRequests)
{
    const BYTE heating = Create(801, 2);  // number 0
    Create(802, 3);                       // number 1
    const BYTE cascade = Create(803, 23);
    AnfHeizungParam request;
    ASSERT_TRUE(m_para->GetAnfHeizung(2, heating, request, false));
    request.designation = {0, 1, 1};  // "RISC.RICH", digit 1
    ASSERT_TRUE(m_para->SetAnfHeizung(2, heating, request));

    struct Case {
        int boilers;
        DigitalQuelle release3;
        const char* third;
    };
    // A connected, inverted source gives " (inv.)" even with two boilers. Without a source, fixed
    // value 0 gives " (OFF)" with three boilers but nothing with two.
    const Case cases[] = {
        {2, {QuellArt{0}, 0, 0}, "ABL 3. Liv.Cald."},        // no third boiler: no OFF mark
        {3, {QuellArt{0}, 0, 0}, "ABL 3. Liv.Cald. (OFF)"},
        {3, {QuellArt{0}, 0, 1}, "ABL 3. Liv.Cald."},
        {2, {QuellArt{1}, 1, 2}, "ABL 3. Liv.Cald. (inv.)"},
    };
    for (const Case& c : cases) {
        KesselkaskadeParam record;
        ASSERT_TRUE(m_para->GetKesselkaskade(2, cascade, record, false));
        record.release = {QuellArt{0}, 0, 1};
        // The second stage stays fixed OFF in all four cases. Its " (OFF)" at id 57 is expected
        // with two boilers too, so the exception for the boiler count must not spread to this
        // stage.
        record.release2 = {QuellArt{0}, 0, 0};
        record.release3 = c.release3;
        record.boilerCount = static_cast<BYTE>(c.boilers);
        record.participantCount = 3;
        // Values are number + 1 again: 2 names object 802, 1 names object 801 and 0 names nobody.
        // The count of 3 shuts out the entries from index 3 on, although they name existing
        // functions.
        const BYTE participants[6] = {2, 1, 0, 2, 1, 2};  // the last two lie beyond the count
        for (int i = 0; i < 6; ++i) record.participants[i] = participants[i];
        ASSERT_TRUE(m_para->SetKesselkaskade(2, cascade, record));

        const Lines lines = TranslateFunction("Kesselkaskade", 803, 34);
        EXPECT_EQ(lines.size(), 34u) << Show(lines);
        EXPECT_EQ(TextFor(lines, 56), "ABL Cald. casc. ");
        EXPECT_EQ(TextFor(lines, 57), "ABL 2. Liv.Cald. (OFF)");
        EXPECT_EQ(TextFor(lines, 58), c.third) << c.boilers << " boilers";
        EXPECT_EQ(TextFor(lines, 61), "Funzioni interessate:");
        // Participant 1 is the hot-water request, which has no designation.
        const Lines names = {"- - - - - - -", "RISC.RICH1", kNoParticipant, kNoParticipant, kNoParticipant,
                             kNoParticipant};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(TextFor(lines, 62 + i), names[i]) << "participant " << i + 1;
        // The checks from here on catch a text too many or too few in between. Each boiler takes
        // four ids, so A starts at 72, B at 76 and C at 80, and C ends at 83, the last of the 34
        // ids.
        EXPECT_EQ(TextFor(lines, 68), "Valore nominale ");
        EXPECT_EQ(TextFor(lines, 72), "Caldaia A:");
        EXPECT_EQ(TextFor(lines, 80), "Caldaia C:");
        EXPECT_EQ(TextFor(lines, 83), "(Uscita comm.)");
    }
}

TEST_F(CTranslateFunktionTest, MarksOfDigitalInputPins)
{
    const BYTE logic = Create(910, 10);
    const BYTE maintenance = Create(911, 13);
    const BYTE timer = Create(912, 14);
    struct Case {
        const char* name;
        DigitalQuelle source;
        const char* kind;
        int objectId, texts, textId;
        const char* expected;
    };
    // Ids 50 to 55 go to the texts the function kinds share, and 56 is the first of the kind's
    // own. The third logic input follows the release and two inputs, hence 59; the timer's trigger
    // follows the release, hence 57.
    const Case cases[] = {
        // Input variables of the logic function never show OFF.
        {"logic input 3 unconnected, fixed OFF", {QuellArt{0}, 0, 0}, "Logikfunktion", 910, 17, 59, "Variabile ingr. 3"},
        {"logic input 3 inverted", {QuellArt{1}, 1, 4}, "Logikfunktion", 910, 17, 59, "Variabile ingr. 3 (inv.)"},
        {"logic input 3 plain", {QuellArt{1}, 0, 4}, "Logikfunktion", 910, 17, 59, "Variabile ingr. 3"},
        // The maintenance function's external switch never shows OFF.
        {"maintenance switch fixed OFF", {QuellArt{0}, 0, 0}, "Wartungsfunktion", 911, 17, 56, "Commutatore est."},
        {"maintenance switch inverted", {QuellArt{1}, 1, 2}, "Wartungsfunktion", 911, 17, 56, "Commutatore est. (inv.)"},
        {"timer trigger fixed OFF", {QuellArt{0}, 0, 0}, "Timerfunktion", 912, 13, 57, "Ingresso trigger (OFF)"},
        {"timer trigger fixed ON", {QuellArt{0}, 0, 1}, "Timerfunktion", 912, 13, 57, "Ingresso trigger"},
        {"timer trigger inverted", {QuellArt{97}, 1, 3}, "Timerfunktion", 912, 13, 57, "Ingresso trigger (inv.)"},
    };
    // The three functions are shared by the cases, but each case overwrites the source it checks,
    // so no case depends on the one before it.
    for (const Case& c : cases) {
        if (c.objectId == 910) {
            LogikfuncParam r;
            ASSERT_TRUE(m_para->GetLogikfunc(2, logic, r, false));
            r.inputCount = 6;
            r.inputs[2] = c.source;
            ASSERT_TRUE(m_para->SetLogikfunc(2, logic, r));
        } else if (c.objectId == 911) {
            WartungsfuncParam r;
            ASSERT_TRUE(m_para->GetWartungsfunc(2, maintenance, r, false));
            r.externalSwitch = c.source;
            ASSERT_TRUE(m_para->SetWartungsfunc(2, maintenance, r));
        } else {
            TimerParam r;
            ASSERT_TRUE(m_para->GetTimer(2, timer, r, false));
            r.trigger = c.source;
            ASSERT_TRUE(m_para->SetTimer(2, timer, r));
        }
        const Lines lines = TranslateFunction(c.kind, c.objectId, c.texts);
        EXPECT_EQ(TextFor(lines, c.textId), c.expected) << c.name << "\n" << Show(lines);
        EXPECT_EQ(lines.size(), static_cast<size_t>(c.texts)) << c.name;
    }
}

TEST_F(CTranslateFunktionTest, AnObjectWithoutItsSlotGetsItsConstantTextsOnly)
{
    Create(920, 14);  // a timer function
    // Ids 50 and 56 are absent: the designation and the release label with its mark depend on the
    // function's record. The other eleven texts are the same for every comparison and are still
    // expected.
    const Lines constant = {
        Cmd(51, "Tipo:"),          Cmd(52, "  Comparazione  "), Cmd(53, "Des.:"),
        Cmd(54, "Var. ingresso:"), Cmd(55, "Var. uscita:"),     Cmd(57, "Valore a"),
        Cmd(58, "Valore b"),       Cmd(59, "Va > Vb + diff"),   Cmd(60, "(Uscita comm.)"),
        Cmd(61, "Va < Vb + diff"), Cmd(62, "(Uscita comm.)"),
    };
    struct Case {
        const char* name;
        int objectId;
    };
    // Object 920 has a slot, but of type 14, while the comparison is created as type 9 above. A
    // matching id is therefore not enough; the type must fit too.
    const Case cases[] = {
        {"no slot carries the id", 999},
        {"the slot holds another type", 920},
        {"id 0 would find a free slot", 0},
        {"id -1 would find a free slot", -1},
    };
    for (const Case& c : cases) {
        const Lines lines = TranslateFunction("Vergleich", c.objectId, 13);
        EXPECT_EQ(lines, constant) << c.name << "\n" << Show(lines);
    }
}

TEST_F(CTranslateFunktionTest, FunctionKindsAreNamedExactly)
{
    for (const functypes::FunctionType& type : functypes::AllFunctionTypes())
        EXPECT_TRUE(CTranslate::IsFunktion(type.names.kind)) << type.names.kind;
    // The near misses differ in case, in the spelling of an umlaut, or are just the first word of
    // a longer kind name. "Eingang" is a kind that gets translated, but not as a function.
    for (const char* kind : {"vergleich", "Zaehler", "Anforderung", "Meldung", "Eingang", ""})
        EXPECT_FALSE(CTranslate::IsFunktion(kind)) << kind;
}

}  // namespace
