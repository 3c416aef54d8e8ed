// Designations of inputs, outputs and messages from their decoded records.
#include "texts/CTexte.h"

#include "StoreTestFolder.h"

#include <string>
#include <vector>

namespace {

using List = std::vector<std::string>;

// The lists hold the expected texts in index order, the first entry being index 1. Order and
// length both count: the tests walk a list from index 0 to one beyond its end, so a moved entry
// fails as surely as a misspelt one. Some texts stand in several lists at different places, such
// as T.Collettore, which is index 1 here and 11 among the producers.
const List kGeneral = {"T.Collettore", "T.Sol.-MAND", "T.Sol.-RIT", "T.Cald.-MAND", "T.Cald.-RIT", "T.Circr.MAND",
    "T.Circr.RIT", "T.Acqua Cald", "T.Accumulat.", "T.Acc.infer.", "T.Acc.interm", "T.Acc.super.", "T.Piscina",
    "Temp.Amb.", "Temp.Est.", "T.Collter.", "T.PompaCal.", "T.Circ.RIT"};
const List kProducer = {"T.CldGasolMD", "T.CldGasolRT", "T.CaldGasMD", "T.CaldGasRT", "T.CaldLegMD", "T.CaldLegRT",
    "T.CalPelletM", "T.CalPelletR", "T.PompCalMD", "T.PompCalRT", "T.Collettore", "T.Coll.MD", "T.Coll.RT",
    "T.CollTer.MD", "T.CollTer.RT"};
const List kConsumer = {"T.Accumulo", "T.Acc.inf", "T.Acc.interm", "T.Acc.sup", "T.Bolittore", "T.Bol.inf",
    "T.Bol.interm", "T.Bol.sup", "T.Vasca", "T.Vasca-MD", "T.Vasca-RT", "T.A.C.Accum", "T.A.C.Acc", "T.Ref.Accum",
    "T.AcRisc.sup", "T.AcRisc.inf"};
const List kPerformance = {"T.Scamb.A.C.", "T.Scamb.PRI", "T.Scamb.SEC", "T.Circr.MAND", "T.Circr.RIT", "T.Coll.MD",
    "T.Coll.RT", "T.Circ.MD", "T.Circ.RIT", "T.Sol.-MAND", "T.Sol.-RIT", "T.RT A.C."};
const List kClimate = {"T.Aria Alim.", "T.Aria Viz.", "T.Amb.", "T.Est."};
const List kRadiation = {"Irrad.Sol."};
const List kOther = {"Posiz.Motore", "Stand Riemp.", "Giri Var.", "Val.Teor."};
const List kDigital = {"Imp.Digitale", "Flussostato", "Problema", "Rilascio"};
const List kImpulse = {"Flusso Sol.", "Flus. CcRisc", "Flus. Circ.", "Scor. Aq.Fr.", "Scor. Aq.Ca.", "Velo.Vento"};
const List kGeneralOutputs = {"Pompa-C.Ris.", "Pompa-Solare", "Pompa Carico", "Po.Car.SP.", "Po.Car.AC.", "Valvola",
    "Valv.Solare", "Valv.Risc.RT", "Valv.AC", "Iniz.Cald.", "Iniz.Bruc.", "Iniz.PompCal", "Pompa-Circ.",
    "Valv.Strat", "Iniz.Rit.", "Pompa Filtro", "Pompa", "Pompa-AC"};
const List kClimateOutputs = {"Ventilatore", "Sportello"};
const List kMixerOutputs = {"Misc.C.Risc", "Misc.Iniz.RT"};
const List kDataLineOutputs = {"Linea Dati"};
// Eleven causes, so index 11 is the last valid one (Rete) and 12 already gives the dashes.
const List kCauses = {"Circolatione", "Temperatura Sup.", "Temperatura Min.", "Sonda", "Sonda10", "Sonda1", "Uscita",
    "Uscita10", "Uscita1", "Bruciatore", "Rete"};
// The user-defined designations as the fixture names them.
const List kUser = {"USER01", "USER02", "USER03", "USER04", "USER05", "USER06", "USER07", "USER08", "USER09",
    "USER10", "USER11", "USER12", "USER13", "USER14", "USER15", "USER16"};

// Item index of a list, "------------" for 0 and beyond its end.
std::string Item(const List& list, int index)
{
    // The range check comes before the subtraction, so index 0 never reaches element -1. For
    // kDigital with its 4 entries, index 4 gives Rilascio and index 5 the dashes.
    return index >= 1 && index <= static_cast<int>(list.size()) ? list[index - 1] : "------------";
}

// Builds an input record from plain numbers so that the case tables stay short. The casts also let
// through values outside the usual ones, such as type 255 or quantity 9, which the tests use to
// check the fallbacks.
EingangParam Input(int type, int quantity, int processQuantity, int group, int index, int digit)
{
    EingangParam input;
    input.type = static_cast<EingangTyp>(type);
    input.quantity = EingangGroesse{static_cast<BYTE>(quantity)};
    input.processQuantity = static_cast<EingangProzess>(processQuantity);
    input.group = group;
    input.index = static_cast<BYTE>(index);
    input.digit = static_cast<BYTE>(digit);
    return input;
}

// Gives each test a fresh parameter object whose working file 2 holds the sixteen user
// designations. The tests hand m_texte only the file number and a record, never m_para itself.
class CTexteAnlageTest : public StoreTestFolder {
protected:
    void SetUp() override
    {
        StoreTestFolder::SetUp();
        m_para = new CParaDaten;
        ASSERT_TRUE(m_para->CreateEmptyFile(CParaDaten::kWorkFile));
        // Designations are numbered from 1 while kUser counts from 0: n = 16 stores kUser[15],
        // USER16. Any failure ends SetUp, and googletest then skips the test body.
        for (int n = 1; n <= 16; ++n)
            ASSERT_TRUE(m_para->SetUserBezeichnung(2, static_cast<BYTE>(n), kUser[n - 1].c_str()));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order, the parameter object before the folder of the base class.
        // googletest runs TearDown even after a failed SetUp, and deleting a null pointer does
        // nothing.
        delete m_para;
        StoreTestFolder::TearDown();
    }

    CParaDaten* m_para = nullptr;
    CTexte m_texte;
};

}  // namespace

TEST_F(CTexteAnlageTest, EveryInputListByTypeQuantityAndGroup)
{
    struct Case {
        const char* name;
        int type, quantity, processQuantity, group;
        const List* list;
    };
    // Types 1 and 3 look only at the group: 1 is the user list, another group the fixed one. For
    // type 2 the quantity decides first: 3, 4 and 5 hand the choice to the process quantity, while
    // 0 and 9 count as temperature. Temperatures have a list for each group from 0 to 5 and fall
    // back to the general one at 6; radiation and the remaining quantities know just the fixed
    // list and, for group 1, the user list.
    const Case cases[] = {
        {"digital", 1, 1, 0, 0, &kDigital},
        {"digital, group 2", 1, 1, 0, 2, &kDigital},
        {"digital, user", 1, 1, 0, 1, &kUser},
        {"impulse", 3, 0, 0, 0, &kImpulse},
        {"impulse, user", 3, 1, 0, 1, &kUser},
        {"temperature general", 2, 1, 0, 0, &kGeneral},
        {"temperature producer", 2, 1, 0, 1, &kProducer},
        {"temperature consumer", 2, 1, 0, 2, &kConsumer},
        {"temperature performance", 2, 1, 0, 3, &kPerformance},
        {"temperature climate", 2, 1, 0, 4, &kClimate},
        {"temperature user", 2, 1, 0, 5, &kUser},
        {"temperature group 6", 2, 1, 0, 6, &kGeneral},
        {"quantity 0 measures temperature", 2, 0, 0, 2, &kConsumer},
        {"quantity 9 measures temperature", 2, 9, 0, 4, &kClimate},
        {"radiation", 2, 2, 0, 0, &kRadiation},
        {"radiation, user", 2, 2, 0, 1, &kUser},
        {"voltage as temperature", 2, 3, 1, 3, &kPerformance},
        {"current as flow", 2, 4, 6, 1, &kProducer},
        {"resistance as pressure", 2, 5, 7, 5, &kUser},
        {"voltage as radiation", 2, 3, 2, 0, &kRadiation},
        {"voltage as radiation, user", 2, 3, 2, 1, &kUser},
        {"voltage as voltage", 2, 3, 3, 0, &kOther},
        {"current as process quantity 0", 2, 4, 0, 2, &kOther},
        {"resistance as another quantity, user", 2, 5, 4, 1, &kUser},
    };
    for (const Case& c : cases) {
        // Runs from 0 to one beyond the end, so both edges must give the dashes: for the 4 digital
        // entries, indices 0 to 5.
        for (int index = 0; index <= static_cast<int>(c.list->size()) + 1; ++index) {
            const EingangParam input = Input(c.type, c.quantity, c.processQuantity, c.group, index, 0);
            EXPECT_EQ(std::string(m_texte.GetEingangBezeichnung(2, input)), Item(*c.list, index))
                << c.name << ", index " << index;
        }
    }
    // Index 1 would be valid in any list, so the dashes here come from the unknown type alone.
    for (int type : {0, 4, 255})
        EXPECT_STREQ(m_texte.GetEingangBezeichnung(2, Input(type, 1, 0, 0, 1, 0)), "------------") << type;
}

TEST_F(CTexteAnlageTest, InputTextsCarryTheirDigit)
{
    struct Case {
        EingangParam input;
        const char* text;
    };
    // The digit is appended when it is 3, 4, 7 or 9, even to the dashes, while 0 and 10 add
    // nothing. Type 0 gives the word for unused whatever its index and digit say; type 4 is
    // unknown rather than unused and gets the dashes with its digit.
    const Case cases[] = {
        {Input(2, 1, 0, 2, 5, 3), "T.Bolittore3"},
        {Input(2, 4, 1, 2, 5, 3), "T.Bolittore3"},  // a current read as a temperature: the same list
        {Input(2, 3, 3, 0, 2, 0), "Stand Riemp."},
        {Input(2, 3, 3, 1, 2, 0), "USER02"},
        {Input(2, 1, 0, 5, 0, 4), "------------4"},
        {Input(2, 1, 0, 5, 17, 9), "------------9"},
        {Input(1, 1, 0, 0, 2, 10), "Flussostato"},
        {Input(0, 1, 0, 0, 2, 7), "inutiliz."},
        {Input(0, 0, 0, 0, 0, 0), "inutiliz."},
        {Input(4, 1, 0, 0, 2, 7), "------------7"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(m_texte.GetEingangText(2, c.input), c.text) << c.text;
}

TEST_F(CTexteAnlageTest, EveryOutputListByTypeAndGroup)
{
    struct Case {
        const char* name;
        int type, group;
        const List* list;
    };
    // Speed outputs share the lists of switching outputs. The group that selects the user list
    // depends on the type: 2 for switching and speed, 1 for mixers. Other groups without a list of
    // their own fall back to the fixed one, as group 3 does for switching.
    const Case cases[] = {
        {"switching", 1, 0, &kGeneralOutputs},      {"switching, group 3", 1, 3, &kGeneralOutputs},
        {"switching, climate", 1, 1, &kClimateOutputs}, {"switching, user", 1, 2, &kUser},
        {"speed", 2, 0, &kGeneralOutputs},          {"speed, climate", 2, 1, &kClimateOutputs},
        {"speed, user", 2, 2, &kUser},              {"mixer", 3, 0, &kMixerOutputs},
        {"mixer, group 2", 3, 2, &kMixerOutputs},   {"mixer, user", 3, 1, &kUser},
        {"data line", 4, 0, &kDataLineOutputs},     {"data line, group 2", 4, 2, &kDataLineOutputs},
    };
    for (const Case& c : cases) {
        for (int index = 0; index <= static_cast<int>(c.list->size()) + 1; ++index) {
            AusgangParam output;
            output.type = c.type;
            output.group = c.group;
            output.index = static_cast<BYTE>(index);
            // One constant digit is enough to tell the two calls apart: the designation leaves it
            // out, the text ends in it, so index 0 expects the dashes followed by 2.
            output.digit = 2;
            const std::string expected = Item(*c.list, index);
            EXPECT_EQ(std::string(m_texte.GetAusgangBezeichnung(2, output)), expected) << c.name << ", " << index;
            EXPECT_EQ(std::string(m_texte.GetAusgangText(2, output)), expected + "2") << c.name << ", " << index;
        }
    }
    // The type keeps its default, which counts as unused: the text drops index and digit, while
    // the designation still gives the dashes. Type 5 below is unknown instead, so its digit
    // reappears.
    AusgangParam unused;
    unused.index = 1;
    unused.digit = 5;
    EXPECT_STREQ(m_texte.GetAusgangBezeichnung(2, unused), "------------");
    EXPECT_STREQ(m_texte.GetAusgangText(2, unused), "inutiliz.");
    unused.type = 5;
    EXPECT_STREQ(m_texte.GetAusgangText(2, unused), "------------5");
}

TEST_F(CTexteAnlageTest, MessageCausesTypesAndDrawingTexts)
{
    struct Case {
        int type, group, index, digit;
        const char* cause;
        const char* drawing;
    };
    // The drawing text is the cause and its digit between two spaces on each side. The spaced
    // dashes appear only where there is neither a designation nor a digit to show; digit 10 counts
    // as none, but digit 3 brings back the plain dashes as ------------3. Unlike inputs and
    // outputs, a message of type 0 still shows its cause.
    const Case cases[] = {
        {1, 0, 0, 0, "------------", "  - - - - - - -  "},
        {1, 0, 0, 3, "------------", "  ------------3  "},
        {1, 0, 11, 0, "Rete", "  Rete  "},
        {1, 0, 12, 1, "------------", "  ------------1  "},
        {0, 2, 1, 9, "Circolatione", "  Circolatione9  "},  // every group but 1 is the list of causes
        {3, 1, 16, 0, "USER16", "  USER16  "},
        {3, 1, 17, 0, "------------", "  - - - - - - -  "},
        {3, 1, 0, 10, "------------", "  - - - - - - -  "},
    };
    for (const Case& c : cases) {
        MeldungParam message;
        message.type = static_cast<BYTE>(c.type);
        message.group = static_cast<BYTE>(c.group);
        message.index = static_cast<BYTE>(c.index);
        message.digit = static_cast<BYTE>(c.digit);
        EXPECT_STREQ(m_texte.GetMeldungBezeichnung(2, message), c.cause) << c.drawing;
        EXPECT_STREQ(m_texte.GetMeldungBezeichnungText(2, message), c.drawing);
    }
    // Sets nothing but the index, so a default message must read from the list of causes.
    for (int index = 0; index <= 12; ++index) {
        MeldungParam message;
        message.index = static_cast<BYTE>(index);
        EXPECT_EQ(std::string(m_texte.GetMeldungBezeichnung(2, message)), Item(kCauses, index)) << index;
    }
    // Indexed by message type: 1 to 4 have names, and 0 and 5 on either side must both read as
    // unused. The loop below has to end with the last element.
    const char* const types[] = {"  inutilizzato  ", "  ERRORE  ", "  AVVISO  ", "  GUASTO  ", "  MESSAGGIO  ",
                                 "  inutilizzato  "};
    for (int type = 0; type <= 5; ++type) {
        MeldungParam message;
        message.type = static_cast<BYTE>(type);
        EXPECT_STREQ(m_texte.GetMeldungsArt(2, message), types[type]) << type;
    }
}

// Designation 3 exists in both files with different texts, so a lookup that ignored the file
// number would fail one of the two checks. The last 2 in each expected text is the digit: "Nel
// file 1" becomes "Nel file 12", and USER03 from SetUp becomes USER032.
TEST_F(CTexteAnlageTest, UserDesignationsComeFromTheGivenWorkingFile)
{
    ASSERT_TRUE(m_para->CreateEmptyFile(CParaDaten::kParaFile));
    ASSERT_TRUE(m_para->SetUserBezeichnung(1, 3, "Nel file 1"));
    EXPECT_STREQ(m_texte.GetEingangText(1, Input(1, 1, 0, 1, 3, 2)), "Nel file 12");
    EXPECT_STREQ(m_texte.GetEingangText(2, Input(1, 1, 0, 1, 3, 2)), "USER032");
}
