// The decoded record of one plant input (sensor, switch or pulse transmitter), stored in 16 bytes of area 0.
#pragma once

#include "platform/Types.h"

// Input types (field type) and measured quantities; the values are stored in byte 0 of the input record. The record
// holds the type as EingangTyp: the codec copies the stored bits into it and back, so nothing else turns a number
// into a type.
enum class EingangTyp : BYTE { Unbenutzt = 0, Digital = 1, Analog = 2, Impuls = 3 };
// The measured quantity (field quantity, bits 4..7 of byte 0): its meaning depends on the type, so an analog and an
// impulse quantity share codes; a digital or unused input stores 1. Held as this type, like the input type.
enum class EingangGroesse : BYTE {
    // analog
    Temperatur = 1,
    Strahlung = 2,
    Spannung = 3,
    Strom = 4,
    Widerstand = 5,
    // impulse
    Wind = 0,
    Durchfluss = 1,
    Impulse = 2,
    // digital and unused
    Sonstige = 1,
};
// What a voltage, current or resistance signal stands for (field processQuantity), in the order of the input form's
// process radios; held as this type, like the input type.
enum class EingangProzess : BYTE {
    Ohne = 0,
    Temperatur = 1,
    Strahlung = 2,
    Spannung = 3,
    Strom = 4,
    Widerstand = 5,
    Durchfluss = 6,
    Druck = 7,
};
// The stored code of a type or process quantity, where a list of codes or a form's radio order is compared with it.
constexpr BYTE EingangTypCode(EingangTyp type)
{
    return static_cast<BYTE>(type);
}
constexpr BYTE EingangProzessCode(EingangProzess process)
{
    return static_cast<BYTE>(process);
}
constexpr BYTE EingangGroesseCode(EingangGroesse quantity)
{
    return static_cast<BYTE>(quantity);
}
// A signal of these process quantities is named from the six designation groups of a temperature; the others from
// two groups.
constexpr bool ProzessMitSechsGruppen(EingangProzess process)
{
    return process == EingangProzess::Temperatur || process == EingangProzess::Durchfluss ||
        process == EingangProzess::Druck;
}

struct EingangParam {
    EingangTyp type = EingangTyp::Unbenutzt;
    EingangGroesse quantity{};  // measured quantity: analog 1..5, impulse 0..2, others 1
    int sensorType = 0;       // temperature sensor: 1 "KTY10", 2 "Pt1000", 3 "RAS", 4 "RAS PT"; else 1
    BYTE divisor = 0;         // pulse input (impulse quantity 2): 1..250; shares its byte with sensor and process
                              // quantity and with factor
    int group = 0;            // designation group (meaning by type)
    BYTE index = 0;           // designation index, 1-based; one past the list means none
    BYTE digit = 0;           // designation digit 0..9
    BYTE averaging = 0;       // averaging time in 0.1 s, 0..60
    BYTE factor = 0;          // wind: pulse quotient in 0.01 Hz 1..100; flow: litres per pulse in 0.5 l 1..200
    EingangProzess processQuantity = EingangProzess::Ohne;  // of a voltage, current or resistance input
    BYTE sensorCheck = 0;     // 1 on
    BYTE correction = 0;      // sensor correction: difference byte (temperature), signed W/m² (solar radiation);
                              // shares its byte with scaleInLow
    BYTE scaleInLow = 0;      // lower scale input value
    BYTE scaleOutLow = 0;     // lower scale output value 0..15
    BYTE scaleInHighMinus1 = 0;  // upper scale input value minus 1
    BYTE scaleOutHigh = 0;    // upper scale output value 0..15
};
