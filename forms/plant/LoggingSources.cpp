// The source groups of the CAN data logging.
#include "forms/plant/LoggingSources.h"

#include "store/CParaDaten.h"
#include "store/ImageLayout.h"
#include "store/QuellGruppen.h"
#include "texts/CTexte.h"
#include "texttables/StandardDesignations.h"

namespace plant {

namespace {

// Assembles the source tree from a fixed head, one group per function read from the working copy,
// and a fixed tail. The order of the two arrays is the order of the tree.
constexpr QuellGruppe kGroupsBefore[] = {kEingangQuellen, kSensorStatusQuellen, kAusgangQuellen};
constexpr QuellGruppe kGroupsAfter[] = {kMeldungQuellen, kNetzEingangQuellen, kNetzStatusQuellen};
constexpr int kHeatMeterValues = 3;

}  // namespace

std::vector<SourceGroup> LoggingSourceGroups(CParaDaten& para)
{
    std::vector<SourceGroup> groups(std::begin(kGroupsBefore), std::end(kGroupsBefore));
    CTexte texte;
    for (BYTE slot = 1; slot <= layout::kFuncSlots; ++slot) {
        FuncEntry entry;
        // A failed read or a type above the known count ends the loop just as an empty slot does;
        // later slots are not looked at.
        if (!para.GetFuncEntry(CParaDaten::kWorkFile, slot, entry) || entry.type == 0 ||
            entry.type > texts::kFunctionTypeCount)
            break;
        const int values =
            entry.type == texts::kTypeWMZ ? kHeatMeterValues : texte.GetAusgangVariableAnzahl(entry.type);
        // The group is keyed by the function's own number, not by the slot it was found in.
        groups.push_back({FunktionsQuelle(entry.number), values});
    }
    groups.insert(groups.end(), std::begin(kGroupsAfter), std::end(kGroupsAfter));
    return groups;
}

}  // namespace plant
