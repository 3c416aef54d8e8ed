// The record access of a kind, the enable rules, and the rows every switching output group shares.
#include "forms/frame/FunctionFormTables.h"

#include "resources/FormTexts.h"
#include "resources/ValueLists.h"
#include "store/CParaDaten.h"
#include "store/FunctionTypes.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace forms {

namespace {

BYTE FindFuncSlot(CParaDaten& para, int file, int objectId)
{
    return para.FindFuncSlot(file, objectId);
}

// The catalog rows' accesses, by type code 1 to 23 at index code - 1.
const std::vector<RecordAccess>& CatalogAccesses()
{
    static const std::vector<RecordAccess> accesses = [] {
        std::vector<RecordAccess> rows;
        for (const functypes::FunctionType& type : functypes::AllFunctionTypes())
            rows.push_back({type.forms.parameters, type.forms.inputs, type.forms.outputs, type.recordSize,
                            type.names.kind, &FindFuncSlot, type.read, type.write, type.blank, type.check});
        return rows;
    }();
    return accesses;
}

}  // namespace

const RecordAccess& AccessOf(const FunctionKind& kind)
{
    if (kind.access)
        return *kind.access;
    const functypes::FunctionType* type = functypes::FindFunctionType(kind.code);
    const std::vector<RecordAccess>& rows = CatalogAccesses();
    const size_t index = static_cast<size_t>(kind.code - 1);
    if (!type || index >= rows.size())
        throw std::logic_error("a function form of a type the catalog does not know");
    return rows[index];
}

bool RuleHolds(const EnableRule& rule, const BYTE* record)
{
    for (const EnableRule* r = &rule; r; r = r->also)
        if (!r->always && (record::ReadField(record, r->field) == r->equals) == r->differs)
            return false;
    return true;
}

ValueControl DifferenceControl(UINT id, record::FieldRef field, bool reshow, EnableRule enable)
{
    field.isSigned = true;
    static const std::vector<CString> items = resources::DifferenceList().items;
    return {id, field, -128, {items}, enable, reshow};
}

std::vector<CString> RangeItems(const record::FieldInfo* row, NumberColumns columns)
{
    const long first = record::ScaleOrder(*row, row->low);
    const long last = record::ScaleOrder(*row, row->high);
    std::vector<CString> items;
    switch (row->scale) {
    case record::Scale::Plain: items = resources::ScaledList(first, last, columns.factor, columns.blanks).items; break;
    case record::Scale::TimesTen:
        items = resources::ScaledList(first, last, 10 * columns.factor, columns.blanks).items;
        break;
    case record::Scale::Temperature:
        if (first >= 0)  // degrees 0 to 200 read as themselves
            items = resources::NumberList(first, last, columns.blanks).items;
        break;
    case record::Scale::Duration: {
        const resources::TimeColumns times{.wholeBlanks = columns.blanks};
        items = resources::TimeByteList(static_cast<int>(first), static_cast<int>(last), times).items;
        break;
    }
    case record::Scale::Hysteresis: items = resources::HysteresisList(first, last).items; break;
    case record::Scale::TimeOfDay:
        if (first == 0 && last == 143)
            items = resources::TimeOfDayList().items;
        break;
    case record::Scale::Difference:
        items = resources::DifferenceList(static_cast<int>(first), static_cast<int>(last)).items;
        break;
    default: break;
    }
    if (items.empty())
        throw std::logic_error(std::string("no value list for the range of ") + row->field.name);
    return items;
}

ValueControl RangeControl(UINT id, const record::FieldInfo* row, NumberColumns columns, EnableRule enable, bool reshow)
{
    ValueControl value{id, Edits(row), record::ScaleOrder(*row, row->low), {RangeItems(row, columns)}, enable, reshow};
    if (row->scale == record::Scale::Duration)
        value.unit = &resources::TimeByteUnit;
    return value;
}

ValueControl RangeControl(UINT id, const record::FieldInfo* row, EnableRule enable, bool reshow)
{
    return RangeControl(id, row, NumberColumns{}, enable, reshow);
}

ValueControl ListControl(UINT id, const record::FieldInfo* row, EnableRule enable, bool reshow)
{
    return {id, Edits(row), row->codes.front(), {{}, row->words}, enable, reshow};
}

CString OutputBoxLabel(const OutputBox& box)
{
    CString text;
    switch (box.label) {
    case BoxLabel::Single: text.Format(ui::kOutputBox, ui::kOutputPrefix, box.output); break;
    case BoxLabel::Analog: text.Format(ui::kOutputBoxAnalog, ui::kOutputPrefix, box.output, ui::kOutputAnalog); break;
    case BoxLabel::Pair: text.Format(ui::kOutputBoxPair, ui::kOutputPrefix, box.output, box.output + 1); break;
    case BoxLabel::None: text = ui::kNoneChosen; break;
    }
    return text;
}

std::vector<OutputBox> FirstOutputs(std::span<const UINT> ids, unsigned firstField)
{
    std::vector<OutputBox> boxes;
    for (unsigned n = 1; n <= ids.size(); ++n) {
        const BoxLabel label = layout::IsAnalogAusgang(n) ? BoxLabel::Analog : BoxLabel::Single;
        boxes.push_back({ids[n - 1], label, static_cast<int>(n), record::ByteAt(firstField + n - 1)});
    }
    return boxes;
}

std::vector<OutputBox> SixteenOutputs(const UINT (&ids)[layout::kAusgaenge], unsigned firstField)
{
    return FirstOutputs(ids, firstField);
}

std::vector<OutputBox> SpeedOutputs(const UINT (&ids)[std::size(layout::kDrehzahlAusgaenge)], unsigned firstField)
{
    std::vector<OutputBox> boxes;
    for (unsigned k = 0; k < std::size(ids); ++k)
        boxes.push_back({ids[k], BoxLabel::Single, static_cast<int>(layout::kDrehzahlAusgaenge[k]),
                         record::ByteAt(firstField + k)});
    return boxes;
}

std::vector<OutputBox> MixerPairOutputs(const record::FieldInfo* row)
{
    // The pairs' boxes, named by their first output.
    constexpr UINT kPairBoxes[] = {IDC_MISCHER_OUTPUT_3, IDC_MISCHER_OUTPUT_8, IDC_MISCHER_OUTPUT_10,
                                   IDC_MISCHER_OUTPUT_12};
    static_assert(std::size(kPairBoxes) == std::size(layout::kMischerPaare), "one box for each mixer pair");
    std::vector<OutputBox> boxes = {{IDC_MISCHER_OUTPUT_NONE, BoxLabel::None, 0, {}, -1, true}};
    for (std::size_t k = 0; k < std::size(kPairBoxes); ++k) {
        const BYTE first = layout::kMischerPaare[k];
        boxes.push_back({kPairBoxes[k], BoxLabel::Pair, first, Edits(row), first});
    }
    return boxes;
}

}  // namespace forms
