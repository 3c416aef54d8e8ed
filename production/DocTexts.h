// The documentation's own texts, byte for byte (Windows-1252 in the program). A label or word a form shows too is
// read from the form's text table (resources/*Texts.h by family), never stated again here.
#pragma once

#include "resources/PlantTexts.h"

namespace doc {

inline constexpr char kUscGiriReg[] = "Usc.giri reg";
inline constexpr char kFormat2FirstLine[] = "========;========;========;========;========;========;========";

// Header.
inline constexpr char kVersionLine[] = "VORNA - Versione %03.02f IT";
inline constexpr double kToolVersion = 1.29;
inline constexpr char kRequisiti[] = "KRX9274 - Requisiti:";
inline constexpr char kSistemaOperativo[] = "Sistema operativo:";
inline constexpr char kDaVersione[] = "da A%03.02f";
inline constexpr char kNumeroDiSerie[] = "Numero di serie:";
inline constexpr char kDaSerie[] = "da %d";
inline constexpr char kOgniApparecchio[] = "ogni apparec.";

// Inputs.
inline constexpr char kIngressi[] = "INGRESSI:";
inline constexpr char kIngressoHead[] = "Ingresso %d:";
inline constexpr char kCheckSonde[] = "CHECK SONDE:";
// The sensor types 0..4 as the documentation writes them; the two RAS types as the input form names them.
inline constexpr const char* kSensorTexts[] = {"KTY10", "KTY10", "Pt1000", ui::kEingangSensors[2],
                                               ui::kEingangSensors[3]};
// The sensor of a solar irradiance input; the input form names it "GBS 01".
inline constexpr char kSensorGbs[] = "GBS";

// Outputs.
inline constexpr char kUscite[] = "USCITE:";
inline constexpr char kUscitaHead[] = "Uscita %d:";
inline constexpr char kUscitaPairHead[] = "Uscita %d,%d:";
inline constexpr char kTensComDig[] = "Tens.Com.DIG:";
inline constexpr char kProtezione[] = "PROTEZIONE ANTIBL.:";
inline constexpr char kGiorno[] = "Giorno:";
inline constexpr char kOrario[] = "Orario:";

// Messages.
inline constexpr char kMessaggi[] = "MESSAGGI:";
inline constexpr char kMessaggioHead[] = "Messaggio %d:";

// Network, CAN data logging, function overview.
inline constexpr char kRete[] = "RETE:";
inline constexpr char kDigitaleHead[] = "DIGITALE:";
inline constexpr char kAnalogHead[] = "ANALOG:";
inline constexpr char kUscitaNumber[] = "Uscita %d";
inline constexpr char kIngressoNumber[] = "Ingresso %d:";
inline constexpr char kCanRaccolta[] = "CAN-RACCOLTA DATI:";
inline constexpr char kRecordDiDati[] = "RECORD DI DATI %d:";
inline constexpr char kAnalogEntry[] = "ANALOG %d:";
inline constexpr char kDigitaleEntry[] = "DIGITALE %d:";
inline constexpr char kSinottica[] = "SINOTTICA FUNZIONI:";

// Functions.
inline constexpr char kFunzioni[] = "FUNZIONI:";
inline constexpr char kFunzioneHead[] = "Funzione %d:";
inline constexpr char kTipoFunzione[] = "Tipo funzione:";
inline constexpr char kProgHead[] = "PT%d:";
inline constexpr char kWindowHead[] = "SO%d:";
inline constexpr char kStatusFunction[] = "Esportazione dei parametri della funzione %d";

// Status texts of the run.
inline constexpr char kStatusInput[] = "Esportazione dei parametri dell'ingresso %d";
inline constexpr char kStatusOutput[] = "Esportazione dei parametri dell’uscita %d";
inline constexpr char kStatusMessage[] = "Esportazione dei parametri del messaggio %d";
inline constexpr char kStatusNetSettings[] = "Esportazione dei parametri delle impostazioni di rete";
inline constexpr char kStatusNetOutDigital[] = "Esportazione dei parametri delle uscite di rete digitali";
inline constexpr char kStatusNetOutAnalog[] = "Esportaz. parametri delle uscite di rete analogiche";
inline constexpr char kStatusNetSend[] = "Esport. param. condiz. di trasmissione - uscite di rete";
inline constexpr char kStatusNetInDigital[] = "Esportazione dei param. degli ingressi di rete digitali";
inline constexpr char kStatusNetInAnalog[] = "Esportaz. parametri degli ingressi di rete analogiche";
inline constexpr char kStatusNetTimeouts[] = "Esportaz. parametri del time out dell’ingresso di rete";
inline constexpr char kStatusLogging[] = "Esportazione dei parametri della raccolta dati CAN";
inline constexpr char kStatusOverview[] = "Esportazione dei parametri sinottica della funzione";

}  // namespace doc
