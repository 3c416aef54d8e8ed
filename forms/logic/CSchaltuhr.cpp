// The time switch's parameter form: its tables for the function form frame, the time programs' button, and the
// factories of its forms.
#include "forms/logic/CSchaltuhr.h"

#include "forms/frame/FunctionFormFactories.h"

#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/SchaltuhrParam.h"
#include "texttables/StandardDesignations.h"

FUNCTION_FORM_FACTORIES(Schaltuhr)

namespace {

using namespace forms;
using R = SchaltuhrParam;
using Rows = FieldTable<record::kSchaltuhrFields>;

// The time bytes of the row's range, right-aligned by blanks; the half minutes 6.0 and 9.0 carry two blanks after
// them.
std::vector<CString> TimeItems(const record::FieldInfo* row)
{
    resources::ValueList list = resources::TimeByteList(row->low, row->high, {.wholeBlanks = 3, .halfBlanks = 3});
    for (size_t i = 0; i < list.items.size(); ++i) {
        const resources::TimeByte t = resources::DecodeTimeByte(static_cast<int>(list.codes[i]));
        if (t.step == resources::TimeByte::Step::HalfMinutes && !t.half && (t.whole == 6 || t.whole == 9))
            list.items[i] += "  ";
    }
    return list.items;
}

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {0,
         nullptr,
         {ButtonRow(IDC_ZEITPROGRAMM, ui::kSchaltuhrPrograms),
          {IDC_SCHALTUHR_SETPOINT_LABEL, ui::kSchaltuhrSetpointLabel},
          {0, nullptr, IDC_SCHALTUHR_SETPOINT, ControlKind::Combo, Rows::Unit(offsetof(R, nominalValue))}}},
        {0,
         nullptr,
         {{IDC_SCHALTUHR_MIN_LABEL,
           ui::kSchaltuhrMinBlockLabel,
           IDC_SCHALTUHR_MIN_DAYS,
           ControlKind::Combo,
           Rows::Unit(offsetof(R, blockMinDays)),
           {},
           IDC_SCHALTUHR_MIN_DAYS_UNIT},
          {0, nullptr, IDC_SCHALTUHR_MIN_TIME, ControlKind::Combo, nullptr, {}, IDC_SCHALTUHR_MIN_TIME_UNIT},
          {IDC_SCHALTUHR_BLOCK_LABEL,
           ui::kSchaltuhrBlockLabel,
           IDC_SCHALTUHR_BLOCK_DAYS,
           ControlKind::Combo,
           Rows::Unit(offsetof(R, blockDays)),
           {},
           IDC_SCHALTUHR_BLOCK_DAYS_UNIT},
          {0, nullptr, IDC_SCHALTUHR_BLOCK_TIME, ControlKind::Combo, nullptr, {}, IDC_SCHALTUHR_BLOCK_TIME_UNIT}}},
    };
    return table;
}

// The durations count only with a blocking input; a pick of one stores it and shows the record again.
// Programs 1 to 5 of the record.
const TimeProgramButton kProgramButton{IDC_ZEITPROGRAMM,
                                       1,
                                       5,
                                       offsetof(R, programsInUse),
                                       offsetof(R, windowsPerProgram),
                                       offsetof(R, windowSetpoints),
                                       offsetof(R, programs)};

const EnableRule kWithBlocking{false, RECORD_FIELD(R, blocking.kind), 0, true};

// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        RangeControl(IDC_SCHALTUHR_SETPOINT, Rows::Row(offsetof(R, nominalValue)), NumberColumns{.blanks = 3},
                     {false, RECORD_FIELD(R, windowSetpoints), 0, true}),
        RangeControl(IDC_SCHALTUHR_MIN_DAYS, Rows::Row(offsetof(R, blockMinDays)), NumberColumns{.blanks = 3},
                     kWithBlocking, true),
        {IDC_SCHALTUHR_MIN_TIME,
         Edits(Rows::Row(offsetof(R, blockMinTime))),
         0,
         {TimeItems(Rows::Row(offsetof(R, blockMinTime)))},
         kWithBlocking,
         true},
        RangeControl(IDC_SCHALTUHR_BLOCK_DAYS, Rows::Row(offsetof(R, blockDays)), NumberColumns{.blanks = 3},
                     kWithBlocking, true),
        {IDC_SCHALTUHR_BLOCK_TIME,
         Edits(Rows::Row(offsetof(R, blockTime))),
         0,
         {TimeItems(Rows::Row(offsetof(R, blockTime)))},
         kWithBlocking,
         true},
    };
    return values;
}

}  // namespace

const forms::FunctionKind CSchaltuhr::kKind{texts::kTypeSchaltuhr, ui::kTitleSchaltuhr, false};

CSchaltuhr::CSchaltuhr() : FunctionParamForm({kKind, LayoutGroups(), Values(), &kProgramButton})
{}

void CSchaltuhr::ShowSpecial()
{
    const BYTE* r = Record();
    // The units follow the stored times, also while their lists are disabled.
    SetCaption(IDC_SCHALTUHR_MIN_TIME_UNIT, TimeByteUnit(record::ReadField(r, RECORD_FIELD(R, blockMinTime))));
    SetCaption(IDC_SCHALTUHR_BLOCK_TIME_UNIT, TimeByteUnit(record::ReadField(r, RECORD_FIELD(R, blockTime))));
}
