// The texts of the drawing evaluation (Italian): its dialog's status and findings, the protocol form and the online
// schema's file filter. The findings' rows are in resources/ProtocolFindings.h.
//
// Sources are UTF-8 compiled to Windows-1252, so "à" and "’" are single bytes in the program. Trailing blanks are
// part of a text where they appear.
#pragma once

namespace ui {

// ==== The protocol form ====

inline constexpr char kProtokollCaption[] = "PROTOCOLLO ERRORI";
inline constexpr char kProtokollTitle[] = "Valutazione del disegno";
// The dash belongs to the label, and this one ends right after it, while the warning label carries
// two blanks behind its dash. Text put after either label therefore starts at a different
// distance.
inline constexpr char kProtokollError[] = "Errori -";
inline constexpr char kProtokollWarning[] = "Avvisi -  ";
inline constexpr char kProtokollIndent[] = "     ";
// Takes two integers, errors first and warnings second: 2 and 1 give "Risultato - 2 errori, 1
// avviso/i". Swapping them would still format without complaint but report the wrong totals.
inline constexpr char kProtokollResult[] = "Risultato - %d errori, %d avviso/i";
inline constexpr char kProtokollNotOpened[] = "Non è stato possibile aprire il file protocollo!";

// ==== Drawing evaluation ====

inline constexpr char kEvalTitle[] = "Valutare il disegno";
inline constexpr char kEvalGroup[] = "Stato";
inline constexpr char kEvalIntro[] = "Accertare e valutare i dati necessari dal disegno:";
inline constexpr char kEvalInit[] = "Inizializazzione...";
inline constexpr char kEvalAborted[] = "L'operazione è stata interrotta.";
inline constexpr char kEvalParsing[] = "Parsing...";
inline constexpr char kEvalParseError[] = "Si è verificato un’errore al parsing.";
inline constexpr char kEvalLibraryStatus[] = "Accertare e verificare la/le versione/i libreria ...";
inline constexpr char kEvalLibraryTitle[] = "Accertare e verificare gli oggetti della libreria ...";
inline constexpr char kEvalObjectLibraryStatus[] = "Accertare e verificare versione biblio dell’oggetto ...";
inline constexpr char kEvalObjectLibraryTitle[] = "Accertare e verificare versione libreria dell’oggetto ...";
inline constexpr char kEvalObjectNotFound[] = "Non è stato possibile trovare dati relativi all’oggetto selezionato.";
inline constexpr char kEvalFunctionsTitle[] = "Aggiorna dati di funzionamento ...";
// The count reached comes first, the limit second, so 12 functions out of 40 read "Funzioni: 12 di
// 40".
inline constexpr char kEvalFunctionCount[] = "Funzioni: %d di %d";
// Here the limit comes first and the second number is the excess, not the total: 43 functions
// against a limit of 40 need the arguments 40 and 3. This differs from the order in
// kEvalFunctionCount.
inline constexpr char kEvalTooManyFunctions[] =
    "Il numero massimo possibile di %d funzioni è stato superato di %d funzione/i!";
inline constexpr char kEvalMessagesTitle[] = "Aggiorna lista messaggi ...";
inline constexpr char kEvalMessageCount[] = "Messaggi: %d di %d";
// Same order as kEvalTooManyFunctions: the limit, then by how many messages it is exceeded.
inline constexpr char kEvalTooManyMessages[] =
    "Il numero massimo possibile di %d messaggi è stato superato di %d messaggio/i!";
// Expects a string and two integers: the object's name, the number behind the "$", and the ID. The
// placeholders are filled by position, so their order must survive any rewording.
inline constexpr char kEvalCreateFailed[] = "Non è stato possibile creare lo slot per l’oggetto \"%s$%d\" (ID %d).";
inline constexpr char kEvalNoUsableId[] =
    "L’oggetto \"%s$%d\" (ID %d) non ha un ID utilizzabile: non gli viene assegnato nessuno slot.";
// Takes six arguments, the complete triple of one object followed by that of the other. IDs such
// as 112345 and 212345 differ as a whole but share the last five digits 12345, which is the clash
// the text describes.
inline constexpr char kEvalSameIdDigits[] =
    "Gli oggetti \"%s$%d\" (ID %d) e \"%s$%d\" (ID %d) hanno le stesse ultime cinque cifre dell’ID.";
// The file name is fixed in the text rather than passed in, so renaming the file means changing
// this line too.
inline constexpr char kEvalConnectionsFailed[] = "Non è stato possibile creare il file \"Connections.tmp\"!";
inline constexpr char kEvalVariablesTitle[] = "Aggiornare le variabili di ingresso/di uscita";
inline constexpr char kEvalMessageVariablesTitle[] = "Aggiornare variabili di ingr./uscita del messaggio";
inline constexpr char kEvalOutputVariableTitle[] = "Aggiornare variabile di ingresso dell’uscita ...";
inline constexpr char kEvalNetOutputVariableTitle[] = "Aggiornare variabile di ingresso dell’uscita di rete";
inline constexpr char kEvalFunctionVariablesTitle[] = "Aggiorna variabili di entrata/uscita delle funzioni ...";
inline constexpr char kEvalMemoryTitle[] = "Verifica spazio memoria necessario delle funzioni ...";
// Used bytes first, available bytes second; the parameter line below keeps the same order.
inline constexpr char kEvalVariableBytes[] = "Variabili: %d di %d byte";
inline constexpr char kEvalParameterBytes[] = "Parametri: %d di %d byte";
// Has no placeholder: the sentence stops where the number of excess bytes belongs. The trailing
// blank separates that number from "di" and must stay.
inline constexpr char kEvalVariablesExceed[] =
    "Il fabbisogno di memoria delle variabili delle funzioni utilizzate eccede di ";
inline constexpr char kEvalParametersExceed[] =
    "Il fabbisogno di memoria dei parametri delle funzioni utilizzate eccede di ";
// Closes either of the two sentences above once the number is in place: with 120 the end reads
// "eccede di 120 byte! ". Its leading blank keeps the unit off the number.
inline constexpr char kEvalExceedEnd[] = " byte! ";
inline constexpr char kEvalNetInputsTitle[] = "Controlla entrate di rete ...";
// The two numbers name two different network inputs that share one parameter. The kind is part of
// the wording, so digital inputs need the separate text below.
inline constexpr char kEvalNetInputAnalogTwice[] =
    "Le entrate di rete <Analog %d> ed <Analog %d> sono definite per lo stesso parametro.";
inline constexpr char kEvalNetInputDigitalTwice[] =
    "Le entrate di rete <Digital %d> ed <Digital %d> sono definite per lo stesso parametro.";
inline constexpr char kEvalNetOutputsTitle[] = "Verificare le uscite di rete ...";
// One number is enough here, unlike for the inputs, because the finding is about a single output
// that occurs more than once.
inline constexpr char kEvalNetOutputAnalogTwice[] = "Viene utilizzato più volte nel disegno l’uscita di rete <Analog %d>.";
inline constexpr char kEvalNetOutputDigitalTwice[] =
    "Viene utilizzato più volte nel disegno l’uscita di rete <Digital %d>.";
inline constexpr char kEvalRequirementsTitle[] = "Rilevamento requisiti del sistema ...";
// Three strings, the second of them shown in brackets.
inline constexpr char kEvalMissingLink[] =
    "Non è stato possibile accertare il collegamento necessario alla connessione \"%s (%s) - %s\".";
// Starts with the same three strings as kEvalMissingLink and adds a fourth for the type, so the
// two texts cannot be exchanged without adjusting the arguments.
inline constexpr char kEvalWrongLink[] =
    "Collegamento errato, non valido alla connessione \"%s (%s) - %s\" (Tipo: %s).";
inline constexpr char kEvalLinkDetails[] = "- dettagli: %s";
inline constexpr char kEvalNoConnection[] = "nessun collegamento";

// ==== Online schema ====

inline constexpr char kOnlineSchemaFilter[] = "Schema online (*.html)|*.html||";

}  // namespace ui
