// The translation of the sample drawings: their export read by the real XML import, which writes "Translate.tmp",
// and a parameter set whose slots follow the drawing.
#include "translate/CTranslate.h"

#include "TranslateTestFolder.h"

#include "drawing/ObjectKinds.h"
#include "drawing/ParseXml.h"
#include "store/FunctionTypes.h"
#include "texts/CTexte.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// One drawing object of the export: its id, name ("Kind$n") and the ids of its text objects by name.
struct XmlObject {
    int id = 0;
    std::string name;
    // Maps the name of a text object to its id. A text object that the export lacks has no entry,
    // which the lookups must check.
    std::map<std::string, int> texts;
    // "Eingang$1" gives "Eingang". Without a "$" find returns npos, and substr then takes the
    // whole name.
    std::string Kind() const { return name.substr(0, name.find('$')); }
};

// The element text of the first <tag> in [from, to); "" when there is none.
std::string Element(const std::string& xml, const std::string& tag, size_t from, size_t to)
{
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    const size_t start = xml.find(open, from);
    // The search itself runs to the end of the document, so a hit at or behind the limit belongs
    // to a later element and counts as none. The first hit wins: for an object this is its own id
    // and name as long as they stand before those of its group objects.
    if (start == std::string::npos || start >= to) return "";
    const size_t end = xml.find(close, start);
    return xml.substr(start + open.size(), end - start - open.size());
}

// The sample files are UTF-8; names in the program are Windows-1252 (only Latin-1 letters occur in them).
std::string ToCp1252(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // Latin-1 letters take two bytes in UTF-8. After C2 the second byte is already the
        // character code; after C3 the code is 0x40 higher: C3 BC gives BC + 40 = FC, the letter
        // ü. The increment inside the expression skips the second byte. Other bytes pass through
        // unchanged.
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            out += static_cast<char>((c == 0xC3 ? 0x40 : 0x00) + static_cast<unsigned char>(utf8[++i]));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::vector<XmlObject> ReadObjects(const std::string& xml)
{
    std::vector<XmlObject> objects;
    // The brackets are part of the search text, so "<groupobject>" is not taken for "<object>".
    // Searching on from at + 1 is enough to leave the current tag behind.
    for (size_t at = xml.find("<object>"); at != std::string::npos; at = xml.find("<object>", at + 1)) {
        const size_t end = xml.find("</object>", at);
        XmlObject object;
        // std::stoi throws on an empty string, so an object without an id ends the test with an
        // error instead of entering the list with id 0.
        object.id = std::stoi(Element(xml, "id", at, end));
        object.name = ToCp1252(Element(xml, "name", at, end));
        // The bound keeps the group objects of the next object out. It also ends the loop when
        // none is left, since npos is greater than any position. Group objects of a type other
        // than text are passed over because they get no commands.
        for (size_t g = xml.find("<groupobject>", at); g < end; g = xml.find("<groupobject>", g + 1)) {
            const size_t gEnd = xml.find("</groupobject>", g);
            if (Element(xml, "type", g, gEnd) == "text")
                object.texts[ToCp1252(Element(xml, "name", g, gEnd))] = std::stoi(Element(xml, "id", g, gEnd));
        }
        objects.push_back(object);
    }
    return objects;
}

class SampleDrawingTest : public TranslateTestFolder {
protected:
    // Parses the sample into the exchange files and gives every function and message object its slot, as the
    // drawing evaluation does before the translation.
    std::vector<XmlObject> Load(const std::string& relativePath)
    {
        // MORV_SOURCE_DIR comes from the build and makes the path independent of the directory the
        // tests run in.
        const std::string path = std::string(MORV_SOURCE_DIR) + "/" + relativePath;
        ::testing::internal::CaptureStderr();
        // What the import prints to stderr is captured and dropped, so it does not clutter the
        // test output. The return value is what counts. This step must come before RunTranslation,
        // which reads the file that the import writes.
        const int parsed = drawing::ParseXml(path.c_str());
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(parsed, drawing::kParseOk) << path;
        // The sample is read a second time by the simple reader above. The ids in the expectations
        // thus come from the drawing itself and not from the import under test.
        const std::vector<XmlObject> objects = ReadObjects(ReadFile(path));
        for (const XmlObject& object : objects) {
            const drawing::KindInfo* kind = drawing::FindKind(object.Kind());
            // FindKind gives null for a name that is no known kind, so such objects are passed
            // over. Functions get their slots in the order of the drawing, each with the type code
            // of its kind, because the translation finds a record by object id and type.
            if (kind && kind->family == drawing::KindFamily::Funktion) {
                EXPECT_TRUE(m_para->CreateFunc(2, object.id, kind->typeCode, nullptr)) << object.name;
            } else if (kind && kind->family == drawing::KindFamily::Meldung) {
                EXPECT_TRUE(m_para->CreateMeldung(2, object.id, nullptr)) << object.name;
            }
        }
        return objects;
    }
};

TEST_F(SampleDrawingTest, VornaSampleQueuesExactlyTheseCommands)
{
    // The objects are not needed here, since the expected ids are written out below. Load must
    // still come first: it creates the slot of object 200 that is looked up further down.
    Load("samples/VORNA.xml");
    EingangParam input;
    input.type = EingangTyp{2};  // analog temperature, consumer list item 5, digit 3
    input.quantity = EingangGroesse::Temperatur;
    input.group = 2;
    input.index = 5;
    input.digit = 3;
    ASSERT_TRUE(m_para->SetEingang(2, 1, input));
    // Starts again from the defaults, so that group and digit of the first input do not carry over
    // into the second.
    input = EingangParam();
    input.type = EingangTyp{1};  // digital, item 2
    input.quantity = EingangGroesse::Sonstige;
    input.index = 2;
    ASSERT_TRUE(m_para->SetEingang(2, 2, input));
    // The array is written as a whole, so unused entries must be zero. Index 4 is the network
    // input with number 5, the object "Netzwerkeingang$5", and its 12 and 3 are the texts expected
    // at ids 704 and 705.
    NetzEingang digital[layout::kNetzNummern] = {};
    digital[4] = NetzEingang{1, 12, 3};
    ASSERT_TRUE(m_para->SetNetzEingaengeDigital(2, digital));
    // The slot depends on where the object stands in the drawing, so it is looked up by the
    // object's id, 200.
    const BYTE slot = m_para->FindFuncSlot(2, 200);
    HzkrRegParam circuit;
    ASSERT_TRUE(m_para->GetHzkrReg(2, slot, circuit, false));
    circuit.designation = {0, 2, 1};  // "RISC.PAV.", digit 1
    // Connected and inverted, so the release label at id 211 must end in " (inv.)".
    circuit.release = {QuellArt{1}, 1, 2};      // input 2, inverted
    ASSERT_TRUE(m_para->SetHzkrReg(2, slot, circuit));

    bool result = false;
    const Lines lines = RunTranslation(&result);
    EXPECT_TRUE(result);
    // Objects of library version 10 and below (and those without a version mark) keep their texts; text objects
    // the sample leaves out have no id and get no command.
    const Lines expected = {
        // "Eingang$1" (100)
        Cmd(104, " S "),
        Cmd(102, "T.Bolittore3"),
        // "Eingang$2" (110)
        Cmd(114, " S "),
        Cmd(112, "Flussostato"),
        // "Heizkreisregler$0" (200)
        Cmd(202, "  RISC.PAV.1  "),
        Cmd(203, "Tipo:"),
        Cmd(204, "  Regolatore circ. risc.  "),
        Cmd(211, "ABL circ. risc. (inv.)"),
        Cmd(221, "Temp. mandata"),
        Cmd(241, "(Uscita comm.)"),
        // "Anforderung Heizung$1" (260, version 12)
        Cmd(262, "  - - - - - -  "),
        Cmd(276, "(Uscita comm.)"),
        // "Netzwerkeingang$5" (700)
        Cmd(703, "   Rete - var. di ingresso (DL)   "),
        Cmd(704, "12"),
        Cmd(705, "3"),
    };
    // The complete list is compared: a command for an object of an older library version, or for a
    // text object the sample lacks, would fail here as a surplus line.
    EXPECT_EQ(lines, expected) << Show(lines);
}

// The texts of each function kind after the five shared ones, by text object, as the drawing shows them. Marks:
// 'S' the digital source at byte k may add " (inv.)" or " (OFF)"; 'I' only " (inv.)"; 'K' as 'S', without OFF while
// the cascade has at most two boilers; 'P' participant k.
struct KindText {
    // The name of the text object as the drawing spells it; the test looks up the id under this
    // name in XmlObject::texts.
    const char* object;
    const char* text;
    // 0 marks a constant text that is expected exactly as written. For 'P' the text is left empty
    // in the table, because the name is worked out from the function's record.
    char mark = 0;
    // Its meaning depends on the mark. For a source it is the offset of the first of three bytes:
    // kind, inverted flag, fixed value. For a participant it is the index, counted from 0.
    int k = 0;
};

// One row for each function kind. The title is expected as it stands, including the two blanks on
// either side, and the order of the texts is the order in which their commands are expected.
struct KindTexts {
    const char* kind;
    const char* title;
    std::vector<KindText> texts;
};

// The table is built on the first call and then lives until the program ends, so the test may keep
// pointers to its rows.
const std::vector<KindTexts>& ExpectedKinds()
{
    // The source offsets follow from the record layout, three bytes to a source: the six logic
    // inputs stand at 41, 44, 47, 50, 53 and 56. Most kinds have their release at byte 4 with mark
    // 'S'. The maintenance function has its external switch there, which never shows OFF and so
    // carries 'I'. The timer's trigger at byte 22 is an input that does show OFF, hence 'S'.
    static const std::vector<KindTexts> kinds = {
        {"Analogfunktion", "  Funzione analogica  ",
         {{"Freigabe Funktion", "ABL funz. anal.", 'S', 4}, {"Ergebnis bei Freigabe AUS", "Risultato (ABL=OFF)"},
          {"Eingangsvariable 1", "Variabile ingresso 1"}, {"Eingangsvariable 2", "Variabile ingresso 2"},
          {"Eingangsvariable 3", "Variabile ingresso 3"}, {"Eingangsvariable 4", "Variabile ingresso 4"},
          {"Eingangsvariable 5", "Variabile ingresso 5"}, {"Eingangsvariable 6", "Variabile ingresso 6"},
          {"Ergebnis", "Risultato"}, {"ErgebnisAusgType", "(Usc. Num. giri)"}}},
        {"Anforderung Heizung", "  Richiesta riscaldamento  ",
         {{"Freigabe Funktion", "ABL richiesta", 'S', 4}, {"Anforderungstemperatur", "Richiesta temp."},
          {"Abschalttemperatur", "Temp. disattivazione"}, {"Sollwert Anforderung", "Valore nom. richiesta "},
          {"Sollwert Abschaltung", "Valore nom. disattivaz."}, {"Anforderung", "Richiesta"},
          {"AnforderungAusgType", "(Uscita comm.)"}}},
        {"Anforderung Warmwasser", "  Richiesta AC  ",
         {{"Freigabe Funktion", "ABL Richiesta", 'S', 4}, {"Warmwassertemperatur", "Temp. acqua calda"},
          {"Solltemperatur", "Temp. nominale"}, {"Externer Schalter", "Commutatore est.", 'I', 18},
          {"effektive Solltemperatur", "Temp. nom. eff. "}, {"akt Solltemperatur", "Temp. nominale"},
          {"Anforderung", "Richiesta"}, {"AnforderungAusgType", "(Uscita comm.)"},
          {"Brennerleistung", "Potenza bruciat."}, {"BrennerleistungAusgType", "(Usc. Num. giri)"}}},
        {"Funktionskontrolle", "  Controllo funzionalità  ",
         {{"Kontrollwert a", "Valore controllo a "}, {"Kontrollwert b", "Valore controllo b"},
          {"Freigabe Diff-Kontrolle", "ABL contr. diff.", 'S', 10}, {"Fehler Wert", "Errore valore"},
          {"Fehler Wert AusgType", "(Uscita comm.)"}, {"Fehler Differenz", "Errore diff."},
          {"Fehler Differenz AusgType", "(Uscita comm.)"}}},
        {"Heizkreisregler", "  Regolatore circ. risc.  ",
         {{"Freigabe Funktion", "ABL circ. risc.", 'S', 4}, {"Freigabe Pumpe", "ABL pompa", 'S', 39},
          {"Freigabe Mischer", "ABL miscelatore", 'S', 42}, {"Raumtemperatur", "Temp. ambiente"},
          {"Vorlauftemperatur", "Temp. mandata"}, {"Aussentemperatur", "Temp. esterna"},
          {"Externer Schalter", "Commutatore est.", 'I', 51}, {"Vorlaufsolltemperatur", "T.nom. mandata"},
          {"eff. Raumsolltemperatur", "T.amb. nom. eff."}, {"Wartungsbetrieb", "Mod. manutenz."},
          {"Frostschutzbetrieb", "Mod. antigelo"}, {"Heizkreispumpe", "Pompa circ. risc."},
          {"HeizkreispumpeAusgType", "(Uscita comm.)"}, {"Mischer", "Misc. ap./chiuso"},
          {"MischerAusgType", "(Uscita misc.)"}}},
        {"Kesselkaskade", "  Caldaie in cascata  ",
         {{"Freigabe Funktion", "ABL Cald. casc. ", 'S', 4},
          {"Freigabe ab 2ter Kesselstufe", "ABL 2. Liv.Cald.", 'S', 7},
          {"Freigabe ab 3ter Kesselstufe", "ABL 3. Liv.Cald.", 'K', 10}, {"Vorlauftemperatur", "Temperatura mandata"},
          {"Energiekennzahl", "Valore dell’energia"}, {"beteiligte Funktionen Txt", "Funzioni interessate:"},
          {"beteiligte Funktion 1", "", 'P', 0}, {"beteiligte Funktion 2", "", 'P', 1},
          {"beteiligte Funktion 3", "", 'P', 2}, {"beteiligte Funktion 4", "", 'P', 3},
          {"beteiligte Funktion 5", "", 'P', 4}, {"beteiligte Funktion 6", "", 'P', 5},
          {"Sollwert", "Valore nominale "}, {"Status Kessel 1", "Stato Cald. 1"}, {"Status Kessel 2", "Stato Cald. 2"},
          {"Status Kessel 3", "Stato Cald. 3"}, {"Kessel A Txt", "Caldaia A:"},
          {"Betriebsstd Kessel A", "Ore di esercizio"}, {"Anforderung Kessel A", "Richiesta"},
          {"Anf Kessel A AusgType", "(Uscita comm.)"}, {"Kessel B Txt", "Caldaia B:"},
          {"Betriebsstd Kessel B", "Ore di esercizio"}, {"Anforderung Kessel B", "Richiesta"},
          {"Anf Kessel B AusgType", "(Uscita comm.)"}, {"Kessel C Txt", "Caldaia C:"},
          {"Betriebsstd Kessel C", "Ore di esercizio"}, {"Anforderung Kessel C", "Richiesta"},
          {"Anf Kessel C AusgType", "(Uscita comm.)"}}},
        {"Kühlfunktion", "  Funz. Raffreddamento  ",
         {{"Freigabe Funktion", "ABL Funz. Raff.", 'S', 4}, {"Referenztemperatur", "Temp. di riferimento"},
          {"Referenztemperatur max", "Temp. max. Riferim."}, {"Stellgrösse", "Grandezza regol."},
          {"StellgrösseAusgType", "(Usc. Num. giri)"}, {"Status Kühlung", "Raffrescamento"},
          {"Status Kühlung AusgType", "(Uscita comm.)"}}},
        {"Ladepumpe", "  Pompa di carico  ",
         {{"Freigabe Funktion", "ABL pompa", 'S', 4}, {"Zubringertemperatur", "Temp. alimentazione"},
          {"Referenztemperatur", "Temp. di riferimento"}, {"Mindesttemp Zubringer", "Temp. min. alimentazione"},
          {"Maximaltemp Referenz", "Temp. max. riferimento"}, {"Ladepumpe", "Pompa di carico"},
          {"LadepumpeAusgType", "(Uscita comm.)"}}},
        {"Logikfunktion", "  Funzione logica  ",
         {{"Freigabe Funktion", "ABL Funz.log.", 'S', 4}, {"Eingangsvariable 1", "Variabile ingr. 1", 'I', 41},
          {"Eingangsvariable 2", "Variabile ingr. 2", 'I', 44}, {"Eingangsvariable 3", "Variabile ingr. 3", 'I', 47},
          {"Eingangsvariable 4", "Variabile ingr. 4", 'I', 50}, {"Eingangsvariable 5", "Variabile ingr. 5", 'I', 53},
          {"Eingangsvariable 6", "Variabile ingr. 6", 'I', 56}, {"Ergebnis", "Risultato"},
          {"ErgebnisAusgType", "(Uscita comm.)"}, {"Ergebnis invers", "Risultato inv."},
          {"Ergebnis invers AusgType", "(Uscita comm.)"}}},
        {"Mischerregelfunktion", "  Funz. Regolaz. misc.  ",
         {{"Freigabe Funktion", "ABL miscelatore", 'S', 4}, {"Regeltemperatur", "Temp. di regolazione"},
          {"Sollwert", "Valore nominale"}, {"Regelsolltemperatur", "T. nom. Regol."},
          {"Mischer", "Misc. ap./chiuso"}, {"MischerAusgType", "(Uscita misc.)"}}},
        {"PID-Regelung", "  Regolazione P.I.D.  ",
         {{"Freigabe Funktion", "ABL Regolazione", 'S', 4}, {"Temp Absolutwertreg", "T. Regol. Val. Abs."},
          {"Sollwert Absolutwertreg", "Vnom. Regol.Val.Abs."}, {"Temp(+) Differenzreg", "Temp. (+) Reg. diff."},
          {"Temp(-) Differenzreg", "Temp. (-) Reg. diff."}, {"EreignisregelungTxt", "Regolazione eventi"},
          {"Aktivierungstemperatur", "Temp. attivazione"}, {"Aktivierungsschwelle", "Soglia attivazione"},
          {"Regeltemperatur", "Temp. di regolazione"}, {"Sollwert", "Valore nominale"},
          {"Stellgrösse", "Grandezza regol."}, {"StellgrösseAusgType", "(Usc. Num. giri)"}}},
        {"Profilfunktion", "  Funzione Profili  ",
         {{"Freigabe Funktion", "ABL Profilo", 'S', 4}, {"Sollwert bei Freigabe AUS", "Val. nom. (ABL=OFF)"},
          {"Start Profil", "Start Profilo", 'I', 10}, {"Stop Profil", "Stop Profilo", 'I', 13},
          {"Reset Profil", "Reset Profilo", 'I', 19}, {"Takt Profil", "Cadenza Profilo", 'I', 16},
          {"Sollwert", "Valore nominale"}, {"aktuelle Stufe", "Livello attivo"}, {"Status Profil", "Stato Profilo"},
          {"Status Profil AusgType", "(Uscita comm.)"}}},
        {"Schaltuhr", "  Interruttore orario  ",
         {{"Freigabe Funktion", "ABL Interr. or.", 'S', 4}, {"Blockadeeingang", "Ingr.Bloc. crit.", 'I', 15},
          {"Sollwert", "Valore nominale"}, {"Status Zeitbedingung", "Stato cond. temp."},
          {"Status Zeitbed AusgType", "(Uscita comm.)"}}},
        {"Solarregelung", "  Regolazione solare  ",
         {{"Freigabe Funktion", "ABL Circuito solare", 'S', 4}, {"Kollektortemperatur", "Temp. collettore"},
          {"Referenztemperatur", "Temp. di riferimento"}, {"Begrenzungstemperatur", "Temperatura limite"},
          {"Max_Begrenzung", "Limite massimo"}, {"Solarkreis EIN", "Circ. solare ON"},
          {"Solarkreis EIN AusgType", "(Uscita comm.)"}}},
        {"Solarvorrang", "  Priorità solare  ",
         {{"Freigabe Funktion", "ABL Prior. sol.", 'S', 4}, {"Solarstrahlung", "Radiazione solare"},
          {"beteiligte Funktionen Txt", "Funzioni interessate:"}, {"beteiligte Funktion 1", "", 'P', 0},
          {"beteiligte Funktion 2", "", 'P', 1}, {"beteiligte Funktion 3", "", 'P', 2},
          {"beteiligte Funktion 4", "", 'P', 3}, {"beteiligte Funktion 5", "", 'P', 4},
          {"beteiligte Funktion 6", "", 'P', 5}, {"beteiligte Funktion 7", "", 'P', 6},
          {"beteiligte Funktion 8", "", 'P', 7}, {"beteiligte Funktion 9", "", 'P', 8},
          {"beteiligte Funktion 10", "", 'P', 9}, {"Spülvorgang", "Ciclo di pulizia"},
          {"SpülvorgangAusgType", "(Uscita comm.)"}}},
        {"Startfunktion", "  Funzione Avvio  ",
         {{"Freigabe Funktion", "ABL Funz. Avvio", 'S', 4}, {"Solarstrahlung", "Radiazione solare"},
          {"Bezugstemperatur", "Temp. riferimento"}, {"beteiligte Funktionen Txt", "Funzioni interessate:"},
          {"beteiligte Funktion 1", "", 'P', 0}, {"beteiligte Funktion 2", "", 'P', 1},
          {"beteiligte Funktion 3", "", 'P', 2}, {"beteiligte Funktion 4", "", 'P', 3},
          {"beteiligte Funktion 5", "", 'P', 4}, {"beteiligte Funktion 6", "", 'P', 5},
          {"beteiligte Funktion 7", "", 'P', 6}, {"beteiligte Funktion 8", "", 'P', 7},
          {"beteiligte Funktion 9", "", 'P', 8}, {"beteiligte Funktion 10", "", 'P', 9},
          {"Spülvorgang", "Ciclo di pulizia"}, {"SpülvorgangAusgType", "(Uscita comm.)"}}},
        {"Synchronisation", "  Sincronizzazione  ",
         {{"Freigabe Funktion", "ABL Sincronizz.", 'S', 4}, {"Sommerzeit", "Ora legale"},
          {"Reglerstart", "Avvio regolatore"}, {"Status Sync", "Stato Sincronizz."},
          {"Status Sync AusgType", "(Uscita comm.)"}}},
        {"Timerfunktion", "  Funzione Timer  ",
         {{"Freigabe Funktion", "ABL Timer", 'S', 4}, {"Triggereingang", "Ingresso trigger", 'S', 22},
          {"Tastverhältnis", "Proporzione tasti"}, {"Timerausgang", "Uscita timer"},
          {"TimerausgangAusgType", "(Uscita comm.)"}, {"Timerausgang invers", "Uscita inv.timer"},
          {"Timerausgang inv AusgType", "(Uscita comm.)"}}},
        {"Vergleich", "  Comparazione  ",
         {{"Freigabe Funktion", "ABL Comparazione", 'S', 4}, {"Wert a", "Valore a"}, {"Wert b", "Valore b"},
          {"Ergebnis", "Va > Vb + diff"}, {"ErgebnisAusgType", "(Uscita comm.)"},
          {"Ergebnis invers", "Va < Vb + diff"}, {"Ergebnis invers AusgType", "(Uscita comm.)"}}},
        {"Wärmemengenzähler", "  Calorimetro  ",
         {{"Freigabe Funktion", "ABL Calorimetro", 'S', 4}, {"Vorlauftemperatur", "Temperatura mandata"},
          {"Rücklauftemperatur", "Temperatura ritorno"}, {"Volumenstrom", "Portata"},
          {"Zählerrücksetzung", "Azzeram. Contat.", 'I', 14}, {"Leistung", "Potenza"}, {"MWh", "Megawattore"},
          {"kWh", "Kilowattore"}}},
        {"Wartungsfunktion", "  Funzione Manutenzione  ",
         {{"Freigabe Funktion", "Commutatore est.", 'I', 4}, {"beteiligte Funktionen Txt", "Funzioni interessate:"},
          {"beteiligte Funktion 1", "", 'P', 0}, {"beteiligte Funktion 2", "", 'P', 1},
          {"beteiligte Funktion 3", "", 'P', 2}, {"beteiligte Funktion 4", "", 'P', 3},
          {"beteiligte Funktion 5", "", 'P', 4}, {"Brenneranforderung", "Rich. bruciatore"},
          {"BrenneranforderungAusgType", "(Uscita comm.)"}, {"Brennerleistung", "Pot. bruciatore"},
          {"BrennerleistungAusgType", "(Usc. Num. giri)"}}},
        {"Zähler", "  Contatore  ",
         {{"Freigabe Funktion", "ABL Contatore", 'S', 4}, {"Eingang 1", "Ingresso 1", 'I', 13},
          {"Eingang 2", "Ingresso 2", 'I', 16}, {"Eingang 3", "Ingresso 3", 'I', 19},
          {"Eingang 4", "Ingresso 4", 'I', 22}, {"Eingang 5", "Ingresso 5", 'I', 25},
          {"Eingang 6", "Ingresso 6", 'I', 28}, {"Zählerrücksetzung", "Azzeram. contat.", 'I', 10},
          {"Zählerstand", "Pos.num. contat."}}},
        {"Zirkulation", "  Circolazione  ",
         {{"Freigabe Funktion", "ABL Circolazione", 'S', 4}, {"Rücklauftemperatur", "Temp. ritorno"},
          {"Warmwassertemperatur", "Temp. acqua calda"}, {"Solltemperatur Zirkuleitung", "T.nom. condotta circ."},
          {"Speichertemperatur", "Temp. accumulatore"}, {"eff_ZRLSollTemp", "Tnom eff. RCirc."},
          {"Status Zirkulation", "Stato circolaz."}, {"Status Zirkulation AusgType", "(Uscita comm.)"}}},
    };
    return kinds;
}

// Where the participants of a kind stand and which functions they may name.
struct ParticipantLayout {
    // Must be spelled as in ExpectedKinds, since both are compared with the kind of the drawing
    // object.
    const char* kind;
    // Offsets into the raw record: the byte with the number of participants, the byte of the first
    // participant, and the distance from one participant to the next.
    int countByte, firstByte, step;
    // The CTexte method that fills the list of functions a participant may name. It differs by
    // kind, so it is held as a member pointer and called on the test's CTexte object.
    void (CTexte::*fill)(FunktionsListe&, CParaDaten*) const;
};

// Participant k stands at firstByte + k * step. The solar priority uses two bytes for each
// participant, so its third one, k = 2, is at 30 + 2 * 2 = 34. In the other three kinds the
// participants follow each other directly: the third of the cascade is at 18 + 2 = 20.
const ParticipantLayout kParticipants[] = {
    {"Kesselkaskade", 13, 18, 1, &CTexte::GetAnforderungsListe},
    {"Solarvorrang", 7, 30, 2, &CTexte::GetSolarListe},
    {"Startfunktion", 7, 33, 1, &CTexte::GetSolarListe2},
    {"Wartungsfunktion", 7, 32, 1, &CTexte::GetHzkrListe},
};

// The mark a digital source adds: " (inv.)" for a connected, inverted one; " (OFF)" for none with fixed value 0.
std::string Mark(const std::vector<BYTE>& r, const KindText& t)
{
    // An offset behind the end of the record reads as 0, so a short record gives "no source, fixed
    // value 0" instead of an access out of bounds.
    auto at = [&r](int k) { return k < static_cast<int>(r.size()) ? r[static_cast<size_t>(k)] : BYTE(0); };
    const BYTE kind = at(t.k), inverted = at(t.k + 1);
    // A connected source never shows OFF, so the fixed value is not looked at. For the timer's
    // trigger at k = 22, bytes 1 and 1 at 22 and 23 give " (inv.)" whatever byte 24 holds.
    if (kind != 0) return inverted != 0 ? " (inv.)" : "";
    // Byte 14 of the cascade's record is its boiler count. With two boilers or fewer the third
    // stage has nothing to release, so no OFF is expected. A connected, inverted source has
    // already returned above and keeps its mark.
    if (t.mark == 'I' || (t.mark == 'K' && at(14) <= 2)) return "";
    // Reached by sources of kind 0 that may show OFF: the bytes 0, 0, 0 give " (OFF)", and 0, 0, 1
    // give nothing. The inverted flag has no effect without a connection.
    return at(t.k + 2) == 0 ? " (OFF)" : "";
}

TEST_F(SampleDrawingTest, EveryFunctionKindOfTheSampleGetsAllItsTexts)
{
    // Load leaves new functions in their slots. The test changes no record, so marks and
    // participants follow from the values a function is created with.
    const std::vector<XmlObject> objects = Load("samples/drawings/alle_objekte.xml");
    const Lines lines = RunTranslation();

    CTexte texte;
    // Collects the ids for which a text is expected. It later picks the commands of the functions
    // out of all that were queued.
    std::set<int> functionIds;
    Lines expected;
    std::set<std::string> covered;
    // The expected list grows in the order of the objects in the drawing, which must also be the
    // order of the translated records, because the lists are compared line by line at the end.
    for (const XmlObject& object : objects) {
        const KindTexts* kind = nullptr;
        for (const KindTexts& k : ExpectedKinds())
            if (object.Kind() == k.kind) kind = &k;
        // Inputs, messages and other objects have no row in the table and add nothing to the
        // expected list.
        if (!kind) continue;
        covered.insert(kind->kind);
        const drawing::KindInfo* info = drawing::FindKind(kind->kind);
        ASSERT_NE(info, nullptr) << kind->kind;
        const BYTE slot = m_para->FindFuncSlot(2, object.id);
        // The raw bytes of the record serve for marks and participants alike. The offsets in the
        // tables above refer to this repaired form.
        const std::vector<BYTE> record = functypes::ReadRepairedFuncRecord(*m_para, 2, slot, info->typeCode, false);

        // A failing ASSERT in a lambda leaves just the lambda. A missing text object is thus
        // reported by name, adds no expected line, and the loop goes on with the next text. The id
        // is noted together with the text so that the filter below and the expected list agree.
        auto expect = [&](const char* textObject, const std::string& text) {
            auto found = object.texts.find(textObject);
            ASSERT_NE(found, object.texts.end()) << object.name << " has no text \"" << textObject << "\"";
            functionIds.insert(found->second);
            expected.push_back(Cmd(found->second, text));
        };
        expect("Bezeichnung", "  - - - - - -  ");  // a new function has no designation
        expect("TypeTxt", "Tipo:");
        expect("Type", kind->title);
        expect("BezeichnungTxt", "Des.:");
        expect("EingangsvarTxt", "Var. ingresso:");
        expect("AusgangsvarTxt", "Var. uscita:");
        for (const KindText& t : kind->texts) {
            if (t.mark != 'P') {
                // The mark is worked out from the record, so the table holds the bare label. For
                // constant texts Mark must not be called, since k would then point at byte 0.
                expect(t.object, std::string(t.text) + (t.mark ? Mark(record, t) : ""));
                continue;
            }
            const ParticipantLayout* layout = nullptr;
            for (const ParticipantLayout& l : kParticipants)
                if (object.Kind() == l.kind) layout = &l;
            // This ASSERT stands in the test itself and ends it: without a layout the lines below
            // would follow a null pointer.
            ASSERT_NE(layout, nullptr) << object.name;
            // The list is filled anew for each participant text. It has to be the one of the kind,
            // because the stored value is looked up in it.
            FunktionsListe list;
            (texte.*layout->fill)(list, m_para);
            // For the solar priority with k = 1 this is byte 30 + 1 * 2 = 32.
            const BYTE value = record[static_cast<size_t>(layout->firstByte + t.k * layout->step)];
            std::string name = "- - - - - - - - - - - - - - - -";
            // The count is checked as well as the value, since an entry beyond the count may still
            // hold an old number. If either check fails, the long dashes stay.
            if (t.k < record[static_cast<size_t>(layout->countByte)] && value != 0) {
                name = texte.GetListenBezeichnung(list, value).GetString();
                // CTexte writes a missing designation as an unbroken row of dashes, while the
                // drawing is expected to show spaced ones. The converted form is also shorter than
                // the dashes for "no participant".
                if (name == "------------") name = "- - - - - - -";
            }
            expect(t.object, name);
        }
    }
    // Every type of the catalog is in the sample and has its expected texts, and a participant layout exactly when
    // it names participants.
    for (const functypes::FunctionType& type : functypes::AllFunctionTypes()) {
        // These checks tie the tables to the catalog. A new function type needs an object in the
        // sample and a row in ExpectedKinds; if it names participants, it also needs a row in
        // kParticipants.
        const std::string kind = type.names.kind;
        EXPECT_TRUE(covered.count(kind)) << "the sample should hold every function kind: " << kind;
        bool expectedTexts = false, layout = false;
        for (const KindTexts& k : ExpectedKinds())
            expectedTexts = expectedTexts || kind == k.kind;
        for (const ParticipantLayout& l : kParticipants)
            layout = layout || kind == l.kind;
        EXPECT_TRUE(expectedTexts) << kind << " has no expected texts";
        // Compared in both directions: a type with participants but no layout fails, and so does a
        // layout for a type that has none.
        EXPECT_EQ(layout, type.participants.count > 0) << kind;
    }

    Lines actual;
    for (const std::string& line : lines) {
        // A command has the form "settext", separator, id, separator, text. With id 62 the
        // separators are at 7 and 10, so the id is the two characters from position 8. The second
        // search starts behind the first separator, and a separator in the text would not matter.
        const size_t a = line.find('\xA7'), b = line.find('\xA7', a + 1);
        // Commands for inputs, messages and other objects fall out here, while the rest keep their
        // order. An id queued twice stays in twice and makes the comparison fail.
        if (functionIds.count(std::stoi(line.substr(a + 1, b - a - 1)))) actual.push_back(line);
    }
    // Both lists are printed in full, because the default output for two long vectors makes a
    // single wrong line hard to find.
    EXPECT_EQ(actual, expected) << "got:\n" << Show(actual) << "expected:\n" << Show(expected);
}

}  // namespace
