// The units of values (Italian): the text a form shows after a value's control, and the texts of durations. The
// store's unit rows (store/FieldUnits.h) and its value lists name them, so a unit is the same wherever a value in
// it is shown or written.
//
// Sources are UTF-8 compiled to Windows-1252, so "à" and "’" are single bytes in the program. Trailing blanks are
// part of a text where they appear.
#pragma once

namespace ui {

inline constexpr char kUnitDegrees[] = "°C";
inline constexpr char kUnitKelvin[] = "K";
inline constexpr char kUnitPercent[] = "%";
inline constexpr char kUnitSeconds[] = "Sec";  // time-byte lists: 0 to 90
inline constexpr char kUnitMinutes[] = "Min";  // 91 to 156
inline constexpr char kUnitHours[] = "Ore";    // 157 on
inline constexpr char kUnitClock[] = "Ora";    // after a time of day
inline constexpr char kServiceHours[] = "Ore";  // a boiler's operating hours, in the service dialog
inline constexpr char kUnitRadiation[] = "W/m²";
inline constexpr char kUnitFlow[] = "l/h";
inline constexpr char kUnitMwh[] = "MWh";
inline constexpr char kUnitKwh[] = "kWh";
// The unit label of each quantity a comparison, a profile or an analog function works in (ui::kQuantities).
inline constexpr const char* kQuantityUnits[] = {"", "°C", "W/m²", "Ore", "Imp", "kWh", "MWh", "kW",
                                                       "l/h", "km/h", "%", "bar"};
inline constexpr char kUnitPulses[] = "Imp";
inline constexpr char kUnitDays[] = "Giorni";

// The texts of a duration (a time byte) in the time-out list and the documentation.
inline constexpr char kTimeoutSeconds[] = "%d sec";
inline constexpr char kTimeoutHalfMinutes[] = "%02.01f %s";  // with kTimeoutMinuteUnit, or "Min"
inline constexpr char kTimeoutMinuteUnit[] = "min";
inline constexpr char kTimeoutMinutes[] = "%d min";
inline constexpr char kTimeoutHours[] = "%02.01f ore";

// The plant forms' units.
inline constexpr char kEingangMeanUnit[] = "Sec";
inline constexpr char kUnitFlowQuotient[] = "l/imp";
inline constexpr char kUnitHertz[] = "Hz";
inline constexpr char kUnitVolt[] = "V";
inline constexpr char kUnitMilliampere[] = "mA";
inline constexpr char kUnitKiloohm[] = "k";
inline constexpr char kUnitBar[] = "bar";

}  // namespace ui
