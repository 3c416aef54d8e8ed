// The units of the fields' values, one row each: the text the forms show after a field's control and the pattern
// the documentation writes its value with. A field row names its unit with FieldInfo::In, or its scale gives it:
// degrees for a temperature byte, kelvins for a difference or hysteresis byte, the hour after a time of day
// (UnitOf).
#pragma once

#include "resources/Units.h"
#include "store/FieldInfo.h"

#include <array>
#include <cstddef>

namespace record::unit {

// Two texts joined when the program is compiled: a printf pattern around a unit text the forms show.
template <std::size_t N, std::size_t M>
constexpr std::array<char, N + M - 1> Joined(const char (&a)[N], const char (&b)[M])
{
    std::array<char, N + M - 1> text{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        text[i] = a[i];
    for (std::size_t i = 0; i < M; ++i)
        text[N - 1 + i] = b[i];
    return text;
}

inline constexpr auto kPulsesPattern = Joined("%ld ", ui::kUnitPulses);
inline constexpr auto kHoursPattern = Joined("%ld ", ui::kUnitHours);
inline constexpr auto kDegreesPattern = Joined("%ld ", ui::kUnitDegrees);
inline constexpr auto kKelvinPattern = Joined("%ld ", ui::kUnitKelvin);

inline constexpr Unit kSeconds{ui::kUnitSeconds, "%ld sec"};
inline constexpr Unit kMinutes{ui::kUnitMinutes, "%ld min"};
inline constexpr Unit kPercent{ui::kUnitPercent, "%ld%%"};
// The eco share of the heating request: the documentation writes it with a space before the sign.
inline constexpr Unit kPercentSpaced{ui::kUnitPercent, "%ld %%"};
inline constexpr Unit kDays{ui::kUnitDays, "%ld giorni"};
// A time of day (10-minute steps from midnight): the forms show "Ora" after it, the documentation writes it as a
// clock time.
inline constexpr Unit kTimeOfDay{ui::kUnitClock, ""};
// A boiler's operating hours (of a row counted in steps of 10 hours, Scale::TimesTen, the hours).
inline constexpr Unit kOperatingHours{ui::kServiceHours, "%ld ore"};
// A counter's position: pulses, or whole hours of running time.
inline constexpr Unit kPulses{ui::kUnitPulses, kPulsesPattern.data()};
inline constexpr Unit kHours{ui::kUnitHours, kHoursPattern.data()};
// An irradiance in W/m2 (of a row counted in steps of 10 W/m2, Scale::TimesTen, the watts).
inline constexpr Unit kIrradiance{ui::kUnitRadiation, "%ld W/m²"};
// A temperature difference counted in tenths of a kelvin (Scale::Tenths).
inline constexpr Unit kKelvinTenths{ui::kUnitKelvin, "%02.01f K"};
// The heat meter's reading: whole megawatt hours and the kilowatt hours below them in tenths.
inline constexpr Unit kMegawattHours{ui::kUnitMwh, "%ld MWh"};
inline constexpr Unit kKilowattHourTenths{ui::kUnitKwh, "%02.1f kWh"};
// The heat meter's calibration: temperatures and differences in hundredths, written with two decimals.
inline constexpr Unit kDegreeHundredths{ui::kUnitDegrees, "%03.2f °C"};
inline constexpr Unit kKelvinHundredths{ui::kUnitKelvin, "%03.2f K"};
// A flow in litres per hour (the heat meter's fixed flow, stored in steps of 50 l/h).
inline constexpr Unit kLitresPerHour{ui::kUnitFlow, "%ld l/h"};
// Whole degrees and whole kelvins counted as plain numbers (a limit of 0..200 deg C, a difference of 0..99 K).
inline constexpr Unit kDegrees{ui::kUnitDegrees, kDegreesPattern.data()};
inline constexpr Unit kKelvin{ui::kUnitKelvin, kKelvinPattern.data()};

}  // namespace record::unit

namespace record {

// The unit of a row's value: the row's own (In), else its scale's; none for a row of neither.
constexpr const Unit& UnitOf(const FieldInfo& row)
{
    if (row.unit.Counted())
        return row.unit;
    switch (row.scale) {
    case Scale::Temperature: return unit::kDegrees;
    case Scale::Difference:
    case Scale::Hysteresis: return unit::kKelvin;
    case Scale::TimeOfDay: return unit::kTimeOfDay;
    default: return row.unit;
    }
}

// The text a form shows after the control of a field with a unit (UnitOf); a row without one does not compile.
consteval const char* UnitLabel(const FieldInfo* row)
{
    if (UnitOf(*row).label[0] == '\0')
        throw "the field row has no unit";
    return UnitOf(*row).label;
}

}  // namespace record
