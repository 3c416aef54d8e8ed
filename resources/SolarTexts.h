// The texts of the solar and energy forms (Italian): cooling, solar control, start function, solar priority, heat
// meter and PID control.
//
// Sources are UTF-8 compiled to Windows-1252, so "à" and "’" are single bytes in the program. Trailing blanks are
// part of a text where they appear.
#pragma once

namespace ui {

// Spaced titles.
inline constexpr char kTitleKuehlfunc[] = "F U N Z I O N E  R A F F R E S C A M E N T O";
// One blank separates the letters and two separate the words, so that the word breaks stay
// visible. ui::symbols in SymbolTexts.h holds a constant of the same name with the title for the
// drawing; inside that namespace the unqualified name finds that one, not this.
inline constexpr char kTitlePID_Regelung[] = "R E G O L A Z I O N E  P I D";

// Cooling function forms.
inline constexpr char kKuehlWindowGroup[] = "TEMPO FINE.:";
inline constexpr char kKuehlHour[] = "Ora";
inline constexpr char kKuehlReferenceGroup[] = "TEMP.REFERENZA:";
inline constexpr char kKuehlReferenceMax[] = "T.Ref.MASS:";
// kPidMagnitudeGroup further down holds the same text. They are separate constants, so a change of
// wording has to be made in both to keep them alike.
inline constexpr char kMagnitude[] = "GRANDEZZA:";
inline constexpr char kKuehlReleaseInput[] = "RILASCIO RAFFRED.";
inline constexpr char kKuehlReferenceInput[] = "TEMP.REFERENZA";
inline constexpr char kKuehlReferenceMaxInput[] = "TEMP.MASS.RIF.";
inline constexpr char kKuehlOutput[] = "RAFFRED.";
// The word of kMagnitude without its colon. In this header the texts whose names end in Input or
// Output carry no colon, which tells them from the field labels.
inline constexpr char kMagnitudeOutput[] = "GRANDEZZA";

// Solar control forms.
inline constexpr char kTitleSolarregelung[] = "R E G O L A Z I O N E  S O L A R E";
inline constexpr char kSolarCollectorGroup[] = "TEMP COLLET.:";
inline constexpr char kSolarCollectorMax[] = "T.Coll.MASS:";
// A name without a form's prefix still shares the namespace ui with the other text headers, so a
// second kHysteresis there would be a redefinition wherever both headers are included.
inline constexpr char kHysteresis[] = "Isteresi:";
inline constexpr char kSolarDiffGroup[] = "DIFF. COLL-REF:";
inline constexpr char kSolarLimitGroup[] = "TEMP.LIMITAZIONE:";
inline constexpr char kSolarLimitMax[] = "T.Lim.MASS:";
inline constexpr char kSolarReleaseInput[] = "RILASCIO CIRC.SOL.";
inline constexpr char kSolarCollectorInput[] = "TEMP COLLET.";
inline constexpr char kSolarLimitInput[] = "TEMP.LIMITAZIONE";
inline constexpr char kSolarOutput[] = "CIRC.SOL.";

// Start function forms.
inline constexpr char kTitleStartfunc[] = "F U N Z I O N E  A V V I O";
inline constexpr char kStartWindow[] = "Tempo Attivazione:";
inline constexpr char kRunTime[] = "Decorrenza:";
inline constexpr char kInterval[] = "Intervallo:";
inline constexpr char kStartRadiationThreshold[] = "Irrad.Att:";
inline constexpr char kStartPlainThreshold[] = "Grado Att.:";
inline constexpr char kStartReleaseInput[] = "RILASCIO FUNZ.START";
inline constexpr char kRadiationInput[] = "IRRAD.SOL.";
inline constexpr char kStartRelativeInput[] = "TEMP.RELAT.";
inline constexpr char kStartCount[] = "Numero utilizzati Funzioni Solare:";
inline constexpr char kFlushOutput[] = "LAVAGGIO";

// Solar priority forms.
inline constexpr char kTitleSolarvorrang[] = "P R I O R I T À  S O L A R E";
inline constexpr char kPriorityGroup[] = "DEFINIRE PRECEDENZA";
// A printf-style format with exactly one string argument: "Pompa" gives "Pompa   :". The three
// blanks are fixed and do not pad, so the colon's position moves with the length of the
// designation.
inline constexpr char kPriorityLabel[] = "%s   :";  // a participant's designation
// Also takes one string; "OFF" becomes " OFF", the leading blank coming from the format.
inline constexpr char kPriorityOff[] = " %s";       // with "OFF"
inline constexpr char kFollowUpGroup[] = "TEMPO SUCCESSIVO:";
inline constexpr char kFromPriority[] = "da Precedenza:";
inline constexpr char kRadiationThreshold[] = "Val Attiv:";
inline constexpr char kWaitTime[] = "Tpo Aspet:";
inline constexpr char kPriorityReleaseInput[] = "RILASCIO PREC SOL";

// Heat meter forms.
inline constexpr char kTitleWMZ[] = "C A L O R I M E T R O";
inline constexpr char kWmzFrostProtection[] = "ANTIGELO:";
inline constexpr char kWmzFactor[] = "FATTORE:";
inline constexpr char kWmzFlow[] = "FLUSSO:";
inline constexpr char kWmzCalibrationGroup[] = "CALIBR.";
inline constexpr char kWmzCalibrationSet[] = "Settare parametri di calibrazione";
inline constexpr char kWmzSystem[] = "Sistema operativo KRX9274:";
// The version is part of the wording: "da" includes A3.18 itself, and kWmzBeforeA318 covers what
// lies below. The second text names no number, so it relies on being shown together with this one.
inline constexpr char kWmzFromA318[] = "da A3.18";
inline constexpr char kWmzBeforeA318[] = "versione precedente";
inline constexpr char kWmzCalibrationTemp[] = "Temp.Calib.";
inline constexpr char kWmzLower[] = "ant.:";
inline constexpr char kWmzUpper[] = "sup.:";
// Differs from kWmzCommonDiff only by the missing colon, so a mix-up of the two compiles and is
// hard to notice on screen.
inline constexpr char kWmzDiff[] = "Diff.";
inline constexpr char kWmzCommonDiff[] = "Diff.:";  // the one difference from A3.18
inline constexpr char kWmzQuantityGroup[] = "QUANT.CAL.";
inline constexpr char kWmzReading[] = "Pos.Contatore:";
inline constexpr char kWmzReleaseInput[] = "RILASCIO QTA CALORE";
inline constexpr char kWmzFlowTempInput[] = "TEMP.MANDATA";
inline constexpr char kWmzReturnTempInput[] = "TEMP.RITORNO";
inline constexpr char kWmzFlowInput[] = "FLUSSO";
inline constexpr char kWmzResetInput[] = "CONTAT. RIMETTERE";

// PID control forms.
inline constexpr char kPidAbsoluteGroup[] = "VAL.ASSOL.REGOLAZ.:";
inline constexpr char kPidMode[] = "MODO:";
inline constexpr char kPidAbsoluteSetpoint[] = "T.Abs.TEOR:";
inline constexpr char kPidDifferenceGroup[] = "REGOLAZ.DIFF.:";
inline constexpr char kPidDifferenceSetpoint[] = "DIFF.TEOR:";
inline constexpr char kPidEventGroup[] = "REGOLAZ.AVVENIM.:";
inline constexpr char kPidCondition[] = "COND.:";
// This text and kPidBelow differ only in the comparison sign; neither mentions the case of equal
// values.
inline constexpr char kPidAbove[] = "EFF > SOGL";
inline constexpr char kPidBelow[] = "EFF < SOGL";
inline constexpr char kPidThreshold[] = "T.Att.SOGL:";
inline constexpr char kPidEventSetpoint[] = "Reg.TEOR:";
inline constexpr char kPidMagnitudeGroup[] = "GRANDEZZA:";
inline constexpr char kPidMaximum[] = "massimale:";
inline constexpr char kPidMinimum[] = "minimale:";
inline constexpr char kPidParameterGroup[] = "PARAMETRO REGOLAZ.:";
inline constexpr char kPidP[] = "P :";
inline constexpr char kPidI[] = "I :";
inline constexpr char kPidD[] = "D :";
inline constexpr char kPidReleaseInput[] = "RILASCIO REGOLAZ.";
// The index is the meaning, so the order must stay: 0 and 1 belong to the absolute value control,
// 2 and 3 to the difference control with (+) before (-), and 4 to 7 to the event control. The line
// break puts the quantity on the first line and its control on the second. The release input is
// not among them; it has its own constant, kPidReleaseInput.
inline constexpr const char* kPidInputs[] = {
    "TEMP.\nREGOLAZ.VAL.ASSOL.",           "VAL.TEOR.\nREGOLAZ.VAL.ASSOL.",   "TEMP. (+)\nREGOLAZ.DIFF.",
    "TEMP. (-)\nREGOLAZ.DIFF.",            "TEMP.ATTIVAZIONE\nREGOLAZ.AVVENIM.", "SOGLIA ATTIVAZIONE\nREGOLAZ.AVVENIM.",
    "TEMP REGOLAZ.\nREGOLAZ.AVVENIM.",     "VAL.TEOR.\nREGOLAZ.AVVENIM.",
};

}  // namespace ui
