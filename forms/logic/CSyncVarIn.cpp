// The synchronisation's input-variable form: the release.
#include "forms/logic/CSyncVarIn.h"

#include "forms/logic/CSync.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/SyncParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(Sync)

namespace {

using namespace forms;
using R = SyncParam;

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kSyncReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
    };
    return table;
}

}  // namespace

CSyncVarIn::CSyncVarIn() : FunctionVarInForm(CSync::kKind, InputRows(), &CSync::Instance)
{}
