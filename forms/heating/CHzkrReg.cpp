// The heating-circuit controller's parameter form: the operating mode, the room setpoints, the lead time, the time
// programs and the buttons of its four dialogs.
#include "forms/heating/CHzkrReg.h"

#include "forms/frame/FunctionFormFactories.h"
#include "forms/heating/CHzkrDialogs.h"
#include "forms/heating/CHzkrHeizkurveDlg.h"
#include "forms/heating/HeatingTimePrograms.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/HzkrRegParam.h"
#include "texttables/StandardDesignations.h"

FUNCTION_FORM_FACTORIES(HzkrReg)

BEGIN_MESSAGE_MAP(CHzkrReg, FunctionParamForm)
ON_BN_CLICKED(IDC_HZKR_CURVE_BUTTON, OnHeizkurve)
ON_BN_CLICKED(IDC_HZKR_AVERAGING_BUTTON, OnMittelwert)
ON_BN_CLICKED(IDC_HZKR_SWITCHOFF_BUTTON, OnAbschaltbedingung)
ON_BN_CLICKED(IDC_HZKR_FROST_BUTTON, OnFrostschutz)
END_MESSAGE_MAP()

namespace {

using namespace forms;
using R = HzkrRegParam;
using Rows = FieldTable<record::kHzkrRegFields>;

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {0, nullptr, {ComboRow(IDC_HZKR_MODE_LABEL, ui::kHzkrMode, IDC_HZKR_MODE)}},
        {IDC_HZKR_ROOM_GROUP,
         ui::kHzkrRoomGroup,
         {ComboRow(IDC_HZKR_REDUCED_LABEL, ui::kHzkrReduced, IDC_HZKR_REDUCED, Rows::Unit(offsetof(R, roomReduced))),
          ComboRow(IDC_HZKR_NORMAL_LABEL, ui::kHzkrNormal, IDC_HZKR_NORMAL, Rows::Unit(offsetof(R, roomNormal))),
          ButtonRow(IDC_ZEITPROGRAMM, ui::kTimeProgramButton),
          {IDC_HZKR_LEAD_LABEL,
           ui::kHzkrLead,
           IDC_HZKR_LEAD,
           ControlKind::Combo,
           Rows::Unit(offsetof(R, advanceTime)),
           {},
           IDC_HZKR_LEAD_UNIT}}},
        {IDC_HZKR_FLOW_GROUP, ui::kHzkrFlowGroup, {ButtonRow(IDC_HZKR_CURVE_BUTTON, ui::kHzkrCurveButton)}},
        {IDC_HZKR_OUTSIDE_GROUP,
         ui::kHzkrOutsideGroup,
         {ButtonRow(IDC_HZKR_AVERAGING_BUTTON, ui::kHzkrAveragingButton)}},
        {0,
         nullptr,
         {ButtonRow(IDC_HZKR_SWITCHOFF_BUTTON, ui::kHzkrSwitchOffButton),
          ButtonRow(IDC_HZKR_FROST_BUTTON, ui::kHzkrFrostButton)}},
    };
    return table;
}

// Each pick stores at once; nothing else depends on these values.
// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        ListControl(IDC_HZKR_MODE, Rows::List(offsetof(R, mode))),
        RangeControl(IDC_HZKR_REDUCED, Rows::Row(offsetof(R, roomReduced))),
        RangeControl(IDC_HZKR_NORMAL, Rows::Row(offsetof(R, roomNormal))),
        RangeControl(IDC_HZKR_LEAD, Rows::Row(offsetof(R, advanceTime))),
    };
    return values;
}

const TimeProgramButton kTimePrograms = HeatingTimePrograms<R>();

}  // namespace

const forms::FunctionKind CHzkrReg::kKind{texts::kTypeHzkrReg, ui::kTitleHzkrReg, false};

CHzkrReg::CHzkrReg() : FunctionParamForm({kKind, LayoutGroups(), Values(), &kTimePrograms})
{}

void CHzkrReg::OnHeizkurve()
{
    CHzkrHeizkurveDlg dialog(reinterpret_cast<HzkrRegParam*>(Record()));
    dialog.DoModal();
}

void CHzkrReg::OnMittelwert()
{
    hzkr::RunAveragingDialog(reinterpret_cast<HzkrRegParam*>(Record()));
}

void CHzkrReg::OnAbschaltbedingung()
{
    hzkr::RunSwitchOffDialog(reinterpret_cast<HzkrRegParam*>(Record()));
}

void CHzkrReg::OnFrostschutz()
{
    hzkr::RunFrostDialog(reinterpret_cast<HzkrRegParam*>(Record()));
}
