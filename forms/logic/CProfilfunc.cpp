// The profile function's parameter form: its tables for the function form frame, the 64 steps and the unit's
// value lists, and the factories of its forms.
#include "forms/logic/CProfilfunc.h"

#include "forms/frame/FunctionFormFactories.h"

#include "platform/CDataExchange.h"
#include "platform/CLocale.h"
#include "resources/FormTexts.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/Einheit.h"
#include "store/ProfilfuncParam.h"
#include "texttables/StandardDesignations.h"

#include <string>

FUNCTION_FORM_FACTORIES(Profilfunc)

namespace {

using namespace forms;
using R = ProfilfuncParam;
using Rows = FieldTable<record::kProfilFields>;


// Step n's list and unit label.
constexpr UINT kStepCombos[CProfilfunc::kSteps] = {
    IDC_PROFIL_STEP1,  IDC_PROFIL_STEP2,  IDC_PROFIL_STEP3,  IDC_PROFIL_STEP4,  IDC_PROFIL_STEP5,  IDC_PROFIL_STEP6,
    IDC_PROFIL_STEP7,  IDC_PROFIL_STEP8,  IDC_PROFIL_STEP9,  IDC_PROFIL_STEP10, IDC_PROFIL_STEP11, IDC_PROFIL_STEP12,
    IDC_PROFIL_STEP13, IDC_PROFIL_STEP14, IDC_PROFIL_STEP15, IDC_PROFIL_STEP16, IDC_PROFIL_STEP17, IDC_PROFIL_STEP18,
    IDC_PROFIL_STEP19, IDC_PROFIL_STEP20, IDC_PROFIL_STEP21, IDC_PROFIL_STEP22, IDC_PROFIL_STEP23, IDC_PROFIL_STEP24,
    IDC_PROFIL_STEP25, IDC_PROFIL_STEP26, IDC_PROFIL_STEP27, IDC_PROFIL_STEP28, IDC_PROFIL_STEP29, IDC_PROFIL_STEP30,
    IDC_PROFIL_STEP31, IDC_PROFIL_STEP32, IDC_PROFIL_STEP33, IDC_PROFIL_STEP34, IDC_PROFIL_STEP35, IDC_PROFIL_STEP36,
    IDC_PROFIL_STEP37, IDC_PROFIL_STEP38, IDC_PROFIL_STEP39, IDC_PROFIL_STEP40, IDC_PROFIL_STEP41, IDC_PROFIL_STEP42,
    IDC_PROFIL_STEP43, IDC_PROFIL_STEP44, IDC_PROFIL_STEP45, IDC_PROFIL_STEP46, IDC_PROFIL_STEP47, IDC_PROFIL_STEP48,
    IDC_PROFIL_STEP49, IDC_PROFIL_STEP50, IDC_PROFIL_STEP51, IDC_PROFIL_STEP52, IDC_PROFIL_STEP53, IDC_PROFIL_STEP54,
    IDC_PROFIL_STEP55, IDC_PROFIL_STEP56, IDC_PROFIL_STEP57, IDC_PROFIL_STEP58, IDC_PROFIL_STEP59, IDC_PROFIL_STEP60,
    IDC_PROFIL_STEP61, IDC_PROFIL_STEP62, IDC_PROFIL_STEP63, IDC_PROFIL_STEP64,
};
constexpr UINT kStepUnits[CProfilfunc::kSteps] = {
    IDC_PROFIL_STEP1_UNIT,  IDC_PROFIL_STEP2_UNIT,  IDC_PROFIL_STEP3_UNIT,  IDC_PROFIL_STEP4_UNIT,
    IDC_PROFIL_STEP5_UNIT,  IDC_PROFIL_STEP6_UNIT,  IDC_PROFIL_STEP7_UNIT,  IDC_PROFIL_STEP8_UNIT,
    IDC_PROFIL_STEP9_UNIT,  IDC_PROFIL_STEP10_UNIT, IDC_PROFIL_STEP11_UNIT, IDC_PROFIL_STEP12_UNIT,
    IDC_PROFIL_STEP13_UNIT, IDC_PROFIL_STEP14_UNIT, IDC_PROFIL_STEP15_UNIT, IDC_PROFIL_STEP16_UNIT,
    IDC_PROFIL_STEP17_UNIT, IDC_PROFIL_STEP18_UNIT, IDC_PROFIL_STEP19_UNIT, IDC_PROFIL_STEP20_UNIT,
    IDC_PROFIL_STEP21_UNIT, IDC_PROFIL_STEP22_UNIT, IDC_PROFIL_STEP23_UNIT, IDC_PROFIL_STEP24_UNIT,
    IDC_PROFIL_STEP25_UNIT, IDC_PROFIL_STEP26_UNIT, IDC_PROFIL_STEP27_UNIT, IDC_PROFIL_STEP28_UNIT,
    IDC_PROFIL_STEP29_UNIT, IDC_PROFIL_STEP30_UNIT, IDC_PROFIL_STEP31_UNIT, IDC_PROFIL_STEP32_UNIT,
    IDC_PROFIL_STEP33_UNIT, IDC_PROFIL_STEP34_UNIT, IDC_PROFIL_STEP35_UNIT, IDC_PROFIL_STEP36_UNIT,
    IDC_PROFIL_STEP37_UNIT, IDC_PROFIL_STEP38_UNIT, IDC_PROFIL_STEP39_UNIT, IDC_PROFIL_STEP40_UNIT,
    IDC_PROFIL_STEP41_UNIT, IDC_PROFIL_STEP42_UNIT, IDC_PROFIL_STEP43_UNIT, IDC_PROFIL_STEP44_UNIT,
    IDC_PROFIL_STEP45_UNIT, IDC_PROFIL_STEP46_UNIT, IDC_PROFIL_STEP47_UNIT, IDC_PROFIL_STEP48_UNIT,
    IDC_PROFIL_STEP49_UNIT, IDC_PROFIL_STEP50_UNIT, IDC_PROFIL_STEP51_UNIT, IDC_PROFIL_STEP52_UNIT,
    IDC_PROFIL_STEP53_UNIT, IDC_PROFIL_STEP54_UNIT, IDC_PROFIL_STEP55_UNIT, IDC_PROFIL_STEP56_UNIT,
    IDC_PROFIL_STEP57_UNIT, IDC_PROFIL_STEP58_UNIT, IDC_PROFIL_STEP59_UNIT, IDC_PROFIL_STEP60_UNIT,
    IDC_PROFIL_STEP61_UNIT, IDC_PROFIL_STEP62_UNIT, IDC_PROFIL_STEP63_UNIT, IDC_PROFIL_STEP64_UNIT,
};

const record::FieldRef kUnitField = Edits(Rows::Row(offsetof(R, unit)));

// The clock periods: the time bytes of the row's range, right-aligned by blanks.
std::vector<CString> ClockItems()
{
    const record::FieldInfo* row = Rows::Row(offsetof(R, clock.number));
    return resources::TimeByteList(row->low, row->high, {.wholeBlanks = 4, .halfBlanks = 4}).items;
}

// Item v of a value list in the unit; item 0 is "OFF" in the step lists, the number 0 in the setpoint list.
CString ValueItem(Einheit unit, int v, bool step)
{
    if (v == 0 && step)
        return CString("  ") + CString(ui::kProfilOff);
    if (unit == Einheit::Ohne)
        return resources::PaddedNumber(v, 6);
    if (unit == Einheit::Temperatur)
        return CString(platform::FormatC(v < 20 ? "     %02.01f" : v < 200 ? "   %02.01f" : " %02.01f", v / 2.0));
    if (v == 0)
        return CString("       0");
    return resources::PaddedNumber(10 * v, 7);
}

// The items of the step lists (step true) or of the setpoint list: 0..100 without dimension, 0..200 (in tens) for
// solar radiation, 0..250 otherwise.
std::vector<CString> UnitValueItems(Einheit unit, bool step)
{
    std::vector<CString> items;
    const int last = unit == Einheit::Ohne ? 100 : unit == Einheit::Strahlung ? 200 : 250;
    for (int v = 0; v <= last; ++v)
        items.push_back(ValueItem(unit, v, step));
    return items;
}

std::vector<std::string> StepCaptions()
{
    std::vector<std::string> captions;
    for (int n = 1; n <= CProfilfunc::kSteps; ++n)
        captions.push_back(platform::FormatC(ui::kProfilStepCaption, ui::kProfilStep, n));
    return captions;
}

const std::vector<std::string>& Captions()
{
    static const std::vector<std::string> captions = StepCaptions();
    return captions;
}

// The room of the widest unit text, "W/m²"; the columns stand the classic spacing apart after it. The two columns
// of settings have room to spare: their units get more, so that the right column's unit keeps the box's margin.
constexpr int kUnitWidth = 18;
constexpr int kSettingsUnitWidth = 24;

std::vector<LayoutGroup> Layout()
{
    std::vector<LayoutGroup> layout = {
        {0,
         nullptr,
         {{IDC_PROFIL_STEP_COUNT_LABEL, ui::kProfilStepsLabel, IDC_PROFIL_STEP_COUNT, ControlKind::Combo},
          {IDC_PROFIL_UNIT_LABEL, ui::kProfilUnitLabel, IDC_PROFIL_UNIT, ControlKind::Combo},
          {IDC_PROFIL_CYCLIC_LABEL, ui::kProfilCyclicLabel, IDC_PROFIL_CYCLIC, ControlKind::Combo},
          {IDC_PROFIL_CLOCK_LABEL,
           ui::kProfilClockLabel,
           IDC_PROFIL_CLOCK,
           ControlKind::Combo,
           nullptr,
           {},
           IDC_PROFIL_CLOCK_UNIT},
          {IDC_PROFIL_OFF_VALUE_LABEL,
           ui::kProfilOffValueLabel,
           IDC_PROFIL_OFF_VALUE,
           ControlKind::Combo,
           nullptr,
           {},
           IDC_PROFIL_OFF_VALUE_UNIT}},
         2,
         14,
         64,
         kSettingsUnitWidth},
        // The 64 steps in four columns, so that the form fits the frame; each list and unit its full size, the rows
        // as far apart as the classic spacing asks.
        {0, nullptr, {}, 4, 14, 40, kUnitWidth},
    };
    for (int n = 0; n < CProfilfunc::kSteps; ++n)
        layout[1].rows.push_back({IDC_PROFIL_STEP1_LABEL + static_cast<UINT>(n),
                                  Captions()[static_cast<size_t>(n)].c_str(),
                                  kStepCombos[n],
                                  ControlKind::Combo,
                                  nullptr,
                                  {},
                                  kStepUnits[n]});
    return layout;
}

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = Layout();
    return table;
}

// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        RangeControl(IDC_PROFIL_STEP_COUNT, Rows::Row(offsetof(R, stepCount)), EnableRule{}, true),
        ListControl(IDC_PROFIL_UNIT, Rows::List(offsetof(R, unit)), {}, true),
        {IDC_PROFIL_CYCLIC, Edits(Rows::Row(offsetof(R, repeat))), 0, {{}, ui::kNoYes}},
        {IDC_PROFIL_CLOCK,
         Edits(Rows::Row(offsetof(R, clock.number))),
         1,
         {ClockItems()},
         {false, RECORD_FIELD(R, clock.kind), 0},
         true},
    };
    return values;
}

}  // namespace

BEGIN_MESSAGE_MAP(CProfilfunc, FunctionParamForm)
ON_CBN_SELENDOK(IDC_PROFIL_OFF_VALUE, OnSollwertAus)
// The step lists lie among the form's other lists: OnStufe passes those on to the frame. The range runs from the
// lowest id of the steps' lists and units to the highest.
ON_CONTROL_RANGE(CBN_SELENDOK, IDC_PROFIL_STEP23_UNIT, IDC_PROFIL_STEP55, OnStufe)
END_MESSAGE_MAP()

const forms::FunctionKind CProfilfunc::kKind{texts::kTypeProfilfunc, ui::kTitleProfilfunc, false};

CProfilfunc::CProfilfunc() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}

void CProfilfunc::DoDataExchange(CDataExchange* dx)
{
    FunctionParamForm::DoDataExchange(dx);
    DDX_Control(dx, IDC_PROFIL_OFF_VALUE, m_offValue);
    for (int n = 0; n < kSteps; ++n)
        DDX_Control(dx, static_cast<int>(kStepCombos[n]), m_steps[static_cast<size_t>(n)]);
}

void CProfilfunc::ShowSpecial()
{
    const BYTE* r = Record();
    const Einheit unit = EinheitOf(ReadField(r, kUnitField));
    const int count = record::ReadField(r, RECORD_FIELD(R, stepCount));
    if (m_listUnit.Changes(unit)) {
        FillLists(m_steps, UnitValueItems(unit, true));
        FillList(m_offValue, UnitValueItems(unit, false));
    }
    for (int n = 0; n < kSteps; ++n) {
        const bool inUse = n < count;
        m_steps[static_cast<size_t>(n)].EnableWindow(inUse);
        m_steps[static_cast<size_t>(n)].SetCurSel(
            inUse ? record::ReadField(r, record::Element(RECORD_FIELD(R, steps[0]), static_cast<unsigned>(n))) : -1);
    }
    const bool fixedOffValue = QuellArtOf(record::ReadField(r, RECORD_FIELD(R, offValue.kind))) == QuellArt::Keine;
    m_offValue.EnableWindow(fixedOffValue);
    m_offValue.SetCurSel(fixedOffValue ? record::ReadField(r, RECORD_FIELD(R, offValue.number)) : -1);
    SetCaption(IDC_PROFIL_CLOCK_UNIT, TimeByteUnit(record::ReadField(r, RECORD_FIELD(R, clock.number))));
    // "sì" for any stored value but 0.
    if (auto* cyclic = static_cast<CComboBox*>(GetDlgItem(IDC_PROFIL_CYCLIC)))
        cyclic->SetCurSel(record::ReadField(r, RECORD_FIELD(R, repeat)) != 0 ? 1 : 0);
    ShowEinheiten();
}

void CProfilfunc::ShowEinheiten()
{
    const BYTE* r = Record();
    const char* unit = record::EinheitUnit(EinheitOf(ReadField(r, kUnitField))).label;
    const int count = record::ReadField(r, RECORD_FIELD(R, stepCount));
    for (int n = 0; n < kSteps; ++n) {
        const bool shown = n < count &&
            record::ReadField(r, record::Element(RECORD_FIELD(R, steps[0]), static_cast<unsigned>(n))) != 0;
        SetCaption(kStepUnits[n], shown ? unit : "");
    }
    SetCaption(IDC_PROFIL_OFF_VALUE_UNIT, unit);
}

void CProfilfunc::OnStufe(UINT id)
{
    bool step = false;
    for (UINT combo : kStepCombos)
        step |= combo == id;
    if (!step) {
        OnValuePick(id);
        return;
    }
    BYTE* r = Record();
    const int count = record::ReadField(r, RECORD_FIELD(R, stepCount));
    for (int n = 0; n < count; ++n) {
        // A list without selection keeps its value.
        const int index = m_steps[static_cast<size_t>(n)].GetCurSel();
        if (index >= 0)
            record::WriteField(r, record::Element(RECORD_FIELD(R, steps[0]), static_cast<unsigned>(n)), index);
    }
    ShowEinheiten();
}

void CProfilfunc::OnSollwertAus()
{
    const int index = m_offValue.GetCurSel();
    if (index >= 0)
        record::WriteField(Record(), RECORD_FIELD(R, offValue.number), index);
}
