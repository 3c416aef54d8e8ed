// The texts of the drawing's object kinds and of the function types (Italian): display names, standard
// designations and output variables. A function type's texts are named after the type (kind_names::kMischerReg,
// ...) and reached through its row in texttables/StandardDesignations.h, which names them all, so a type without
// one does not compile; its pins and their texts are in resources/FunctionPins.h. Internal names (kinds) are German
// and are keys, not texts for the user.
//
// Sources are UTF-8 compiled to Windows-1252, so "à" and "’" are single bytes in the program. Trailing blanks are
// part of a text where they appear.
#pragma once

namespace ui {

// A display name by internal kind name.
struct KindText {
    const char* kind;  // internal kind name
    const char* text;
};

// Standard designations of the function kinds, names 1 to k in index order.
namespace standard_names {
inline constexpr const char* kAnalogfunc[] = {"ANALOG", "MIN", "MASS", "VAL.MED.", "SOMMA", "FILTRO"};
inline constexpr const char* kAnfHeizung[] = {"RISC.RICH"};
inline constexpr const char* kAnfWarmwasser[] = {"A.C.RICH."};
inline constexpr const char* kFuncKontrolle[] = {"CONTR.FUN", "CONTR.SOL", "CONTR.RSC"};
inline constexpr const char* kHzkrReg[] = {"CIR.RISC.", "RISC.PAV."};
inline constexpr const char* kKesselkaskade[] = {"CASC.CALD"};
inline constexpr const char* kKuehlfunc[] = {"FZ.RAF."};
inline constexpr const char* kLadepumpe[] = {"POMPA CA."};
inline constexpr const char* kLogikfunc[] = {"LOGIC", "OPPURE", "E", "FLIP FLOP"};
inline constexpr const char* kMischerReg[] = {"REG.M.", "AUM.RT."};
inline constexpr const char* kPID_Regelung[] = {"REG.PID", "REG.G.VAR", "AP.AC.HYG", "MOD.BRUC.", "PID SOL."};
inline constexpr const char* kProfilfunc[] = {"PROFILO", "TEMP.PROF", "SUESRISCM"};
inline constexpr const char* kSchaltuhr[] = {"ORA"};
inline constexpr const char* kSolarregelung[] = {"SOLARE", "SOLARE SE", "SOLARE SV"};
inline constexpr const char* kSolarvorrang[] = {"PRIO.SOL."};
inline constexpr const char* kStartfunc[] = {"START SOL"};
inline constexpr const char* kSync[] = {"SINC.", "VACANZA", "ASSENTE"};
inline constexpr const char* kTimer[] = {"TIMER", "TEMPO INT", "RITARDO", "TEMPO MIN", "TEMPO BL.", "INSTAB."};
inline constexpr const char* kVergleich[] = {"CONFR.", "FUNZ.MASS", "FUNZ.MIN.", "DIFF.FUNZ"};
inline constexpr const char* kWMZ[] = {"QTA CAL", "QC SOLAR", "QC C.RIS."};
inline constexpr const char* kWartungsfunc[] = {"FZ.SPZC.", "MANUTENZ."};
inline constexpr const char* kZaehler[] = {"CONTATORE", "C.ORE FNZ", "C.IMPULSI", "START BR.", "ORE FZ BR",
    "O.FZ SOL", "O.FZ C.R", "O.FZ.CIRC"};
inline constexpr const char* kZirkulation[] = {"CIRCOLAZ.", "AC.PRONT.", "AZION.AC."};
}  // namespace standard_names

// ==== Object kinds, pins and function output variables ====

// Display names of the drawing's plant, message and network kinds; a function kind's name stands in kind_names.
inline constexpr KindText kObjectKindTexts[] = {
    {"Eingang", "Ingresso"},
    {"Sensorstatus", "Stato del sensore"},
    {"Ausgang", "Uscita"},
    {"Mischer_Ausgang", "Uscita del miscelatore"},
    {"Analog_Ausgang", "Uscita analogica"},
    {"Netzwerkeingang", "Ingresso di rete"},
    {"Netzwerkstatus", "Stato della rete"},
    {"Netzwerkausgang", "Uscita della rete"},
    {"Meldung", "Messaggio"},
};

// Display names of the function kinds, each named after its type.
namespace kind_names {
inline constexpr char kHzkrReg[] = "Regolatore circ. risc.";        // "Heizkreisregler"
inline constexpr char kAnfHeizung[] = "Richiesta riscald.";         // "Anforderung Heizung"
inline constexpr char kAnfWarmwasser[] = "Richiesta acqua calda";   // "Anforderung Warmwasser"
inline constexpr char kLadepumpe[] = "Pompa di carico";             // "Ladepumpe"
inline constexpr char kZirkulation[] = "Circolazione";              // "Zirkulation"
inline constexpr char kSolarregelung[] = "Regolazione solare";      // "Solarregelung"
inline constexpr char kSolarvorrang[] = "Priorità solare";          // "Solarvorrang"
inline constexpr char kPID_Regelung[] = "Regolazione P.I.D.";       // "PID-Regelung"
inline constexpr char kVergleich[] = "Comparazione";                // "Vergleich"
inline constexpr char kLogikfunc[] = "Funzione logica";             // "Logikfunktion"
inline constexpr char kAnalogfunc[] = "Funzione analogica";         // "Analogfunktion"
inline constexpr char kWMZ[] = "Calorimetro";                       // "Wärmemengenzähler"
inline constexpr char kWartungsfunc[] = "Funzione Manutenzione";    // "Wartungsfunktion"
inline constexpr char kTimer[] = "Funzione Timer";                  // "Timerfunktion"
inline constexpr char kSchaltuhr[] = "Interruttore orario";         // "Schaltuhr"
inline constexpr char kStartfunc[] = "Funzione Avvio";              // "Startfunktion"
inline constexpr char kZaehler[] = "Contatore";                     // "Zähler"
inline constexpr char kKuehlfunc[] = "Funz. Raffrescamento";        // "Kühlfunktion"
inline constexpr char kMischerReg[] = "Funz. Regolaz. misc.";       // "Mischerregelfunktion"
inline constexpr char kFuncKontrolle[] = "Controllo funzionalità";  // "Funktionskontrolle"
inline constexpr char kSync[] = "Sincronizzazione";                 // "Synchronisation"
inline constexpr char kProfilfunc[] = "Funzione Profili";           // "Profilfunktion"
inline constexpr char kKesselkaskade[] = "Caldaie in cascata";      // "Kesselkaskade"
}  // namespace kind_names

// Short names of the output variables of each function type, variables 1 to n.
namespace output_variables {
inline constexpr const char* kHzkrReg[] = {"Temp.Teor.Mand", "Status Pompa", "Stat.Miscelat", "T.Amb.TEOR.efc",
    "In Manutenz.", "Fz.Antigelo"};
inline constexpr const char* kAnfHeizung[] = {"Rich.ON", "Rich.OFF"};
inline constexpr const char* kAnfWarmwasser[] = {"Temp.Teor.Efc", "Rich.ON", "Rich.OFF", "Prest.Br.", "Temp.Teor."};
inline constexpr const char* kLadepumpe[] = {"Stat.Pompa.Ca."};
inline constexpr const char* kZirkulation[] = {"Status Circo", "T.ZRL.eff"};
inline constexpr const char* kSolarregelung[] = {"Circ.S.ON", "Limit.MAX"};
inline constexpr const char* kSolarvorrang[] = {"Lavaggio"};
inline constexpr const char* kPID_Regelung[] = {"Grandezza"};
inline constexpr const char* kVergleich[] = {"Va > Vb + diff", "Va < Vb + diff"};
inline constexpr const char* kLogikfunc[] = {"Risultato", "Risultato Inv."};
inline constexpr const char* kAnalogfunc[] = {"Risultato"};
inline constexpr const char* kWMZ[] = {"Resa", "kWh", "MWh"};
inline constexpr const char* kWartungsfunc[] = {"Iniz. Bruciat.", "Prest.Br."};
inline constexpr const char* kTimer[] = {"Uscita TIMER", "Inv.Uscita"};
inline constexpr const char* kSchaltuhr[] = {"Start", "Val.Teoretico"};
inline constexpr const char* kStartfunc[] = {"Lavaggio"};
inline constexpr const char* kZaehler[] = {"Pos.Contatore"};
inline constexpr const char* kKuehlfunc[] = {"Grandezza", "Stat.Fz.Raffr"};
inline constexpr const char* kMischerReg[] = {"Temp.Reg.efc", "Stat.Miscelat"};
inline constexpr const char* kFuncKontrolle[] = {"Errore Valore", "Errore Diff"};
inline constexpr const char* kSync[] = {"Stato Sinc.", "Periodo Estivo", "Start Regol."};
inline constexpr const char* kProfilfunc[] = {"Profilo Att", "Val.Teoretico", "Grad. Attuale"};
inline constexpr const char* kKesselkaskade[] = {"Val.Teoretico", "Stat.Cald.A", "Funz.Ore C.A", "Stat.Cald.1",
    "Stat.Cald.B", "Funz.Ore C.B", "Stat.Cald.2", "Stat.Cald.C", "Funz.Ore C.C", "Stat.Cald.3"};
}  // namespace output_variables

}  // namespace ui
