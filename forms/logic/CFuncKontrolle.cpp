// The function control's parameter form: its tables for the function form frame, the limit list by the wiring of
// value b, and the factories of its forms.
#include "forms/logic/CFuncKontrolle.h"

#include "forms/frame/FunctionFormFactories.h"

#include "platform/CDataExchange.h"
#include "platform/CLocale.h"
#include "resources/FormTexts.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/FuncKontrolleParam.h"
#include "texttables/StandardDesignations.h"

FUNCTION_FORM_FACTORIES(FuncKontrolle)

namespace {

using namespace forms;
using R = FuncKontrolleParam;
using Rows = FieldTable<record::kFuncKontrolleFields>;

const record::FieldRef kValueBKind = RECORD_FIELD(R, valueB.kind);

constexpr const record::FieldInfo* kErrorDelayRow = Rows::Row(offsetof(R, errorDelay));

// The error delay's range, item index + its lowest value = the minutes.
std::vector<CString> Minutes()
{
    std::vector<CString> items;
    for (long m = kErrorDelayRow->low; m <= kErrorDelayRow->high; ++m)
        items.push_back(CString(platform::FormatC("%ld", m)));
    return items;
}

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {IDC_FUNCKTRL_GROUP,
         ui::kFuncKontrolleGroup,
         {{IDC_FUNCKTRL_ERROR_IF_LABEL, ui::kFuncKontrolleErrorIf},
          {IDC_FUNCKTRL_LIMIT_LABEL, "", IDC_FUNCKTRL_LIMIT, ControlKind::Combo, nullptr, {}, IDC_FUNCKTRL_LIMIT_UNIT},
          {IDC_FUNCKTRL_DURATION_LABEL,
           ui::kFuncKontrolleAtLeast,
           IDC_FUNCKTRL_DURATION,
           ControlKind::Combo,
           nullptr,
           {},
           IDC_FUNCKTRL_DURATION_UNIT}}},
        {0,
         nullptr,
         {{IDC_FUNCKTRL_STORE_ERROR_LABEL, ui::kFuncKontrolleStoreError, IDC_FUNCKTRL_STORE_ERROR,
           ControlKind::Combo}}},
    };
    return table;
}

// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        {IDC_FUNCKTRL_DURATION, Edits(kErrorDelayRow), kErrorDelayRow->low, {Minutes()}},
        {IDC_FUNCKTRL_STORE_ERROR, Edits(Rows::Row(offsetof(R, keepError))), 0, {{}, ui::kNoYes}},
    };
    return values;
}

bool DifferenceControl(const BYTE* record)
{
    return QuellArtOf(ReadField(record, kValueBKind)) != QuellArt::Keine;
}

// The row of the limit the list edits: the difference while value b has a source, else the limit of value a. The
// list holds the row's range, item index + the row's lowest value = the limit.
const record::FieldInfo* LimitRow(const BYTE* record)
{
    return DifferenceControl(record) ? Rows::Row(offsetof(R, differenceLimit)) : Rows::Row(offsetof(R, valueB.number));
}

}  // namespace

BEGIN_MESSAGE_MAP(CFuncKontrolle, FunctionParamForm)
ON_CBN_SELENDOK(IDC_FUNCKTRL_LIMIT, OnGrenzwert)
END_MESSAGE_MAP()

const forms::FunctionKind CFuncKontrolle::kKind{texts::kTypeFuncKontrolle, ui::kTitleFuncKontrolle, false};

CFuncKontrolle::CFuncKontrolle() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}

void CFuncKontrolle::DoDataExchange(CDataExchange* dx)
{
    FunctionParamForm::DoDataExchange(dx);
    DDX_Control(dx, IDC_FUNCKTRL_LIMIT, m_limit);
}

void CFuncKontrolle::ShowSpecial()
{
    const BYTE* r = Record();
    const bool difference = DifferenceControl(r);
    const record::FieldInfo* limit = LimitRow(r);
    if (!m_limitBuilt) {
        m_limit.ResetContent();
        for (long v = limit->low; v <= limit->high; ++v)
            m_limit.InsertString(static_cast<int>(v - limit->low), resources::PaddedNumber(v));
        CString caption;
        caption.Format(ui::kFuncKontrolleLimitCaption,
                       difference ? ui::kFuncKontrolleDifference : ui::kFuncKontrolleValueA);
        SetCaption(IDC_FUNCKTRL_LIMIT_LABEL, caption.GetString());
        SetCaption(IDC_FUNCKTRL_LIMIT_UNIT, limit->unit.label);
        SetCaption(IDC_FUNCKTRL_DURATION_UNIT, Rows::Unit(offsetof(R, errorDelay)).Text());
        m_limitBuilt = true;
    }
    m_limit.SetCurSel(static_cast<int>(ReadField(r, Edits(limit)) - limit->low));
    // "sì" for any stored value but 0.
    if (auto* store = static_cast<CComboBox*>(GetDlgItem(IDC_FUNCKTRL_STORE_ERROR)))
        store->SetCurSel(record::ReadField(r, RECORD_FIELD(R, keepError)) != 0 ? 1 : 0);
}

void CFuncKontrolle::OnGrenzwert()
{
    const int index = m_limit.GetCurSel();
    const record::FieldInfo* limit = LimitRow(Record());
    if (index >= 0)
        WriteField(Record(), Edits(limit), index + limit->low);
}
