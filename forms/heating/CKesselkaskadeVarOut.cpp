// The boiler cascade's output-variable form: the outputs 1 to 15 that each boiler's demand drives; all three
// boilers show, whatever their number.
#include "forms/heating/CKesselkaskadeVarOut.h"

#include "forms/heating/CKesselkaskade.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "store/KesselkaskadeParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(Kesselkaskade)

namespace {

using namespace forms;
using R = KesselkaskadeParam;

constexpr UINT kGroups[3] = {IDC_KASK_OUTPUT_GROUP_A, IDC_KASK_OUTPUT_GROUP_B, IDC_KASK_OUTPUT_GROUP_C};
// Each boiler's demand drives any output but the last analog one.
constexpr UINT kBoxes[3][layout::kAusgaenge - 1] = {
    {IDC_KASK_A_OUT1, IDC_KASK_A_OUT2, IDC_KASK_A_OUT3, IDC_KASK_A_OUT4, IDC_KASK_A_OUT5, IDC_KASK_A_OUT6,
     IDC_KASK_A_OUT7, IDC_KASK_A_OUT8, IDC_KASK_A_OUT9, IDC_KASK_A_OUT10, IDC_KASK_A_OUT11, IDC_KASK_A_OUT12,
     IDC_KASK_A_OUT13, IDC_KASK_A_OUT14, IDC_KASK_A_OUT15},
    {IDC_KASK_B_OUT1, IDC_KASK_B_OUT2, IDC_KASK_B_OUT3, IDC_KASK_B_OUT4, IDC_KASK_B_OUT5, IDC_KASK_B_OUT6,
     IDC_KASK_B_OUT7, IDC_KASK_B_OUT8, IDC_KASK_B_OUT9, IDC_KASK_B_OUT10, IDC_KASK_B_OUT11, IDC_KASK_B_OUT12,
     IDC_KASK_B_OUT13, IDC_KASK_B_OUT14, IDC_KASK_B_OUT15},
    {IDC_KASK_C_OUT1, IDC_KASK_C_OUT2, IDC_KASK_C_OUT3, IDC_KASK_C_OUT4, IDC_KASK_C_OUT5, IDC_KASK_C_OUT6,
     IDC_KASK_C_OUT7, IDC_KASK_C_OUT8, IDC_KASK_C_OUT9, IDC_KASK_C_OUT10, IDC_KASK_C_OUT11, IDC_KASK_C_OUT12,
     IDC_KASK_C_OUT13, IDC_KASK_C_OUT14, IDC_KASK_C_OUT15},
};

// "RICHIESTA CALDA A" .. "C".
const char* GroupName(int b)
{
    static CString names[3];
    names[b].Format(ui::kKaskOutputGroup, ui::kKaskOutput, ui::kKaskBoilerLetters[b]);
    return names[b].GetString();
}

std::vector<OutputGroup> Outputs()
{
    std::vector<OutputGroup> groups;
    for (unsigned b = 0; b < 3; ++b) {
        const unsigned demand =
            static_cast<unsigned>(offsetof(R, boilers) + b * sizeof(KesselBlock) + offsetof(KesselBlock, demand));
        groups.push_back({kGroups[b], GroupName(static_cast<int>(b)), FirstOutputs(kBoxes[b], demand)});
    }
    return groups;
}

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = Outputs();
    return table;
}

}  // namespace

CKesselkaskadeVarOut::CKesselkaskadeVarOut()
    : FunctionVarOutForm(CKesselkaskade::kKind, OutputGroups(), &CKesselkaskade::Instance)
{}
