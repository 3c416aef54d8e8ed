// The tables a function type gives the function form frame: what its three forms show, which record field each
// control edits and how, its inputs and outputs. The frame's base classes (FunctionParamForm, FunctionVarInForm,
// FunctionVarOutForm) do everything else; a kind's own classes hold these tables and only what a table cannot say.
//
// Record fields are record::FieldRef, named with the store's macros: RECORD_FIELD(MischerRegParam, inverse) is the
// field's offset and size, a signed one RECORD_SIGNED, a bit field of a wider word RECORD_BITS. The record itself
// is the catalog's (store/FunctionTypes.h): read, written and repaired through the type's row, unless the kind
// brings a record access of its own (a message's record is no function's).
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/FieldInfo.h"
#include "store/FieldUnits.h"
#include "store/ImageLayout.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

class CParaCheck;
class CParaDaten;

namespace forms {

// ---- The type ----

// How the three forms reach their record in the parameter set: the templates, the decoded record's size, the object
// kind (pin texts), the slot of the run's object and the record's read, write, blank state and repair. A function
// type's row of the catalog gives all of it; a kind whose record is no function's fills one of its own.
struct RecordAccess {
    int parameters, inputs, outputs;  // the form templates; outputs 0 for none
    size_t size;                      // bytes of the decoded record
    const char* kind;                 // object kind of the drawing
    // The slot that holds the drawing object's record; 0 for none.
    BYTE (*findSlot)(CParaDaten& para, int file, int objectId);
    // False, record untouched, when the slot cannot be read; with complete the drawing completes the sources.
    bool (*read)(CParaDaten& para, int file, BYTE slot, BYTE* record, bool complete);
    bool (*write)(CParaDaten& para, int file, BYTE slot, const BYTE* record);
    void (*blank)(BYTE* record);  // the record before any read
    void (*check)(CParaCheck& check, int file, BYTE* record, BYTE keepLowBit);
};

struct FunctionKind {
    int code;               // the catalog's type code; its row gives the record, the templates and the kind name
    const char* title;      // spaced title of the three forms
    bool reshowOnActivate;  // the parameter form shows the record again on every later activation
    const RecordAccess* access = nullptr;  // null: the catalog row of code
};

// The kind's record access: its own, or the one the catalog row of its code gives. Throws for a code the catalog
// does not know.
const RecordAccess& AccessOf(const FunctionKind& kind);

// ---- Layout: the rows a form template is generated from ----

enum class ControlKind : BYTE {
    None,     // a caption alone (a heading line)
    Combo,    // drop-down list
    Radios,   // a radio group, its buttons side by side
    Edit,     // a right-aligned edit field for a typed number (the kind handles its EN_CHANGE)
    Digits,   // the same, taking typed digits only
    Grid,        // a row of drop-down lists (cells), in the grid's columns, handled by the kind itself; its caption
                 // stands in the template before the first column
    GridHeader,  // the statics above the grid's columns (cells), set by the kind at run time
    Button,      // a push button (its text the row's buttonText) after the row's caption, if any
};

struct RadioButton {
    UINT id;
    const char* text;
    int width = 56;  // dialog units; the next button follows 4 units after it
};

// The unit static after a row's control: the unit of the field row whose value the control shows, taken from that
// row (FieldTable::Unit), so that no form types a unit of its own; null none. A unit that follows the value or a
// mode is set at run time instead (LayoutRow::unitId).
class UnitStatic {
public:
    constexpr UnitStatic() = default;
    constexpr UnitStatic(std::nullptr_t) {}
    // The unit of the row (record::UnitOf); a row without one does not compile.
    consteval explicit UnitStatic(const record::FieldInfo* row) : m_text(record::UnitLabel(row)), m_row(row) {}

    constexpr const char* Text() const { return m_text; }
    // The field row the unit is read from.
    constexpr const record::FieldInfo* Row() const { return m_row; }
    constexpr explicit operator bool() const { return m_text != nullptr; }

private:
    const char* m_text = nullptr;
    const record::FieldInfo* m_row = nullptr;
};

// One line of a form: a caption, the control it labels and the unit after it.
struct LayoutRow {
    UINT captionId = 0;  // static set at run time; 0 none
    const char* caption = nullptr;
    UINT controlId = 0;
    ControlKind kind = ControlKind::None;
    UnitStatic unit = nullptr;           // the unit beside the control, from its field row; null none
    std::vector<RadioButton> radios {};  // Radios: the group, the first button carrying its id
    // The unit static's id when its text changes (a value control's unit rule or the kind's SetCaption); 0 none.
    UINT unitId = 0;
    std::vector<UINT> cells {};  // Grid, GridHeader: the controls of the columns
    // A check box in the caption column, its text the caption, handled by the kind itself: beside the row's control,
    // or over the whole line in a row of kind None.
    UINT checkId = 0;
    const char* buttonText = nullptr;  // Button: its text
};

// A push button, with a caption static before it (captionId 0: none).
inline LayoutRow ButtonRow(UINT id, const char* text, UINT captionId = 0, const char* caption = nullptr)
{
    return {captionId, caption, id, ControlKind::Button, nullptr, {}, 0, {}, 0, text};
}

// A caption, its drop-down list and the unit of the list's field row (Rows::Unit; null none).
inline LayoutRow ComboRow(UINT captionId, const char* caption, UINT controlId, UnitStatic unit = nullptr)
{
    return {captionId, caption, controlId, ControlKind::Combo, unit};
}

// Lines under a group box (boxId 0: no box).
struct LayoutGroup {
    UINT boxId = 0;
    const char* title = nullptr;
    std::vector<LayoutRow> rows;
    // Rows side by side: the first column is filled first, each row `rowHeight` dialog units high, each list of a
    // narrow fixed width after its caption.
    int columns = 1;
    int rowHeight = 16;
    int listWidth = 44;
    int unitWidth = 16;  // rows side by side: the unit after each list, as wide as its longest text
    // Rows side by side: with a step, the first column stands in the form's own caption and list columns and each
    // next one that many dialog units to the right; 0: the columns share the box's width.
    int columnStep = 0;
};

// ---- Values: which field a control edits ----

// The items of a list: numbers stand in the template, words are inserted at run time.
struct ValueItems {
    std::vector<CString> numbers {};                 // template items (from resources/ValueLists)
    std::span<const char* const> words {};           // run-time items
};

// A control is enabled exactly when the field equals the value (or, with differs, when it does not), and the
// further rule holds too; a disabled list shows no selection.
struct EnableRule {
    bool always = true;
    record::FieldRef field {};
    long equals = 0;
    bool differs = false;
    const EnableRule* also = nullptr;
};

bool RuleHolds(const EnableRule& rule, const BYTE* record);

struct ValueControl {
    UINT id;            // the combo, the first radio button of the group, or a row's check box (0 or 1 + offset)
    record::FieldRef field;
    long offset = 0;    // stored value = item index + offset
    ValueItems items {};
    EnableRule enable {};
    bool reshow = false;  // a pick shows the record again (the type's repair then acts on it)
    // Radios: the button shown for a stored value beyond the group (index); lists show no selection for one.
    int beyond = 0;
    // A unit static (the layout row's unitId) whose text follows the stored value, set on every show and pick.
    const char* (*unit)(long value) = nullptr;
};

// The field a control edits when the record's field table has a row for it: the row's field, read signed where
// the row's scale orders the byte signed (a difference, a signed number, a temperature range below zero).
constexpr record::FieldRef Edits(const record::FieldInfo* row)
{
    record::FieldRef field = row->field;
    const bool belowZero = row->scale == record::Scale::Temperature && row->low > row->high;
    if (field.size == 1 &&
        (row->scale == record::Scale::Difference || row->scale == record::Scale::Signed || belowZero))
        field.isSigned = true;
    return field;
}

// The rows of a record's field table, found when the program is compiled: Rows::Row(offsetof(R, member)) does not
// compile when the table has no row for the member. A form names the row rather than state the field again.
//
//     using Rows = FieldTable<record::kMischerRegFields>;
//     RangeControl(IDC_MISCHER_DIFFERENCE, Rows::Row(offsetof(R, difference))),
//
// Unit(offset) is the unit static after the control of a field with a unit (its row's record::UnitOf: the unit it
// is counted in, or its scale's degrees or kelvins): a row without a unit does not compile.
//
// List(offset) is the row of a value list a person picks from: a row without words, or whose codes do not run on
// one by one (item index + first code = stored value), does not compile.
template <const auto& table>
struct FieldTable {
    static consteval const record::FieldInfo* Row(unsigned offset) { return record::RowAt(table, offset); }
    static consteval UnitStatic Unit(unsigned offset) { return UnitStatic(Row(offset)); }
    static consteval const record::FieldInfo* List(unsigned offset) { return PickList(record::RowAt(table, offset)); }
    static consteval const record::FieldInfo* List(unsigned offset, unsigned shift)
    {
        return PickList(record::RowAt(table, offset, shift));
    }

private:
    static consteval const record::FieldInfo* PickList(const record::FieldInfo* row)
    {
        if (row->words.empty() || !record::ConsecutiveCodes(*row))
            throw "the row is no value list of consecutive codes with their words";
        return row;
    }
};

// The list of a listed row (FieldTable::List): its words in the order of its codes, item index + first code = the
// stored value, the field's own width.
ValueControl ListControl(UINT id, const record::FieldInfo* row, EnableRule enable = {}, bool reshow = false);

// A radio group of a listed row (FieldTable::List): button i shows word i of the row, for code i; the first button
// carries the group's id. A group with not one button per code, or whose codes do not run on one by one, does not
// compile. The words are defined apart from the row (resources/ValueWords.h), so the buttons take them from the row
// when they are made (Buttons), not when the program is compiled.
//
//     constexpr auto kModes = RadioButtons(Rows::List(offsetof(R, mode)), {IDC_ZIRK_TIME, IDC_ZIRK_PULSE});
//     RadioRow(IDC_ZIRK_MODE_LABEL, ui::kZirkModeLabel, kModes)     // in the layout
//     RadioControl(kModes)                                           // in the value controls
template <size_t N>
struct RadioGroup {
    const record::FieldInfo* row;
    RadioButton buttons[N];
};

template <size_t N>
consteval RadioGroup<N> RadioButtons(const record::FieldInfo* row, const UINT (&ids)[N], const int (&widths)[N])
{
    if (row->words.size() != N || !record::ConsecutiveCodes(*row))
        throw "a radio group without one button per code of its row, in the order of consecutive codes";
    RadioGroup<N> group{row, {}};
    for (size_t i = 0; i < N; ++i)
        group.buttons[i] = {ids[i], nullptr, widths[i]};
    return group;
}
// The same with every button `width` dialog units wide.
template <size_t N>
consteval RadioGroup<N> RadioButtons(const record::FieldInfo* row, const UINT (&ids)[N], int width = 56)
{
    int widths[N]{};
    for (int& w : widths)
        w = width;
    return RadioButtons(row, ids, widths);
}

template <size_t N>
std::vector<RadioButton> Buttons(const RadioGroup<N>& group)
{
    std::vector<RadioButton> buttons(group.buttons, group.buttons + N);
    for (size_t i = 0; i < N; ++i)
        buttons[i].text = group.row->words[i];
    return buttons;
}

// The layout row of a radio group: its caption (captionId 0 and null: none) and the buttons side by side.
template <size_t N>
LayoutRow RadioRow(UINT captionId, const char* caption, const RadioGroup<N>& group)
{
    return {captionId, caption, group.buttons[0].id, ControlKind::Radios, nullptr, Buttons(group)};
}

// The value control of a radio group: checked button + first code = the stored value; a stored value beyond the
// group checks button `beyond`.
template <size_t N>
ValueControl RadioControl(const RadioGroup<N>& group, EnableRule enable = {}, bool reshow = false, int beyond = 0)
{
    return {group.buttons[0].id, Edits(group.row), group.row->codes.front(), {}, enable, reshow, beyond};
}

// How a list of a row's range writes its numbers: a one-digit number after `blanks` blanks (wider numbers after as
// many fewer as they have more digits), each value times `factor` where the list shows the field's steps in the
// unit (a flow stored in steps of 50 l/h).
struct NumberColumns {
    int blanks = 4;
    long factor = 1;
};

// The items of a list of exactly the row's range, item index = the value's place in it: numbers for a plain number,
// a temperature range of 0 deg C and above or a value in steps of ten (the tens), time-byte numbers for a duration,
// hysteresis texts, times of day, difference texts (signed). A form that offers less than the record keeps names
// its narrower row (record::Narrowed). Throws for a scale (or a temperature range below zero) the forms show no such
// list of.
std::vector<CString> RangeItems(const record::FieldInfo* row, NumberColumns columns = {});

// The list of RangeItems on the row's field; a duration's list has the time byte's unit (Sec, Min, Ore) after it.
ValueControl RangeControl(UINT id, const record::FieldInfo* row, EnableRule enable = {}, bool reshow = false);
ValueControl RangeControl(UINT id, const record::FieldInfo* row, NumberColumns columns, EnableRule enable = {},
                          bool reshow = false);

// A list of the full temperature difference code (index = signed code + 128) on a signed byte; with reshow a
// pick shows the record again, so the repair puts a switch-off difference on its side at once.
ValueControl DifferenceControl(UINT id, record::FieldRef field, bool reshow, EnableRule enable = {});

// The unit label beside a time-byte list ("Sec", "Min", "Ore"), a ValueControl's unit.
using resources::TimeByteUnit;

// The button that opens the time-program dialog on the record's programs: the first program offered, the number
// of choices, and the offsets of the programs in use, the windows per program, the setpoint flag and the block.
struct TimeProgramButton {
    UINT id;
    BYTE first;
    BYTE choices;
    unsigned programsField, windowsField, setpointField, blockField;
};

// The designation part of a parameter form whose record is no function's (a function's form takes the function
// head: the group list IDC_BEZ_GRUPPE, the type's standard names or the 16 user designations, in bytes 0 to 2). In a
// group box of its own: the group's radio buttons (index = group) with the designations button after them, then the
// name list with its digit list. Every group's list begins with item 0 "none"; a name beyond the list shows item 0.
struct DesignationHead {
    record::FieldRef group, name, digit;
    UINT boxId;
    const char* boxTitle;
    std::vector<RadioButton> groupRadios;
    UINT nameCaptionId;
    const char* nameCaption;
    CString (*item)(BYTE group, BYTE index);  // the text of a group's list item
    BYTE lastName[2];                         // the last item of each group's list
    // While the rule fails, the designation is out of use: every control of the head disabled, nothing selected,
    // and the variable forms' designation line is empty.
    EnableRule inUse {};
    std::span<const LayoutGroup> above {};  // rows between the title and the head
};

// ---- Input-variable form ----

enum class InputKind : BYTE { Digital, Analog };

enum class ModeRule : BYTE {
    FixedState,  // unconnected: the combo sets the fixed state; connected: the inverted flag
    Optional,    // unconnected: the combo does nothing (hidden where hideUnconnected says so)
};

struct InputRow {
    const char* name;
    int number = 0;  // numbered heading "\n%s %d:" when not 0
    UINT headingId;
    UINT sourceLabelId;  // "Fonte:"
    InputKind kind;
    unsigned kindField;      // offsets of the source kind, inverted flag and number (or fixed state)
    unsigned invertedField;  // Digital only
    unsigned numberField;
    BYTE notUsed;  // what an unconnected input shows: 1 "non usato", 0 its fixed state or nothing
    UINT kindTextId, numberTextId, variableTextId;
    UINT modeLabelId = 0;  // Digital only
    UINT modeComboId = 0;
    ModeRule rule = ModeRule::FixedState;
    bool hideUnconnected = false;  // an unconnected input's mode combo is hidden and its mode label empty
    // The offset of a field whose 0 makes the input "not used" (notUsed 1), else notUsed 0; -1 the fixed notUsed.
    int notUsedWhenZero = -1;
    // The heading's format with the name; null "\n%s:" (or "\n%s %d:" with a number). A heading of its own lines
    // ("%s:") stands lower in its box, below the box's frame.
    const char* headingFormat = nullptr;
    // While the rule fails the input is out of use: "Utente", "non usato", no mode. Looked at on every activation,
    // so a change on the parameter form shows at once; an input in use is filled again then.
    EnableRule inUse {};
    UINT unitId = 0;  // a unit text after the mode list (an analog input's offset), set by the kind
};

// The participants an input-variable form chooses, in the fields of the catalog row's participants: how many (a
// count list of the numbers firstCount to the row's count, its item index the count minus firstCount) and which
// function in each place (lists filled once from the parameter form's participant list; the places beyond the count
// hidden, those up to firstCount always shown). A pick stores at once.
struct ParticipantLists {
    UINT countLabelId;
    const char* countLabel;
    UINT countComboId;
    long firstCount;
    UINT listsLabelId;
    const char* listsLabel;
    std::vector<UINT> listIds;  // places 1 to n, in two columns of up to five
    int countBlanks = 3;        // blanks before a one-digit number of the count list
};

// The first `count` (at most ten) participant lists of an input-variable form, places 1 to `count`.
inline std::vector<UINT> ParticipantListIds(size_t count)
{
    static constexpr UINT kLists[10] = {IDC_PARTICIPANT_LIST1, IDC_PARTICIPANT_LIST2, IDC_PARTICIPANT_LIST3,
                                        IDC_PARTICIPANT_LIST4, IDC_PARTICIPANT_LIST5, IDC_PARTICIPANT_LIST6,
                                        IDC_PARTICIPANT_LIST7, IDC_PARTICIPANT_LIST8, IDC_PARTICIPANT_LIST9,
                                        IDC_PARTICIPANT_LIST10};
    return {kLists, kLists + std::min<size_t>(count, 10)};
}

// An analog input with the not-used flag 0: heading, "Fonte:", kind, number and variable texts; the number field
// follows the kind field.
inline InputRow AnalogInput(const char* name, UINT heading, UINT source, unsigned kindField, UINT kind, UINT number,
                            UINT variable)
{
    return {name, 0, heading, source, InputKind::Analog, kindField, 0, kindField + 1, 0, kind, number, variable};
}

// ---- Output-variable form ----

enum class BoxLabel : BYTE {
    Single,  // "U n"
    Analog,  // "U n (=analog)"
    Pair,    // "U n, n+1"
    None,    // "nessuno"
};

// A box is checked when its field holds `equals` (or, with equals -1, anything but 0); a fallback box when no other
// box of its group is.
struct OutputBox {
    UINT id;
    BoxLabel label;
    int output;  // controller output number n of the label
    record::FieldRef field {};
    long equals = -1;
    bool fallback = false;
};

struct OutputGroup {
    UINT boxId;
    const char* name;
    std::vector<OutputBox> boxes;
    const char* kind = nullptr;  // the kind of outputs in the title; null "Uscita"
};

// Pages of a tab control over an output-variable form's boxes: the same boxes show and edit each page's flags, the
// fields of a page `shift` bytes beyond the boxes' own. With pages the boxes are enabled and a click stores at once.
struct OutputPage {
    const char* name;  // the tab's text "<name>"
    unsigned shift;
};
struct OutputPages {
    UINT tabId;
    std::vector<OutputPage> pages;
};

// "U n", "U n (=analog)", "U n, n+1" or "nessuno".
CString OutputBoxLabel(const OutputBox& box);

// The boxes of outputs 1 to 16 in the first switching output group of a form.
inline constexpr UINT kSwitchingOutputBoxes[layout::kAusgaenge] = {
    IDC_OUTPUT_BOX1,  IDC_OUTPUT_BOX2,  IDC_OUTPUT_BOX3,  IDC_OUTPUT_BOX4,  IDC_OUTPUT_BOX5,  IDC_OUTPUT_BOX6,
    IDC_OUTPUT_BOX7,  IDC_OUTPUT_BOX8,  IDC_OUTPUT_BOX9,  IDC_OUTPUT_BOX10, IDC_OUTPUT_BOX11, IDC_OUTPUT_BOX12,
    IDC_OUTPUT_BOX13, IDC_OUTPUT_BOX14, IDC_OUTPUT_BOX15, IDC_OUTPUT_BOX16};
// The boxes of outputs 1 to 16 in the second switching output group of a form.
inline constexpr UINT kSecondOutputBoxes[layout::kAusgaenge] = {
    IDC_SECOND_OUTPUT_BOX1,  IDC_SECOND_OUTPUT_BOX2,  IDC_SECOND_OUTPUT_BOX3,  IDC_SECOND_OUTPUT_BOX4,
    IDC_SECOND_OUTPUT_BOX5,  IDC_SECOND_OUTPUT_BOX6,  IDC_SECOND_OUTPUT_BOX7,  IDC_SECOND_OUTPUT_BOX8,
    IDC_SECOND_OUTPUT_BOX9,  IDC_SECOND_OUTPUT_BOX10, IDC_SECOND_OUTPUT_BOX11, IDC_SECOND_OUTPUT_BOX12,
    IDC_SECOND_OUTPUT_BOX13, IDC_SECOND_OUTPUT_BOX14, IDC_SECOND_OUTPUT_BOX15, IDC_SECOND_OUTPUT_BOX16};

// The 16 boxes of a switching output group: outputs 1 to 16 in fields first .. first + 15, the analog ones marked.
std::vector<OutputBox> SixteenOutputs(const UINT (&ids)[layout::kAusgaenge], unsigned firstField);

// The boxes of outputs 1 to n, one for each id, in fields first .. first + n - 1, the analog ones marked.
std::vector<OutputBox> FirstOutputs(std::span<const UINT> ids, unsigned firstField);

// The 6 boxes of a speed-controlled output group: the speed-controllable outputs (1, 2, 6, 7, 15 and 16) in fields
// first .. first + 5, labelled "U n" without the analog mark.
std::vector<OutputBox> SpeedOutputs(const UINT (&ids)[std::size(layout::kDrehzahlAusgaenge)], unsigned firstField);

// The boxes of a mixer-pair group: "none" when no other box is checked, then each mixer pair, checked when the
// field names its first output.
std::vector<OutputBox> MixerPairOutputs(const record::FieldInfo* row);

}  // namespace forms
