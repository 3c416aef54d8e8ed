// The cooling function's input-variable form: the release, the reference temperature and its maximum.
#include "forms/solar/CKuehlfuncVarIn.h"

#include "forms/solar/CKuehlfunc.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "store/KuehlfuncParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(Kuehlfunc)

namespace {

using namespace forms;
using R = KuehlfuncParam;

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kKuehlReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        {ui::kKuehlReferenceInput, 0, IDC_REFERENCE_INPUT_HEADING, IDC_REFERENCE_INPUT_SOURCE_LABEL, InputKind::Analog,
         offsetof(R, referenceTemp.kind), 0, offsetof(R, referenceTemp.number), 0, IDC_REFERENCE_INPUT_KIND,
         IDC_REFERENCE_INPUT_NUMBER, IDC_REFERENCE_INPUT_VARIABLE},
        {ui::kKuehlReferenceMaxInput, 0, IDC_REFERENCE_MAX_INPUT_HEADING, IDC_REFERENCE_MAX_INPUT_SOURCE_LABEL,
         InputKind::Analog, offsetof(R, referenceMax.kind), 0, offsetof(R, referenceMax.number), 0,
         IDC_REFERENCE_MAX_INPUT_KIND, IDC_REFERENCE_MAX_INPUT_NUMBER, IDC_REFERENCE_MAX_INPUT_VARIABLE},
    };
    return table;
}

}  // namespace

CKuehlfuncVarIn::CKuehlfuncVarIn() : FunctionVarInForm(CKuehlfunc::kKind, InputRows(), &CKuehlfunc::Instance)
{}
