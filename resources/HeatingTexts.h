// The texts of the heating forms (Italian): mixer control, charge pump, heating and hot-water request,
// circulation, boiler cascade and heating-circuit controller, with their dialogs.
//
// Sources are UTF-8 compiled to Windows-1252, so "à" and "’" are single bytes in the program. Trailing blanks are
// part of a text where they appear.
#pragma once

namespace ui {

// Spaced title of the mixer control forms.
inline constexpr char kTitleMischerReg[] = "R E G O L A Z I O N E  M I S C E L A T O R E";

// Mixer control forms.
inline constexpr char kMischerModeLabel[] = "MODO:";
// The array takes its length from the literal, closing null included, so a longer text needs no
// size changed here; it only has to fit the control that shows it. kMischerControlTempInput has
// the same words without the colon, so a change of wording touches both.
inline constexpr char kMischerTempGroup[] = "TEMP.REGOL.:";
inline constexpr char kMischerSetpointLabel[] = "Reg.TEOR:";
inline constexpr char kMischerDifferenceLabel[] = "Diff.:";
inline constexpr char kMischerReleaseOff[] = "se RILASCIO = off";
inline constexpr char kMischerOffActionLabel[] = "MISCELA.:";
inline constexpr char kMischerReleaseInput[] = "RILASCIO MISCELA.";
inline constexpr char kMischerControlTempInput[] = "TEMP.REGOL.";
inline constexpr char kMischerSetpointInput[] = "VAL.TEOR.";
inline constexpr char kMischerOutput[] = "MISCELA.";

// Charge pump forms.
inline constexpr char kTitleLadepumpe[] = "P O M P A  D I  C A R I C O";
// Paired with kLadeSourceInput, which has the same words without the colon; kLadeRefGroup and
// kLadeRefInput form a second such pair. They are separate literals, so the compiler does not
// notice when only one of a pair is reworded.
inline constexpr char kLadeSourceGroup[] = "TRASCORSATEMP.:";
inline constexpr char kLadeSourceMin[] = "T.Tras.MIN:";
inline constexpr char kLadeRefGroup[] = "TEMP.REFERENZA:";
inline constexpr char kLadeRefMax[] = "T.Ref.MASS:";
inline constexpr char kLadeDiffGroup[] = "DIFF. TRASC-REF:";
inline constexpr char kLadeReleaseInput[] = "RILASCIO POMPA";
inline constexpr char kLadeSourceInput[] = "TRASCORSATEMP.";
inline constexpr char kLadeRefInput[] = "TEMP.REFERENZA";
inline constexpr char kLadeSourceMinInput[] = "TEMP.MIN.TRASC.";
inline constexpr char kLadeRefMaxInput[] = "TEMP.MASS.RIF.";
inline constexpr char kLadeOutput[] = "POMPA";

// Heating request forms.
inline constexpr char kTitleAnfHeizung[] = "R I C H I E S T A     R I S C A L D A M E N T O";
inline constexpr char kAnfhDemandGroup[] = "TEMP.RICHIESTA:";
inline constexpr char kAnfhSetpoint[] = "T.Ini.TEOR:";
inline constexpr char kAnfhOffTempGroup[] = "SPEGN.TEMP.:";
inline constexpr char kAnfhOffSetpoint[] = "T.Usc.TEOR:";
inline constexpr char kAnfhBaseGroup[] = "Temp.Zocc.:";
inline constexpr char kAnfhMin[] = "T.RichMIN:";
inline constexpr char kAnfhRunGroup[] = "Durata Minimale";
inline constexpr char kAnfhRun[] = "Bruciat.:";
// The leading blank is part of the text, as is the colon between the two words; trimming it
// changes what the form shows.
inline constexpr char kAnfhEcoGroup[] = " ECO:MODO:";
inline constexpr char kAnfhEco[] = "Copert.ant.:";
inline constexpr char kAnfhReleaseInput[] = "RILASCIO RICHIESTA";
inline constexpr char kAnfhDemandInput[] = "TEMP.RICHIESTA";
inline constexpr char kAnfhOffTempInput[] = "SPEGN.TEMP.";
inline constexpr char kAnfhSetpointInput[] = "VAL.TEOR. RICHIESTA";
inline constexpr char kAnfhOffSetpointInput[] = "VAL.TEOR SPEGN.";
inline constexpr char kAnfhOutput[] = "RICHIESTA";

// Hot-water request forms.
inline constexpr char kTitleAnfWarmwasser[] = "R I C H I E S T A      A C Q U A  C A L D A";
inline constexpr char kAnfwGroup[] = "TEMP AC.CALDA:";
inline constexpr char kAnfwSetpoint[] = "T.Ac.TEOR:";
// kSchaltuhrPrograms in resources/LogicTexts.h holds the same words under its own name. Both
// headers open namespace ui, so a second definition of one name would not compile where both are
// included.
inline constexpr char kTimeProgramButton[] = "Progr. temp.";
inline constexpr char kAnfwMin[] = "T.Ac.MIN.:";
inline constexpr char kAnfwPower[] = "Prest.Bruc.:";
inline constexpr char kAnfwHotWaterInput[] = "TEMP AC.CALDA";
inline constexpr char kAnfwSetpointInput[] = "TEMP.TEOR.";
inline constexpr char kAnfwSwitchInput[] = "INTERRUTTORE EST.";
inline constexpr char kAnfwBurnerOutput[] = "PREST.BRUC.";

// Circulation forms.
inline constexpr char kTitleZirkulation[] = "C I R C O L A Z I O N E";
inline constexpr char kZirkModeLabel[] = "MODO:";
inline constexpr char kZirkReturnGroup[] = "RITORNO CIRCO:";
inline constexpr char kZirkSetpoint[] = "T.Cir.TEOR:";
inline constexpr char kZirkByProgram[] = "secondo:";
inline constexpr char kZirkPulseGroup[] = "PULSIMODO:";
inline constexpr char kZirkRise[] = "dDIFF-on:";
inline constexpr char kZirkRun[] = "Decorrenza:";
inline constexpr char kZirkPause[] = "Tpo Pausa:";
inline constexpr char kZirkMixingGroup[] = "PROTEZ.MISCEL:";
inline constexpr char kZirkStoreMin[] = "T.Acc.MIN.:";
inline constexpr char kZirkMixingDiff[] = "DIFF.MISC.:";
inline constexpr char kZirkReleaseInput[] = "RILASCIO CIRC.";
inline constexpr char kZirkReturnInput[] = "TEMP.RITORNO";
inline constexpr char kZirkSetpointInput[] = "TEMP.TEOR.CIRC.";
inline constexpr char kZirkStoreInput[] = "TEMP.ACCUM.";
inline constexpr char kZirkOutput[] = "CIRCOLAZ.";

// Boiler cascade forms and the service dialog.
inline constexpr char kTitleKesselkaskade[] = "C A L D A I E  I N  C A S C A T A      ";
inline constexpr char kKaskCount[] = "Numero Calda:";
inline constexpr char kKaskService[] = "MENU SERVIZ.:";
// A printf pattern that takes a string, then an int: kKaskBoiler and 2 give "CALDA 2:". Arguments
// must keep this order and these types, because a mismatch is undefined behaviour; a wording with
// the number first needs the calls changed as well.
inline constexpr char kKaskBoilerGroup[] = "%s %d:";
inline constexpr char kKaskBoiler[] = "CALDA";
inline constexpr char kKaskDelay[] = "Rit.Tempo:";
inline constexpr char kKaskReleaseInput[] = "RILASCIO CASC CALDA";
// The \n breaks the caption in two, so the control that shows it needs room for two lines; the
// same holds for kKaskRelease3Input.
inline constexpr char kKaskRelease2Input[] = "RILASCIO DA\n2. GRADO";
inline constexpr char kKaskRelease3Input[] = "RILASCIO DA\n3. GRADO";
inline constexpr char kKaskFlowInput[] = "TEMP.MANDATA";
inline constexpr char kKaskCountLabel[] = "Numero utilizzati Richiesta:";
inline constexpr char kKaskOutput[] = "RICHIESTA CALDA";
inline constexpr char kKaskOutputGroup[] = "%s %s";  // the output's name and the boiler letter
// Index 0 to 2 gives A to C. Nothing checks the index, so a boiler number counted from 1 has to be
// reduced by one first. A fourth boiler needs more than a new letter:
// resources/KesselServiceTemplate.cpp lays out three.
inline constexpr const char* kKaskBoilerLetters[] = {"A", "B", "C"};
inline constexpr char kServiceSequence[] = "Sequenza Calda:";
// Takes two strings, so it cannot stand in for kKaskBoilerGroup, whose second argument is an int.
// With kServiceBoilerName and "B" it gives "Calda B:".
inline constexpr char kServiceBoiler[] = "%s %s:";
inline constexpr char kServiceBoilerName[] = "Calda";
inline constexpr char kServiceChange[] = "Autom.Cambio Calda:";
inline constexpr char kServiceRunTime[] = "Durata Fnz:";
inline constexpr char kServiceDifference[] = "Diff. Ore di Lavoro\nper Cambio Calda:";
// The blank before the number is part of the result: 1 gives " 1". A search for an item by its
// text has to include it.
inline constexpr char kServicePlace[] = " %d";

// Heating-circuit controller forms and dialogs.
inline constexpr char kTitleHzkrReg[] = "R E G O L A T O R E  C I R C.  R I S C A L D A M E N T O";
inline constexpr char kHzkrMode[] = "MODO:";
inline constexpr char kHzkrRoomGroup[] = "TEMP.AMBIENTE:";
inline constexpr char kHzkrReduced[] = "T.Amb.ABBASS:";
inline constexpr char kHzkrNormal[] = "T.Amb.NORMALE:";
inline constexpr char kHzkrLead[] = "Tempo Prec.:";
inline constexpr char kHzkrFlowGroup[] = "TEMP.MANDATA:";
inline constexpr char kHzkrCurveButton[] = "Curva Ri.";
inline constexpr char kHzkrOutsideGroup[] = "TEMP.ESTERNA:";
inline constexpr char kHzkrAveragingButton[] = "Val. Med.";
inline constexpr char kHzkrSwitchOffButton[] = "Cond. di Spegn.";
inline constexpr char kHzkrFrostButton[] = "Antigelo";
inline constexpr char kHzkrCurveTitle[] = "Curva Ri.:";
inline constexpr char kHzkrControlGroup[] = "Regolaz.";
inline constexpr char kHzkrFixed[] = "Val.Fisso";
inline constexpr char kHzkrOutside[] = "Temp.Est.";
inline constexpr char kHzkrCurveGroup[] = "Curva Ri.";
inline constexpr char kHzkrTemperatures[] = "Temp.";
inline constexpr char kHzkrSlope[] = "Pendenza";
inline constexpr char kHzkrSlopeLabel[] = "Pendenza:";
// The degree sign is a single byte in Windows-1252 as well and depends on the same conversion as
// the accented letters. The -20 here and the +10 in the next text are plain characters of the
// caption; altering them changes only what is shown.
inline constexpr char kHzkrMinus20[] = "T.Mand.-20°C:";
inline constexpr char kHzkrPlus10[] = "T.Mand.+10°C:";
// Takes a double. Precision 2 fixes two decimals, so 0.5 gives " 0.50" and 1.25 gives " 1.25"; the
// minimum width of 3 adds no padding, since two decimals already make four characters. The decimal
// sign follows the C locale in force, which matters if the text is read back as a number.
inline constexpr char kHzkrSlopeItem[] = " %3.02f";
inline constexpr char kHzkrCurveItem[] = "  %d";
inline constexpr char kHzkrRoomInfluence[] = "Influsso Amb:";
inline constexpr char kHzkrRaise[] = "Asc.Sovrapass.:";
inline constexpr char kHzkrFlowMax[] = "T.Mand.MASS:";
inline constexpr char kHzkrFlowMin[] = "T.Mand.MIN:";
inline constexpr char kHzkrAveragingTitle[] = "VAL. MED.:";
inline constexpr char kHzkrAveragingFlow[] = "per Regol.di Mand.:";
inline constexpr char kHzkrAveragingOff[] = "per Spegnimento:";
inline constexpr char kHzkrAveragingTime[] = "Tempo VM:";
inline constexpr char kHzkrSwitchOffTitle[] = "COND. DI SPEGN.:";
// Position is meaning: 0 is "no" and 1 is "sì", so a bool can serve as index, and swapping the
// entries would invert the answer shown. kTimerRetrigger in resources/LogicTexts.h keeps the same
// order in an array of its own.
inline constexpr const char* kHzkrYesNo[] = {"no", "sì"};
inline constexpr char kHzkrIfRoom[] = "se T.Amb";
inline constexpr char kHzkrIfFlow[] = "se T.Mand";
inline constexpr char kHzkrIfOutside[] = "se T.Est";
inline constexpr char kHzkrIfReduced[] = "se Attiv.Oper.Abbass. e T.Est";
// The comparison half of a condition; the half beginning with "se" names the temperature. After
// kHzkrIfRoom it reads "se T.Amb EFF > TEOR ?". The sign is only text, so a comparison changed in
// the logic needs its caption changed here by hand.
inline constexpr char kHzkrRoomAbove[] = "EFF > TEOR ?";
inline constexpr char kHzkrFlowBelow[] = "TEOR < MIN ?";
inline constexpr char kHzkrOutsideAbove[] = "VMe > MASS ?";
inline constexpr char kHzkrOutsideMax[] = "T.est.MASS:";
inline constexpr char kHzkrReducedAbove[] = "EFF > MIN ?";
inline constexpr char kHzkrOutsideMin[] = "T.Est.MIN:";
inline constexpr char kHzkrFlowAbove[] = "EFF > MASS ?";
inline constexpr char kHzkrHysteresis[] = "Isteresi:";
inline constexpr char kHzkrWhileOff[] = "se Circ.Risc. OFF";
inline constexpr char kHzkrMixer[] = "MISCELA.:";
inline constexpr char kHzkrFrostTitle[] = "ANTIGELO:";
inline constexpr char kHzkrFrostGroup[] = "Attivare se:";
// Ends in the comparison sign instead of a colon, so the limit has to follow it for the line to
// make sense.
inline constexpr char kHzkrFrostOutside[] = "T.Est.VMr <";
inline constexpr char kHzkrFrostRoom[] = "T.Amb.ANTIG:";
inline constexpr char kHzkrReleaseInput[] = "RILASCIO CIRC.RISC";
inline constexpr char kHzkrRoomInput[] = "TEMP.AMBIENTE";
inline constexpr char kHzkrOutsideInput[] = "TEMP.ESTERNA";
inline constexpr char kHzkrPumpOutput[] = "CIRC.RISCPOMPA";

}  // namespace ui
