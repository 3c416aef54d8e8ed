// The pins of the message and of each function type, kind by kind, in the drawing's pin order: internal name,
// display text, use and the output variable the pin carries. This one table names the pins: the drawing's object
// kinds (drawing/ObjectKinds.cpp) take their pins and connection kinds from it, the function-type table
// (texttables/StandardDesignations.h) each output variable's pin, the text service the pins' display texts, and the
// sample drawings' generator (samples/drawings/generate.py) reads the rows as they stand here, one a line.
//
// Sources are UTF-8 compiled to Windows-1252; trailing blanks are part of a text where they appear.
#pragma once

namespace ui {

// What a pin is for; the drawing gives each use its connection kind.
enum class PinUse : unsigned char {
    Input,        // a function input the person may leave open
    NeededInput,  // a function input that must read a source
    Value,        // an output value (parameter) of the function
    Switch,       // a switching output to any controller output
    Speed,        // an output to a speed-controllable output
    SwitchBut16,  // a switching output to any controller output but the last analog one
    Mixer,        // an output to a mixer output pair
};

struct PinText {
    const char* pin;  // internal pin name
    const char* text;
    PinUse use;
    unsigned char variable = 0;  // the output variable 1..n the pin carries; 0 none
};

// Display texts of the pins, kind by kind: the message's, then each function type's, named after the type and
// reached through its row in texttables/StandardDesignations.h. The same pin name has different texts in
// different kinds.
namespace pin_texts {

constexpr PinUse kIn = PinUse::Input, kNeeded = PinUse::NeededInput, kValue = PinUse::Value,
                 kSwitch = PinUse::Switch, kSpeed = PinUse::Speed, kSwitch15 = PinUse::SwitchBut16,
                 kMixer = PinUse::Mixer;

inline constexpr PinText kMeldung[] = {
    {"Freigabe Meldung", "ABL messaggio", kIn},
    {"Meldung aktivieren", "Attiv. messaggio", kIn},
    {"Meldung löschen", "Canc. messaggio", kIn},
    {"Meldung aktiv", "Messaggio attivo", kValue},
};
// "Analogfunktion"
inline constexpr PinText kAnalogfunc[] = {
    {"Freigabe Funktion", "ABL funz. anal.", kIn},
    {"Ergebnis bei Freigabe AUS", "Risultato (ABL=OFF)", kIn},
    {"Eingangsvariable 1", "Variabile ingresso 1", kIn},
    {"Eingangsvariable 2", "Variabile ingresso 2", kIn},
    {"Eingangsvariable 3", "Variabile ingresso 3", kIn},
    {"Eingangsvariable 4", "Variabile ingresso 4", kIn},
    {"Eingangsvariable 5", "Variabile ingresso 5", kIn},
    {"Eingangsvariable 6", "Variabile ingresso 6", kIn},
    {"Ergebnis", "Risultato", kSpeed, 1},
};
// "Anforderung Heizung"
inline constexpr PinText kAnfHeizung[] = {
    {"Freigabe Funktion", "ABL richiesta", kIn},
    {"Anforderungstemperatur", "Richiesta temp.", kNeeded},
    {"Abschalttemperatur", "Temp. disattivazione", kIn},
    {"Sollwert Anforderung", "Valore nom. richiesta ", kIn},
    {"Sollwert Abschaltung", "Valore nom. disattivaz.", kIn},
    {"Anforderung", "Richiesta", kSwitch, 1},
};
// "Anforderung Warmwasser"
inline constexpr PinText kAnfWarmwasser[] = {
    {"Freigabe Funktion", "ABL Richiesta", kIn},
    {"Warmwassertemperatur", "Temp. acqua calda", kNeeded},
    {"Solltemperatur", "Temp. nominale", kIn},
    {"Externer Schalter", "Commutatore est.", kIn},
    {"effektive Solltemperatur", "Temp. nom. eff. ", kValue, 1},
    {"akt Solltemperatur", "Temp. nominale", kValue, 5},
    {"Anforderung", "Richiesta", kSwitch, 2},
    {"Brennerleistung", "Potenza bruciat.", kSpeed, 4},
};
// "Funktionskontrolle"
inline constexpr PinText kFuncKontrolle[] = {
    {"Kontrollwert a", "Valore controllo a ", kNeeded},
    {"Kontrollwert b", "Valore controllo b", kIn},
    {"Freigabe Diff-Kontrolle", "ABL contr. diff.", kIn},
    {"Fehler Wert", "Errore valore", kSwitch15, 1},
    {"Fehler Differenz", "Errore diff.", kSwitch15, 2},
};
// "Heizkreisregler"
inline constexpr PinText kHzkrReg[] = {
    {"Freigabe Funktion", "ABL circ. risc.", kIn},
    {"Freigabe Pumpe", "ABL pompa", kIn},
    {"Freigabe Mischer", "ABL miscelatore", kIn},
    {"Raumtemperatur", "Temp. ambiente", kIn},
    {"Vorlauftemperatur", "Temp. mandata", kIn},
    {"Aussentemperatur", "Temp. esterna", kIn},
    {"Externer Schalter", "Commutatore est.", kIn},
    {"Vorlaufsolltemperatur", "T.nom. mandata", kValue, 1},
    {"eff. Raumsolltemperatur", "T.amb. nom. eff.", kValue, 4},
    {"Wartungsbetrieb", "Mod. manutenz.", kValue, 5},
    {"Frostschutzbetrieb", "Mod. antigelo", kValue, 6},
    {"Heizkreispumpe", "Pompa circ. risc.", kSwitch, 2},
    {"Mischer", "Misc. ap./chiuso", kMixer, 3},
};
inline constexpr PinText kKesselkaskade[] = {
    {"Freigabe Funktion", "ABL Cald. casc. ", kIn},
    {"Freigabe ab 2ter Kesselstufe", "ABL 2. Liv.Cald.", kIn},
    {"Freigabe ab 3ter Kesselstufe", "ABL 3. Liv.Cald.", kIn},
    {"Vorlauftemperatur", "Temperatura mandata", kNeeded},
    {"Energiekennzahl", "Valore dell’energia", kIn},
    {"Sollwert", "Valore nominale ", kValue, 1},
    {"Status Kessel 1", "Stato Cald. 1", kValue, 4},
    {"Status Kessel 2", "Stato Cald. 2", kValue, 7},
    {"Status Kessel 3", "Stato Cald. 3", kValue, 10},
    {"Betriebsstd Kessel A", "Ore di esercizio", kValue, 3},
    {"Anforderung Kessel A", "Richiesta", kSwitch15, 2},
    {"Betriebsstd Kessel B", "Ore di esercizio", kValue, 6},
    {"Anforderung Kessel B", "Richiesta", kSwitch15, 5},
    {"Betriebsstd Kessel C", "Ore di esercizio", kValue, 9},
    {"Anforderung Kessel C", "Richiesta", kSwitch15, 8},
};
// "Kühlfunktion"
inline constexpr PinText kKuehlfunc[] = {
    {"Freigabe Funktion", "ABL Funz. Raff.", kIn},
    {"Referenztemperatur", "Temp. di riferimento", kNeeded},
    {"Referenztemperatur max", "Temp. max. Riferim.", kIn},
    {"Stellgrösse", "Grandezza regol.", kSpeed, 1},
    {"Status Kühlung", "Raffrescamento", kSwitch, 2},
};
inline constexpr PinText kLadepumpe[] = {
    {"Freigabe Funktion", "ABL pompa", kIn},
    {"Zubringertemperatur", "Temp. alimentazione", kNeeded},
    {"Referenztemperatur", "Temp. di riferimento", kNeeded},
    {"Mindesttemp Zubringer", "Temp. min. alimentazione", kIn},
    {"Maximaltemp Referenz", "Temp. max. riferimento", kIn},
    {"Ladepumpe", "Pompa di carico", kSwitch, 1},
};
// "Logikfunktion"
inline constexpr PinText kLogikfunc[] = {
    {"Freigabe Funktion", "ABL Funz.log.", kIn},
    {"Eingangsvariable 1", "Variabile ingr. 1", kIn},
    {"Eingangsvariable 2", "Variabile ingr. 2", kIn},
    {"Eingangsvariable 3", "Variabile ingr. 3", kIn},
    {"Eingangsvariable 4", "Variabile ingr. 4", kIn},
    {"Eingangsvariable 5", "Variabile ingr. 5", kIn},
    {"Eingangsvariable 6", "Variabile ingr. 6", kIn},
    {"Ergebnis", "Risultato", kSwitch, 1},
    {"Ergebnis invers", "Risultato inv.", kSwitch, 2},
};
// "Mischerregelfunktion"
inline constexpr PinText kMischerReg[] = {
    {"Freigabe Funktion", "ABL miscelatore", kIn},
    {"Regeltemperatur", "Temp. di regolazione", kNeeded},
    {"Sollwert", "Valore nominale", kIn},
    {"Regelsolltemperatur", "T. nom. Regol.", kValue, 1},
    {"Mischer", "Misc. ap./chiuso", kMixer, 2},
};
// "PID-Regelung"
inline constexpr PinText kPID_Regelung[] = {
    {"Freigabe Funktion", "ABL Regolazione", kIn},
    {"Temp Absolutwertreg", "T. Regol. Val. Abs.", kIn},
    {"Sollwert Absolutwertreg", "Vnom. Regol.Val.Abs.", kIn},
    {"Temp(+) Differenzreg", "Temp. (+) Reg. diff.", kIn},
    {"Temp(-) Differenzreg", "Temp. (-) Reg. diff.", kIn},
    {"Aktivierungstemperatur", "Temp. attivazione", kIn},
    {"Aktivierungsschwelle", "Soglia attivazione", kIn},
    {"Regeltemperatur", "Temp. di regolazione", kIn},
    {"Sollwert", "Valore nominale", kIn},
    {"Stellgrösse", "Grandezza regol.", kSpeed, 1},
};
// "Profilfunktion"
inline constexpr PinText kProfilfunc[] = {
    {"Freigabe Funktion", "ABL Profilo", kIn},
    {"Sollwert bei Freigabe AUS", "Val. nom. (ABL=OFF)", kIn},
    {"Start Profil", "Start Profilo", kIn},
    {"Stop Profil", "Stop Profilo", kIn},
    {"Reset Profil", "Reset Profilo", kIn},
    {"Takt Profil", "Cadenza Profilo", kIn},
    {"Sollwert", "Valore nominale", kValue, 2},
    {"aktuelle Stufe", "Livello attivo", kValue, 3},
    {"Status Profil", "Stato Profilo", kSwitch, 1},
};
inline constexpr PinText kSchaltuhr[] = {
    {"Freigabe Funktion", "ABL Interr. or.", kIn},
    {"Blockadeeingang", "Ingr.Bloc. crit.", kIn},
    {"Sollwert", "Valore nominale", kValue, 2},
    {"Status Zeitbedingung", "Stato cond. temp.", kSwitch, 1},
};
inline constexpr PinText kSolarregelung[] = {
    {"Freigabe Funktion", "ABL Circuito solare", kIn},
    {"Kollektortemperatur", "Temp. collettore", kNeeded},
    {"Referenztemperatur", "Temp. di riferimento", kNeeded},
    {"Begrenzungstemperatur", "Temperatura limite", kIn},
    {"Max_Begrenzung", "Limite massimo", kValue, 2},
    {"Solarkreis EIN", "Circ. solare ON", kSwitch, 1},
};
inline constexpr PinText kSolarvorrang[] = {
    {"Freigabe Funktion", "ABL Prior. sol.", kIn},
    {"Solarstrahlung", "Radiazione solare", kIn},
    {"Spülvorgang", "Ciclo di pulizia", kSwitch, 1},
};
// "Startfunktion"
inline constexpr PinText kStartfunc[] = {
    {"Freigabe Funktion", "ABL Funz. Avvio", kIn},
    {"Solarstrahlung", "Radiazione solare", kIn},
    {"Bezugstemperatur", "Temp. riferimento", kIn},
    {"Spülvorgang", "Ciclo di pulizia", kSwitch, 1},
};
// "Synchronisation"
inline constexpr PinText kSync[] = {
    {"Freigabe Funktion", "ABL Sincronizz.", kIn},
    {"Sommerzeit", "Ora legale", kValue, 2},
    {"Reglerstart", "Avvio regolatore", kValue, 3},
    {"Status Sync", "Stato Sincronizz.", kSwitch, 1},
};
// "Timerfunktion"
inline constexpr PinText kTimer[] = {
    {"Freigabe Funktion", "ABL Timer", kIn},
    {"Triggereingang", "Ingresso trigger", kIn},
    {"Tastverhältnis", "Proporzione tasti", kIn},
    {"Timerausgang", "Uscita timer", kSwitch, 1},
    {"Timerausgang invers", "Uscita inv.timer", kSwitch, 2},
};
inline constexpr PinText kVergleich[] = {
    {"Freigabe Funktion", "ABL Comparazione", kIn},
    {"Wert a", "Valore a", kNeeded},
    {"Wert b", "Valore b", kIn},
    {"Ergebnis", "Va > Vb + diff", kSwitch, 1},
    {"Ergebnis invers", "Va < Vb + diff", kSwitch, 2},
};
// "Wärmemengenzähler"
inline constexpr PinText kWMZ[] = {
    {"Freigabe Funktion", "ABL Calorimetro", kIn},
    {"Vorlauftemperatur", "Temperatura mandata", kIn},
    {"Rücklauftemperatur", "Temperatura ritorno", kIn},
    {"Volumenstrom", "Portata", kIn},
    {"Zählerrücksetzung", "Azzeram. Contat.", kIn},
    {"Leistung", "Potenza", kValue, 1},
    {"MWh", "Megawattore", kValue, 3},
    {"kWh", "Kilowattore", kValue, 2},
};
// "Wartungsfunktion"
inline constexpr PinText kWartungsfunc[] = {
    {"Freigabe Funktion", "Commutatore est.", kIn},
    {"Brenneranforderung", "Rich. bruciatore", kSwitch, 1},
    {"Brennerleistung", "Pot. bruciatore", kSpeed, 2},
};
// "Zähler"
inline constexpr PinText kZaehler[] = {
    {"Freigabe Funktion", "ABL Contatore", kIn},
    {"Eingang 1", "Ingresso 1", kIn},
    {"Eingang 2", "Ingresso 2", kIn},
    {"Eingang 3", "Ingresso 3", kIn},
    {"Eingang 4", "Ingresso 4", kIn},
    {"Eingang 5", "Ingresso 5", kIn},
    {"Eingang 6", "Ingresso 6", kIn},
    {"Zählerrücksetzung", "Azzeram. contat.", kIn},
    {"Zählerstand", "Pos.num. contat.", kValue, 1},
};
inline constexpr PinText kZirkulation[] = {
    {"Freigabe Funktion", "ABL Circolazione", kIn},
    {"Rücklauftemperatur", "Temp. ritorno", kNeeded},
    {"Warmwassertemperatur", "Temp. acqua calda", kIn},
    {"Solltemperatur Zirkuleitung", "T.nom. condotta circ.", kIn},
    {"Speichertemperatur", "Temp. accumulatore", kIn},
    {"eff_ZRLSollTemp", "Tnom eff. RCirc.", kValue, 2},
    {"Status Zirkulation", "Stato circolaz.", kSwitch, 1},
};
}  // namespace pin_texts

}  // namespace ui
