// The texts of the logic forms (Italian): logic, comparison, timer, counter, function control, synchronisation,
// time switch, maintenance, profile and analog function.
//
// Sources are UTF-8 compiled to Windows-1252, so "à" and "’" are single bytes in the program. Trailing blanks are
// part of a text where they appear.
#pragma once

namespace ui {

// Logic function forms.
inline constexpr char kTitleLogikfunc[] = "F U N Z I O N E  L O G I C A";
inline constexpr char kLogikFunctionGroup[] = "FUNZION:";
inline constexpr char kLogikReleaseInput[] = "RILASCIO FUNZ.LOGIC";
inline constexpr char kLogikDataInput[] = "ENTRATA DATI";
// kAnalogResult holds the same word for the analog forms. They are separate constants, so
// rewording one leaves the other unchanged.
inline constexpr char kLogikResult[] = "RISULTATI";
inline constexpr char kLogikResultInverted[] = "RISULTATI INV.";

// Comparison forms.
inline constexpr char kTitleVergleich[] = "C O M P A R A Z I O N E";
inline constexpr char kVergleichUnitLabel[] = "GR.FUNZ.:";
inline constexpr char kVergleichValueBLabel[] = "VALOREb:";
inline constexpr char kVergleichOnLabel[] = "DIFF.ON:";
inline constexpr char kVergleichOffLabel[] = "DIFF.OFF:";
inline constexpr char kVergleichReleaseInput[] = "RILASCIO CONFR.";
inline constexpr char kVergleichValueAInput[] = "VALOREa";
inline constexpr char kVergleichValueBInput[] = "VALOREb";
// Same wording as the first entry of output_variables::kVergleich in resources/KindTexts.h, and
// kVergleichBelow matches the second. They are separate literals: if only one place is reworded,
// the same result appears under two names.
inline constexpr char kVergleichAbove[] = "Va > Vb + diff";
inline constexpr char kVergleichBelow[] = "Va < Vb + diff";

// Timer function forms.
inline constexpr char kTitleTimer[] = "F U N Z I O N E  T I M E R";
inline constexpr char kTimerModeLabel[] = "MODO:";
inline constexpr char kTimerTriggerGroup[] = "TRIGGER";
inline constexpr char kTimerEdgeLabel[] = "Fianco:";
inline constexpr char kTimerRetriggerLabel[] = "retriggere:";
// Index 0 gives "no" and 1 gives "sì". Nothing checks the index, so a stored value other than 0 or
// 1 must be caught before it is used here.
inline constexpr const char* kTimerRetrigger[] = {"no", "sì"};
inline constexpr char kTimerPulseGroup[] = "TEMPO IMP.:";
// Same text as kTimerPulseGroup under a second name, so the group's caption and the label can be
// reworded apart.
inline constexpr char kTimerPulseLabel[] = "TEMPO IMP.:";
inline constexpr char kTimerOnLabel[] = "ON:";
inline constexpr char kTimerOffLabel[] = "OFF:";
inline constexpr char kTimerDutyLabel[] = "TAST.PROP.:";
inline constexpr char kTimerReleaseInput[] = "RILASCIO TIMER";
inline constexpr char kTimerTriggerInput[] = "ENTRATA TRIGGER";
inline constexpr char kTimerDutyInput[] = "PROPORZIONE TASTI";
inline constexpr char kTimerOutput[] = "Uscita TIMER";
// Differs from the short name "Inv.Uscita" in output_variables::kTimer, while kTimerOutput matches
// the first entry there. A search for one wording does not find the other.
inline constexpr char kTimerOutputInverted[] = "Uscita INV.";

// Counter forms.
inline constexpr char kTitleZaehler[] = "C O N T A T O R E";
inline constexpr char kZaehlerModeGroup[] = "MODO:";
inline constexpr char kZaehlerDivisorLabel[] = "Divisore:";
inline constexpr char kZaehlerPositionLabel[] = "Pos.Contatore:";
inline constexpr char kZaehlerPulsesGroup[] = "Impulsi";
inline constexpr char kZaehlerHoursGroup[] = "Durata eserciz.";
inline constexpr char kZaehlerReleaseInput[] = "RILASCIO CONTATORE";
inline constexpr char kZaehlerResetInput[] = "CONTAT. RIMETTERE";

// Function control forms.
inline constexpr char kTitleFuncKontrolle[] = "C O N T R O L L O  F U N Z I O N A L I T À";
inline constexpr char kFuncKontrolleGroup[] = "PARAMETRO:";
inline constexpr char kFuncKontrolleErrorIf[] = "Errore se superiore";
// Right-aligns the string in nine characters before the sign: "CVa" gets six blanks in front,
// while "CVa - CVb" fills the width exactly, so both captions come out eleven characters long. In
// a proportional font the signs still need not stand exactly below each other.
inline constexpr char kFuncKontrolleLimitCaption[] = "%9s >";
inline constexpr char kFuncKontrolleValueA[] = "CVa";
// Exactly nine characters, the width in kFuncKontrolleLimitCaption. That width is a minimum and
// cuts nothing, so a longer text here makes its caption longer than the other; raise the width
// along with it.
inline constexpr char kFuncKontrolleDifference[] = "CVa - CVb";
inline constexpr char kFuncKontrolleAtLeast[] = "al meno";
inline constexpr char kFuncKontrolleStoreError[] = "Salv.Errore:";
inline constexpr char kFuncKontrolleValueAInput[] = "CONTR.VALOREa";
inline constexpr char kFuncKontrolleValueBInput[] = "CONTR.VALOREb";
inline constexpr char kFuncKontrolleReleaseInput[] = "DIFF.CONTR.";
// Matches the first entry of output_variables::kFuncKontrolle in resources/KindTexts.h, and
// kFuncKontrolleDifferenceError the second; keep the pairs in step.
inline constexpr char kFuncKontrolleValueError[] = "Errore Valore";
inline constexpr char kFuncKontrolleDifferenceError[] = "Errore Diff";

// Synchronisation forms.
inline constexpr char kTitleSync[] = "S I N C R O N I Z Z A Z I O N E";
inline constexpr char kSyncCountLabel[] = "Numero Finest.:";
inline constexpr char kSyncModeLabel[] = "MODO:";
// Entry 0 is the repeating choice, entry 1 the single one. Where a stored choice serves as index,
// its meaning hangs on this order, so a new entry belongs at the end.
inline constexpr const char* kSyncRepetition[] = {"ciciclo", "unico"};
inline constexpr char kSyncHour[] = "Ore";
inline constexpr char kSyncMinute[] = "Min";
inline constexpr char kSyncDay[] = "Giorno";
inline constexpr char kSyncMonth[] = "Mes";
inline constexpr char kSyncReleaseInput[] = "RILASCIO SINCR.";
inline constexpr char kSyncOutput[] = "COND.TPO.RISPET.";

// Time switch forms.
inline constexpr char kTitleSchaltuhr[] = "I N T E R R U T T O R E  O R A R I O";
inline constexpr char kSchaltuhrPrograms[] = "Progr. temp.";
inline constexpr char kSchaltuhrSetpointLabel[] = "Val.Nom.Cond.Tpo e esaudito:";
inline constexpr char kSchaltuhrMinBlockLabel[] = "Tempo Min Cond.Bloc.:";
inline constexpr char kSchaltuhrBlockLabel[] = "Tempo Blocco:";
inline constexpr char kSchaltuhrReleaseInput[] = "RILASCIO TEMPORIZ.";
inline constexpr char kSchaltuhrBlockingInput[] = "BLOCAGGIO";

// Maintenance function forms.
inline constexpr char kTitleWartungsfunc[] = "F U N Z I O N E  M A N U T E N Z I O N E";
inline constexpr char kWartungRunTimeLabel[] = "Tpo.Tot.Fz.:";
// Same text as kAnfwPower in resources/HeatingTexts.h. kWartungBurnerPower is the capitalised form
// without a colon and equals kAnfwBurnerOutput there.
inline constexpr char kWartungPowerLabel[] = "Prest.Bruc.:";
inline constexpr char kWartungSwitchInput[] = "INTERRUTTORE EST.";
inline constexpr char kWartungCountLabel[] = "Numero utilizzati F.Reg.Circ.Risc:";
inline constexpr char kWartungBurnerDemand[] = "RICHIESTA BRUC.";
inline constexpr char kWartungBurnerPower[] = "PREST.BRUC.";
inline constexpr char kWartungSpeedOutput[] = "Uscita Reg.Giri Var.";

// Profile function forms.
inline constexpr char kTitleProfilfunc[] = "F U N Z I O N E  P R O F I L I";
inline constexpr char kProfilStepsLabel[] = "Numero Grado:";
inline constexpr char kProfilUnitLabel[] = "GR.FUNZ.:";
inline constexpr char kProfilCyclicLabel[] = "ciciclo:";
inline constexpr char kProfilClockLabel[] = "Tatto Int:";
inline constexpr char kProfilOffValueLabel[] = "se RILASCIO = off:";
inline constexpr char kProfilStep[] = "Grado";
// Takes a string, then an int padded to two places: kProfilStep with 3 gives "Grado  3:" and with
// 12 "Grado 12:". Captions for steps 1 to 99 therefore have the same number of characters.
inline constexpr char kProfilStepCaption[] = "%s %2d:";
inline constexpr char kProfilOff[] = "OFF";
inline constexpr char kProfilReleaseInput[] = "RILASCIO PROFILO";
inline constexpr char kProfilOffValueInput[] = "VAL.TEOR.(RIL.=off)";
inline constexpr char kProfilStartInput[] = "START PROFILO";
inline constexpr char kProfilStopInput[] = "STOP PROFILO";
inline constexpr char kProfilResetInput[] = "RESET PROFILO";
inline constexpr char kProfilClockInput[] = "TATTO PROFILO";
inline constexpr char kProfilOutput[] = "PROFILO ATTIVO";

// Analog function forms.
inline constexpr char kTitleAnalogfunc[] = "F U N Z I O N E  A N A L O G I C A";
inline constexpr char kAnalogUnitLabel[] = "GR.FUNZ.:";
inline constexpr char kAnalogFunctionLabel[] = "FUNZION:";
inline constexpr char kAnalogFilterLabel[] = "VAL.MED.:";
inline constexpr char kAnalogInputsGroup[] = "ENTRATA DATI:";
inline constexpr char kAnalogVariable[] = "VAR.";
// Takes a string, then an int: kAnalogVariable with 1 gives "VAR. 1:". Unlike kProfilStepCaption
// it does not pad the number, so from 10 on the caption grows by one character.
inline constexpr char kAnalogVariableCaption[] = "%s %d:";
// The \n splits the caption, so its control needs the height of two lines. kAnalogOffResultInput
// says the same for the input in a single line and has to be reworded with it.
inline constexpr char kAnalogOffResultLabel[] = "RISUL. se\nRILAS.=off:";
inline constexpr char kAnalogReleaseInput[] = "RILAS. ANALOG FUNZ.";
inline constexpr char kAnalogOffResultInput[] = "RISUL.(RILAS.=off)";
inline constexpr char kAnalogOffset[] = "Offset:";
inline constexpr char kAnalogResult[] = "RISULTATI";

}  // namespace ui
