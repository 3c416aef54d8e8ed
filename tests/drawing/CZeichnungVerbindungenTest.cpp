// The connection check on small drawings: kept partners, the rules of the connection kinds, the protocol entries
// and the records of "Connections.tmp".
#include "DrawingTestSupport.h"
#include "ProtocolEntries.h"

#include "drawing/CZeichnung.h"
#include "drawing/DrawingServices.h"
#include "texts/DrawingTextServices.h"

#include <cstdio>

namespace {

using drawingtest::Doc;
using drawingtest::ReadFile;

// Builds tiny drawings from comparison, plant, line and junction objects, parses them and has
// CheckVerbindungen examine the pins of one object. Objects are linked by line ids alone: pins
// belong together when their catch lists name the same line, or lines that a junction joins. Check
// returns the verdict and keeps the connection records and the protocol as two strings, which the
// tests compare with complete expected texts. The services must be set and the drawing parsed
// before the reader does its check.
std::string Group(int id, const char* type, const std::string& name, const std::string& inner = "")
{
    return "<groupobject><type>" + std::string(type) + "</type><id>" + std::to_string(id) + "</id><name>" + name +
           "</name>" + inner + "</groupobject>";
}

std::string Catch(std::vector<int> lines)
{
    std::string inner;
    for (int line : lines) inner += "<lineID>" + std::to_string(line) + "</lineID>";
    // An empty list yields no catchobject element at all, which is how an unconnected pin is
    // written.
    return lines.empty() ? "" : "<catchobject>" + inner + "</catchobject>";
}

// Vergleich of id: pins "Freigabe Funktion" id+2, "Wert a" id+3, "Wert b" id+4, "Ergebnis" id+5, "Ergebnis invers"
// id+6.
std::string Vergleich(int id, std::vector<int> wertA, std::vector<int> ergebnis = {})
{
    // The object uses the ids from id to id+7, so the next one must start at id+8 or later. "V1"
    // is the designation that the protocol entries quote.
    return "<object><type>rectangle</type><id>" + std::to_string(id) + "</id><name>Vergleich$0</name>" +
           Group(id + 1, "rectangle", "Biblio-Vers 11") + Group(id + 2, "polylinie", "Freigabe Funktion") +
           Group(id + 3, "polylinie", "Wert a", Catch(wertA)) + Group(id + 4, "polylinie", "Wert b") +
           Group(id + 5, "polylinie", "Ergebnis", Catch(ergebnis)) + Group(id + 6, "polylinie", "Ergebnis invers") +
           Group(id + 7, "text", "Bezeichnung", "<string>V1</string>") + "</object>\n";
}

// A plant object whose one pin (id+4) catches the lines.
std::string Plant(int id, const char* kind, const char* indexRole, int number, const char* pin, std::vector<int> lines)
{
    // The number goes into both the name suffix and the index text, so the two agree; 0 makes the
    // object unnumbered. The ids from id to id+4 are used.
    return "<object><type>rectangle</type><id>" + std::to_string(id) + "</id><name>" + kind + "$" +
           std::to_string(number) + "</name>" + Group(id + 1, "rectangle", "Biblio-Vers 11") +
           Group(id + 2, "text", "Bezeichnung", "<string>P</string>") +
           Group(id + 3, "text", indexRole, "<string>" + std::to_string(number) + "</string>") +
           Group(id + 4, "polylinie", pin, Catch(lines)) + "</object>\n";
}

std::string Line(int id)
{
    // The point says nothing about links; what a line connects follows from the catch lists that
    // name its id.
    return "<object><type>polylinie</type><id>" + std::to_string(id) +
           "</id><name>Linie</name><point><x>0</x><y>0</y></point></object>\n";
}

// A junction joining the lines.
std::string Knoten(int id, std::vector<int> lines)
{
    return "<object><type>polylinie</type><id>" + std::to_string(id) + "</id><name>Knotenpunkt</name>" +
           Group(id + 1, "polylinie", "Knoten", Catch(lines)) + "</object>\n";
}

std::string Fields(std::vector<int> values)
{
    std::string all;
    char field[32];
    for (int v : values) {
        // Each value takes ten bytes, eight right-aligned places plus CR LF, so 500 is written as
        // five blanks, the digits and the line end.
        std::snprintf(field, sizeof field, "%8d\r\n", v);
        all += field;
    }
    return all;
}

class CZeichnungVerbindungenTest : public drawingtest::InTempFolder {
protected:
    void SetUp() override
    {
        InTempFolder::SetUp();
        drawing::SetServices(&m_services);
    }
    void TearDown() override
    {
        // The services are a member of the fixture, so the pointer to them must be gone before the
        // fixture is destroyed.
        drawing::SetServices(nullptr);
        InTempFolder::TearDown();
    }
    // Checks the object and returns the result; the records go to m_records, the protocol to m_protocol.
    bool Check(const std::string& objects, const char* kind, int id)
    {
        // EXPECT is used because gtest's ASSERT macros need a function returning void.
        EXPECT_EQ(Parse(Doc(objects)), 0);
        // Removing the file after parsing leaves only entries of this check, also when a test
        // calls Check twice in one folder.
        std::remove("para/Protokoll.tmp");
        std::FILE* file = std::fopen("para/Connections.tmp", "wb");
        bool ok = false;
        {
            // The inner block destroys the reader before the file it was given is closed.
            CZeichnung zeichnung;
            ok = zeichnung.CheckVerbindungen(kind, id, file, true);
        }
        // Closing flushes the buffer; ReadFile opens the file by its path and could otherwise miss
        // the last records.
        std::fclose(file);
        m_records = ReadFile("para/Connections.tmp");
        // A file that does not exist reads as an empty string, so a check without entries compares
        // equal to "".
        m_protocol = ReadFile("para/Protokoll.tmp");
        return ok;
    }

    DrawingTextServices m_services;
    std::string m_records;
    std::string m_protocol;
};

using protocoltest::Entry;

const std::string kAborted = Entry(protocol::kAborted);

TEST_F(CZeichnungVerbindungenTest, AnInputTakesOneSource)
{
    // Two sensors joined into "Wert a".
    EXPECT_FALSE(Check(Vergleich(500, {900}) + Plant(700, "Eingang", "Index", 1, "Eingang", {901}) +
                           Plant(710, "Eingang", "Index", 2, "Eingang", {902}) + Knoten(800, {900, 901, 902}) +
                           Line(900) + Line(901) + Line(902),
                       "Vergleich", 500));
    EXPECT_EQ(m_protocol,
              Entry(protocol::kWrongLink, "Comparazione", "V1", "Valore a", "FuncIn_InputOutputFuncOut") +
                  Entry(protocol::kLinkDetails, "2 Sensor") + kAborted);
    // The pin before it passed; the faulty pin is recorded with its sources in the order the search found them;
    // nothing after it.
    EXPECT_EQ(m_records, Fields({500, 502, 0, 500, 503, 2, 710, 714, 700, 704}));
}

TEST_F(CZeichnungVerbindungenTest, UnnumberedObjectsAreNoSource)
{
    EXPECT_FALSE(Check(Vergleich(500, {900}) + Plant(700, "Eingang", "Index", 0, "Eingang", {900}) + Line(900),
                       "Vergleich", 500));
    EXPECT_EQ(m_protocol, Entry(protocol::kMissingLink, "Comparazione", "V1", "Valore a") + kAborted);
    // "Freigabe Funktion", 502, passes with 0 sources, while "Wert a", 503, needs one and ends the
    // check.
    EXPECT_EQ(m_records, Fields({500, 502, 0, 500, 503, 0}));
}

TEST_F(CZeichnungVerbindungenTest, ASwitchingOutputDrivesPlantOutputsButNoMixer)
{
    const std::string outputs = Plant(700, "Eingang", "Index", 1, "Eingang", {900}) + Line(900) +
                                Plant(720, "Ausgang", "Index", 3, "AusgangIn", {902}) +
                                Plant(730, "Ausgang", "Index", 4, "AusgangIn", {903}) + Line(901) + Line(902) +
                                Line(903) + Line(904);
    EXPECT_TRUE(Check(Vergleich(500, {900}, {901}) + outputs + Knoten(800, {901, 902, 903}), "Vergleich", 500));
    EXPECT_EQ(m_protocol, "");
    EXPECT_EQ(m_records,
              Fields({500, 502, 0, 500, 503, 1, 700, 704, 500, 504, 0, 500, 505, 2, 730, 734, 720, 724, 500, 506, 0}));

    EXPECT_FALSE(Check(Vergleich(500, {900}, {901}) + outputs +
                           Plant(740, "Mischer_Ausgang", "Index_1", 3, "AusgangIn", {904}) +
                           Knoten(800, {901, 902, 903, 904}),
                       "Vergleich", 500));
    EXPECT_EQ(m_protocol,
              Entry(protocol::kWrongLink, "Comparazione", "V1", "Va > Vb + diff", "FuncOutSwitch") +
                  Entry(protocol::kLinkDetails, "2 OutpIn, 1 OutputInMixer") + kAborted);
}

TEST_F(CZeichnungVerbindungenTest, OutputObjectsAreCheckedWithoutRecords)
{
    // The output's pin has no line here, and the check still passes.
    EXPECT_TRUE(Check(Plant(720, "Ausgang", "Index", 3, "AusgangIn", {}), "Ausgang", 720));
    EXPECT_EQ(m_records, "");
    // Twenty zero counts cover the connection kinds 0 to 19. The temporary vector lives until the
    // end of the full expression, so its data stays valid during the call.
    EXPECT_EQ(CZeichnung::GetVerbindungsDetails(std::vector<int>(20, 0).data()), "nessun collegamento");
}

}  // namespace
