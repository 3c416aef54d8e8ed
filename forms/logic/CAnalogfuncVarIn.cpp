// The analog function's input-variable form: the inputs and the offsets of the connected ones.
#include "forms/logic/CAnalogfuncVarIn.h"

#include "forms/logic/AnalogScale.h"
#include "forms/logic/CAnalogfunc.h"
#include "forms/logic/UnitLists.h"
#include "platform/CComboBox.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/AnalogfuncParam.h"
#include "store/Einheit.h"

#include <cstddef>
#include <vector>

// Describes the release, the off result and the six data inputs as rows for the form frame, and
// handles the offset lists itself because their scale follows the unit. The offsets live in the
// record of the parameter form, reached through g_pAnalogfunc, so both forms work on the same
// bytes. Activating the view fills the lists from that record, and a selection writes back to it.
// OffsetField and OffsetShown serve both directions, which keeps the place and the condition of an
// offset the same for showing and storing.
FUNCTION_INPUT_FORM(Analogfunc)

namespace {

using namespace forms;
using R = AnalogfuncParam;

constexpr int kOffsets = 7;  // the result while the release is off, then data inputs 1 to 6
constexpr UINT kOffsetLabels[kOffsets] = {IDC_ANALOG_OFF_RESULT_OFFSET_LABEL, IDC_ANALOG_DATA1_OFFSET_LABEL,
                                          IDC_ANALOG_DATA2_OFFSET_LABEL,      IDC_ANALOG_DATA3_OFFSET_LABEL,
                                          IDC_ANALOG_DATA4_OFFSET_LABEL,      IDC_ANALOG_DATA5_OFFSET_LABEL,
                                          IDC_ANALOG_DATA6_OFFSET_LABEL};
constexpr UINT kOffsetCombos[kOffsets] = {
    IDC_ANALOG_OFF_RESULT_OFFSET, IDC_ANALOG_DATA1_OFFSET, IDC_ANALOG_DATA2_OFFSET, IDC_ANALOG_DATA3_OFFSET,
    IDC_ANALOG_DATA4_OFFSET,      IDC_ANALOG_DATA5_OFFSET, IDC_ANALOG_DATA6_OFFSET};
constexpr UINT kOffsetUnits[kOffsets] = {IDC_ANALOG_OFF_RESULT_OFFSET_UNIT, IDC_ANALOG_DATA1_OFFSET_UNIT,
                                         IDC_ANALOG_DATA2_OFFSET_UNIT,      IDC_ANALOG_DATA3_OFFSET_UNIT,
                                         IDC_ANALOG_DATA4_OFFSET_UNIT,      IDC_ANALOG_DATA5_OFFSET_UNIT,
                                         IDC_ANALOG_DATA6_OFFSET_UNIT};

unsigned First(int i)
{
    // Inputs count from 1, so First(1) is the start of the array and First(3) lies two structures
    // on. An i of 0 would wrap in the unsigned arithmetic; callers handle the off result before
    // they get here.
    return static_cast<unsigned>(offsetof(R, variables) + static_cast<size_t>(i - 1) * sizeof(R::Variable));
}

// Data input i's source kind: 0 while it is open or a fixed value.
record::FieldRef KindField(int i)
{
    record::FieldRef field = RECORD_FIELD(R, variables[0].kind);
    // Variable 1's reference supplies everything but the offset. This needs the kind to be the
    // first member of Variable.
    field.offset = First(i);
    return field;
}

// Data input i; inputs 2 to 6 read "non usato" while open and beyond the number in use.
InputRow Data(int i, UINT heading, UINT source, UINT kind, UINT number, UINT variable)
{
    // The row relies on the byte order within Variable: the kind at First(i), the number one byte
    // on and, in OffsetField, the offset two bytes on. A member inserted between them would break
    // all three places.
    InputRow row{ui::kLogikDataInput, i, heading, source, InputKind::Analog, First(i),         0,
                 First(i) + 1,        0, kind,    number, variable,          kOffsetLabels[i], kOffsetCombos[i]};
    // Input 1 gets no rule because it is always in use.
    if (i > 1)
        row.inUse = {false, KindField(i), 0, true};
    row.unitId = kOffsetUnits[i];
    return row;
}

std::vector<InputRow> Inputs()
{
    InputRow result{ui::kAnalogOffResultInput,
                    0,
                    IDC_ANALOG_OFF_RESULT_HEADING,
                    IDC_ANALOG_OFF_RESULT_SOURCE_LABEL,
                    InputKind::Analog,
                    offsetof(R, offResult.kind),
                    0,
                    offsetof(R, offResult.number),
                    0,
                    IDC_ANALOG_OFF_RESULT_KIND,
                    IDC_ANALOG_OFF_RESULT_NUMBER,
                    IDC_ANALOG_OFF_RESULT_VARIABLE,
                    kOffsetLabels[0],
                    kOffsetCombos[0]};
    result.unitId = kOffsetUnits[0];
    return {
        {ui::kAnalogReleaseInput, 0, IDC_ANALOG_RELEASE_HEADING, IDC_ANALOG_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        result,
        Data(1, IDC_ANALOG_DATA1_HEADING, IDC_ANALOG_DATA1_SOURCE_LABEL, IDC_DATA1_KIND, IDC_DATA1_NUMBER,
             IDC_DATA1_VARIABLE),
        Data(2, IDC_ANALOG_DATA2_HEADING, IDC_ANALOG_DATA2_SOURCE_LABEL, IDC_DATA2_KIND, IDC_DATA2_NUMBER,
             IDC_DATA2_VARIABLE),
        Data(3, IDC_ANALOG_DATA3_HEADING, IDC_ANALOG_DATA3_SOURCE_LABEL, IDC_DATA3_KIND, IDC_DATA3_NUMBER,
             IDC_DATA3_VARIABLE),
        Data(4, IDC_ANALOG_DATA4_HEADING, IDC_ANALOG_DATA4_SOURCE_LABEL, IDC_DATA4_KIND, IDC_DATA4_NUMBER,
             IDC_DATA4_VARIABLE),
        Data(5, IDC_ANALOG_DATA5_HEADING, IDC_ANALOG_DATA5_SOURCE_LABEL, IDC_DATA5_KIND, IDC_DATA5_NUMBER,
             IDC_DATA5_VARIABLE),
        Data(6, IDC_ANALOG_DATA6_HEADING, IDC_ANALOG_DATA6_SOURCE_LABEL, IDC_DATA6_KIND, IDC_DATA6_NUMBER,
             IDC_DATA6_VARIABLE),
    };
}

const std::vector<InputRow>& InputRows()
{
    // Built once on first use and kept, since the function returns a reference.
    static const std::vector<InputRow> table = Inputs();
    return table;
}

// Where offset k (0 the result, i data input i) is stored, and whether it counts: the source connected and, for
// data inputs 2 to 6, in use.
size_t OffsetField(int k)
{
    return k == 0 ? offsetof(R, offResultOffset) : First(k) + 2;
}

bool OffsetShown(const BYTE* r, int k)
{
    if (k == 0)
        return QuellArtOf(record::ReadField(r, RECORD_FIELD(R, offResult.kind))) != QuellArt::Keine;
    // A connected input beyond the count has no visible offset: with variableCount 3, input 4
    // stays hidden whatever its source. Input 1 is exempt from the count.
    return QuellArtOf(record::ReadField(r, KindField(k))) != QuellArt::Keine &&
        (k == 1 || record::ReadField(r, RECORD_FIELD(R, variableCount)) >= k);
}

}  // namespace

BEGIN_MESSAGE_MAP(CAnalogfuncVarIn, FunctionVarInForm)
ON_CBN_SELENDOK(kOffsetCombos[0], OnErgebnisOffset)
ON_CBN_SELENDOK(kOffsetCombos[1], OnVariablenOffset)
ON_CBN_SELENDOK(kOffsetCombos[2], OnVariablenOffset)
ON_CBN_SELENDOK(kOffsetCombos[3], OnVariablenOffset)
ON_CBN_SELENDOK(kOffsetCombos[4], OnVariablenOffset)
ON_CBN_SELENDOK(kOffsetCombos[5], OnVariablenOffset)
ON_CBN_SELENDOK(kOffsetCombos[6], OnVariablenOffset)
END_MESSAGE_MAP()

CAnalogfuncVarIn::CAnalogfuncVarIn() : FunctionVarInForm(CAnalogfunc::kKind, InputRows(), &CAnalogfunc::Instance)
{}

// Connected (the rule) or within the number in use.
bool CAnalogfuncVarIn::InputInUse(const forms::InputRow& input, const BYTE* record) const
{
    // A row is recognised by the offset of its kind field. With variableCount 4, input 4 is in use
    // even while open, and input 5 only if it has a source. The release, the off result and input
    // 1 match no turn of the loop and so count as in use.
    for (int i = 2; i <= CAnalogfunc::kVariables; ++i)
        if (input.kindField == First(i))
            return QuellArtOf(record::ReadField(record, KindField(i))) != QuellArt::Keine ||
                record::ReadField(record, RECORD_FIELD(R, variableCount)) >= i;
    return true;
}

void CAnalogfuncVarIn::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView)
{
    // The unit, the count or a source may have changed while another view was active, so the
    // offsets are read afresh on each activation, after the base class has done its part.
    FunctionVarInForm::OnActivateView(activate, activateView, deactiveView);
    if (activate)
        ShowOffsets();
}

void CAnalogfuncVarIn::ShowOffsets()
{
    // Without the parameter form there is no record to read.
    if (!g_pAnalogfunc)
        return;
    const BYTE* r = g_pAnalogfunc->Record();
    const Einheit unit = EinheitOf(record::ReadField(r, RECORD_FIELD(R, unit)));
    const std::vector<CString> items = analog_scale::OffsetItems(unit);
    for (int k = 0; k < kOffsets; ++k) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(kOffsetCombos[k])));
        if (!combo)
            continue;
        // Filled on each call, as no unit is remembered here; the selection must therefore follow
        // the filling. A hidden list gets -1, and its byte in the record stays as it was.
        FillList(*combo, items);
        const bool shown = OffsetShown(r, k);
        combo->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        combo->SetCurSel(shown ? analog_scale::OffsetIndex(unit, r[OffsetField(k)]) : -1);
        SetDlgItemText(static_cast<int>(kOffsetLabels[k]), shown ? ui::kAnalogOffset : "");
        // The offsets of a temperature are kelvins.
        SetDlgItemText(static_cast<int>(kOffsetUnits[k]), shown ? record::EinheitDifferenceUnit(unit).label : "");
    }
}

void CAnalogfuncVarIn::OnErgebnisOffset()
{
    // The loop there starts at k = 0, the off result, so it covers this list as well.
    OnVariablenOffset();
}

void CAnalogfuncVarIn::OnVariablenOffset()
{
    if (!g_pAnalogfunc)
        return;
    // Storing must use the unit the lists were filled for, because the same index means different
    // offsets: index 125 is 0 without dimension but code -2 for a temperature.
    BYTE* r = g_pAnalogfunc->Record();
    const Einheit unit = EinheitOf(record::ReadField(r, RECORD_FIELD(R, unit)));
    for (int k = 0; k < kOffsets; ++k) {
        const auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(kOffsetCombos[k])));
        // Only a shown list with a selection stores.
        if (!combo || !OffsetShown(r, k) || combo->GetCurSel() < 0)
            continue;
        // The byte goes straight into the parameter form's record. For a temperature, index 130
        // stores 3 and index 126 stores 255, which is -1 as a signed byte.
        r[OffsetField(k)] = analog_scale::OffsetOf(unit, combo->GetCurSel());
    }
}
