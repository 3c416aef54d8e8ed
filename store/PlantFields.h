// Field tables of the plant records: inputs, outputs, anti-seize settings, controller settings and potentiostat
// (see FieldInfo.h). Almost every input and output rule depends on the type and number of the input or output, so
// most rows are repaired by hand code that applies the row's range where it holds.
#pragma once

#include "resources/Units.h"
#include "resources/ValueWords.h"
#include "store/AntiblockierschutzParam.h"
#include "store/AusgangParam.h"
#include "store/EingangParam.h"
#include "store/FieldInfo.h"
#include "store/FieldUnits.h"
#include "store/MeldungParam.h"
#include "store/PotentiostatParam.h"
#include "store/ReglerEinstellungen.h"
#include "store/SharedCodes.h"

#include <cstddef>
#include <iterator>

namespace record {

// In the order of the input form's type buttons and their words.
inline constexpr BYTE kEingangTypCodes[] = {EingangTypCode(EingangTyp::Unbenutzt), EingangTypCode(EingangTyp::Analog),
                                            EingangTypCode(EingangTyp::Digital), EingangTypCode(EingangTyp::Impuls)};
inline constexpr BYTE kSensorTypCodes[] = {1, 2, 3, 4};

// The measured quantities in the order of the input form's measured radios and their words (ui::kEingangQuantities):
// the analog quantities, then an impulse input's flow, pulses and wind.
struct MeasuredQuantity {
    EingangTyp type;
    EingangGroesse quantity;
};
inline constexpr MeasuredQuantity kMeasuredQuantities[] = {
    {EingangTyp::Analog, EingangGroesse::Temperatur}, {EingangTyp::Analog, EingangGroesse::Strahlung},
    {EingangTyp::Analog, EingangGroesse::Spannung},   {EingangTyp::Analog, EingangGroesse::Strom},
    {EingangTyp::Analog, EingangGroesse::Widerstand}, {EingangTyp::Impuls, EingangGroesse::Durchfluss},
    {EingangTyp::Impuls, EingangGroesse::Impulse},    {EingangTyp::Impuls, EingangGroesse::Wind},
};
static_assert(std::size(kMeasuredQuantities) == std::size(ui::kEingangQuantities));
// The measured radio of an input's quantity; -1 for a quantity its type does not have.
constexpr int MeasuredQuantityRadio(EingangTyp type, EingangGroesse quantity)
{
    for (size_t i = 0; i < std::size(kMeasuredQuantities); ++i)
        if (kMeasuredQuantities[i].type == type && kMeasuredQuantities[i].quantity == quantity)
            return static_cast<int>(i);
    return -1;
}
// The word of an input's measured quantity; null for a quantity its type does not have.
constexpr const char* MeasuredQuantityWord(EingangTyp type, EingangGroesse quantity)
{
    const int radio = MeasuredQuantityRadio(type, quantity);
    return radio < 0 ? nullptr : ui::kEingangQuantities[radio];
}

// The input's averaging time in tenths of a second: the form shows "Sec" after it, the documentation writes "Sek".
inline constexpr char kSecondsDocWord[] = "Sek";
inline constexpr auto kSecondTenthsPattern = unit::Joined("%02.1f ", kSecondsDocWord);
inline constexpr Unit kSecondTenths{ui::kEingangMeanUnit, kSecondTenthsPattern.data(), kSecondsDocWord};

inline constexpr FieldInfo kEingangFields[] = {
    Listed(RECORD_FIELD(EingangParam, type), kEingangTypCodes, ui::kEingangTypes, EingangTypCode(EingangTyp::Unbenutzt),
           Repair::Hand),
    // Analog 1..5, impulse 0..2, every other type 1.
    ByHand(RECORD_FIELD(EingangParam, quantity), Scale::Plain, 0, 5, 1),
    Listed(RECORD_FIELD(EingangParam, sensorType), kSensorTypCodes, 1, Repair::Hand),
    ByHand(RECORD_FIELD(EingangParam, divisor), Scale::Plain, 1, 250, 1),
    ByHand(RECORD_FIELD(EingangParam, group), Scale::Plain, 0, 5, 0),
    ByHand(RECORD_FIELD(EingangParam, digit), Scale::Plain, 0, 9, 0),
    ByHand(RECORD_FIELD(EingangParam, averaging), Scale::Tenths, 0, 60, 10).In(kSecondTenths),
    // Wind 1..100, flow 1..200 (kEingangFactorAsHertz, kEingangFactorAsFlowQuotient).
    ByHand(RECORD_FIELD(EingangParam, factor), Scale::Plain, 1, 200, 1),
    ByHand(RECORD_FIELD(EingangParam, processQuantity), Scale::Plain, 0, 7, 0),
    Flag(RECORD_FIELD(EingangParam, sensorCheck)),
    // A temperature correction of -9.9..9.9 K; other types keep other values or none (a solar input's
    // kEingangCorrectionAsIrradiance).
    ByHand(RECORD_FIELD(EingangParam, correction), Scale::Difference, 157, 99, 0),
    ByHand(RECORD_FIELD(EingangParam, scaleInLow), Scale::Plain, 0, 249, 0),
    ByHand(RECORD_FIELD(EingangParam, scaleOutLow), Scale::Plain, 0, 15, 0),
    ByHand(RECORD_FIELD(EingangParam, scaleInHighMinus1), Scale::Plain, 0, 249, 199),
    ByHand(RECORD_FIELD(EingangParam, scaleOutHigh), Scale::Plain, 0, 15, 10),
};

// The correction byte and the factor in their other meanings, each with its unit: a solar input's correction in
// W/m2, a wind input's factor in hundredths of a hertz, a flow input's in half litres per pulse.
inline constexpr FieldInfo kEingangCorrectionAsIrradiance =
    ByHand(RECORD_SIGNED(EingangParam, correction), Scale::Signed, -99, 99, 0).In(unit::kIrradiance);
inline constexpr Unit kHertzHundredths{ui::kUnitHertz, "%03.02f Hz"};
inline constexpr FieldInfo kEingangFactorAsHertz =
    ByHand(RECORD_FIELD(EingangParam, factor), Scale::Hundredths, 1, 100, 1).In(kHertzHundredths);
inline constexpr Unit kLitresPerPulseHalves{ui::kUnitFlowQuotient, "%02.01f l/imp"};
inline constexpr FieldInfo kEingangFactorAsFlowQuotient =
    ByHand(RECORD_FIELD(EingangParam, factor), Scale::Plain, 1, 200, 1).In(kLitresPerPulseHalves);

// The signal end of a voltage, current or resistance input's scale: a stored step is 1/divisor of the unit.
struct SignalScale {
    EingangGroesse quantity;
    double divisor;
    Unit unit;
};
inline constexpr SignalScale kSignalScales[] = {
    {EingangGroesse::Spannung, 20.0, {ui::kUnitVolt, "%03.2f V"}},
    {EingangGroesse::Strom, 10.0, {ui::kUnitMilliampere, "%02.1f mA"}},
    {EingangGroesse::Widerstand, 20.0, {ui::kUnitKiloohm, "%03.2f k"}},
};
// The scale of the quantity; a quantity of none of them is read as a resistance.
constexpr const SignalScale& SignalScaleOf(EingangGroesse quantity)
{
    for (const SignalScale& scale : kSignalScales)
        if (scale.quantity == quantity)
            return scale;
    return kSignalScales[2];
}

// The physical end of the same scale, by the input's process quantity (code i the word i of ui::kEingangProcesses):
// a stored step is `step` of the unit, and the list offers `count` steps from 0. A quantity without a unit is a plain
// number in steps of 10.
struct ProcessScale {
    long step;
    int count;
    Unit unit;
};
inline constexpr ProcessScale kProcessScales[] = {
    {10, 11, {}},                        // none
    {10, 11, unit::kDegrees},            // temperature
    {100, 11, unit::kIrradiance},        // solar irradiance
    {10, 11, {}},                        // voltage
    {10, 11, {}},                        // current
    {10, 11, {}},                        // resistance
    {100, 16, unit::kLitresPerHour},     // flow
    {1, 16, {ui::kUnitBar, "%ld bar"}},  // pressure
};
static_assert(std::size(kProcessScales) == std::size(ui::kEingangProcesses));
// The scale of a process quantity; a code beyond the list is a plain number.
constexpr const ProcessScale& ProcessScaleOf(EingangProzess process)
{
    const BYTE code = EingangProzessCode(process);
    return kProcessScales[code < std::size(kProcessScales) ? code : 0];
}

inline constexpr BYTE kAusgangTypCodes[] = {kAusgangUnbenutzt, kAusgangSchalt, kAusgangDrehzahl, kAusgangMischer,
                                            kAusgangDatenleitung};

inline constexpr FieldInfo kAusgangFields[] = {
    Listed(RECORD_FIELD(AusgangParam, type), kAusgangTypCodes, ui::kAusgangTypes, kAusgangUnbenutzt, Repair::Hand),
    Listed(RECORD_FIELD(AusgangParam, phaseCut), kNoYesCodes, ui::kAusgangModes, 0, Repair::Hand),
    ByHand(RECORD_FIELD(AusgangParam, group), Scale::Plain, 0, 2, 0),
    ByHand(RECORD_FIELD(AusgangParam, digit), Scale::Plain, 0, 9, 0),
    ByHand(RECORD_FIELD(AusgangParam, delay), Scale::Duration, 0, 249, 0),
    ByHand(RECORD_FIELD(AusgangParam, followUp), Scale::Duration, 0, 249, 0),
    ByHand(RECORD_FIELD(AusgangParam, runTime), Scale::Duration, 0, 249, kMischerLaufzeit),
    Flag(RECORD_FIELD(AusgangParam, extension)),
    Flag(RECORD_FIELD(AusgangParam, netToDataLine)),
    // Outputs 15 and 16 only.
    ByHand(RECORD_FIELD(AusgangParam, scaleInLow), Scale::Plain, 0, 99, 0),
    ByHand(RECORD_FIELD(AusgangParam, scaleInHigh), Scale::Plain, 1, 100, 100),
    // The output's values in the unit of its signal (AnalogOutputScaleOf).
    ByHand(RECORD_FIELD(AusgangParam, scaleOutLow), Scale::Plain, 0, 200, 0),
    ByHand(RECORD_FIELD(AusgangParam, scaleOutHigh), Scale::Plain, 0, 200, 200),
    ByHand(RECORD_FIELD(AusgangParam, digitalLevel), Scale::Plain, 0, 200, 200),
    Flag(RECORD_FIELD(AusgangParam, pwm)),
};

// The output form's three time lists offer the time bytes 0..127 (up to 30 minutes); the record keeps up to 249,
// which the lists show without a selection.
inline constexpr FieldInfo kAusgangTimesOffered =
    Narrowed(*RowAt(kAusgangFields, offsetof(AusgangParam, delay)), 0, 127);

// The values an analog output puts out, in volts or, with pulse-width modulation, in percent: a stored step is
// 1/divisor of the unit.
struct AnalogOutputScale {
    double divisor;
    Unit unit;
};
inline constexpr AnalogOutputScale kAnalogOutputVolts{20.0, {ui::kUnitVolt, "%03.02f V"}};
inline constexpr AnalogOutputScale kAnalogOutputPercent{2.0, {ui::kUnitPercent, "%02.01f %%"}};
constexpr const AnalogOutputScale& AnalogOutputScaleOf(bool pwm)
{
    return pwm ? kAnalogOutputPercent : kAnalogOutputVolts;
}

inline constexpr FieldInfo kAntiblockierschutzFields[] = {
    Flag(RECORD_FIELD(AntiblockierschutzParam, weekdays[0])).Each(7, 1),
    Ranged(RECORD_FIELD(AntiblockierschutzParam, time), Scale::TimeOfDay, 0, 143, 42),  // 07.00
    Flag(RECORD_FIELD(AntiblockierschutzParam, outputs[0])).Each(16, 1),
};

inline constexpr FieldInfo kReglerFields[] = {
    Ranged(RECORD_FIELD(ReglerEinstellungen, contrast), Scale::Plain, 30, 50, 44),
    Flag(RECORD_FIELD(ReglerEinstellungen, autoFuncView)),
    Ranged(RECORD_FIELD(ReglerEinstellungen, brightness), Scale::Plain, 0, 10, 10),
    // k x 10 s; 0 never.
    Ranged(RECORD_FIELD(ReglerEinstellungen, lightOff), Scale::Plain, 0, 15, 0),
    // One bad digit resets the whole code to the default expert code.
    ByHand(RECORD_FIELD(ReglerEinstellungen, expertCode[0]), Scale::Plain, 0, 9, 0).Each(4, 1),
    Flag(RECORD_FIELD(ReglerEinstellungen, autoSummerTime)),
    Flag(RECORD_FIELD(ReglerEinstellungen, lockParameters)),
    Flag(RECORD_FIELD(ReglerEinstellungen, lockOutputs)),
    Flag(RECORD_FIELD(ReglerEinstellungen, lockMenu)),
};

// The potentiostat's other bytes are reserved and never shown.
inline constexpr FieldInfo kPotentiostatFields[] = {
    Flag(RECORD_FIELD(PotentiostatParam, release)),
};

}  // namespace record
