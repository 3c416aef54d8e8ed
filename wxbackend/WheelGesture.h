// The rest of the wheel that ends a gesture of it (WxBackend::ListTakesWheel): a turn that comes more than this many
// milliseconds after the one before it, by the X server's time stamps, begins a gesture of its own. Long enough for
// the pauses between the flicks of a finger that turns on, short enough that a person who stopped and comes back to
// the list that has the focus finds it taking the wheel again.
#pragma once

#include <cstdint>

namespace wxbackend {

inline constexpr std::uint32_t kWheelRestMs = 1000;

}  // namespace wxbackend
