// The words of the stored codes' value lists, in code order. Sources are UTF-8 compiled to Windows-1252.
#include "resources/ValueWords.h"

namespace ui {

// Holds the display texts for coded values as fixed arrays indexed by the code itself. The
// position is the only link between a code and its text, so inserting, removing or reordering an
// entry gives existing codes another meaning. The header must be included here: its extern
// declarations give these const arrays external linkage, and its bounds make a wrong number of
// words a compile error.
const char* const kMischerOffActions[] = {"aprire", "chiudere", "non modif."};
const char* const kZirkModes[] = {"Tempo", "Pulsi", "Temp/Pulsi"};
const char* const kHzkrModes[] = {"STANDBY", "TEMPO/AUTO", "NORMALE", "ABBASSATO"};
// Not interchangeable with kMischerOffActions: code 2 is "regolare" here but "non modif." there.
const char* const kHzkrMixerActions[] = {"aprire", "chiudere", "regolare", "non modif."};
const char* const kLogikFunctions[] = {"OFF", "OPPURE", "E", "FLIP FLOP"};
const char* const kPidModes[] = {"off", "normale", "inverso"};
const char* const kQuantities[] = {"Senza Dim.", "Temperat.", "Irrad.Sol.", "Tempo",
                                                  "Num.Imp",    "Qt Cal KWH", "Qt Cal MWH", "Prestaz.",
                                                  "Flusso",     "Velo.Vento", "Umidita",    "Pressione"};
const char* const kTimerModes[] = {"Impulsi",       "Tempo Integr", "Ritardo",
                                              "Tempo Min Fnz", "Tempo Blocco", "Instabile"};
const char* const kTimerEdges[] = {"pos/neg", "positivo", "negativo"};
const char* const kZaehlerModes[] = {"CONT.ORE FUNZ", "CONT.IMPULSI"};
const char* const kSyncModes[] = {"Ora", "Giorno", "Mese", "Anno"};
const char* const kAnalogFunctions[] = {"ZERO", "MIN", "MASS", "VAL.MED.", "SOMMA", "FILTRO"};
const char* const kEingangTypes[] = {"non usato", "ANALOG", "DIGITALE", "IMPULSI"};
const char* const kEingangQuantities[] = {"Temperat.",  "Irrad.Sol.", "Tensione", "Corrente",
                                                     "Resistenza", "Flusso",     "Impulsi",  "Velo.Vento"};
// Starts with "Senza Dim.", so the words shared with kEingangQuantities sit one code later:
// "Flusso" is 6 here and 5 there.
const char* const kEingangProcesses[] = {"Senza Dim.", "Temperat.",  "Irrad.Sol.", "Tensione",
                                                    "Corrente",   "Resistenza", "Flusso",     "Pressione"};
const char* const kAusgangTypes[] = {"non usato", "USC.COMUT.", "REG.GIRI VAR", "MISCELATORE", "LINEA DATI"};
const char* const kAusgangModes[] = {"Pacco Onda", "Taglio Fase"};
const char* const kMeldungTypes[] = {"inutilliz.", "ERRORE", "AVVISO", "PROBLEMA", "MESSAGGIO"};
const char* const kMeldungGroups[] = {"Default", "Def.Utente"};

}  // namespace ui
