// The values the defaults of new function records are written with: a release fixed on, a source from an input or a
// fixed value, and empty time programs. Each kind's default is a decoded record (CParaDaten<Family>.cpp) that its
// codec writes over a slot of FF.
#pragma once

#include "platform/Types.h"
#include "store/DigitalQuelle.h"
#include "store/Quelle.h"
#include "store/Zeitprogramm.h"

namespace record::defaults {

// A release fixed on.
inline constexpr DigitalQuelle kFreigabeEin{QuellArt::Keine, 0, 1};
constexpr Quelle Eingang(BYTE n)
{
    return Quelle{QuellArt::Eingang, n};
}
constexpr Quelle Fest(BYTE value)
{
    return Quelle{QuellArt::Keine, value};
}

// Every program on no day, all windows from 00:00 to 00:00 with the given setpoint.
inline void LeereProgramme(Zeitprogramm* programs, BYTE setpoint)
{
    for (int j = 0; j < kZeitprogramme; ++j)
        for (Zeitfenster& w : programs[j].windows)
            w = Zeitfenster{0, 0, setpoint};
}

}  // namespace record::defaults
