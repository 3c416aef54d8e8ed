// The logic function's parameter form: its tables for the function form frame, and the factories of its forms.
#include "forms/logic/CLogikfunc.h"

#include "forms/frame/FunctionFormFactories.h"

#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/LogikfuncParam.h"
#include "texttables/StandardDesignations.h"

FUNCTION_FORM_FACTORIES(Logikfunc)

namespace {

using namespace forms;
using R = LogikfuncParam;
using Rows = FieldTable<record::kLogikfuncFields>;

// OnFunktion: the four radio buttons are one group; the checked one is the operation, button i for code i.
constexpr auto kFunctions =
    RadioButtons(Rows::List(offsetof(R, function)), {IDC_LOGIK_OFF, IDC_LOGIK_OR, IDC_LOGIK_AND, IDC_LOGIK_FLIPFLOP});

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {IDC_LOGIK_FUNCTION_GROUP, ui::kLogikFunctionGroup, {RadioRow(0, nullptr, kFunctions)}},
    };
    return table;
}

// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        RadioControl(kFunctions),
    };
    return values;
}

}  // namespace

const forms::FunctionKind CLogikfunc::kKind{texts::kTypeLogikfunc, ui::kTitleLogikfunc, false};

CLogikfunc::CLogikfunc() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}
