// The drawing reader: objects, pins, id lists, text ids, the library check and the numbers with their write-back.
#include "DrawingTestSupport.h"
#include "ProtocolEntries.h"

#include "drawing/CZeichnung.h"
#include "drawing/DrawingServices.h"
#include "drawing/ObjectKinds.h"
#include "texttables/StandardDesignations.h"

#include <vector>

using namespace drawingtest;

namespace {

// Parses one small drawing into the exchange files under "para" before each fixture test, then
// asks CZeichnung about it and compares the answers with the ids and numbers put into the drawing.
// The reader works from those files, so parsing has to succeed first, and a test that changes them
// does so in its own temporary folder. Protocol entries of the library check land in a list in
// memory, in call order, where code and text are compared. The table of object kinds is checked at
// the end without any drawing.
class Protokoll : public drawing::DrawingServices {
public:
    void WriteProtokoll(int code, const CString& text) override { entries.push_back({code, text.str()}); }
    std::vector<std::pair<int, std::string>> entries;
};

class CZeichnungTest : public InTempFolder {
protected:
    void SetUp() override
    {
        // The base class comes first because it makes the temporary folder current. Parse writes
        // "VORNA.xml" by a relative path and would otherwise write it wherever the tests were
        // started.
        InTempFolder::SetUp();
        drawing::SetServices(&m_protokoll);
        // Object ids are spaced out and the groups inside an object take the ids just after it.
        // Object 100 is named "$1" but has the Index text 4, which shows that the text supplies
        // the number. Its Bezeichnung has outer blanks and a character reference, so trimming and
        // decoding are both covered.
        const std::string objects =
            Obj("rectangle", 100, "Eingang$1",
                Group("rectangle", 101, "Biblio-Vers 11") + Text(102, "Bezeichnung", "  Au&#223;en  ") +
                    Text(103, "Index", "4") + Connector(104, "Eingang", {900})) +
            Obj("rectangle", 200, "Heizkreisregler$3",
                Group("rectangle", 201, "Biblio-Vers 12") + Text(202, "Bezeichnung", "HK") +
                    Connector(203, "Freigabe Pumpe", {900}) + Text(204, "Freigabe Pumpe", "P")) +
            Obj("rectangle", 300, "Meldung$2",
                Text(301, "Meldungstyp", "Typ") + Text(302, "Meldungsursache", "Ursache") +
                    Connector(303, "Meldung aktiv", {})) +
            Obj("rectangle", 400, "Ausgang$2", Text(401, "Index", "2") + Connector(402, "AusgangOut", {})) +
            Obj("rectangle", 500, "Mischer_Ausgang$3",
                Text(501, "Index_1", "3") + Text(502, "Index_2", "4") + Connector(503, "AusgangIn", {})) +
            Obj("polylinie", 600, "Netzwerkausgang$5",
                Text(601, "Index", "5") + Text(602, "Type", " Temp ") + Text(603, "NWK", "7") +
                    Text(604, "NWA", "2") + Connector(605, "NW_Eingang", {})) +
            Obj("polylinie", 610, "Netzwerkausgang$5", Text(611, "Index", "5")) +
            Obj("polylinie", 620, "Netzwerkausgang$0", "") +
            Obj("polylinie", 630, "Netzwerkausgang$20", Text(631, "Index", "20")) +
            Obj("polylinie", 700, "Knotenpunkt", Connector(701, "a", {900}));
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a drawing
        // that was not parsed.
        ASSERT_EQ(Parse(Doc(objects)), 0);
    }
    void TearDown() override
    {
        // The pointer is cleared while m_protokoll still exists. The fixture's members are
        // destroyed after TearDown, and a pointer left set would then dangle.
        drawing::SetServices(nullptr);
        InTempFolder::TearDown();
    }
    Protokoll m_protokoll;
};

TEST_F(CZeichnungTest, ObjectsByIndexAndById)
{
    CZeichnung z;
    EXPECT_EQ(z.GetObjektAnzahl(), 9);
    ObjektInfo info;
    // Positions count from 1, so with nine records 0 and 10 are the nearest values to be refused.
    EXPECT_FALSE(z.GetObjekt(0, info));
    EXPECT_FALSE(z.GetObjekt(10, info));
    ASSERT_TRUE(z.GetObjekt(1, info));
    EXPECT_EQ(info.art, "Eingang");
    EXPECT_EQ(info.kind, drawing::ObjektArt::Eingang);
    EXPECT_EQ(info.objektId, 100);
    EXPECT_EQ(info.bibliotheksVersion, 11);
    EXPECT_EQ(info.bezeichnung, "Außen");
    EXPECT_EQ(info.bezeichnungId, 102);
    // FindObjekt gives the position that GetObjekt takes; 300 is drawn third. Since positions
    // start at 1, 0 is free to mean "not found".
    EXPECT_EQ(z.FindObjekt(300), 3);
    EXPECT_EQ(z.FindObjekt(700), 0);  // a junction has no record
    EXPECT_FALSE(z.SeekObjekt(12345));
    int textId = 0;
    ASSERT_TRUE(z.GetTextId(200, textId));
    EXPECT_EQ(textId, 202);
    // For a message the second text is Meldungsursache, 302, and not Meldungstyp, 301.
    ASSERT_TRUE(z.GetTextId2(300, textId));
    EXPECT_EQ(textId, 302);
    EXPECT_FALSE(z.GetTextId(999, textId));
    EXPECT_FALSE(z.GetTextId2(999, textId));
}

TEST_F(CZeichnungTest, PinsOfFunctionsAndPlantObjects)
{
    CZeichnung z;
    PinInfo pin;
    ASSERT_TRUE(z.GetPin(2, 200, pin));
    EXPECT_EQ(pin.name, "Freigabe Pumpe");
    EXPECT_EQ(pin.pinId, 203);
    EXPECT_EQ(pin.verbindungsart, 6);
    // The label is the text group named like the pin: connector 203 and text 204 are both called
    // "Freigabe Pumpe".
    EXPECT_EQ(pin.labelId, 204);
    // Past the pins of its kind the record is blank.
    ASSERT_TRUE(z.GetPin(14, 200, pin));
    EXPECT_EQ(pin.name, "");
    EXPECT_EQ(pin.pinId, -1);
    // Pin 0, and pins beyond the object's own record, are refused.
    EXPECT_FALSE(z.GetPin(0, 200, pin));
    EXPECT_FALSE(z.GetPin(22, 200, pin));
    EXPECT_FALSE(z.GetPin(1, 999, pin));
    ASSERT_TRUE(z.GetPinOfKind("Ausgang", 2, 400, pin));
    EXPECT_EQ(pin.name, "AusgangOut");
    EXPECT_EQ(pin.verbindungsart, 16);
    ASSERT_TRUE(z.GetPinOfKind("Netzwerkausgang", 1, 600, pin));
    EXPECT_EQ(pin.pinId, 605);
    ObjektInfo info;
    // FindPin starts from the pin's id instead of its position and fills both the object and the
    // pin.
    ASSERT_TRUE(z.FindPin(500, 503, info, pin));
    EXPECT_EQ(info.art, "Mischer_Ausgang");
    EXPECT_EQ(info.kind, drawing::ObjektArt::MischerAusgang);
    EXPECT_EQ(pin.verbindungsart, 15);
    ASSERT_TRUE(z.FindPin(100, 104, info, pin));
    EXPECT_EQ(pin.verbindungsart, 1);
    EXPECT_FALSE(z.FindPin(200, 999, info, pin));
}

TEST_F(CZeichnungTest, PinCountsAndConnectionKindNames)
{
    struct Case {
        const char* art;
        int pins;
    } cases[] = {{"Eingang", 1},  {"Ausgang", 2},         {"Meldung", 4},        {"Heizkreisregler", 13},
                 {"Kesselkaskade", 15}, {"Solarvorrang", 3}, {"Netzwerkausgang", 1}, {"Knotenpunkt", 0},
                 {"Signal_Übergabe", 0}, {"Online_Rahmen", 0}, {"eingang", 0}};
    // The kind is matched with its case: "Eingang" has one pin, "eingang" gives 0. The streamed
    // name tells which row of the table failed.
    for (const Case& c : cases) EXPECT_EQ(CZeichnung::GetPinAnzahl(c.art), c.pins) << c.art;
    EXPECT_EQ(CZeichnung::GetVerbindungsartName(1), "Sensor");
    // An empty name answers a gap inside the range, as here, as well as numbers outside it, such
    // as 20 and -1.
    EXPECT_EQ(CZeichnung::GetVerbindungsartName(2), "");
    EXPECT_EQ(CZeichnung::GetVerbindungsartName(12), "OutpIn");
    EXPECT_EQ(CZeichnung::GetVerbindungsartName(19), "NetStatus");
    EXPECT_EQ(CZeichnung::GetVerbindungsartName(20), "");
    EXPECT_EQ(CZeichnung::GetVerbindungsartName(-1), "");
}

TEST_F(CZeichnungTest, FunctionAndMessageIdsAreIndexedWithFullWidth)
{
    std::string ids;
    // Each record is three fields of ten bytes: id, type and number. 300 records are needed to get
    // past the 256 values of a byte.
    for (int n = 0; n < 300; ++n) ids += Int(1000 + n) + Int(n % 23 + 1) + Int(n % 44);
    // This replaces the file left by the parser and has to happen before the reader is created.
    WriteFile("para/FuncIDs.tmp", ids);
    CZeichnung z;
    int id = 0, typ = 0;
    BYTE nummer = 0;
    // An index cut to eight bits would turn 257 into 1 and return id 1001 instead of 1257. The
    // type expected is 257 % 23 + 1 = 5 and the number 257 % 44 = 37.
    ASSERT_TRUE(z.GetFuncID(257, id, typ, nummer));
    EXPECT_EQ(id, 1257);
    EXPECT_EQ(typ, 257 % 23 + 1);
    EXPECT_EQ(nummer, 257 % 44);
    EXPECT_FALSE(z.GetFuncID(300, id, typ, nummer));
    EXPECT_FALSE(z.GetFuncID(-1, id, typ, nummer));
    ASSERT_TRUE(z.GetMeldungID(0, id, nummer));
    EXPECT_EQ(id, 300);
    EXPECT_EQ(nummer, 2);
    EXPECT_FALSE(z.GetMeldungID(1, id, nummer));
}

TEST_F(CZeichnungTest, LibraryCheck)
{
    CZeichnung z;
    ObjektInfo info;
    ASSERT_TRUE(z.GetObjekt(2, info));
    // Versions are held in tenths: object 200 carries 12, which the entry shows as 1.2 against the
    // library's 1.1. The result 4 stands for a refusal, 0 for a pass.
    EXPECT_EQ(z.CheckBibliotheksVersion(info), 4);
    ASSERT_EQ(m_protokoll.entries.size(), 1u);
    EXPECT_EQ(m_protokoll.entries[0],
              protocoltest::Written(protocol::kLibraryObjectTooNew, "Heizkreisregler", "HK", 1.2, 1.1));
    // Only the local copy changes. An older version passes without an entry, which the count of 2
    // after the next call confirms.
    info.bibliotheksVersion = 10;
    EXPECT_EQ(z.CheckBibliotheksVersion(info), 0);
    info.art = "Knotenpunkt";
    EXPECT_EQ(z.CheckBibliotheksVersion(info), 4);
    ASSERT_EQ(m_protokoll.entries.size(), 2u);
    EXPECT_EQ(m_protokoll.entries[1], protocoltest::Written(protocol::kUnknownLibraryObject, "Knotenpunkt"));
}

TEST_F(CZeichnungTest, NumbersAreReadAndWrittenBackField)
{
    // Both readers exist before either writes. If the second wrote back a whole file as it stood
    // at its creation, the 9 set by the first would turn into 4 again.
    CZeichnung first;
    CZeichnung second;
    BYTE nummer = 0;
    int textId = 0, textId2 = 0;
    ASSERT_TRUE(first.GetEingangNr(100, nummer, textId));
    EXPECT_EQ(nummer, 4);
    EXPECT_EQ(textId, 103);
    ASSERT_TRUE(first.SetEingangNr(100, 9));
    ASSERT_TRUE(second.SetMischerNr(500, 10));
    // Each reader wrote only its own fields: neither undid the other's number.
    CZeichnung after;
    ASSERT_TRUE(after.GetEingangNr(100, nummer, textId));
    EXPECT_EQ(nummer, 9);
    ASSERT_TRUE(after.GetMischerNr(500, nummer, textId, textId2));
    EXPECT_EQ(nummer, 10);
    EXPECT_EQ(textId, 501);
    EXPECT_EQ(textId2, 502);
    const std::string ks = ReadFile("para/KS_Objects.tmp");
    // Object 500 is the fifth record, so it starts at 4 * 1400 = 5600, and its number fields begin
    // 90 bytes in. The 40 bytes are four fields of ten: setting 10 stores 10 and the next number,
    // 11, each followed by the id of its text.
    EXPECT_EQ(ks.substr(4 * 1400 + 90, 40), Int(10) + Int(501) + Int(11) + Int(502));
    EXPECT_FALSE(after.SetEingangNr(999, 1));

    const std::string before = ReadFile("para/KS_Objects.tmp");
    // Object 600 is a Netzwerkausgang, so a call naming another kind is refused and must leave the
    // file unchanged byte for byte.
    EXPECT_FALSE(after.SetNetzNr(drawing::ObjektArt::Eingang, 600, 3));
    EXPECT_EQ(ReadFile("para/KS_Objects.tmp"), before);
    // Object 620 has no Index text and the number 0, yet it can still be given a number.
    ASSERT_TRUE(after.SetNetzNr(drawing::ObjektArt::Netzwerkausgang, 620, 3));
    ASSERT_TRUE(after.GetNetzNr(620, nummer, textId));
    EXPECT_EQ(nummer, 3);
}

TEST_F(CZeichnungTest, NetworkDataAndOutputCounts)
{
    CZeichnung z;
    CString typ;
    int typId = 0, knotenId = 0, ausgangId = 0;
    BYTE knoten = 0, ausgang = 0;
    ASSERT_TRUE(z.GetNetzDaten(600, typ, typId, knoten, knotenId, ausgang, ausgangId));
    EXPECT_EQ(typ, "Temp");
    EXPECT_EQ(typId, 602);
    EXPECT_EQ(knoten, 7);
    EXPECT_EQ(knotenId, 603);
    EXPECT_EQ(ausgang, 2);
    EXPECT_EQ(ausgangId, 604);
    BYTE analog[layout::kNetzNummern], digital[layout::kNetzNummern];
    ASSERT_TRUE(z.CountNetzAusgaenge(analog, digital));
    // Slots count from 0. Objects 600 and 610 both have number 5, so digital[4] is 2; object 630
    // has number 20 and lands in analog[3], as 20 - 16 - 1 = 3.
    EXPECT_EQ(digital[4], 2);
    EXPECT_EQ(analog[3], 1);
    int total = 0;
    for (int i = 0; i < layout::kNetzNummern; ++i) total += analog[i] + digital[i];
    EXPECT_EQ(total, 3);  // the output numbered 0 counts nowhere
    // A caller interested in one array may pass null for the other.
    EXPECT_TRUE(z.CountNetzAusgaenge(nullptr, digital));
}

TEST_F(CZeichnungTest, ReaderWithoutFilesAnswersNothing)
{
    // SetUp has already filled the folder, so it is emptied before the reader is created.
    std::filesystem::remove_all("para");
    std::filesystem::create_directory("para");
    CZeichnung z;
    ObjektInfo info;
    PinInfo pin;
    BYTE nummer = 0;
    int id = 0, typ = 0;
    EXPECT_EQ(z.GetObjektAnzahl(), 0);
    EXPECT_FALSE(z.GetObjekt(1, info));
    EXPECT_EQ(z.FindObjekt(100), 0);
    EXPECT_FALSE(z.GetPin(1, 100, pin));
    EXPECT_FALSE(z.GetFuncID(0, id, typ, nummer));
    EXPECT_FALSE(z.GetEingangNr(100, nummer, id));
    CVerbindungsListe liste;
    EXPECT_EQ(z.FindPartner(100, 104, liste), 0);
}

}  // namespace

// Every kind but Funktion has exactly one row of the kind table, whose name gives the kind back; every function kind
// is Funktion; a name the table does not know is Unbekannt.
TEST(ObjektArtTest, EachKindHasOneRowAndItsNameGivesItBack)
{
    using drawing::ObjektArt;
    // The loop relies on Funktion having the highest value and on there being no gaps below it; a
    // kind placed after it would go unchecked.
    for (int value = 0; value <= static_cast<int>(ObjektArt::Funktion); ++value) {
        const ObjektArt art = static_cast<ObjektArt>(value);
        int rows = 0;
        for (const drawing::KindInfo& kind : drawing::AllKinds()) {
            rows += kind.art == art;
            EXPECT_EQ(drawing::ObjektArtOf(kind.name), kind.art) << kind.name;
            EXPECT_EQ(kind.family, drawing::FamilyOf(kind.art)) << kind.name;
        }
        if (art == ObjektArt::Funktion) {
            EXPECT_EQ(rows, texts::kFunctionTypeCount) << "a row for every function type";
            // Many rows share Funktion, so no single name could stand for it and NameOf gives an
            // empty string.
            EXPECT_STREQ(drawing::NameOf(art), "");
        } else if (art == ObjektArt::Unbekannt) {
            EXPECT_EQ(rows, 0);
            EXPECT_STREQ(drawing::NameOf(art), "");
        } else {
            EXPECT_EQ(rows, 1) << value;
            ASSERT_NE(drawing::FindKind(art), nullptr) << value;
            EXPECT_EQ(drawing::ObjektArtOf(drawing::NameOf(art)), art) << value;
        }
    }
    // The lookup wants the exact bare name: a "$1" suffix, other case or "ue" for the umlaut all
    // miss, and the names of the enumerators themselves are not rows.
    for (const char* other : {"", "eingang", "Eingang$1", "Signal_Uebergabe", "Funktion", "Unbekannt"})
        EXPECT_EQ(drawing::ObjektArtOf(other), ObjektArt::Unbekannt) << other;
    EXPECT_EQ(drawing::ObjektArtOf("Heizkreisregler"), ObjektArt::Funktion);
    EXPECT_EQ(drawing::ObjektArtOf("Signal_Übernahme"), ObjektArt::SignalUebernahme);
}
