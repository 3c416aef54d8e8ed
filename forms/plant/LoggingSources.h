// What the CAN data logging offers: the groups of its source tree. The texts of its time-out list are the time-byte
// texts of resources/ValueLists.
#pragma once

#include "platform/Types.h"
#include "store/QuellGruppen.h"

#include <vector>

class CParaDaten;

namespace plant {

// A group's values are its kind's sources 1 to `highest`.
using SourceGroup = QuellGruppe;

// In tree order: inputs, sensor status, outputs, each function of the working copy in slot order up to the first
// empty slot (a heat meter with its three output variables too), messages, network inputs, network status.
std::vector<SourceGroup> LoggingSourceGroups(CParaDaten& para);

}  // namespace plant
