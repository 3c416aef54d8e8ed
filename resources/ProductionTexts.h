// The user-interface texts of function-data production (Italian): the compiler form, the compile's status lines and
// the settings dialogs it opens. Code refers to these names and never repeats a literal. Sources are UTF-8 compiled
// to Windows-1252; trailing blanks are part of a text where they appear.
#pragma once

namespace ui {

// ==== The compile's status lines ====

inline constexpr char kCompileReglerEinst[] = "Conversione impostazioni addizionali del regolatore";
inline constexpr char kCompileDatenverwaltung[] = "Conversione dei parametri della gestione dati";
inline constexpr char kCompilePotentiostat[] = "Conversione dei parametri del potenziostato";
inline constexpr char kCompileBezeichnungen[] = "Conversione delle descrizioni personalizzate";
// The placeholder takes an int. The apostrophe here is the plain one, while kCompileAusgang has
// the typographic one, so a search for one form misses the other.
inline constexpr char kCompileEingang[] = "Conversione dei parametri dell'ingresso %d";
inline constexpr char kCompileAusgang[] = "Conversione dei parametri dell’uscita %d";
inline constexpr char kCompileFunktion[] = "Conversione dei parametri della funzione %d";
inline constexpr char kCompileFuncView[] = "Conversione della sinottica della funzione";
inline constexpr char kCompileMeldung[] = "Conversione dei parametri del messaggio %d";
inline constexpr char kCompileNetzwerk[] = "Conversione dei parametri di rete";
inline constexpr char kCompileLogging[] = "Conversione dei parametri della raccolta dati CAN";

// ==== The compiler form ====

inline constexpr char kCompilerTitle[] =
    "COMPILATORE - traduzione della parametrizzazione in un formato relativo al regolatore (A%3.2f)";
// A double, as the %f in the title and in the requirement texts expects. 3.24 has no exact binary
// form; two decimals round it back to "3.24", but a comparison with the float 3.24f would fail.
inline constexpr double kCompilerOsVersion = 3.24;
inline constexpr char kCompilerPathGroup[] = "Compilatore - percorso destinaz.";
inline constexpr char kCompilerChooseTarget[] = "Sel. Destinaz.";
inline constexpr char kCompilerSettingsGroup[] = "Impostazioni regolatore addizionali";
inline constexpr char kCompilerUserSettings[] = "Impostaz. personalizzate";
// The same words as kNetzCaption, so the button and the dialog's caption agree; a new wording
// belongs in both.
inline constexpr char kCompilerNetwork[] = "Impostazioni rete";
inline constexpr char kCompilerWelcome[] = "Schermata di benvenuto";
// The letters are spaced out with real blanks, so a search for the plain word does not find this
// heading.
inline constexpr char kCompilerConversionGroup[] = "C o n v e r s i o n e";
inline constexpr char kCompilerStatusGroup[] = "Stato del compilatore";
inline constexpr char kCompilerConvert[] = "C O N V E R T I R E";
inline constexpr char kCompilerReady[] = "Il compilatore è pronto";
// %03.02f means at least three characters, filled with zeros, and two decimals. 3.24 already takes
// four, so nothing is filled in and the text reads "A3.24", as in the title.
inline constexpr char kCompilerRequirement[] = "Richiedi dati di funzionamento KRX9274 dalla versione A%03.02f !!";
// Needs a double first and an int second. 3.24 and 1200 give "A3.24 e numero di serie 1200";
// exchanged arguments or a version passed as an integer are undefined behaviour, not merely a
// wrong number.
inline constexpr char kCompilerRequirementSerial[] =
    "Richiedi dati di funzionamento KRX9274 dalla versione A%03.02f e numero di serie %d !!";
// A name for the disk rather than a sentence for the user: translating it would lead to a
// different folder.
inline constexpr char kCompilerFolder[] = "KRX9274_Funktionsdaten";
inline constexpr char kCompilerDefaultName[] = "KRX9274";
// Description and pattern separated by a bar and closed by two bars, the form MFC's CFileDialog
// takes; the Windows API itself wants null characters there. kImportFilter and kExportSourceFilter
// hold the same text, so a new file extension has to be entered in all three and in
// kImportExtension.
inline constexpr char kCompilerFilter[] = "Dati di funzione KRX9274 (*.dat)|*.dat||";
inline constexpr char kCompilerStarting[] = "Inizializazzione in corso...";
inline constexpr char kCompilerDone[] = "Conversione terminata correttamente / compilatore pronto";
// Names the failure alone; kCompilerFailedReady adds that the compiler can be started again, as
// the done and cancelled lines do.
inline constexpr char kCompilerFailed[] = "Errore alla conversione";
inline constexpr char kCompilerFailedReady[] = "Errore di conversione / compilatore pronto";
inline constexpr char kCompilerCancelled[] = "Conversione annullata / compilatore pronto";

// ==== Network settings dialog ====

inline constexpr char kNetzCaption[] = "Impostazioni rete";
inline constexpr char kNetzGroup[] = "Impostaz. regolatore";
inline constexpr char kNetzNode[] = "Numero NODO:";
inline constexpr char kNetzRelease[] = "RILASCIO:";
inline constexpr char kNetzAutomatic[] = "Autooperat.:";
inline constexpr char kNetzOff[] = "OFF";
inline constexpr char kNetzOn[] = "ON";
inline constexpr char kNetzNo[] = "no";
// Two characters and the terminator, 3 bytes in Windows-1252; in UTF-8 it would be 4.
inline constexpr char kNetzYes[] = "sì";
// These two button texts have no dialog's name in theirs, and the sections below define no others,
// though all three dialog templates have an OK and a Cancel button.
inline constexpr char kDialogOk[] = "OK";
inline constexpr char kDialogCancel[] = "Annullare";

// ==== Additional controller settings dialog ====

inline constexpr char kZusatzCaption[] = "Impostazioni regolatore addizionali";
inline constexpr char kZusatzDisplay[] = "VISUALIZZAZIONE";
inline constexpr char kZusatzContrast[] = "Contrasto:";
inline constexpr char kZusatzBrightness[] = "Luminosita:";
// Reads as one phrase with the controls beside it in the template: this text, the list, then
// kZusatzSeconds. A translation has to keep the value in the middle.
inline constexpr char kZusatzLightOff[] = "Luce spento dopo:";
inline constexpr char kZusatzSeconds[] = "Sec";
inline constexpr char kZusatzAutoFuncView[] = "Comutaz autom Visione Funz.";
inline constexpr char kZusatzDateTime[] = "DATA / ORA";
inline constexpr char kZusatzSummerTime[] = "Comutaz autom Orar Est/Inv";
inline constexpr char kZusatzLocks[] = "BLOCCARE CLIENTE";
// The template gives this box 48 units and the next two 39 and 38, including the check mark, so
// these three captions have to stay short.
inline constexpr char kZusatzLockParameters[] = "Parametro";
inline constexpr char kZusatzLockOutputs[] = "Uscite";
inline constexpr char kZusatzLockMenu[] = "Menu";
inline constexpr char kZusatzExpertCode[] = "CODICE ESPERTI:";

// ==== Welcome-screen dialog ====

inline constexpr char kBegruessungCaption[] = "Creare schermata di benvenuto";
inline constexpr char kBegruessungGroup[] = "Schermata di benvenuto KRX9274";
inline constexpr char kBegruessungCustom[] = "Scherm. benvenuto personalizzata";
inline constexpr char kBegruessungLoad[] = "Caricare dal modello...";
inline constexpr char kBegruessungSave[] = "Salvare come modello...";
inline constexpr char kBegruessungHeader[] = "Intestazione";
// The template has four line labels, but this word holds neither a number nor a placeholder; a
// number has to be appended, with its own blank.
inline constexpr char kBegruessungLine[] = "Linea";
inline constexpr char kBegruessungFolder[] = "KRX9274_Bgs";
inline constexpr char kBegruessungFilter[] = "Schermata di benvenuto KRX9274 ||";
// Without a dot, as the Windows file dialogs expect a default extension; they add the dot
// themselves.
inline constexpr char kBegruessungExtension[] = "bgs";

// ==== Parameter import ====

inline constexpr char kImportTitle[] =
    "I M P O R T A Z I O N E    P A R A M E T R I  -  importare parametri dai dati di funzione";
inline constexpr char kImportSourceGroup[] = "File sorgente (dati di funzione KRX9274)";
inline constexpr char kImportChooseSource[] = "Sel. sorgente";
inline constexpr char kImportGroup[] = "I m p o r t a z i o n e  -  P a r a m e t r i";
// The compiler joins the two literals into one text, so the blank at the end of the first is
// needed; without it the comma would touch the next word. The text states the condition for an
// import: no function or message added or removed and no connection changed.
inline constexpr char kImportNote[] =
    "L'importazione dei parametri è possibile solo se non è stata aggiunta o rimossa nessuna funzione o messaggio, "
    "né sia stato modificato nessun collegamento.";
inline constexpr char kImportStatusGroup[] = "Stato";
inline constexpr char kImportStart[] = "I M P O R T A R E";
inline constexpr char kImportFilter[] = "Dati di funzione KRX9274 (*.dat)|*.dat||";
inline constexpr char kImportExtension[] = "dat";
// Status lines.
inline constexpr char kImportChooseFirst[] = "Il convertitore è pronto -> selezionare file sorgente";
inline constexpr char kImportReady[] = "Convertitore è pronto";
inline constexpr char kImportStarting[] = "Inizializazzione in corso...";
inline constexpr char kImportDone[] = "Importazione conclusa con successo";
// A cancelled import, after which the converter is ready again; kImportFailed reports an error and
// says nothing of being ready.
inline constexpr char kImportRefused[] = "Importazione annullata / convertitore pronto";
inline constexpr char kImportFailed[] = "Errore all’importazione dei parametri!!";
// Names the whole step and has no placeholder, whereas kCheckFunction takes the number of a single
// function as an int. The kCheck lines speak of verifying, the kCopy lines further down mostly of
// taking parameters over.
inline constexpr char kCheckFunctions[] = "Verifica delle funzioni...";
inline constexpr char kCheckFunction[] = "Verifica della funzione %d";
inline constexpr char kCheckUnusedFunctions[] = "Verifica delle funzioni inutilizzate...";
inline constexpr char kCheckMessage[] = "Verifica del messaggio %d";
inline constexpr char kCheckNetDigital[] = "Verifica dell'uscita di rete digitale %d";
inline constexpr char kCheckNetAnalog[] = "Verifica della uscita di rete analogica %d";
inline constexpr char kCopySettings[] = "Importazione dei parametri addizionali del regolatore..";
inline constexpr char kCopyPotentiostat[] = "Importazione dei parametri del potenziostato...";
inline constexpr char kCopyDesignations[] = "Importazione delle descrizioni personalizzate...";
inline constexpr char kCopyInput[] = "Importazione dei parametri dell'ingresso %d";
inline constexpr char kCopyOutput[] = "Importazione dei parametri dell’uscita %d";
inline constexpr char kCopyFunction[] = "Importazione dei parametri della funzione %d";
inline constexpr char kCopyFuncView[] = "Importazione della sinottica della funzione";
inline constexpr char kCopyLogging[] = "Importazione dei parametri della raccolta dati CAN...";
inline constexpr char kCopyMessage[] = "Importazione dei parametri del messaggio %d";
inline constexpr char kCopyNetwork[] = "Importazione dei parametri di rete...";
inline constexpr char kCopyWelcome[] = "Importazione della schermata di benvenuto...";
// Speaks of saving what was imported, a step apart from the lines above, which name the single
// parts being imported.
inline constexpr char kCopyCommit[] = "Salvare i parametri importati...";
inline constexpr char kCopyLabels[] = "Verificare il disegno...";
inline constexpr char kCopyHandOver[] = "Aggiornare il disegno...";

// The documentation export form and its run.
inline constexpr char kExportTitle[] =
    "D O C U M E N T A Z I O N E   P A R A M E T R I - Esportare parametrizzazione in file di testo (*.txt)";
inline constexpr char kExportRun[] = "E S P O R T A R E";
inline constexpr char kExportExternOn[] = "File sorgente esterno (dati di funzione KRX9274)";
inline constexpr char kExportBrowse[] = "Sfogliare...";
inline constexpr char kExportTargetGroup[] = "Convertitore - percorso destin.";
inline constexpr char kExportTargetChoose[] = "Sel. Destinaz.";
inline constexpr char kExportSections[] = "Parametri per l’esportazione";
inline constexpr char kExportFormatGroup[] = "Formato dell’output";
// Rows of 32 characters, not pointers, so a text may have 31 characters plus its terminator, and a
// longer one does not compile. The third has 30 and leaves room for one more. The whole table
// takes 3 * 32 = 96 bytes.
inline constexpr char kExportFormats[3][32] = {"output in testo semplice", "ottim. per \"Courier New\"",
                                               "con caratteri separatori ( ; )"};
inline constexpr char kExportRunGroup[] = "E s p o r t a r e";
inline constexpr char kExportStateGroup[] = "Stato del convertitore";
inline constexpr char kExportReady[] = "Convertitore è pronto";
inline constexpr char kExportStarting[] = "Inizializazzione in corso...";
inline constexpr char kExportDone[] = "Esportaz. terminata correttamente / convertitore pronto";
inline constexpr char kExportError[] = "Errore all’esportazione della parametrizzazione";
inline constexpr char kExportErrorReady[] = "Errore di esportazione / convertitore pronto";
inline constexpr char kExportCancelled[] = "Esportazione annullata / convertitore pronto";
inline constexpr char kExportTargetFilter[] = "Lista parametri KRX9274 (*.txt)|*.txt||";
inline constexpr char kExportSourceFilter[] = "Dati di funzione KRX9274 (*.dat)|*.dat||";
// First part of a message put together from three: this text, the number of bytes already turned
// into text, then kExportBytes. With 120 the end reads "eccede di 120 byte! ". There is no
// placeholder, so passing the number to a format call with this text would drop it.
inline constexpr char kExportVariablesExceed[] =
    "Il fabbisogno di memoria delle variabili delle funzioni utilizzate eccede di ";
inline constexpr char kExportParametersExceed[] =
    "Il fabbisogno di memoria dei parametri delle funzioni utilizzate eccede di ";
// The leading blank separates the unit from the number, and the one at the end lets another
// sentence follow directly, such as the parameter message after the one on variables.
inline constexpr char kExportBytes[] = " byte! ";
// Twelve entries: 0 to 4 are sections, 5 to 9 their filters in the same order, 10 and 11 two
// sections without a filter. The filter for section i is therefore i + 5: "Funzioni" is 2 and its
// filter for unused input variables is 7. A missing comma would fuse two neighbouring texts
// without an error and shift those after them.
inline constexpr const char* kExportSectionTexts[] = {
    "Ingressi", "Uscite", "Funzioni", "Messaggi", "Rete",
    "filtrare gli ingressi inutilizzati", "filtrare le uscite inutilizzate",
    "filtrare le variabili di ingresso inutilizzate", "filtrare i messaggi inutilizzati",
    "filtrare le variabili inutilizzati della rete", "Sinottica della funzione", "CAN - Raccolta dati"};

}  // namespace ui
