// The counter's input-variable form: the release, the counter reset and the six data inputs.
#include "forms/logic/CZaehlerVarIn.h"

#include "forms/logic/CZaehler.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/ZaehlerParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(Zaehler)

namespace {

using namespace forms;
using R = ZaehlerParam;

// The reset and the data inputs are optional: without a source they show no mode.
InputRow Optional(const char* name, int number, unsigned first, UINT heading, UINT source, UINT kind, UINT nr,
                  UINT variable, UINT modeLabel, UINT modeCombo)
{
    return {name, number, heading, source,   InputKind::Digital, first,     first + 1,          first + 2,
            1,    kind,   nr,      variable, modeLabel,          modeCombo, ModeRule::Optional, true};
}

unsigned Data(int i)
{
    return static_cast<unsigned>(offsetof(R, inputs) + static_cast<size_t>(i - 1) * sizeof(DigitalQuelle));
}

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kZaehlerReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        Optional(ui::kZaehlerResetInput, 0, offsetof(R, reset), IDC_ZAEHLER_RESET_HEADING,
                 IDC_ZAEHLER_RESET_SOURCE_LABEL, IDC_ZAEHLER_RESET_KIND, IDC_ZAEHLER_RESET_NUMBER,
                 IDC_ZAEHLER_RESET_VARIABLE, IDC_ZAEHLER_RESET_MODE_LABEL, IDC_ZAEHLER_RESET_MODE),
        Optional(ui::kLogikDataInput, 1, Data(1), IDC_DATA1_HEADING, IDC_DATA1_SOURCE_LABEL, IDC_DATA1_KIND,
                 IDC_DATA1_NUMBER, IDC_DATA1_VARIABLE, IDC_DATA1_MODE_LABEL, IDC_DATA1_MODE),
        Optional(ui::kLogikDataInput, 2, Data(2), IDC_DATA2_HEADING, IDC_DATA2_SOURCE_LABEL, IDC_DATA2_KIND,
                 IDC_DATA2_NUMBER, IDC_DATA2_VARIABLE, IDC_DATA2_MODE_LABEL, IDC_DATA2_MODE),
        Optional(ui::kLogikDataInput, 3, Data(3), IDC_DATA3_HEADING, IDC_DATA3_SOURCE_LABEL, IDC_DATA3_KIND,
                 IDC_DATA3_NUMBER, IDC_DATA3_VARIABLE, IDC_DATA3_MODE_LABEL, IDC_DATA3_MODE),
        Optional(ui::kLogikDataInput, 4, Data(4), IDC_DATA4_HEADING, IDC_DATA4_SOURCE_LABEL, IDC_DATA4_KIND,
                 IDC_DATA4_NUMBER, IDC_DATA4_VARIABLE, IDC_DATA4_MODE_LABEL, IDC_DATA4_MODE),
        Optional(ui::kLogikDataInput, 5, Data(5), IDC_DATA5_HEADING, IDC_DATA5_SOURCE_LABEL, IDC_DATA5_KIND,
                 IDC_DATA5_NUMBER, IDC_DATA5_VARIABLE, IDC_DATA5_MODE_LABEL, IDC_DATA5_MODE),
        Optional(ui::kLogikDataInput, 6, Data(6), IDC_DATA6_HEADING, IDC_DATA6_SOURCE_LABEL, IDC_DATA6_KIND,
                 IDC_DATA6_NUMBER, IDC_DATA6_VARIABLE, IDC_DATA6_MODE_LABEL, IDC_DATA6_MODE),
    };
    return table;
}

}  // namespace

CZaehlerVarIn::CZaehlerVarIn() : FunctionVarInForm(CZaehler::kKind, InputRows(), &CZaehler::Instance)
{}
