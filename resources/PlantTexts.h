// Texts of the plant forms, in the user-interface language: inputs, outputs, network inputs and outputs, signal
// transfers, messages, and the list editors over the whole set (function overview, CAN data logging, function and
// message order). The words of the stored codes' lists are in resources/ValueWords.h, the units in resources/Units.h.
#pragma once

namespace ui {

// Input form.
inline constexpr char kEingangTitle[] = "P a r a m e t r a r e  I N G R E S S I  /  a s s e g n a r e  I N G R E S S O";
inline constexpr char kEingangWord[] = "Ingresso";
inline constexpr char kEingangNotUsed[] = "non usato";
inline constexpr char kEingangAll[] = "tutti ingressi";
inline constexpr char kEingangAllSensors[] = "tutti i sensori";
inline constexpr char kEingangUnused[] = "inutiliz.";
inline constexpr char kEingangDesignation[] = "DEN.:";
inline constexpr char kEingangMeanLabel[] = "VAL.MED.:";
// PlantIds.h has one label control for the mean value and one for the correction, and none of its
// own for a quotient or a divisor.
inline constexpr char kEingangQuotientLabel[] = "QUOZ.:";
inline constexpr char kEingangCorrectionLabel[] = "CORR. SONDE:";
inline constexpr char kEingangDivisorLabel[] = "Divisore:";
inline constexpr char kEingangTypGroup[] = "TIPO:";
inline constexpr char kEingangGroesseGroup[] = "DIM.MIS.:";
inline constexpr char kEingangBezGruppeGroup[] = "GRUPPO DENOM.:";
inline constexpr char kEingangSondeGroup[] = "SONDA:";
inline constexpr char kEingangSensorCheck[] = "CHECK SONDE";
inline constexpr char kEingangProzessGroup[] = "DIM.PR.:";
inline constexpr char kEingangSkalaGroup[] = "SCALA:";
// Entries follow the order of the designation group radios in PlantIds.h, whose ids neither rise
// nor run on: index 4, "Clima", belongs to 1385, not to 1438 + 4. A changed order here has to be
// matched wherever index and id are paired.
inline constexpr const char* kEingangGroups[] = {"Generale", "Produttore", "Utente",
                                                 "Prestaz.", "Clima",      "Def. Utente"};
// Same order as the sensor radios. Index 1, "Pt 1000", goes with id 1387; the first id plus one,
// 1443 + 1, is already a scale field of the output form.
inline constexpr const char* kEingangSensors[] = {"KTY 10", "Pt 1000", "RAS", "RAS PT", "GBS 01"};

}  // namespace ui

namespace ui {

// Output form.
inline constexpr char kAusgangTitle[] = "P a r a m e t r a r e  U S C I T E  /  a s s e g n a r e  U S C I T A";
inline constexpr char kAusgangWord[] = "Uscita";
inline constexpr char kAusgangAnalog[] = "analog";
// Takes the word and then two unsigned int numbers. For the last pair of sixteen outputs the
// result "Uscita 15,16" needs 13 bytes with its terminator.
inline constexpr char kAusgangMixerPair[] = "%s %u,%u";  // a mixer pair in the number list: "Uscita 3,4"
// Indexes are not interchangeable with kEingangGroups: "Def. Utente" is 2 here and 5 there,
// although both forms give that radio the id 1415.
inline constexpr const char* kAusgangGroups[] = {"Generale", "Clima", "Def. Utente"};
inline constexpr char kAusgangModeGroup[] = "MODO:";
inline constexpr char kAusgangDelay[] = "RITARDO:";
inline constexpr char kAusgangNetToDataLine[] = "RET.ENT.=>LD.:";
inline constexpr char kAusgangRunOn[] = "FZ.INTEGR:";
inline constexpr char kAusgangRunTime[] = "DECORRENZA:";
inline constexpr char kAusgangExtension[] = "KRX9274E:";
inline constexpr char kAusgangDigitalLevel[] = "Tensione Comando\nDIGITALE:";
// The same words as kAusgangNetToDataLine behind a line break, so that, appended to another label,
// they start a line of their own. Reword both together.
inline constexpr char kAusgangNetToDataLineLine[] = "\nRET.ENT.=>LD.:";
inline constexpr char kAusgangAntiseize[] = "PROTEZIONE\nANTIBL.";
inline constexpr const char* kAnalogModes[] = {"0-10V", "PWM"};
// One blank, not an empty text: its length is 1, so a test for an empty string does not catch it,
// and trimming would change it.
inline constexpr char kAusgangAnalogDesignation[] = " ";

// Anti-seize dialog.
inline constexpr char kAntiblCaption[] = "PROTEZIONE ANTIBL.";
inline constexpr char kAntiblAt[] = "alle:";
// Monday first, in step with kAntiblockierDays: index 0, "Lu", is check box 1060 and index 6,
// "Do", is 1148. A week starting on Sunday would need both lists turned.
inline constexpr const char* kAntiblDays[] = {"Lu", "Ma", "Me", "Gi", "Ve", "Sa", "Do"};
inline constexpr char kAntiblOutputs[] = "Uscite";
// The blank at the end separates the letter from a number appended directly: "U " and "12" give "U
// 12".
inline constexpr char kAntiblOutputPrefix[] = "U ";

}  // namespace ui

namespace ui {

// Network input form.
inline constexpr char kNetzEinTitle[] = "I N G R E S S I  D I  R E T E";
inline constexpr char kNetzEinTitleStatus[] = "I N G R E S S I  D I  R E T E  ( S T A T O )";
inline constexpr const char* kNetzEinKinds[] = {"non usato", "DIGITALE", "ANALOG", "tutti ing."};
inline constexpr const char* kNetzEinBuses[] = {"non usato", "CAN", "DL"};
inline constexpr char kNetzEinSource[] = "Fonte:";
inline constexpr char kNetzEinNode[] = "Nodo RETE:";
inline constexpr char kNetzEinOutputDigital[] = "Usc.RETE dig.:";
inline constexpr char kNetzEinOutputAnalog[] = "Usc.RETE anal.:";
inline constexpr char kNetzEinOutput[] = "Usc.RETE:";
inline constexpr char kNetzEinTimeoutGroup[] = "T i m e  o u t";
inline constexpr char kNetzEinDigital[] = "ENTR.DIGITAL";
inline constexpr char kNetzEinAnalog[] = "ENTR.ANALOG";
// The %s takes kNetzEinDigital or kNetzEinAnalog, so four ranges serve the eight groups of
// kNetzTimeoutIds. Group 5 there is the second analog one: 5 - 4 = 1 picks "%s 5..8", which gives
// "ENTR.ANALOG 5..8".
inline constexpr const char* kNetzEinRanges[] = {"%s 1..4", "%s 5..8", "%s 9..12", "%s 13..16"};
inline constexpr char kNetzEinTimeout[] = "Timeout:";
inline constexpr char kNetzEinSettingsGroup[] = "Impostaz. regolatore";
inline constexpr char kNetzEinSettings[] = "Impostazioni rete";
// The character 0 as a display text, neither the number zero nor an empty string.
inline constexpr char kNetzUnusedText[] = "0";

}  // namespace ui

namespace ui {

// Network output form.
inline constexpr char kNetzAusTitle[] = "U S C I T E  D I  R E T E";
inline constexpr char kNetzAusConditions[] = "C o n d.  d i  t r a s m i s s i o n e";
// The digital outputs share a single condition group, entry 0 of kNetzConditionIds, hence one
// fixed range; with kNetzAusDigital it reads "USC. DIGITALE 1..16". The analog outputs are split
// into four groups of four.
inline constexpr char kNetzAusDigitalGroup[] = "%s 1..16";
inline constexpr char kNetzAusDigital[] = "USC. DIGITALE";
inline constexpr char kNetzAusAnalog[] = "USC. ANALOG";
inline constexpr char kNetzAusOnChange[] = "Presso Mod.";
inline constexpr char kNetzAusBlocking[] = "Tpo Blocc.:";
inline constexpr char kNetzAusInterval[] = "Tpo Interv.:";
// Shown on two lines. The accented letter is one byte in Windows-1252 and two in UTF-8, so the
// array has 19 bytes with its terminator in the first encoding and 20 in the second.
inline constexpr char kNetzAusManyObjects[] = "definiti\npiù volte";

}  // namespace ui

namespace ui {

// Signal transfer form.
inline constexpr char kSignalTitleHandOver[] = "T R A S F E R I M E N T O  D E I  S E G N A L I";
inline constexpr char kSignalTitleAccept[] = "A C C E T T A Z I O N E  D E I  S E G N A L I";
inline constexpr char kSignalListLabel[] = "identificativi del segnale già esistenti nel disegno:";
// The apostrophe is the typographic one, which Windows-1252 has and ISO 8859-1 lacks; a search
// with the plain apostrophe does not find this text.
inline constexpr char kSignalGroup[] = "Assegnare il seguente ID del segnale all’oggetto grafico:";

}  // namespace ui

namespace ui {

// Message forms.
inline constexpr char kMeldungTitle[] = "M E S S A G G I O";
inline constexpr char kMeldungTypLabel[] = "TIPO MESSAG.:";
inline constexpr char kMeldungGruppeGroup[] = "GRUPPO MESSAG.:";
inline constexpr char kMeldungCauseLabel[] = "CAUSA MESSAG.:";
inline constexpr char kMeldungWarnton[] = "SUONO ALARME:";
// Release, activate and cancel are declared in the order of kMeldungInputIds, where their headings
// are 1471, 1473 and 1475.
inline constexpr char kMeldungRelease[] = "RILASCIO MESSAG.";
inline constexpr char kMeldungActivate[] = "ATTIVARE MESSAG.";
inline constexpr char kMeldungCancel[] = "CANCEL MESSAG.";
inline constexpr char kMeldungOutputs[] = "Mess. Attivo";
inline constexpr const char* kMeldungPages[] = {"normale ON", "dominante ON", "dominante OFF", "Rilascio Errore?"};

// ==== List editors: function overview, CAN data logging, function order, message order ====

inline constexpr char kListAdd[] = "=>";
inline constexpr char kListRemove[] = "<=";

inline constexpr char kFuncViewTitle[] = "E D I T O R  -  S I N O T T I C A  D E L L A  F U N Z I O N E";
inline constexpr char kFuncViewAvailable[] = "Parametri di visualizzazione disponibili";
inline constexpr char kFuncViewList[] = "Sinottica funzioni";
inline constexpr char kFuncViewLevelGroup[] = "modificabile da";
// The level letter is passed as a string, "B" for "Utente B"; a single char would not match %s and
// the result would be undefined.
inline constexpr char kFuncViewUserLevel[] = "Utente %s";  // of "A", "B", "C"
inline constexpr char kFuncViewTechnician[] = "Tecnico";
inline constexpr char kFuncViewExpert[] = "Esperto";
// Gives "<Fine>" with the word below. The brackets belong to the format, so a comparison with
// kFuncViewEndWord alone does not match the finished row.
inline constexpr char kFuncViewEnd[] = "<%s>";  // of kFuncViewEndWord
inline constexpr char kFuncViewEndWord[] = "Fine";

inline constexpr char kCanLogTitle[] = "C A N  -  R A C C O L T A   D A T I";
inline constexpr char kCanLogSources[] = "parametri disponibili";
inline constexpr char kCanLogTab[] = "Record di dati %d";
inline constexpr char kCanLogParameter[] = "Parametro";
inline constexpr char kCanLogSource[] = "Fonte";
// The word comes first and the int second, as in "DIGITALE 12:"; kCanLogSourceItem takes its
// number first and its text second, so the argument lists cannot be swapped.
inline constexpr char kCanLogRow[] = "%s %d:";  // of kCanLogAnalog or kCanLogDigital and the value number
inline constexpr char kCanLogAnalog[] = "ANALOG";
inline constexpr char kCanLogDigital[] = "DIGITALE";
inline constexpr char kCanLogClear[] = "Cancella tutto";
inline constexpr char kCanLogDefaults[] = "Carica stand.";
inline constexpr char kCanLogMaster[] = "MASTER NODO:";
// The three leading blanks are part of the item: number 5 becomes "   5", which an exact search
// for "5" misses, while atoi skips the blanks.
inline constexpr char kCanLogMasterItem[] = "   %d";
inline constexpr char kCanLogTimeout[] = "Timeout:";
inline constexpr char kCanLogNetwork[] = "Rete...";
inline constexpr char kCanLogSourceItem[] = "%d: %s";

inline constexpr char kFuncOrderTitle[] = "O R D I N A R E    L E    F U N Z I O N I";
inline constexpr char kFuncOrderGroup[] = "O r d i n e  d e l l e  f u n z i o n i";
inline constexpr char kFuncOrderColumn[] = "Funzioni";
inline constexpr char kMsgOrderTitle[] = "O R D I N A R E    I    M E S S A G G I";
inline constexpr char kMsgOrderGroup[] = "O r d i n e  d e i  m e s s a g g i";
inline constexpr char kMsgOrderColumn[] = "Messaggi";
inline constexpr char kOrderNumberColumn[] = "Nr";
// No blank stands between the second and third %s, so one has to come with the arguments: "T",
// "Pump " and "2" give "T - <Pump 2>", but "Pump" without its blank gives "<Pump2>".
inline constexpr char kMsgOrderRow[] = "%s - <%s%s>";  // type word, designation, cause-number text
inline constexpr char kMsgOrderFree[] = "inutilliz.";

}  // namespace ui
