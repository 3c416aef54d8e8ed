// The texts of the function overview (Italian): its group words, and the controller's own short labels of each
// function type's values (overview_labels), which the function overview editor and the documentation share.
//
// Sources are UTF-8 compiled to Windows-1252, so "à" and "’" are single bytes in the program. Trailing blanks are
// part of a text where they appear.
#pragma once

namespace ui {

// ==== Function overview ====

inline constexpr char kOverviewGroupUser[] = "Utente";
inline constexpr char kOverviewGroupInputs[] = "Entrata";
inline constexpr char kOverviewGroupOutputs[] = "Uscita";
inline constexpr char kOverviewNoValue[] = "- - - -";       // a value the group does not have
inline constexpr char kOverviewDate[] = "Data";
inline constexpr char kOverviewTime[] = "Ora";
inline constexpr char kOverviewAnalogOutput[] = "Uscita Analoga";
inline constexpr char kOverviewKindLetters[] = "FABCTE";   // header, then access kinds 1, 7, 8, 2, 3
// The controller's own short labels of the values of each function type, by parameter number from 1.
namespace overview_labels {
// The labels every type's list shares: its data inputs, its data outputs and its time programs.
inline constexpr char kDataInputs[] = "ENTRATA DATI:";
inline constexpr char kDataOutputs[] = "USCITA DATI:";
inline constexpr char kTimePrograms[] = "PROG.ORA:";
// Heizkreisregler
inline constexpr const char* kHzkrReg[] = {
    "STATO FUNZ.:", kDataInputs, kDataOutputs, "MODO:", "TEMP.AMBIENTE:", "T.Amb.EFF:", "T.Amb.ABBASS:",
    "T.Amb.NORMALE:", kTimePrograms, "TEMP.MANDATA:", "T.Mand.EFF:", "T.Mand.TEOR:", "Curva Ri.:", "TEMP.ESTERNA:",
    "T.Est.EFF:", "VAL. MED.:", "COND. DI SPEGN.:", "ANTIGELO:", "Tempo Prec.:", "T.Amb.EFC:", "CIRC.RISCPOMPA:",
    "MISCELA.:"};
// Anforderung Heizung
inline constexpr const char* kAnfHeizung[] = {
    "STATO FUNZ.:", kDataInputs, kDataOutputs, "TEMP.RICHIESTA:", "On_EFF:", "T.Ini.TEOR:", "DIFF.ON:",
    "SPEGN.TEMP.:", "Off_EFF:", "T.Usc.TEOR:", "DIFF.OFF:", "Temp.Zocc.:", "T.RichMIN:", "Durata Minimale:",
    " ECO:MODO:", "Copert.ant.:", "RICHIESTA:"};
// Anforderung Warmwasser
inline constexpr const char* kAnfWarmwasser[] = {
    "STATO FUNZ.:", kDataInputs, kDataOutputs, "TEMP AC.CALDA:", "T.Ac.EFF.:", "T.Ac.TEOR:", kTimePrograms,
    "T.Ac.MIN.:", "DIFF.ON:", "DIFF.OFF:", "Prest.Bruc.:", "RICHIESTA:", "TEMP.TEOR.efficace:", "UNA CARICARE:"};
// Ladepumpe
inline constexpr const char* kLadepumpe[] = {
    "STATO FUNZ.:", kDataInputs, kDataOutputs, "TRASCORSATEMP.:", "T.Tras.EFF:", "T.Tras.MIN:", "DIFF.ON:",
    "DIFF.OFF:", "TEMP.REFERENZA:", "T.Ref.EFF:", "T.Ref.MASS:", "DIFF.ON:", "DIFF.OFF:", "DIFF. TRASC-REF:",
    "DIFF.ON:", "DIFF.OFF:", "POMPA:"};
// Zirkulation
inline constexpr const char* kZirkulation[] = {
    "STATO FUNZ.:", kDataInputs, kDataOutputs, "MODO:", "RITORNO CIRCO:", "T.Circ.EFF:", "T.Cir.TEOR:",
    kTimePrograms, "DIFF.ON:", "DIFF.OFF:", "TEMP AC.CALDA:", "T.Ac.EFF.:", "dDIFF-on:", "Decorrenza:", "Tpo Pausa:",
    "PROTEZ.MISCEL:", "T.Acc.EFF.:", "T.Acc.MIN.:", "DIFF.MISC.:", "CIRCOLAZ.:", "TEMP.TEOR.efficace:"};
// Solarregelung
inline constexpr const char* kSolarregelung[] = {
    "STATO FUNZ.:", kDataInputs, kDataOutputs, "TEMP COLLET.:", "T.Coll.EFF:", "T.Coll.MASS:", "Isteresi:",
    "TEMP.REFERENZA:", "T.Ref.EFF:", "T.Ref.MASS:", "Isteresi:", "DIFF. COLL-REF:", "DIFF.ON:", "DIFF.OFF:",
    "TEMP.LIMITAZIONE:", "T.Lim.EFF:", "T.Lim.MASS:", "Isteresi:", "CIRC.SOL.:"};
// Solarvorrang
inline constexpr const char* kSolarvorrang[] = {
    "STATO FUNZ.:", kDataInputs, kDataOutputs, "DEFINIRE PRECEDENZA:", "TEMPO SUCCESSIVO:", "da Precedenza:",
    "Irrad.Sol.:", "Val Attiv:", "Decorrenza:", "Tpo Aspet:", "Lavaggio:"};
// PID-Regelung
inline constexpr const char* kPID_Regelung[] = {
    "STATO FUNZ.:", kDataInputs, kDataOutputs, "VAL.ASSOL.REGOLAZ.:", "MODO:", "T.Abs.EFF:", "T.Abs.TEOR:",
    "REGOLAZ.DIFF.:", "MODO:", "T.Diff+.EFF:", "T.Diff-.EFF:", "DIFF.TEOR:", "REGOLAZ.AVVENIM.:", "MODO:", "COND.: EFF",
    "T.Att.EFF:", "T.Att.SOGL:", "Reg.EFF:", "Reg.TEOR:", "GRANDEZZA:", "massimale:", "minimale:", "attuale:",
    "PARAMETRO REGOLAZ.:"};
// Vergleich
inline constexpr const char* kVergleich[] = {
    "STATO FUNZ.:", kDataInputs, kDataOutputs, "GR.FUNZ.:", "VALOREa:", "VALOREb:", "DIFF.ON:", "DIFF.OFF:",
    "Va > Vb + diff:", "Va < Vb + diff:"};
// Logikfunktion
inline constexpr const char* kLogikfunc[] = {
    kDataInputs, kDataOutputs, "FUNZION:", "RISULTATI:", "RISULTATI INV.:"};
// Analogfunktion
inline constexpr const char* kAnalogfunc[] = {
    kDataInputs, kDataOutputs, "GR.FUNZ.:", "FUNZION:", "RISULTATI:", "PARAMETRO:", "VAL.MED.:"};
// Wärmemengenzähler
inline constexpr const char* kWMZ[] = {
    kDataInputs, "MENU SERVIZ.:", "Stato:", "ANTIGELO:", "T.Mand.:", "T.Rit.:", "DIFF:", "FLUSSO:", "RESA:",
    "QUANT.CAL.:"};
// Wartungsfunktion
inline constexpr const char* kWartungsfunc[] = {
    "AVVIARE FUNZION", "Stato:", kDataInputs, kDataOutputs, "Tpo.Tot.Fz.:", "Prest.Bruc.:", "RICHIESTA BRUC.:",
    "PREST.BRUC.:"};
// Timerfunktion
inline constexpr const char* kTimer[] = {
    "STATO FUNZ.:", kDataInputs, kDataOutputs, "MODO:", "TRIGGER:", "TEMPO IMP.:", "MANO: TIMER", "TAST.PROP.:",
    "Uscita TIMER:", "Uscita INV.:"};
// Schaltuhr
inline constexpr const char* kSchaltuhr[] = {
    kDataInputs, kDataOutputs, kTimePrograms, "COND.TPO.RISPET.:", "VAL.TEOR.:", "Val.Nom.Cond.Tpo e esaudito:",
    "Tempo Min Cond.Bloc.:", "Tempo Blocco:"};
// Startfunktion
inline constexpr const char* kStartfunc[] = {
    "STATO FUNZ.:", kDataInputs, kDataOutputs, "Tempo Attivazione:", "Decorrenza:", "Intervallo:", "Grado Att.:",
    "Tentative:", "Senza Suc.:", "dal ult. Corso:", "LAVAGGIO:"};
// Zähler
inline constexpr const char* kZaehler[] = {
    kDataInputs, "MENU SERVIZ.:", "MODO:", "Pos.Contatore:", "Cont.Giorno prec.:", "Divisore:"};
// Kühlfunktion
inline constexpr const char* kKuehlfunc[] = {
    "STATO FUNZ.:", kDataInputs, kDataOutputs, "TEMPO FINE.:", "TEMP.REFERENZA:", "T.Ref.EFF:", "T.Ref.MASS:",
    "DIFF.ON:", "DIFF.OFF:", "GRANDEZZA:", "RAFFRED.:"};
// Mischerregelfunktion
inline constexpr const char* kMischerReg[] = {
    kDataInputs, kDataOutputs, "MODO:", "TEMP.REGOL.:", "Reg.EFF:", "Reg.TEOR:", "Diff.:", "se RILASCIO = off",
    "MISCELA.:", "T.Reg.EFF:"};
// Funktionskontrolle
inline constexpr const char* kFuncKontrolle[] = {
    kDataInputs, kDataOutputs, "PARAMETRO:", "VALOREa:", "VALOREb:", "DIFF.:", "Canc.Mess.Errore:",
    "Salv.Errore:", "Errore Valore:", "Errore Diff:"};
// Synchronisation
inline constexpr const char* kSync[] = {
    kDataInputs, kDataOutputs, "MODO:", "PARAMETRO:", "COND.TPO.RISPET.:", "ciciclo"};
// Profilfunktion
inline constexpr const char* kProfilfunc[] = {
    kDataInputs, kDataOutputs, "GR.FUNZ.:", "ciciclo:", "Tatto Int:", "AVVIARE PROFILO:", "GRADO ATTUALE:",
    "VAL.TEOR.:", "PARAMETRO:", "PROFILO ATTIVO:"};
// Kesselkaskade
inline constexpr const char* kKesselkaskade[] = {
    "STATO FUNZ.:", kDataInputs, kDataOutputs, "MENU SERVIZ.:", "T.Mand.EFF:", "T.Mand.TEOR:", "PARAMETRO:",
    "VAL.TEOR.:"};
}  // namespace overview_labels

}  // namespace ui
