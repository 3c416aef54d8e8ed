// The time switch's input-variable form: the release and the blocking input.
#include "forms/logic/CSchaltuhrVarIn.h"

#include "forms/logic/CSchaltuhr.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/SchaltuhrParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(Schaltuhr)

namespace {

using namespace forms;
using R = SchaltuhrParam;

// The blocking input has no fixed state: open, it shows no mode.
const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kSchaltuhrReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        {ui::kSchaltuhrBlockingInput, 0, IDC_SCHALTUHR_BLOCKING_HEADING, IDC_SCHALTUHR_BLOCKING_SOURCE_LABEL,
         InputKind::Digital, offsetof(R, blocking.kind), offsetof(R, blocking.inverted), offsetof(R, blocking.number),
         1, IDC_SCHALTUHR_BLOCKING_KIND, IDC_SCHALTUHR_BLOCKING_NUMBER, IDC_SCHALTUHR_BLOCKING_VARIABLE,
         IDC_SCHALTUHR_BLOCKING_MODE_LABEL, IDC_SCHALTUHR_BLOCKING_MODE, ModeRule::Optional, true},
    };
    return table;
}

}  // namespace

CSchaltuhrVarIn::CSchaltuhrVarIn() : FunctionVarInForm(CSchaltuhr::kKind, InputRows(), &CSchaltuhr::Instance)
{}
