// The units of the fields' plain numbers, one row each: the text the forms show after a field's control and the
// pattern the documentation writes its value with. A field row names its unit with FieldInfo::In.
#pragma once

#include "resources/UiTexts.h"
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

inline constexpr auto kDegreesPattern = Joined("%ld ", ui::kUnitDegrees);
inline constexpr auto kKelvinPattern = Joined("%ld ", ui::kUnitKelvin);

inline constexpr Unit kSeconds{ui::kUnitSeconds, "%ld sec"};
inline constexpr Unit kMinutes{ui::kUnitMinutes, "%ld min"};
inline constexpr Unit kPercent{ui::kUnitPercent, "%ld%%"};
// The eco share of the heating request: the documentation writes it with a space before the sign.
inline constexpr Unit kPercentSpaced{ui::kUnitPercent, "%ld %%"};
// Whole degrees and whole kelvins counted as plain numbers (a limit of 0..200 deg C, a difference of 0..99 K).
inline constexpr Unit kDegrees{ui::kUnitDegrees, kDegreesPattern.data()};
inline constexpr Unit kKelvin{ui::kUnitKelvin, kKelvinPattern.data()};

}  // namespace record::unit
