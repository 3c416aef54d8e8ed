// The byte scales of the records the other way round and where the program needs no decoder of its own: what the
// tests build records from and read the value lists by (store/RecordCodec.h holds the program's decoders).
#pragma once

#include "store/RecordCodec.h"

#include <cstdlib>

namespace recordtest {

// The byte whose difference (record::DifferenceTenths) is nearest to the given tenths of a kelvin (the smaller one
// of two equally near).
inline BYTE DifferenceByte(int tenths)
{
    // The scale rises with the signed byte: walk it from -128 upwards and keep the first nearest value.
    int best = -128;
    for (int s = -127; s <= 127; ++s)
        if (std::abs(record::DifferenceTenths(static_cast<BYTE>(s)) - tenths) <
            std::abs(record::DifferenceTenths(static_cast<BYTE>(best)) - tenths))
            best = s;
    return static_cast<BYTE>(best);
}

// The byte of a temperature -55..200 deg C (record::TemperatureCelsius); values outside are clamped.
inline BYTE TemperatureByte(int celsius)
{
    if (celsius < -55)
        celsius = -55;
    if (celsius > 200)
        celsius = 200;
    return static_cast<BYTE>(celsius < 0 ? celsius + 256 : celsius);
}

// Time byte, a duration: 0..90 seconds; 91..106 (value - 87) / 2 minutes; 107..156 value - 97 minutes;
// 157..255 (value - 155) / 2 hours. In seconds.
inline long DurationSeconds(BYTE value)
{
    const long v = value;
    if (v <= 90)
        return v;
    if (v <= 106)
        return (v - 87) * 30;
    if (v <= 156)
        return (v - 97) * 60;
    return (v - 155) * 1800;
}

// Time of day in records: 10-minute steps from midnight, 0..143. In minutes.
constexpr int TimeOfDayMinutes(BYTE value)
{
    return 10 * value;
}

}  // namespace recordtest
