// The layout check's rules over a layout report.
#include "LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace wxtest {

namespace {

// The line a group box's frame is drawn with, and the least room between it and what stands inside.
constexpr int kBorder = 2;
// The least room between two controls, in dialog units: beside each other and above each other.
constexpr int kBeside = 3;
constexpr int kBelow = 2;
// The least room before a label that begins the next item of its row (the next column's caption after a unit), in
// dialog units: the classic spacing between controls that do not belong together.
constexpr int kApart = 7;
// The least room between a caption (a text ending in ':') and the control it labels, in dialog units: Windows'
// classic gap between a label and its control, measured from where the caption's text ends, so that the caption is
// read as the control's and does not run into it.
constexpr int kCaptionGap = 3;
// The least room between a group box's left or right line and what stands in it, in dialog units: the classic
// margin inside a group box, so that what it holds is not read as standing on its line.
constexpr int kBoxInset = 6;
// The pitch of the templates' rows, in dialog units: an empty band higher than one row where a form hides controls
// is a row the form hid without closing it.
constexpr int kRowPitch = 16;
// The room between a dialog's left and right edges and its controls, in dialog units. At least about the classic
// dialog margin of 7 units, which the dialogs keep (a box line 4 units from the edge looks squeezed against it);
// the about box's icon stands 11 units in, and the dialogs that centre narrow contents (the designations, the
// drawing evaluation) 20 to 25 units. Further in, the dialog is wider than what it shows.
constexpr int kDialogMarginLeast = 6;
constexpr int kDialogMarginMost = 26;
// The dialog base units of the templates' font at the desktop's usual text size: a frame keeps its size in pixels
// whatever the text's size, so only at these does it hold every form beside its toolbar.
constexpr double kClassicUnitX = 6;
constexpr double kClassicUnitY = 13;
// The ids of the buttons that end a dialog, OK and Cancel.
constexpr unsigned kOk = 1;
constexpr unsigned kCancel = 2;

// Dialog units across and down in pixels: truncated, and rounded up.
int Across(int units, double unitX)
{
    return static_cast<int>(units * unitX / 4 + 1e-9);
}
int AcrossUp(int units, double unitX)
{
    return static_cast<int>(std::ceil(units * unitX / 4 - 1e-9));
}
int Down(int units, double unitY)
{
    return static_cast<int>(units * unitY / 8 + 1e-9);
}
int DownUp(int units, double unitY)
{
    return static_cast<int>(std::ceil(units * unitY / 8 - 1e-9));
}

std::string Unquoted(std::istream& in)
{
    std::string rest;
    std::getline(in, rest);
    size_t open = rest.find('"');
    std::string out;
    for (size_t i = open == std::string::npos ? rest.size() : open + 1; i < rest.size(); ++i) {
        if (rest[i] == '\\' && i + 1 < rest.size()) {
            ++i;
            out += rest[i] == 'n' ? '\n' : rest[i];
        } else if (rest[i] == '"') {
            break;
        } else {
            out += rest[i];
        }
    }
    return out;
}

Rect ReadRect(std::istream& in)
{
    Rect r;
    in >> r.x >> r.y >> r.w >> r.h;
    return r;
}

std::string Text(const Rect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

}  // namespace

Rect ReportControl::Extent() const
{
    if (cls != "static")
        return cls == "check" || cls == "radio" ? content : alloc;
    int lines = 1;
    for (char ch : text)
        lines += ch == '\n';
    size_t blank = 0;
    while (blank < text.size() && text[blank] == '\n')
        ++blank;
    Rect r = content;
    if (blank > 0 && blank < text.size()) {
        const int skip = std::min(r.h, naturalH * static_cast<int>(blank) / lines);
        r.y += skip;
        r.h -= skip;
    }
    return r;
}

LayoutReport ReadLayoutReport(const std::string& report)
{
    LayoutReport read;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string head;
        in >> head;
        if (head == "top") {
            std::string kind;
            unsigned id = 0;
            in >> kind >> id;
            read.isFrame = kind == "Frame";
            read.isDialog = kind == "Dialog";
            read.templateId = id;
            read.top = ReadRect(in);
        } else if (head == "screen") {
            read.screen = ReadRect(in);
        } else if (head == "units") {
            in >> read.unitX >> read.unitY;
        } else if (head == "client") {
            read.client = ReadRect(in);
            read.hasClient = true;
        } else if (head == "scrollbars") {
            int h = 0, v = 0;
            in >> h >> v >> read.barWidth;
            read.sideways = h != 0;
            read.upright = v != 0;
        } else if (head == "form") {
            in >> read.templateId;
            read.form = ReadRect(in);
            read.hasForm = true;
        } else if (head == "control") {
            ReportControl c;
            in >> c.id >> c.cls;
            c.alloc = ReadRect(in);
            in >> c.naturalW >> c.naturalH;
            c.content = ReadRect(in);
            c.text = Unquoted(in);
            read.controls.push_back(c);
        } else if (head == "row") {
            read.row = ReadRect(in);
            read.hasRow = true;
        } else if (head == "line") {
            read.line = ReadRect(in);
            read.hasLine = true;
        } else if (head == "pane") {
            read.pane = ReadRect(in);
            in >> read.paneReachX >> read.paneReachY;
            read.hasPane = true;
        } else if (head == "onrow") {
            unsigned id = 0;
            in >> id;
            if (!read.controls.empty() && read.controls.back().id == id)
                read.controls.back().onRow = true;
        } else if (head == "shown") {
            unsigned id = 0;
            in >> id;
            if (!read.controls.empty() && read.controls.back().id == id) {
                read.controls.back().cut = true;
                read.controls.back().shown = ReadRect(in);
            }
        } else if (head == "tab") {
            ReportItem tab;
            in >> tab.control >> tab.index;
            tab.place = ReadRect(in);
            tab.text = Unquoted(in);
            read.tabs.push_back(tab);
        } else if (head == "selected") {
            ReportItem line;
            in >> line.control >> line.index;
            line.text = Unquoted(in);
            read.selected.push_back(line);
        } else if (head == "hidden") {
            ReportControl c;
            in >> c.id >> c.cls;
            c.alloc = ReadRect(in);
            read.hidden.push_back(c);
        }
    }
    // The controls on a dialog's row stand still while its pane scrolls the others beneath it: a control the pane
    // shows whole where the row is lies on it.
    for (ReportControl& c : read.controls)
        c.onRow = c.onRow || (read.hasRow && read.row.Contains(c.alloc) && !c.cut);
    return read;
}

std::vector<Finding> CheckLayout(const std::string& report)
{
    std::vector<Finding> findings;
    const LayoutReport read = ReadLayoutReport(report);
    const std::vector<ReportControl>& controls = read.controls;
    const std::vector<ReportControl>& hidden = read.hidden;
    const Rect &top = read.top, &screen = read.screen, &client = read.client, &form = read.form;
    const double unitX = read.unitX, unitY = read.unitY;
    const bool isFrame = read.isFrame, hasForm = read.hasForm, hasClient = read.hasClient;

    if (!isFrame && !screen.Empty() && !screen.Contains(top))
        findings.push_back({0, "", "the dialog reaches beyond the screen", top, screen});
    // The form fills the client area from its top left corner, and no more.
    Rect area = client;
    // A frame keeps its size in pixels whatever the desktop's text size, as the original platform's frame does: a
    // form made larger by larger text scrolls in it (the pane's rules hold at the usual text size).
    const bool classicUnits = unitX <= kClassicUnitX && unitY <= kClassicUnitY;
    // The templates place in dialog units, which the model turns into whole pixels of the classic units and the
    // backend into whole pixels of the desktop's: at other units than the classic ones, either end of a gap may have
    // been rounded its own way, and the gap may come out a pixel short of its units.
    const int rounding = classicUnits ? 0 : 1;
    if (isFrame && hasForm && hasClient && classicUnits && (form.w > client.w || form.h > client.h))
        findings.push_back({0, "", "the form is larger than the frame's client area (it scrolls)", form, client});
    // A form stands at its top left corner at every text size, a larger one too: scrolled, its title or its first
    // column is out of view and a person takes the form for another.
    if (isFrame && hasForm && hasClient && (form.x != client.x || form.y != client.y))
        findings.push_back({0, "", "the form stands scrolled in the frame's client area", form, client});
    if (isFrame && hasForm && hasClient)
        area = form;
    // A form taller than the pane scrolls up and down and stands beside the vertical scroll bar: it fits there, as
    // wide as its controls reach, whether or not it is taller at this frame's size (a window manager's title bar
    // makes the pane lower). A form a person has to move sideways hides the right line of every box.
    if (isFrame && hasForm && hasClient && classicUnits) {
        int reach = 0;
        for (const std::vector<ReportControl>* shownOrNot : {&controls, &hidden})
            for (const ReportControl& c : *shownOrNot)
                reach = std::max(reach, c.alloc.Right() - form.x);
        const int beside = client.w - (read.upright ? 0 : read.barWidth);
        if (read.sideways)
            findings.push_back({0, "", "the form scrolls sideways: a horizontal scroll bar", form, client});
        else if (reach > beside)
            findings.push_back({0,
                                "",
                                "its controls reach " + std::to_string(reach) + " pixels, wider than the " +
                                    std::to_string(beside) + " the pane leaves beside a vertical scroll bar",
                                {form.x, form.y, reach, form.h},
                                {client.x, client.y, beside, client.h}});
    }

    // A dialog's controls keep about the classic margin from its left and right edges: from those of the canvas
    // where they scroll sideways on it.
    if (read.isDialog && hasClient && !controls.empty()) {
        const Rect edges = hasForm && form.w > client.w ? form : client;
        int left = controls.front().alloc.x, right = controls.front().alloc.Right();
        for (const ReportControl& c : controls) {
            left = std::min(left, c.alloc.x);
            right = std::max(right, c.alloc.Right());
        }
        const int least = Across(kDialogMarginLeast, unitX) - rounding, most = AcrossUp(kDialogMarginMost, unitX);
        for (const auto& [side, margin] : {std::pair<const char*, int>{"left", left - edges.x},
                                           std::pair<const char*, int>{"right", edges.Right() - right}})
            if (margin < least || margin > most)
                findings.push_back({0,
                                    "",
                                    "its controls stand " + std::to_string(margin) + " pixels from its " + side +
                                        " edge, not " + std::to_string(least) + " to " + std::to_string(most),
                                    {left, client.y, right - left, client.h},
                                    edges});
    }

    for (const ReportControl& c : controls) {
        // Texts, boxes and buttons hold what they show; a list holds its longest item.
        if (c.naturalW > 0 &&
            (c.cls == "static" || c.cls == "check" || c.cls == "radio" || c.cls == "button" || c.cls == "combo")) {
            if (c.alloc.w < c.naturalW || c.alloc.h < c.naturalH)
                findings.push_back(
                    {c.id, c.text, "its contents are cut", c.alloc, {c.alloc.x, c.alloc.y, c.naturalW, c.naturalH}});
        }
        if (c.cls == "group" && !c.text.empty() && !c.content.Empty()) {
            if (c.content.w < c.naturalW || c.content.h < c.naturalH)
                findings.push_back({c.id,
                                    c.text,
                                    "its caption is cut",
                                    c.content,
                                    {c.content.x, c.content.y, c.naturalW, c.naturalH}});
            if (c.content.x < c.alloc.x + 2 * kBorder || c.content.Right() > c.alloc.Right() - kBorder)
                findings.push_back({c.id, c.text, "its caption stands on the box's border", c.content, c.alloc});
        }
        // A dialog whose controls scroll holds them on its canvas, which may reach beyond the client area.
        if (!area.Empty() && !area.Contains(c.alloc) && !(read.isDialog && hasForm && form.Contains(c.alloc)))
            findings.push_back({c.id, c.text, "it reaches beyond its window's client area", c.alloc, area});
    }

    // A dialog opens with the buttons that end it whole in view, however tall it is: OK, Cancel and the push
    // buttons of their row. A person who cannot see them does not know how to leave it.
    if (read.isDialog && hasClient) {
        std::vector<const ReportControl*> ending;
        for (const ReportControl& c : controls)
            if (c.cls == "button" && (c.id == kOk || c.id == kCancel))
                ending.push_back(&c);
        // Beside OK or Cancel where a person sees it: on the row with them, or in the pane with them, not a button
        // the pane holds out of view beneath the row.
        for (const ReportControl& c : controls) {
            const bool inRow = std::any_of(ending.begin(), ending.end(), [&](const ReportControl* e) {
                return c.onRow == e->onRow && c.alloc.y < e->alloc.Bottom() && e->alloc.y < c.alloc.Bottom();
            });
            if (c.cls != "button" || !inRow)
                continue;
            const Rect seen = c.cut ? c.shown : c.alloc;
            if (!client.Contains(c.alloc) || (c.cut && (seen.w != c.alloc.w || seen.h != c.alloc.h)))
                findings.push_back({c.id, c.text, "it ends the dialog and is not whole in view as the dialog opens",
                                    c.alloc, seen.Empty() || !c.cut ? client : seen});
        }
    }

    // Where its controls scroll in a pane above the row of its buttons: a control the pane cuts at its lower edge
    // stands right above the buttons, so a line parts the row from the pane; the canvas ends at its lowest control,
    // so that the room above the buttons (the row's) does not come twice once the pane is scrolled to its end.
    if (read.isDialog && read.hasRow && hasForm) {
        for (const ReportControl& c : controls)
            if (!c.onRow && c.cut && !c.shown.Empty() && c.shown.Bottom() == read.row.y &&
                c.shown.Bottom() < c.alloc.Bottom() &&
                !(read.hasLine && read.line.y >= c.shown.Bottom() && read.line.Bottom() <= read.row.Bottom()))
                findings.push_back({c.id, c.text,
                                    "the pane cuts it at its lower edge, right above the row of buttons with no line "
                                    "between them",
                                    c.shown, read.row});
        int lowest = form.y;
        for (const ReportControl& c : controls)
            if (!c.onRow)
                lowest = std::max(lowest, c.alloc.Bottom());
        if (form.Bottom() - lowest > rounding)
            findings.push_back({0,
                                "",
                                "its canvas reaches " + std::to_string(form.Bottom() - lowest) +
                                    " pixels below its lowest control, room the row of buttons leaves again",
                                {form.x, lowest, form.w, form.Bottom() - lowest},
                                form});
    }

    // The pane and the row in one space, the dialog's: where the pane leaves part of the canvas below its lower edge,
    // out of view as the dialog opens, the row keeps no more room above its buttons (under its line) than the least
    // between two rows of controls. The work area's height goes to the controls first.
    if (read.isDialog && read.hasRow && read.hasPane && hasForm) {
        const ReportControl* highest = nullptr;
        for (const ReportControl& c : controls)
            if (c.onRow && (!highest || c.alloc.y < highest->alloc.y))
                highest = &c;
        const int from = read.hasLine ? read.line.Bottom() : read.row.y;
        const int least = DownUp(kBelow, unitY) + rounding;
        const int below = form.Bottom() - read.pane.Bottom();
        if (highest && below > 0 && highest->alloc.y - from > least)
            findings.push_back({highest->id,
                                highest->text,
                                "the row keeps " + std::to_string(highest->alloc.y - from) +
                                    " pixels above its buttons, more than the least " + std::to_string(least) +
                                    ", while the pane leaves " + std::to_string(below) +
                                    " pixels of its controls below its lower edge",
                                {read.row.x, from, read.row.w, highest->alloc.y - from},
                                {read.pane.x, read.pane.Bottom(), read.pane.w, below}});
    }

    // The pane scrolls as far as its canvas reaches, to its lowest control and its right edge, and no further: a
    // person who turns the wheel to the end sees the last control at the pane's edge, not blank room after it, and
    // none of them out of reach.
    if (read.isDialog && read.hasPane && hasForm) {
        const int down = std::max(0, form.h - read.pane.h);
        const int across = std::max(0, form.w - read.pane.w);
        if (read.paneReachY != down)
            findings.push_back({0, "",
                                "its pane scrolls " + std::to_string(read.paneReachY) + " pixels down, its canvas " +
                                    std::to_string(down) + " pixels further than the pane shows",
                                form, read.pane});
        if (read.paneReachX != across)
            findings.push_back({0, "",
                                "its pane scrolls " + std::to_string(read.paneReachX) + " pixels across, its canvas " +
                                    std::to_string(across) + " pixels wider than the pane shows",
                                form, read.pane});
    }

    // Every tab of a tab row in sight: a row too narrow for its tabs scrolls them, and a person sees neither the tabs
    // out of sight nor that there are any.
    for (const ReportItem& tab : read.tabs) {
        const auto row = std::find_if(controls.begin(), controls.end(),
                                      [&](const ReportControl& c) { return c.id == tab.control && c.cls == "tab"; });
        if (row != controls.end() && (tab.place.Empty() || !row->alloc.Contains(tab.place)))
            findings.push_back({tab.control, tab.text,
                                "its tab " + std::to_string(tab.index + 1) + " is out of sight in the tab row",
                                tab.place, row->alloc});
    }

    // A list marks the line it shows selected with a bar: a line without text would be a blank bar that marks
    // nothing.
    for (const ReportItem& line : read.selected) {
        if (line.text.find_first_not_of(' ') != std::string::npos)
            continue;
        const auto list = std::find_if(controls.begin(), controls.end(),
                                       [&](const ReportControl& c) { return c.id == line.control; });
        findings.push_back({line.control,
                            line.text,
                            "it shows line " + std::to_string(line.index) + ", which has no text, selected",
                            list == controls.end() ? Rect{} : list->alloc,
                            {}});
    }

    // What meets a group box stands inside it: below the caption, inside the frame.
    for (const ReportControl& box : controls) {
        if (box.cls != "group")
            continue;
        // The top line runs through the middle of the caption's line, also of an empty one; a caption's text
        // reaches down to the line's bottom.
        const int line = box.content.h > 0 ? box.content.y + box.content.h / 2 : box.alloc.y;
        const int border = kBorder - rounding;
        const int top = box.text.empty() ? line + border : std::max(box.content.Bottom(), line + border);
        const Rect inside{box.alloc.x + border, top, box.alloc.w - 2 * border, box.alloc.Bottom() - border - top};
        for (const ReportControl& c : controls) {
            if (&c == &box || c.onRow != box.onRow)
                continue;
            const Rect extent = c.Extent();
            // A box is inside another when it is the smaller one; a tab row stands on the frame of its page.
            if ((c.cls == "group" && extent.w * extent.h >= box.alloc.w * box.alloc.h) || c.cls == "tab")
                continue;
            if (box.alloc.Intersects(extent) && !inside.Contains(extent))
                findings.push_back(
                    {c.id, c.text,
                     "it lies across the border of group box " + std::to_string(box.id) + " \"" + box.text + "\"",
                     extent, inside});
        }
    }

    // A group box the form hides takes what it frames with it: a control shown in its place would stand there
    // without the frame that says what it belongs to.
    for (const ReportControl& box : hidden) {
        if (box.cls != "group")
            continue;
        for (const ReportControl& c : controls) {
            const Rect extent = c.Extent();
            if (!extent.Empty() && box.alloc.Contains(extent))
                findings.push_back(
                    {c.id, c.text,
                     "it stands without its frame, in the place of hidden group box " + std::to_string(box.id), extent,
                     box.alloc});
        }
    }

    // Shown controls stand apart by at least the classic spacing of the templates: 3 dialog units beside each other
    // (a label and its list), 2 above each other (the rows of a form). A group box holds what stands in it, and a
    // tab row stands on the top of its page: neither of them is measured here, beyond a tab row over a control.
    const int besideGap = Across(kBeside, unitX) - rounding;
    const int belowGap = Down(kBelow, unitY) - rounding;
    for (size_t i = 0; i < controls.size(); ++i) {
        const ReportControl& a = controls[i];
        if (a.cls == "group")
            continue;
        const Rect ea = a.Extent();
        if (ea.Empty())
            continue;
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const ReportControl& b = controls[j];
            if (b.cls == "group" || b.onRow != a.onRow)
                continue;
            const Rect eb = b.Extent();
            if (eb.Empty())
                continue;
            // Negative: the two overlap in that direction by so many pixels.
            const int dx = std::max(eb.x - ea.Right(), ea.x - eb.Right());
            const int dy = std::max(eb.y - ea.Bottom(), ea.y - eb.Bottom());
            const bool tab = a.cls == "tab" || b.cls == "tab";
            if (tab ? (dx < 0 && dy < 0) : (dx < besideGap && dy < belowGap)) {
                std::string what = dx < 0 && dy < 0 ? "it overlaps" : "it touches";
                findings.push_back(
                    {a.id, a.text, what + " control " + std::to_string(b.id) + " \"" + b.text + "\"", ea, eb});
            }
        }
    }

    // A label that begins the next item of its row (a text ending in ':') stands the classic spacing between items
    // after what ends the item before it (a unit, a list), so that the two are not read as one: "W/m²  Grado 17:".
    const int apartGap = Across(kApart, unitX) - rounding;
    for (const ReportControl& label : controls) {
        const Rect el = label.Extent();
        if (label.cls != "static" || el.Empty() || label.text.empty() || label.text.back() != ':')
            continue;
        // The nearest shown control before it in its row.
        const ReportControl* before = nullptr;
        Rect eb;
        for (const ReportControl& c : controls) {
            const Rect e = c.Extent();
            if (&c == &label || c.onRow != label.onRow || c.cls == "group" || c.cls == "tab" || e.Empty() ||
                e.Right() > el.x || e.y >= el.Bottom() || el.y >= e.Bottom())
                continue;
            if (!before || e.Right() > eb.Right()) {
                before = &c;
                eb = e;
            }
        }
        if (before && el.x - eb.Right() < apartGap)
            findings.push_back({label.id, label.text,
                                "it stands closer than " + std::to_string(apartGap) + " pixels after control " +
                                    std::to_string(before->id) + " \"" + before->text + "\" of the item before it",
                                el, eb});
    }

    // A caption stands the classic gap before the control it labels: the nearest shown control to its right in its
    // row, a list, a field, a button or the text that shows a value. Whole pixels, rounded up.
    const int captionGap = AcrossUp(kCaptionGap, unitX) - rounding;
    for (const ReportControl& label : controls) {
        const Rect el = label.Extent();
        if (label.cls != "static" || el.Empty() || label.text.empty() || label.text.back() != ':')
            continue;
        const ReportControl* labelled = nullptr;
        Rect ec;
        for (const ReportControl& c : controls) {
            const Rect e = c.Extent();
            if (&c == &label || c.onRow != label.onRow || c.cls == "group" || c.cls == "tab" || e.Empty() ||
                e.x < el.Right() || e.y >= el.Bottom() || el.y >= e.Bottom())
                continue;
            if (!labelled || e.x < ec.x) {
                labelled = &c;
                ec = e;
            }
        }
        if (labelled && ec.x - el.Right() < captionGap)
            findings.push_back({label.id, label.text,
                                "it stands " + std::to_string(ec.x - el.Right()) + " pixels before control " +
                                    std::to_string(labelled->id) + " \"" + labelled->text +
                                    "\", which it labels, closer than " + std::to_string(captionGap),
                                el, ec});
    }

    // A caption beside a group box, outside it, keeps the same gap from the box's line as from its control: closer,
    // it is read as standing on the line, or as the box's.
    for (const ReportControl& label : controls) {
        const Rect el = label.Extent();
        if (label.cls != "static" || el.Empty() || label.text.empty() || label.text.back() != ':')
            continue;
        for (const ReportControl& box : controls) {
            const Rect& b = box.alloc;
            if (box.cls != "group" || box.onRow != label.onRow || b.Empty() || el.y >= b.Bottom() || b.y >= el.Bottom())
                continue;
            const bool after = el.x >= b.Right();
            const int gap = after ? el.x - b.Right() : b.x - el.Right();
            if (gap >= 0 && gap < captionGap)
                findings.push_back({label.id, label.text,
                                    "it stands " + std::to_string(gap) + " pixels " +
                                        (after ? "after the right" : "before the left") + " line of group box " +
                                        std::to_string(box.id) + " \"" + box.text + "\", closer than " +
                                        std::to_string(captionGap),
                                    el, b});
        }
    }

    // What a group box holds keeps the classic margin from its left and right lines. Whole pixels, rounded up.
    const int inset = AcrossUp(kBoxInset, unitX) - rounding;
    for (const ReportControl& box : controls) {
        if (box.cls != "group")
            continue;
        for (const ReportControl& c : controls) {
            const Rect e = c.cls == "group" ? c.alloc : c.Extent();
            if (&c == &box || c.onRow != box.onRow || c.cls == "tab" || e.Empty() || !box.alloc.Contains(e) ||
                (c.cls == "group" && e.w * e.h >= box.alloc.w * box.alloc.h))
                continue;
            const int left = e.x - box.alloc.x, right = box.alloc.Right() - e.Right();
            if (left < inset || right < inset)
                findings.push_back({c.id, c.text,
                                    "it stands " + std::to_string(std::min(left, right)) + " pixels inside the " +
                                        (left < right ? "left" : "right") + " line of group box " +
                                        std::to_string(box.id) + " \"" + box.text + "\", closer than " +
                                        std::to_string(inset),
                                    e, box.alloc});
        }
    }

    // No empty band where the form hides controls: what a person sees of the window (each text, widget, a group
    // box's caption and bottom line) leaves no band higher than a row in which controls are hidden or texts are
    // empty, the rows below having moved up.
    std::vector<Rect> seen;
    std::vector<const ReportControl*> blank;
    for (const ReportControl& c : controls) {
        if (c.cls == "group") {
            seen.push_back(c.content.Empty() ? Rect{c.alloc.x, c.alloc.y, c.alloc.w, kBorder} : c.content);
            seen.push_back({c.alloc.x, c.alloc.Bottom() - kBorder, c.alloc.w, kBorder});
        } else if (c.Extent().Empty()) {
            blank.push_back(&c);
        } else {
            seen.push_back(c.Extent());
        }
    }
    for (const ReportControl& c : hidden)
        blank.push_back(&c);
    std::sort(seen.begin(), seen.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });
    const int pitch = Down(kRowPitch, unitY);
    int bottom = seen.empty() ? 0 : seen.front().Bottom();
    for (size_t i = 1; i < seen.size(); ++i) {
        // The band from the lowest bottom of what stands above down to the next top.
        const int top = bottom;
        bottom = std::max(bottom, seen[i].Bottom());
        if (seen[i].y - top <= pitch)
            continue;
        for (const ReportControl* c : blank) {
            if (c->alloc.y < top || c->alloc.y >= seen[i].y)
                continue;
            const Rect band{area.x, top, area.w, seen[i].y - top};
            findings.push_back({c->id, c->text,
                                "it is hidden in an empty band " + std::to_string(band.h) + " pixels high", c->alloc,
                                band});
            break;
        }
    }
    return findings;
}

std::vector<Finding> CheckFormMargins(const std::vector<std::string>& reports)
{
    std::vector<Finding> findings;
    bool first = true;
    int margin = 0;
    Rect firstForm;
    for (const std::string& report : reports) {
        const LayoutReport read = ReadLayoutReport(report);
        if (!read.isFrame || !read.hasForm)
            continue;
        std::optional<int> left;
        for (const std::vector<ReportControl>* shownOrNot : {&read.controls, &read.hidden})
            for (const ReportControl& c : *shownOrNot)
                left = std::min(left.value_or(c.alloc.x), c.alloc.x);
        if (!left)
            continue;
        const Rect begins{*left, read.form.y, read.form.Right() - *left, read.form.h};
        if (first) {
            first = false;
            margin = *left - read.form.x;
            firstForm = begins;
        } else if (*left - read.form.x != margin) {
            findings.push_back({read.templateId, "",
                                "its controls begin " + std::to_string(*left - read.form.x) +
                                    " pixels from the form's left edge, the frame's first form's " +
                                    std::to_string(margin),
                                begins, firstForm});
        }
    }
    return findings;
}

std::string Describe(const std::string& where, const Finding& f)
{
    return where + " control " + std::to_string(f.control) + " \"" + f.text + "\": " + f.what + ": " + Text(f.first) +
        " / " + Text(f.second);
}

}  // namespace wxtest
