// The logic function's input-variable form: the release and the six data inputs.
#include "forms/logic/CLogikfuncVarIn.h"

#include "forms/logic/CLogikfunc.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/LogikfuncParam.h"

#include <cstddef>
#include <vector>

// Builds a table of seven digital inputs and hands it to the base form. The release row names its
// record fields directly, while DataInput works out the offsets of the other six from their
// position in the inputs array. The constructor adds the kind and Instance address of CLogikfunc.
FUNCTION_INPUT_FORM(Logikfunc)

namespace {

using namespace forms;
using R = LogikfuncParam;

// The release takes a fixed state; a data input without a source is not used and shows no mode.
InputRow DataInput(int i, UINT heading, UINT source, UINT kind, UINT number, UINT variable, UINT modeLabel,
                   UINT modeCombo)
{
    // Inputs count from 1, array elements from 0: input 1 starts at the offset of inputs itself,
    // input 3 two DigitalQuelle sizes further on.
    const auto first = static_cast<unsigned>(offsetof(R, inputs) + static_cast<size_t>(i - 1) * sizeof(DigitalQuelle));
    // The three offsets take the places of kind, inverted and number in the release row. They
    // count on DigitalQuelle holding these in that order, one byte apart; a changed struct would
    // shift them without a compile error.
    return {ui::kLogikDataInput, i,   heading, source, InputKind::Digital, first,     first + 1,
            first + 2,           1,   kind,    number, variable,           modeLabel, modeCombo,
            ModeRule::Optional,  true};
}

const std::vector<InputRow>& InputRows()
{
    // The first argument of DataInput selects the record element, so it must agree with the ids
    // beside it: 4 next to the DATA3 ids would tie those controls to input 4.
    static const std::vector<InputRow> table = {
        {ui::kLogikReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        DataInput(1, IDC_DATA1_HEADING, IDC_DATA1_SOURCE_LABEL, IDC_DATA1_KIND, IDC_DATA1_NUMBER, IDC_DATA1_VARIABLE,
                  IDC_DATA1_MODE_LABEL, IDC_DATA1_MODE),
        DataInput(2, IDC_DATA2_HEADING, IDC_DATA2_SOURCE_LABEL, IDC_DATA2_KIND, IDC_DATA2_NUMBER, IDC_DATA2_VARIABLE,
                  IDC_DATA2_MODE_LABEL, IDC_DATA2_MODE),
        DataInput(3, IDC_DATA3_HEADING, IDC_DATA3_SOURCE_LABEL, IDC_DATA3_KIND, IDC_DATA3_NUMBER, IDC_DATA3_VARIABLE,
                  IDC_DATA3_MODE_LABEL, IDC_DATA3_MODE),
        DataInput(4, IDC_DATA4_HEADING, IDC_DATA4_SOURCE_LABEL, IDC_DATA4_KIND, IDC_DATA4_NUMBER, IDC_DATA4_VARIABLE,
                  IDC_DATA4_MODE_LABEL, IDC_DATA4_MODE),
        DataInput(5, IDC_DATA5_HEADING, IDC_DATA5_SOURCE_LABEL, IDC_DATA5_KIND, IDC_DATA5_NUMBER, IDC_DATA5_VARIABLE,
                  IDC_DATA5_MODE_LABEL, IDC_DATA5_MODE),
        DataInput(6, IDC_DATA6_HEADING, IDC_DATA6_SOURCE_LABEL, IDC_DATA6_KIND, IDC_DATA6_NUMBER, IDC_DATA6_VARIABLE,
                  IDC_DATA6_MODE_LABEL, IDC_DATA6_MODE),
    };
    return table;
}

}  // namespace

CLogikfuncVarIn::CLogikfuncVarIn() : FunctionVarInForm(CLogikfunc::kKind, InputRows(), &CLogikfunc::Instance)
{}
