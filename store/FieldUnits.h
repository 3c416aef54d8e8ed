// The units of the fields' plain numbers, one row each: the text the forms show after a field's control and the
// pattern the documentation writes its value with. A field row names its unit with FieldInfo::In.
#pragma once

#include "resources/UiTexts.h"
#include "store/FieldInfo.h"

namespace record::unit {

inline constexpr Unit kSeconds{ui::kUnitSeconds, "%ld sec"};
inline constexpr Unit kMinutes{ui::kUnitMinutes, "%ld min"};
inline constexpr Unit kPercent{ui::kUnitPercent, "%ld%%"};
// The eco share of the heating request: the documentation writes it with a space before the sign.
inline constexpr Unit kPercentSpaced{ui::kUnitPercent, "%ld %%"};

}  // namespace record::unit
