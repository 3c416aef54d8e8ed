// The analog function's parameter form: its tables for the function form frame, the variables in use and their
// fixed values in the unit's scale, and the factories of its forms.
#include "forms/logic/CAnalogfunc.h"

#include "forms/frame/FunctionFormFactories.h"
#include "forms/logic/AnalogScale.h"

#include "platform/CDataExchange.h"
#include "platform/CLocale.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/AnalogfuncParam.h"
#include "store/Einheit.h"
#include "texttables/StandardDesignations.h"

#include <string>

// Builds the layout and value tables of the analog function's form and adds by hand what the
// tables cannot express: value lists whose scale depends on the unit. The constructor passes the
// tables to the frame, DoDataExchange binds the combo boxes, and ShowSpecial fills and selects
// them from the record. The handlers go the other way and turn a selected index back into a stored
// byte. Both directions must use the same unit and the same result flag, otherwise an index would
// stand for another value.
FUNCTION_FORM_FACTORIES(Analogfunc)

namespace {

using namespace forms;
using R = AnalogfuncParam;
using Rows = FieldTable<record::kAnalogfuncFields>;

constexpr UINT kChecks[CAnalogfunc::kVariables] = {IDC_ANALOG_VARIABLE1_CHECK, IDC_ANALOG_VARIABLE2_CHECK,
                                                   IDC_ANALOG_VARIABLE3_CHECK, IDC_ANALOG_VARIABLE4_CHECK,
                                                   IDC_ANALOG_VARIABLE5_CHECK, IDC_ANALOG_VARIABLE6_CHECK};
constexpr UINT kValues[CAnalogfunc::kVariables] = {IDC_ANALOG_VARIABLE1, IDC_ANALOG_VARIABLE2, IDC_ANALOG_VARIABLE3,
                                                   IDC_ANALOG_VARIABLE4, IDC_ANALOG_VARIABLE5, IDC_ANALOG_VARIABLE6};
constexpr UINT kValueUnits[CAnalogfunc::kVariables] = {IDC_ANALOG_VARIABLE1_UNIT, IDC_ANALOG_VARIABLE2_UNIT,
                                                       IDC_ANALOG_VARIABLE3_UNIT, IDC_ANALOG_VARIABLE4_UNIT,
                                                       IDC_ANALOG_VARIABLE5_UNIT, IDC_ANALOG_VARIABLE6_UNIT};

const record::FieldRef kUnitField = Edits(Rows::Row(offsetof(R, unit)));

// The filter times: the time bytes of the row's range, right-aligned by blanks.
std::vector<CString> FilterItems()
{
    const record::FieldInfo* row = Rows::Row(offsetof(R, filterTime));
    return resources::TimeByteList(row->low, row->high, {.wholeBlanks = 4, .halfBlanks = 4}).items;
}

const std::vector<std::string>& VariableCaptions()
{
    // Layout() takes c_str() pointers into these strings. Static storage keeps them valid for the
    // whole run, and the vector is complete before the first pointer is taken.
    static const std::vector<std::string> captions = [] {
        std::vector<std::string> c;
        for (int k = 1; k <= CAnalogfunc::kVariables; ++k)
            c.push_back(platform::FormatC(ui::kAnalogVariableCaption, ui::kAnalogVariable, k));
        return c;
    }();
    return captions;
}

std::vector<LayoutGroup> Layout()
{
    std::vector<LayoutGroup> layout = {
        {0,
         nullptr,
         {{IDC_ANALOG_UNIT_LABEL, ui::kAnalogUnitLabel, IDC_ANALOG_UNIT, ControlKind::Combo},
          {IDC_ANALOG_FUNCTION_LABEL, ui::kAnalogFunctionLabel, IDC_ANALOG_FUNCTION, ControlKind::Combo},
          {IDC_ANALOG_FILTER_LABEL,
           ui::kAnalogFilterLabel,
           IDC_ANALOG_FILTER,
           ControlKind::Combo,
           nullptr,
           {},
           IDC_ANALOG_FILTER_UNIT}}},
        {IDC_ANALOG_INPUTS_GROUP, ui::kAnalogInputsGroup, {}},
        {0,
         nullptr,
         {{IDC_ANALOG_RESULT_LABEL,
           ui::kAnalogOffResultLabel,
           IDC_ANALOG_RESULT,
           ControlKind::Combo,
           nullptr,
           {},
           IDC_ANALOG_RESULT_UNIT}}},
    };
    // The rows go into layout[1], the inputs group left empty above; a group inserted before it
    // would shift this index.
    for (int k = 0; k < CAnalogfunc::kVariables; ++k) {
        LayoutRow row{0,
                      VariableCaptions()[static_cast<size_t>(k)].c_str(),
                      kValues[k],
                      ControlKind::Combo,
                      nullptr,
                      {},
                      kValueUnits[k]};
        row.checkId = kChecks[k];
        layout[1].rows.push_back(row);
    }
    return layout;
}

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = Layout();
    return table;
}

const std::vector<ValueControl>& Values()
{
    // The unit and function lists are always enabled, while the filter time depends on the
    // function being kAnalogFilter. The unit-dependent lists are missing here because ShowSpecial
    // fills them.
    static const std::vector<ValueControl> table = {
        ListControl(IDC_ANALOG_UNIT, Rows::List(offsetof(R, unit)), {}, true),
        ListControl(IDC_ANALOG_FUNCTION, Rows::List(offsetof(R, function)), {}, true),
        {IDC_ANALOG_FILTER,
         Edits(Rows::Row(offsetof(R, filterTime))),
         0,
         {FilterItems()},
         {false, Edits(Rows::Row(offsetof(R, function))), kAnalogFilter},
         true},
    };
    return table;
}

// A member of variable k (0 for variable 1), named by the same member of variable 1.
record::FieldRef OfVariable(record::FieldRef first, int k)
{
    // The reference is a copy, so only its offset moves: for k = 2 it lies two Variable structures
    // further on, at variable 3.
    first.offset += static_cast<unsigned>(k) * static_cast<unsigned>(sizeof(R::Variable));
    return first;
}

}  // namespace

// CBN_SELENDOK reports a choice made by the user, not one set by SetCurSel, so ShowSpecial can
// select items without these handlers storing anything.
BEGIN_MESSAGE_MAP(CAnalogfunc, FunctionParamForm)
ON_CBN_SELENDOK(IDC_ANALOG_RESULT, OnErgebnisWert)
ON_CBN_SELENDOK(kValues[0], OnVariablenWert)
ON_CBN_SELENDOK(kValues[1], OnVariablenWert)
ON_CBN_SELENDOK(kValues[2], OnVariablenWert)
ON_CBN_SELENDOK(kValues[3], OnVariablenWert)
ON_CBN_SELENDOK(kValues[4], OnVariablenWert)
ON_CBN_SELENDOK(kValues[5], OnVariablenWert)
// The six check boxes lie between variable 1's and variable 2's.
ON_CONTROL_RANGE(BN_CLICKED, IDC_ANALOG_VARIABLE1_CHECK, IDC_ANALOG_VARIABLE2_CHECK, OnVariable)
END_MESSAGE_MAP()

const forms::FunctionKind CAnalogfunc::kKind{texts::kTypeAnalogfunc, ui::kTitleAnalogfunc, false};

CAnalogfunc::CAnalogfunc() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}

void CAnalogfunc::DoDataExchange(CDataExchange* dx)
{
    FunctionParamForm::DoDataExchange(dx);
    // The members must be bound to their windows before ShowSpecial or a handler uses them.
    DDX_Control(dx, IDC_ANALOG_RESULT, m_result);
    for (int k = 0; k < kVariables; ++k)
        DDX_Control(dx, static_cast<int>(kValues[k]), m_values[static_cast<size_t>(k)]);
}

void CAnalogfunc::ShowSpecial()
{
    const BYTE* r = Record();
    const Einheit unit = EinheitOf(ReadField(r, kUnitField));
    // Filling a list discards its selection, so the selections are set again below on each call,
    // whether or not the lists were rebuilt.
    if (m_listUnit.Changes(unit)) {
        FillList(m_result, analog_scale::ValueItems(unit, true));
        FillLists(m_values, analog_scale::ValueItems(unit, false));
        for (UINT id : kValueUnits)
            SetCaption(id, record::EinheitUnit(unit).label);
        SetCaption(IDC_ANALOG_RESULT_UNIT, record::EinheitUnit(unit).label);
    }
    SetCaption(IDC_ANALOG_FILTER_UNIT, TimeByteUnit(record::ReadField(r, RECORD_FIELD(R, filterTime))));

    // The fixed result counts only while no source is connected; otherwise its list is disabled
    // and shows no selection, but the stored byte stays.
    const bool fixedResult = QuellArtOf(record::ReadField(r, RECORD_FIELD(R, offResult.kind))) == QuellArt::Keine;
    m_result.EnableWindow(fixedResult);
    m_result.SetCurSel(
        fixedResult ? analog_scale::ValueIndex(unit, record::ReadField(r, RECORD_FIELD(R, offResult.number)), true)
                    : -1);

    const int inUse = record::ReadField(r, RECORD_FIELD(R, variableCount));
    const int lastConnected = record::ReadField(r, RECORD_FIELD(R, lastVariable));
    // With lastVariable 3, the boxes of variables 2 and 3 are locked and those of 4 to 6 can be
    // changed. With variableCount 4, boxes 1 to 4 are ticked; variable 1 is ticked even at a count
    // of 0.
    for (int k = 0; k < kVariables; ++k) {
        // Variable 1 is always in use; a connected variable and those before it cannot be given up.
        if (CWnd* check = GetDlgItem(static_cast<int>(kChecks[k])))
            check->EnableWindow(k > 0 && lastConnected < k + 1);
        CheckDlgButton(static_cast<int>(kChecks[k]), k == 0 || inUse >= k + 1 ? BST_CHECKED : BST_UNCHECKED);
        const R::Variable& v = reinterpret_cast<const R*>(r)->variables[k];
        // A list is open for input only if its variable is in use and has no source. The index -1
        // leaves the others blank, which OnVariablenWert relies on to skip them.
        const bool fixed = v.kind == QuellArt::Keine && (k == 0 || inUse >= k + 1);
        m_values[static_cast<size_t>(k)].EnableWindow(fixed);
        m_values[static_cast<size_t>(k)].SetCurSel(fixed ? analog_scale::ValueIndex(unit, v.number, false) : -1);
    }
}

void CAnalogfunc::OnErgebnisWert()
{
    const int index = m_result.GetCurSel();
    // The source is checked again so that a number belonging to a connected source is never
    // overwritten by a fixed value.
    if (index >= 0 && QuellArtOf(record::ReadField(Record(), RECORD_FIELD(R, offResult.kind))) == QuellArt::Keine)
        record::WriteField(Record(), RECORD_FIELD(R, offResult.number),
                           analog_scale::ValueOf(EinheitOf(ReadField(Record(), kUnitField)), index, true));
}

void CAnalogfunc::OnVariablenWert()
{
    BYTE* r = Record();
    const Einheit unit = EinheitOf(ReadField(r, kUnitField));
    // One handler serves all six lists and does not learn which one changed, so it goes through
    // them all. An unchanged list converts its index back to the byte it was selected from.
    for (int k = 0; k < kVariables; ++k) {
        // A list without selection (a variable connected or not in use) keeps its byte.
        const int index = m_values[static_cast<size_t>(k)].GetCurSel();
        if (index >= 0 &&
            QuellArtOf(record::ReadField(r, OfVariable(RECORD_FIELD(R, variables[0].kind), k))) == QuellArt::Keine)
            record::WriteField(r, OfVariable(RECORD_FIELD(R, variables[0].number), k),
                               analog_scale::ValueOf(unit, index, false));
    }
}

void CAnalogfunc::OnVariable(UINT id)
{
    // The record holds only a count, so the variables in use are always the first ones. Ticking
    // variable 4 (k = 3) stores 4 and brings in 2 and 3 as well; clearing it stores 3 and drops 5
    // and 6 too. The form is then shown anew to bring the other boxes into line.
    for (int k = 1; k < kVariables; ++k) {
        if (kChecks[k] != id)
            continue;
        const bool checked = IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED;
        record::WriteStored(Record(), *Rows::Row(offsetof(R, variableCount)), checked ? k + 1 : k);
        ShowRecord(false);
        return;
    }
    // The message range also covers ids that are not among these check boxes; their clicks are
    // passed on to the frame.
    OnValueClick(id);
}
