// The maintenance function's parameter form: its tables for the function form frame, the participants' texts, and
// the factories of its forms.
#include "forms/logic/CWartungsfunc.h"

#include "forms/frame/FunctionFormFactories.h"

#include "resources/FormTexts.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/CParaDaten.h"
#include "store/WartungsfuncParam.h"
#include "texttables/StandardDesignations.h"

FUNCTION_FORM_FACTORIES(Wartungsfunc)

namespace {

using namespace forms;
using R = WartungsfuncParam;
using Rows = FieldTable<record::kWartungsfuncFields>;

constexpr UINT kParticipantTexts[5] = {IDC_WARTUNG_PARTICIPANT1, IDC_WARTUNG_PARTICIPANT2, IDC_WARTUNG_PARTICIPANT3,
                                       IDC_WARTUNG_PARTICIPANT4, IDC_WARTUNG_PARTICIPANT5};

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {0,
         nullptr,
         {{IDC_WARTUNG_RUN_TIME_LABEL,
           ui::kWartungRunTimeLabel,
           IDC_WARTUNG_RUN_TIME,
           ControlKind::Combo,
           Rows::Unit(offsetof(R, runTime)),
           {},
           IDC_WARTUNG_RUN_TIME_UNIT},
          {IDC_WARTUNG_POWER_LABEL, ui::kWartungPowerLabel, IDC_WARTUNG_POWER, ControlKind::Combo,
           Rows::Unit(offsetof(R, burnerPower))}}},
        {IDC_WARTUNG_PARTICIPANTS_GROUP,
         ui::kParticipatingFunctions,
         {{kParticipantTexts[0], ""},
          {kParticipantTexts[1], ""},
          {kParticipantTexts[2], ""},
          {kParticipantTexts[3], ""},
          {kParticipantTexts[4], ""}}},
    };
    return table;
}

// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        RangeControl(IDC_WARTUNG_RUN_TIME, Rows::Row(offsetof(R, runTime)), NumberColumns{.blanks = 5}),
        RangeControl(IDC_WARTUNG_POWER, Rows::Row(offsetof(R, burnerPower)), NumberColumns{.blanks = 5}),
    };
    return values;
}

}  // namespace

const forms::FunctionKind CWartungsfunc::kKind{texts::kTypeWartungsfunc, ui::kTitleWartungsfunc, true};

CWartungsfunc::CWartungsfunc() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}

void CWartungsfunc::ShowSpecial()
{
    const int count = record::ReadStored(Record(), *Rows::Row(offsetof(R, circuitCount)));
    for (int k = 0; k < 5; ++k)
        SetCaption(kParticipantTexts[k], k < count ? ParticipantText(k) : CString());
}
