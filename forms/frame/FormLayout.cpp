// Templates of the function forms from their tables: one geometry for all kinds, in dialog units.
#include "forms/frame/FormLayout.h"

#include "platform/ResourceRegistry.h"
#include "resources/FormTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace forms {

namespace {

using platform::ControlClass;
using platform::ControlTemplate;
using platform::DialogTemplate;

// The form's width, and the room beside its boxes' left and right lines. The frame gives its pane the room the
// controls reach, up to the boxes' right lines: 414 units, 621 pixels. A form taller than the pane stands beside the
// vertical scroll bar, which leaves 625 of the 640 pixels beside the toolbar (623 in a window manager's frame): the
// form fits there and never scrolls sideways. The boxes keep the width that four columns of the profile's steps need
// with the caption gap, the box margin and the classic spacing after a unit; the room beside them is what is left.
constexpr int kWidth = 418;
constexpr int kSide = 4;
constexpr int kMargin = 8;
constexpr int kIndent = 20;
constexpr int kCaptionWidth = 76;
constexpr int kControlX = 100;
constexpr int kControlWidth = 70;
constexpr int kUnitX = 174;
constexpr int kRowHeight = 16;
constexpr int kTextHeight = 9;
constexpr int kComboDrop = 120;  // a drop-down's height with its list open
constexpr int kGroupGap = 3;
// An input's box on the input-variable form: its heading and its source line; eight of them fit the frame.
constexpr int kInputBox = 36;
// A field dialog: captions, lists and units of one column, its boxes the classic dialog margin (7 units) from its
// edges, as every other dialog's. Unlike a form it has no scroll bar to make room for.
constexpr int kDialogSide = 7;
constexpr int kDialogWidth = 220 + 2 * (kDialogSide - kSide);

constexpr DWORD kStatic = SS_LEFT | WS_GROUP;
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP;

// How wide a text stands in the templates' font, in dialog units (an average letter is 4 wide): narrow letters and
// signs less, capitals and the wide letters more, rounded up with a tenth to spare.
int TextUnits(const char* text)
{
    int eighths = 0;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
        if (std::strchr("il.,:;'!|", *c))
            eighths += 14;
        else if (std::strchr(" fjrtI()-/[]", *c))
            eighths += 20;
        else if (std::strchr("mwMW", *c))
            eighths += 52;
        else if (*c >= 'A' && *c <= 'Z')
            eighths += 40;
        else
            eighths += 33;
    }
    return (eighths * 11 / 10 + 7) / 8;
}

// A drop-down list as wide as its longest item, beside its arrow button; never narrower than the classic list.
constexpr int kListArrow = 20;

int ListUnits(const std::vector<CString>& items, int least = kControlWidth)
{
    int widest = 0;
    for (const CString& item : items)
        widest = std::max(widest, TextUnits(item));
    return std::max(least, widest + kListArrow);
}

// The lines the generators laid out, per template id.
std::map<UINT, TemplateLines>& LineRegistry()
{
    static std::map<UINT, TemplateLines> registry;
    return registry;
}

// The controls added to the template from index `first` on stand on the line.
void TakeControls(TemplateLine& line, const DialogTemplate& t, size_t first)
{
    for (size_t i = first; i < t.controls.size(); ++i)
        line.controls.push_back(i);
}

DialogTemplate Form(UINT id)
{
    return DialogTemplate {id, WS_CHILD, {0, 0, kWidth, 0}, "", {"MS Sans Serif", 8}, {}};
}

// The title line in its box, as every function form begins.
void AddTitle(DialogTemplate& t)
{
    t.controls.push_back({ControlClass::Button, IDC_STATIC_ITEM, BS_GROUPBOX, {kSide, 4, kWidth - 2 * kSide, 20}});
    t.controls.push_back({ControlClass::Static, IDC_TITLE, SS_CENTER, {16, 11, kWidth - 32, kTextHeight}});
}

// The designation line of the variable forms: a line break, then name and digit, centred. A line of its own, which
// closes while the line is empty (a function or message without designation), the boxes below it then standing
// the gap between groups below the title.
int AddDesignationLine(DialogTemplate& t, TemplateLines& lines)
{
    constexpr int kTop = 26;
    constexpr int kBelow = 50;
    lines.lines.push_back({kTop + 1, kBelow - kTop - kGroupGap + 2, {t.controls.size()}});
    t.controls.push_back({ControlClass::Static, IDC_BEZ_NAME, SS_CENTER, {16, kTop, kWidth - 32, 18}});
    return kBelow;
}

const ValueControl* FindValue(std::span<const ValueControl> values, UINT id)
{
    for (const ValueControl& v : values)
        if (v.id == id)
            return &v;
    return nullptr;
}

// The columns of a grid: after a narrow caption, lists of a fixed width; a dash between the second and third.
constexpr int kGridX = kIndent + 24;
constexpr int kGridColumn = 62;
constexpr int kGridWidth = 50;

int GridX(size_t column)
{
    return kGridX + static_cast<int>(column) * kGridColumn + (column >= 2 ? 14 : 0);
}

void AddGridRow(DialogTemplate& t, const LayoutRow& row, int y)
{
    if (row.kind == ControlKind::GridHeader) {
        for (size_t i = 0; i < row.cells.size(); ++i)
            t.controls.push_back(
                {ControlClass::Static, row.cells[i], kStatic, {GridX(i), y + 3, kGridWidth, kTextHeight}});
        return;
    }
    if (row.caption)
        t.controls.push_back({ControlClass::Static, IDC_STATIC_ITEM, kStatic, {kIndent, y + 3, 20, kTextHeight},
                              row.caption});
    for (size_t i = 0; i < row.cells.size(); ++i) {
        t.controls.push_back({ControlClass::ComboBox, row.cells[i], kCombo, {GridX(i), y, kGridWidth, kComboDrop}});
        if (i == 1)
            t.controls.push_back({ControlClass::Static, IDC_STATIC_ITEM, SS_CENTER, {GridX(1) + kGridWidth, y + 3,
                                                                                   GridX(2) - GridX(1) - kGridWidth,
                                                                                   kTextHeight}, "-"});
    }
}

// Where a row's caption, control and unit stand: one column over the whole box, or one of several side by side.
struct Column {
    int captionX = kIndent, captionWidth = kCaptionWidth;
    int controlX = kControlX, controlWidth = kControlWidth;
    int unitX = kUnitX, unitWidth = 40;
};

// Column `k` of `columns` in a box `width` wide: the caption takes what the list and its unit leave.
Column ColumnOf(int k, const LayoutGroup& group, int width, int side)
{
    // Columns a step apart: the first in the form's own caption and list columns, the next ones as far to the right.
    if (group.columnStep) {
        const int shift = k * group.columnStep;
        const int listX = kControlX + shift;
        return {kIndent + shift, kCaptionWidth, listX, group.listWidth, listX + group.listWidth + 3, group.unitWidth};
    }
    // Side by side, the columns take the box's width from its left margin (6 units inside its line) on, each after
    // the one before it by a gap that with the room the unit leaves makes the classic spacing between items (7
    // units), so that a unit is not read with the next column's caption; the room of the last column's unit reaches
    // into the right margin by that gap. The caption stands 3 units before its list, the unit 3 units after it, and
    // the caption takes what the list and its unit leave.
    const int columnsIndent = side + 6;
    constexpr int kColumnGap = 6;
    constexpr int kBeside = 3;
    const int pitch = (width - 2 * columnsIndent + 2 * kColumnGap) / group.columns;
    const int columnWidth = pitch - kColumnGap;
    const int x = columnsIndent + k * pitch;
    const int caption = columnWidth - group.listWidth - group.unitWidth - 2 * kBeside;
    const int listX = x + caption + kBeside;
    return {x, caption, listX, group.listWidth, listX + group.listWidth + kBeside, group.unitWidth};
}

void AddRow(DialogTemplate& t, const LayoutRow& row, int y, std::span<const ValueControl> values, int width,
            const Column& c)
{
    if (row.kind == ControlKind::Grid || row.kind == ControlKind::GridHeader) {
        AddGridRow(t, row, y);
        return;
    }
    if (row.checkId) {
        // Alone on its line, the check box takes the whole line of its box.
        const int checkWidth = row.kind == ControlKind::None ? width - 2 * kIndent : c.captionWidth;
        t.controls.push_back({ControlClass::Button, row.checkId, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP,
                              {c.captionX, y + 2, checkWidth, 10}, row.caption});
    } else if (row.captionId) {
        const int captionWidth = row.kind == ControlKind::None ? width - 2 * kIndent : c.captionWidth;
        // A caption of two lines starts at the control's top.
        const bool twoLines = row.caption && std::strchr(row.caption, '\n');
        const platform::DialogRect rect = twoLines
                                              ? platform::DialogRect {c.captionX, y - 2, captionWidth, 2 * kTextHeight}
                                              : platform::DialogRect {c.captionX, y + 3, captionWidth, kTextHeight};
        t.controls.push_back({ControlClass::Static, row.captionId, kStatic, rect});
    }
    int unitShift = 0;
    switch (row.kind) {
    case ControlKind::None:
    case ControlKind::Grid:
    case ControlKind::GridHeader: break;
    case ControlKind::Combo: {
        const ValueControl* value = FindValue(values, row.controlId);
        std::vector<CString> items = value ? value->items.numbers : std::vector<CString> {};
        // A list of one column is as wide as its longest item, its unit after it.
        if (value && c.controlWidth == kControlWidth) {
            std::vector<CString> all = items;
            for (const char* word : value->items.words)
                all.push_back(word);
            const int width = ListUnits(all);
            unitShift = width - c.controlWidth;
            t.controls.push_back(
                {ControlClass::ComboBox, row.controlId, kCombo, {c.controlX, y, width, kComboDrop}, "", items});
            break;
        }
        t.controls.push_back(
            {ControlClass::ComboBox, row.controlId, kCombo, {c.controlX, y, c.controlWidth, kComboDrop}, "", items});
        break;
    }
    case ControlKind::Button:
        t.controls.push_back({ControlClass::Button, row.controlId, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                              {c.controlX, y, c.controlWidth, 14}, row.buttonText ? row.buttonText : ""});
        break;
    case ControlKind::Radios: {
        // A group without a caption of its own starts where captions do.
        int x = row.captionId ? c.controlX : c.captionX;
        bool first = true;
        for (const RadioButton& radio : row.radios) {
            const DWORD style = BS_AUTORADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0);
            t.controls.push_back({ControlClass::Button, radio.id, style, {x, y + 2, radio.width, 10}});
            x += radio.width + 4;
            first = false;
        }
        break;
    }
    case ControlKind::Edit:
    case ControlKind::Digits: {
        const DWORD style = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP | WS_GROUP |
                            (row.kind == ControlKind::Digits ? ES_NUMBER : 0);
        t.controls.push_back({ControlClass::Edit, row.controlId, style, {c.controlX, y, c.controlWidth, 12}});
        break;
    }
    }
    if (row.unit || row.unitId)
        t.controls.push_back({ControlClass::Static,
                              row.unitId ? row.unitId : IDC_STATIC_ITEM,
                              kStatic,
                              {c.unitX + unitShift, y + 3, c.unitWidth, kTextHeight},
                              row.unit ? row.unit.Text() : ""});
}

// A row whose caption has two lines is higher.
int RowHeight(const LayoutRow& row)
{
    return row.captionId && row.caption && std::strchr(row.caption, '\n') ? kRowHeight + 6 : kRowHeight;
}

// The groups of rows one below the other from y, their boxes `width` wide, each row's line and each box recorded in
// lines; returns the y below the last.
int AddGroups(DialogTemplate& t, TemplateLines& lines, std::span<const LayoutGroup> groups,
              std::span<const ValueControl> values, int y, int width, int side = kSide)
{
    for (const LayoutGroup& group : groups) {
        // The first line stands below the box's caption, or below its top line, which a box without a caption
        // draws half a line down as well.
        constexpr int kBelowLine = 7;
        const int top = group.boxId ? 11 : kBelowLine;
        // Rows in columns fill the first column, then the next, on lines of the group's own height.
        const size_t perColumn = (group.rows.size() + group.columns - 1) / std::max(group.columns, 1);
        int height = 0;
        for (size_t start = 0; start < group.rows.size(); start += perColumn) {
            int column = 0;
            for (size_t r = start; r < std::min(start + perColumn, group.rows.size()); ++r)
                column += group.columns > 1 ? group.rowHeight : RowHeight(group.rows[r]);
            height = std::max(height, column);
        }
        height += top + 1;
        TemplateBox box {t.controls.size(), height + kGroupGap, {}, group.title && *group.title ? top - kBelowLine : 0};
        t.controls.push_back({ControlClass::Button,
                              group.boxId ? group.boxId : IDC_STATIC_ITEM,
                              BS_GROUPBOX,
                              {side, y, width - 2 * side, height}});
        // Rows side by side share their line.
        const size_t firstLine = lines.lines.size();
        if (group.columns > 1)
            for (size_t r = 0; r < std::min(perColumn, group.rows.size()); ++r)
                lines.lines.push_back({y + top + static_cast<int>(r) * group.rowHeight, group.rowHeight, {}});
        int ry = y + top;
        for (size_t r = 0; r < group.rows.size(); ++r) {
            const LayoutRow& row = group.rows[r];
            const size_t first = t.controls.size();
            if (group.columns > 1) {
                const int k = static_cast<int>(r / perColumn);
                AddRow(t, row, y + top + static_cast<int>(r % perColumn) * group.rowHeight, values, width,
                       ColumnOf(k, group, width, side));
                TakeControls(lines.lines[firstLine + r % perColumn], t, first);
                continue;
            }
            // A higher row's control stands in the middle of its caption's lines.
            const int extra = RowHeight(row) - kRowHeight;
            AddRow(t, row, ry + extra / 2, values, width, {});
            lines.lines.push_back({ry, RowHeight(row), {}});
            TakeControls(lines.lines.back(), t, first);
            ry += RowHeight(row);
        }
        for (size_t l = firstLine; l < lines.lines.size(); ++l)
            box.lines.push_back(l);
        lines.boxes.push_back(std::move(box));
        y += height + kGroupGap;
    }
    return y;
}

// A head of its own: its box with the group's buttons and the designations button, then the name and digit lists;
// returns the y below it.
int AddHead(DialogTemplate& t, const DesignationHead& head, std::vector<CString> digits, int y)
{
    // The name list holds the longest of the standard names.
    std::vector<CString> names;
    if (head.item)
        for (int i = 0; i <= head.lastName[0]; ++i)
            names.push_back(head.item(0, static_cast<BYTE>(i)));
    const int nameWidth = ListUnits(names);
    t.controls.push_back({ControlClass::Button, head.boxId, BS_GROUPBOX, {kSide, y, kWidth - 2 * kSide, 44}});
    int x = kControlX;
    bool first = true;
    for (const RadioButton& radio : head.groupRadios) {
        const DWORD style = BS_AUTORADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0);
        t.controls.push_back({ControlClass::Button, radio.id, style, {x, y + 13, radio.width, 10}});
        x += radio.width + 4;
        first = false;
    }
    t.controls.push_back({ControlClass::Button, IDC_BEZ_VERWALTEN, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                          {kUnitX + 34, y + 11, 18, 13}, ui::kDesignationManage});
    t.controls.push_back(
        {ControlClass::Static, head.nameCaptionId, kStatic, {kIndent, y + 30, kCaptionWidth, kTextHeight}});
    t.controls.push_back(
        {ControlClass::ComboBox, IDC_BEZ_NAME, kCombo, {kControlX, y + 27, nameWidth, kComboDrop}});
    t.controls.push_back({ControlClass::ComboBox, IDC_BEZ_ZIFFER, kCombo,
                          {kControlX + nameWidth + 4, y + 27, 30, kComboDrop}, "", std::move(digits)});
    return y + 44 + kGroupGap;
}

}  // namespace

DialogTemplate ParamTemplate(UINT id, std::span<const LayoutGroup> groups, std::span<const ValueControl> values,
                             const DesignationHead* head)
{
    DialogTemplate t = Form(id);
    TemplateLines& lines = LineRegistry()[id] = {};
    AddTitle(t);
    std::vector<CString> digits = {""};
    for (int d = 1; d <= 9; ++d)
        digits.push_back(CString(static_cast<char>('0' + d)));
    if (head) {
        int y = AddGroups(t, lines, head->above, values, 28, kWidth);
        y = AddHead(t, *head, std::move(digits), y);
        t.rect.cy = AddGroups(t, lines, groups, values, y, kWidth) - kGroupGap + kMargin;
        return t;
    }
    t.controls.push_back({ControlClass::Button, IDC_STATIC_ITEM, BS_GROUPBOX, {kSide, 28, kWidth - 2 * kSide, 42}});
    t.controls.push_back(
        {ControlClass::Static, IDC_BEZ_GRUPPE_LABEL, kStatic, {kIndent, 39, kCaptionWidth, kTextHeight}});
    t.controls.push_back({ControlClass::ComboBox, IDC_BEZ_GRUPPE, kCombo, {kControlX, 36, kControlWidth, 60}});
    t.controls.push_back({ControlClass::Static, IDC_BEZ_LABEL, kStatic, {kIndent, 55, kCaptionWidth, kTextHeight}});
    t.controls.push_back({ControlClass::ComboBox, IDC_BEZ_NAME, kCombo, {kControlX, 52, kControlWidth, kComboDrop}});
    t.controls.push_back(
        {ControlClass::ComboBox, IDC_BEZ_ZIFFER, kCombo, {kUnitX, 52, 30, kComboDrop}, "", std::move(digits)});
    t.controls.push_back({ControlClass::Button, IDC_BEZ_VERWALTEN, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                          {kUnitX + 34, 52, 18, 13}, ui::kDesignationManage});

    t.rect.cy = AddGroups(t, lines, groups, values, 70 + kGroupGap, kWidth) - kGroupGap + kMargin;
    return t;
}

DialogTemplate DialogTemplateOf(UINT id, std::span<const LayoutGroup> groups, std::span<const ValueControl> values)
{
    DialogTemplate t {id, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, {0, 0, kDialogWidth, 0}, "",
                      {"MS Sans Serif", 8}, {}};
    const int y = AddGroups(t, LineRegistry()[id] = {}, groups, values, 7, kDialogWidth, kDialogSide);
    t.controls.push_back({ControlClass::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
                          {kDialogWidth / 2 - 60, y + 4, 50, 14}});
    t.controls.push_back(
        {ControlClass::Button, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, {kDialogWidth / 2 + 10, y + 4, 50, 14}});
    t.rect.cy = y + 26;
    return t;
}

DialogTemplate VarInTemplate(UINT id, std::span<const InputRow> inputs, const ParticipantLists* participants,
                             int places)
{
    DialogTemplate t = Form(id);
    TemplateLines& lines = LineRegistry()[id] = {};
    AddTitle(t);
    int y = AddDesignationLine(t, lines);
    // Up to eight inputs: the heading above the source line. More stand in lower boxes, the heading left of the
    // source line, so that all of them fit the frame.
    const bool beside = inputs.size() > 8;
    const int box = beside ? 28 : kInputBox;
    const int x = beside ? 114 : 0;  // the source line's shift to the right
    for (const InputRow& in : inputs) {
        t.controls.push_back({ControlClass::Button, IDC_STATIC_ITEM, BS_GROUPBOX, {kSide, y, kWidth - 2 * kSide, box}});
        // The heading begins with a line break: its text stands on the second line, below the box's top line. A
        // heading of its own lines starts lower.
        const int headingY = in.headingFormat ? y + 5 : y + 2;
        t.controls.push_back({ControlClass::Static, in.headingId, kStatic, {16, headingY, beside ? 110 : 160, 18}});
        const int line = beside ? y + 12 : y + box - 13;
        t.controls.push_back({ControlClass::Static, in.sourceLabelId, kStatic, {x + 16, line, 28, kTextHeight}});
        t.controls.push_back({ControlClass::Static, in.kindTextId, kStatic, {x + 46, line, 56, kTextHeight}});
        t.controls.push_back({ControlClass::Static, in.numberTextId, kStatic, {x + 104, line, 18, kTextHeight}});
        t.controls.push_back(
            {ControlClass::Static, in.variableTextId, kStatic, {x + 124, line, beside ? 80 : 94, kTextHeight}});
        // With a unit text after it, the list moves left to make room.
        const int shift = (in.unitId ? 24 : 0) + (beside ? 14 : 0);
        if (in.modeLabelId)
            t.controls.push_back(
                {ControlClass::Static, in.modeLabelId, kStatic, {x + 222 - shift, line, 30, kTextHeight}});
        // Beside the source line the list ends the box's margin (6 units) before its right line.
        if (in.modeComboId)
            t.controls.push_back({ControlClass::ComboBox, in.modeComboId, kCombo,
                                  {x + 254 - shift, line - 3, beside ? 50 : 54, in.unitId ? 120 : 60}});
        if (in.unitId)
            t.controls.push_back({ControlClass::Static, in.unitId, kStatic, {x + 288 - shift + 24, line, 24, kTextHeight}});
        y += box + 1;
    }
    if (participants) {
        // The count, then the places in two columns of up to five.
        const int rows = (static_cast<int>(participants->listIds.size()) + 1) / 2;
        const int height = 40 + rows * kRowHeight;
        TemplateBox box {t.controls.size(), height + kGroupGap, {}};
        t.controls.push_back(
            {ControlClass::Button, IDC_STATIC_ITEM, BS_GROUPBOX, {kSide, y, kWidth - 2 * kSide, height}});
        t.controls.push_back({ControlClass::Static, participants->countLabelId, kStatic,
                              {16, y + 11, 150, kTextHeight}});
        const ParticipantLists& p = *participants;
        t.controls.push_back({ControlClass::ComboBox, p.countComboId, kCombo, {170, y + 8, 40, kComboDrop}, "",
                              resources::NumberList(p.firstCount, places, p.countBlanks).items});
        t.controls.push_back({ControlClass::Static, participants->listsLabelId, kStatic,
                              {16, y + 27, 150, kTextHeight}});
        // The places of both columns on one line share it.
        const size_t firstLine = lines.lines.size();
        for (int row = 0; row < rows; ++row) {
            box.lines.push_back(lines.lines.size());
            lines.lines.push_back({y + 38 + row * kRowHeight, kRowHeight, {}});
        }
        for (size_t k = 0; k < participants->listIds.size(); ++k) {
            const int column = static_cast<int>(k) / rows;
            const int row = static_cast<int>(k) % rows;
            lines.lines[firstLine + static_cast<size_t>(row)].controls.push_back(t.controls.size());
            t.controls.push_back({ControlClass::ComboBox, participants->listIds[k], kCombo,
                                  {16 + column * 148, y + 38 + row * kRowHeight, 140, kComboDrop}});
        }
        lines.boxes.push_back(std::move(box));
        y += height + kGroupGap;
    }
    t.rect.cy = y + kMargin;
    return t;
}

DialogTemplate VarOutTemplate(UINT id, std::span<const OutputGroup> groups, const OutputPages* pages)
{
    constexpr int kColumns = 4;
    constexpr int kBoxRow = 14;
    DialogTemplate t = Form(id);
    TemplateLines& lines = LineRegistry()[id] = {};
    AddTitle(t);
    int y = AddDesignationLine(t, lines);
    if (pages) {
        t.controls.push_back(
            {ControlClass::Tab, pages->tabId, WS_TABSTOP | WS_GROUP, {kSide, y, kWidth - 2 * kSide, 14}});
        y += 18;
    }
    const DWORD boxStyle = BS_AUTOCHECKBOX | WS_GROUP | (pages ? WS_TABSTOP : WS_DISABLED);
    for (const OutputGroup& group : groups) {
        const int rows = (static_cast<int>(group.boxes.size()) + kColumns - 1) / kColumns;
        const int height = 14 + rows * kBoxRow;
        t.controls.push_back({ControlClass::Button, group.boxId, BS_GROUPBOX, {kSide, y, kWidth - 2 * kSide, height}});
        for (size_t i = 0; i < group.boxes.size(); ++i) {
            const int column = static_cast<int>(i) % kColumns;
            const int row = static_cast<int>(i) / kColumns;
            t.controls.push_back({ControlClass::Button, group.boxes[i].id, boxStyle,
                                  {kIndent + column * 72, y + 12 + row * kBoxRow, 68, 10}});
        }
        y += height + kGroupGap;
    }
    t.rect.cy = y + kMargin;
    return t;
}

const TemplateLines* LinesOf(UINT id)
{
    const auto found = LineRegistry().find(id);
    return found == LineRegistry().end() ? nullptr : &found->second;
}

void EnsureTemplate(UINT id, const std::function<DialogTemplate()>& make)
{
    platform::ResourceRegistry& registry = platform::ResourceRegistry::Instance();
    if (!registry.Dialog(id))
        registry.AddDialog(make());
}

}  // namespace forms
