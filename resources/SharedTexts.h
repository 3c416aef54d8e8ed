// The texts several layers show alike (Italian): the marks of no designation, the predefined designations of
// inputs, outputs and message causes, the message types and the variable sources with their modes. The text
// service, the plant forms, the function forms and the documentation read them.
//
// Sources are UTF-8 compiled to Windows-1252, so "à" and "’" are single bytes in the program. Trailing blanks are
// part of a text where they appear.
#pragma once

namespace ui {

// ==== Designations ====

inline constexpr char kNoDesignation[] = "------------";          // no designation chosen; heads every list
inline constexpr char kNoDesignationFunction[] = "- - - - - -";   // a function without designation, in the drawing
inline constexpr char kNoDesignationList[] = "- - - - - - -";     // first entry of function lists; messages
inline constexpr char kNoOutputVariable[] = "--------";           // a function output variable that does not exist

// Predefined designations of inputs, items 1 to n in index order.
namespace input_lists {
inline constexpr const char* kGeneralTemperatures[] = {"T.Collettore", "T.Sol.-MAND", "T.Sol.-RIT", "T.Cald.-MAND",
    "T.Cald.-RIT", "T.Circr.MAND", "T.Circr.RIT", "T.Acqua Cald", "T.Accumulat.", "T.Acc.infer.", "T.Acc.interm",
    "T.Acc.super.", "T.Piscina", "Temp.Amb.", "Temp.Est.", "T.Collter.", "T.PompaCal.", "T.Circ.RIT"};
inline constexpr const char* kProducerTemperatures[] = {"T.CldGasolMD", "T.CldGasolRT", "T.CaldGasMD", "T.CaldGasRT",
    "T.CaldLegMD", "T.CaldLegRT", "T.CalPelletM", "T.CalPelletR", "T.PompCalMD", "T.PompCalRT", "T.Collettore",
    "T.Coll.MD", "T.Coll.RT", "T.CollTer.MD", "T.CollTer.RT"};
inline constexpr const char* kConsumerTemperatures[] = {"T.Accumulo", "T.Acc.inf", "T.Acc.interm", "T.Acc.sup",
    "T.Bolittore", "T.Bol.inf", "T.Bol.interm", "T.Bol.sup", "T.Vasca", "T.Vasca-MD", "T.Vasca-RT", "T.A.C.Accum",
    "T.A.C.Acc", "T.Ref.Accum", "T.AcRisc.sup", "T.AcRisc.inf"};
inline constexpr const char* kPerformanceTemperatures[] = {"T.Scamb.A.C.", "T.Scamb.PRI", "T.Scamb.SEC",
    "T.Circr.MAND", "T.Circr.RIT", "T.Coll.MD", "T.Coll.RT", "T.Circ.MD", "T.Circ.RIT", "T.Sol.-MAND", "T.Sol.-RIT",
    "T.RT A.C."};
inline constexpr const char* kClimateTemperatures[] = {"T.Aria Alim.", "T.Aria Viz.", "T.Amb.", "T.Est."};
inline constexpr const char* kSolarRadiation[] = {"Irrad.Sol."};
inline constexpr const char* kOtherQuantities[] = {"Posiz.Motore", "Stand Riemp.", "Giri Var.", "Val.Teor."};
inline constexpr const char* kDigitalInputs[] = {"Imp.Digitale", "Flussostato", "Problema", "Rilascio"};
inline constexpr const char* kImpulseInputs[] = {"Flusso Sol.", "Flus. CcRisc", "Flus. Circ.", "Scor. Aq.Fr.",
    "Scor. Aq.Ca.", "Velo.Vento"};
}  // namespace input_lists

// Predefined designations of outputs, items 1 to n in index order.
namespace output_lists {
inline constexpr const char* kGeneralOutputs[] = {"Pompa-C.Ris.", "Pompa-Solare", "Pompa Carico", "Po.Car.SP.",
    "Po.Car.AC.", "Valvola", "Valv.Solare", "Valv.Risc.RT", "Valv.AC", "Iniz.Cald.", "Iniz.Bruc.", "Iniz.PompCal",
    "Pompa-Circ.", "Valv.Strat", "Iniz.Rit.", "Pompa Filtro", "Pompa", "Pompa-AC"};
inline constexpr const char* kClimateOutputs[] = {"Ventilatore", "Sportello"};
inline constexpr const char* kMixerOutputs[] = {"Misc.C.Risc", "Misc.Iniz.RT"};
inline constexpr const char* kDataLineOutputs[] = {"Linea Dati"};
}  // namespace output_lists

// Predefined causes of messages, items 1 to n in index order.
inline constexpr const char* kMessageCauses[] = {"Circolatione", "Temperatura Sup.", "Temperatura Min.", "Sonda",
    "Sonda10", "Sonda1", "Uscita", "Uscita10", "Uscita1", "Bruciatore", "Rete"};

// Message types as the drawing shows them, framed by two blanks.
inline constexpr char kMessageTypeError[] = "  ERRORE  ";
inline constexpr char kMessageTypeWarning[] = "  AVVISO  ";
inline constexpr char kMessageTypeFault[] = "  GUASTO  ";
inline constexpr char kMessageTypeMessage[] = "  MESSAGGIO  ";
inline constexpr char kMessageTypeUnused[] = "  inutilizzato  ";

// An input or output that is not used.
inline constexpr char kNotUsedShort[] = "inutiliz.";

// ==== Variable sources ====

inline constexpr char kSourceUser[] = "Utente";
inline constexpr char kSourceInput[] = "Entrata";
inline constexpr char kSourceOutput[] = "Uscita";
inline constexpr char kSourceNetworkStatus[] = "St.Rete";
inline constexpr char kSourceSensorStatus[] = "St.Sonda";
inline constexpr char kSourceMessage[] = "Messag.";
inline constexpr char kSourceNetworkInput[] = "Rete";
inline constexpr char kNotUsed[] = "non usato";
inline constexpr char kAllSensors[] = "Tutti Sonde";
// The mode of an input variable: the fixed state of an unconnected input, or how a connected one is taken.
inline constexpr char kModeFixedState[] = "Stato:";
inline constexpr char kModeConnected[] = "Modo:";
inline constexpr char kFixedOff[] = "OFF";
inline constexpr char kFixedOn[] = "ON";
inline constexpr char kModeNormal[] = "normale";
inline constexpr char kModeInverted[] = "inverso";

}  // namespace ui
