// The layout report of a top-level window (the window channel's "layout"): where each shown widget lies, in pixels of
// the window, and the size its contents ask for, so that a check from outside finds texts the toolkit clips,
// controls across the border of their group box, forms larger than the frame and dialogs beyond the screen.
//
// One line per item, fields separated by blanks, a control's text last in double quotes:
//   top Frame|Dialog TEMPLATE X Y W H         the window on the screen
//   screen X Y W H                            the screen's work area
//   units X Y                                 the dialog base units the templates are scaled with (4 and 8 dialog
//                                             units), so that a check measures spacing as the templates mean it
//   client X Y W H                            the area that shows the form or the dialog's controls
//   scrollbars H V W                          the frame's scroll bars beside its form: 1 where one is shown; the
//                                             width the vertical one takes when a form taller than the pane shows it
//   form TEMPLATE X Y W H                     the frame's shown form (its whole extent, scrolled or not); of a
//                                             dialog whose controls scroll, the canvas that holds them
//   row X Y W H                               of a dialog whose controls scroll, the row below the pane where the
//                                             buttons that end it stand still
//   line X Y W H                              the line atop that row, between it and the pane
//   pane X Y W H RX RY                        of a dialog whose controls scroll, where the pane shows them (without
//                                             its scroll bars), and how far it scrolls across and down, in pixels
//   bar X Y W H                               the frame's toolbar
//   control ID CLASS X Y W H NW NH CX CY CW CH "TEXT"
//   hidden ID CLASS X Y W H                   a control its window hides, where the model places it (a drop-down
//                                             list with its open list's height)
//   tab ID INDEX X Y W H "TEXT"               each tab of a tab row (after its control line): where its label is
//                                             drawn, 0 0 0 0 when the row has scrolled it out of sight
//   selected ID INDEX "TEXT"                  the line a list box shows selected (after its control line)
//   shown ID X Y W H                          the part of the control a person sees where the windows it stands in
//                                             cut it off (after its control line; 0 0 0 0 for none of it): a
//                                             control scrolled out of a pane
//   onrow ID                                  the control stands on the dialog's row of buttons, not in its pane
//                                             (after its control line)
// NW NH is the size the widget's contents ask for, its natural width and its least height (0 0 where the widget's
// size is not its content's: edits, lists; a drop-down list asks for the room of its longest item);
// CX CY CW CH is where its contents stand: a text's lines by their alignment, a check box's box and label, a group
// box's caption (0 0 0 0 without one), else the widget itself.
#include "wxbackend/WxBackend.h"
#include "wxbackend/WxText.h"

#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CFormView.h"
#include "platform/CTabCtrl.h"

#include <gtk/gtk.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace wxbackend {

namespace {

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

std::string Format(const char* head, const Box& b)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s %d %d %d %d\n", head, b.x, b.y, b.w, b.h);
    return line;
}

// The widget's allocation in the coordinates of the top-level widget; false when it is not on the screen.
bool Placed(GtkWidget* widget, GtkWidget* top, Box& box)
{
    if (!widget || !gtk_widget_get_mapped(widget))
        return false;
    int x = 0;
    int y = 0;
    if (!gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y))
        return false;
    box = {x, y, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget)};
    return true;
}

Box Natural(GtkWidget* widget)
{
    GtkRequisition minimum;
    GtkRequisition natural;
    gtk_widget_get_preferred_size(widget, &minimum, &natural);
    // A list's text is ellipsized below its natural width; any height from the minimum up draws it whole.
    return {0, 0, natural.width, minimum.height};
}

// The widget's CSS margin: its allocation holds it, its contents stand inside it.
GtkBorder MarginOf(GtkWidget* widget)
{
    GtkBorder margin{};
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    gtk_style_context_get_margin(style, gtk_style_context_get_state(style), &margin);
    return margin;
}

Box WithoutMargin(GtkWidget* widget, const Box& box)
{
    const GtkBorder m = MarginOf(widget);
    return {box.x + m.left, box.y + m.top, box.w - m.left - m.right, box.h - m.top - m.bottom};
}

int Margins(GtkWidget* widget)
{
    const GtkBorder m = MarginOf(widget);
    return m.left + m.right;
}

// Where a text of that size stands in its allocation by the alignment: the part the text covers.
Box Aligned(const Box& alloc, const Box& natural, float xalign, float yalign)
{
    const int w = std::min(alloc.w, natural.w);
    const int h = std::min(alloc.h, natural.h);
    return {alloc.x + static_cast<int>((alloc.w - w) * xalign), alloc.y + static_cast<int>((alloc.h - h) * yalign), w,
            h};
}

const char* ClassOf(const platform::WindowData& data)
{
    switch (data.kind) {
    case platform::WindowKind::Button:
        switch (data.style & BS_TYPEMASK) {
        case BS_GROUPBOX: return "group";
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: return "check";
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return "radio";
        default: return "button";
        }
    case platform::WindowKind::Static: return (data.style & SS_TYPEMASK) == SS_ICON ? "icon" : "static";
    case platform::WindowKind::Edit: return "edit";
    case platform::WindowKind::ComboBox: return "combo";
    case platform::WindowKind::ListBox: return "list";
    case platform::WindowKind::TreeView: return "tree";
    case platform::WindowKind::ListView: return "listview";
    case platform::WindowKind::Tab: return "tab";
    case platform::WindowKind::Progress: return "progress";
    default: return "window";
    }
}

// The room a list's cell keeps beside its text, left and right.
constexpr int kCellPadding = 4;

// How wide a text stands in the widget's font, in pixels.
int TextWidth(GtkWidget* widget, const CString& text)
{
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, ToWx(text).utf8_str());
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    g_object_unref(layout);
    return width;
}

// A drop-down list asks for the room of its longest item, whichever item it shows now (or none): the room around
// its cell as the list stands now, and the longest item in the cell (with the cell's own padding).
int ListNaturalWidth(GtkWidget* widget, HWND hwnd, int natural)
{
    auto* combo = ControlOf<CComboBox>(hwnd);
    GtkWidget* cell = GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    if (!combo || !cell)
        return natural;
    const int around = gtk_widget_get_allocated_width(widget) - gtk_widget_get_allocated_width(cell);
    int widest = 0;
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString item;
        combo->GetLBText(i, item);
        widest = std::max(widest, TextWidth(cell, item));
    }
    return std::max(natural, around + widest + kCellPadding);
}

std::string Quoted(const CString& text)
{
    std::string out = "\"";
    for (int i = 0; i < text.GetLength(); ++i) {
        char c = text[i];
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out + "\"";
}

// Each tab of a tab row, where its label is drawn: a row too narrow for its tabs scrolls them, and the tabs out of
// sight are not drawn at all.
std::string TabLines(GtkWidget* widget, GtkWidget* top, HWND hwnd, unsigned id)
{
    auto* tabs = ControlOf<CTabCtrl>(hwnd);
    if (!tabs || !GTK_IS_NOTEBOOK(widget))
        return {};
    GtkNotebook* notebook = GTK_NOTEBOOK(widget);
    std::string out;
    for (int i = 0; i < gtk_notebook_get_n_pages(notebook); ++i) {
        GtkWidget* label = gtk_notebook_get_tab_label(notebook, gtk_notebook_get_nth_page(notebook, i));
        Box box;
        if (!label || !gtk_widget_get_child_visible(label) || !Placed(label, top, box))
            box = {};
        char line[160];
        std::snprintf(line, sizeof line, "tab %u %d %d %d %d %d ", id, i, box.x, box.y, box.w, box.h);
        out += line + Quoted(i < tabs->GetItemCount() ? tabs->GetItemText(i) : CString()) + "\n";
    }
    return out;
}

// The part of `box` (in the coordinates of `top`) that the windows of the widget's ancestors let through: an
// ancestor with a window of its own (a scrolled pane) draws nothing of its children beyond its allocation.
Box Visible(GtkWidget* widget, GtkWidget* top, Box box)
{
    for (GtkWidget* p = gtk_widget_get_parent(widget); p && p != top; p = gtk_widget_get_parent(p)) {
        Box clip;
        if (!gtk_widget_get_has_window(p) || !Placed(p, top, clip))
            continue;
        const int left = std::max(box.x, clip.x);
        const int topEdge = std::max(box.y, clip.y);
        const int right = std::min(box.x + box.w, clip.x + clip.w);
        const int bottom = std::min(box.y + box.h, clip.y + clip.h);
        box = right > left && bottom > topEdge ? Box{left, topEdge, right - left, bottom - topEdge} : Box{};
    }
    return box;
}

// The line of one shown control, at the place the toolkit gave it: its measured box, the size its content asks for,
// where that content stands, and its text; then the lines of a tab control's tabs and of a list's selected row.
std::string ControlLines(GtkWidget* widget, GtkWidget* top, HWND hwnd, const platform::WindowData& data, wxWindow* shown,
                         Box alloc)
{
    std::string out;
    const char* cls = ClassOf(data);
    const std::string kind = cls;
    Box natural;
    Box content = alloc;
    if (GTK_IS_LABEL(widget)) {
        alloc = WithoutMargin(widget, alloc);
        natural = Natural(widget);
        natural.w -= Margins(widget);
        // A text the label breaks into lines needs only their height at its width.
        if (gtk_label_get_line_wrap(GTK_LABEL(widget)))
            natural.w = std::min(natural.w, alloc.w);
        int least = 0;
        int wanted = 0;
        gtk_widget_get_preferred_height_for_width(widget, alloc.w + Margins(widget), &least, &wanted);
        natural.h = least;
        content = Aligned(alloc, natural, gtk_label_get_xalign(GTK_LABEL(widget)),
                          gtk_label_get_yalign(GTK_LABEL(widget)));
    } else if (kind == "group") {
        // The caption's place, also for an empty one: the box's top line runs through its middle.
        content = {};
        GtkWidget* caption = GTK_IS_FRAME(widget) ? gtk_frame_get_label_widget(GTK_FRAME(widget)) : nullptr;
        if (caption && Placed(caption, top, content)) {
            content = WithoutMargin(caption, content);
            natural = Natural(caption);
            natural.w -= Margins(caption);
        }
    } else if (kind == "check" || kind == "radio") {
        natural = Natural(widget);
        content = {alloc.x, alloc.y, std::min(alloc.w, natural.w), alloc.h};
    } else if (kind == "button" || kind == "icon") {
        natural = Natural(widget);
    } else if (kind == "combo") {
        natural = Natural(widget);
        natural.w = ListNaturalWidth(widget, hwnd, natural.w);
    }
    char line[200];
    std::snprintf(line, sizeof line, "control %u %s %d %d %d %d %d %d %d %d %d %d ", data.id, cls, alloc.x,
                  alloc.y, alloc.w, alloc.h, natural.w, natural.h, content.x, content.y, content.w, content.h);
    out += line + Quoted(data.text) + "\n";
    Box whole;
    if (Placed(widget, top, whole)) {
        const Box visible = Visible(widget, top, whole);
        if (visible.x != whole.x || visible.y != whole.y || visible.w != whole.w || visible.h != whole.h) {
            std::snprintf(line, sizeof line, "shown %u", data.id);
            out += Format(line, visible);
        }
    }
    if (kind == "tab")
        out += TabLines(widget, top, hwnd, data.id);
    if (auto* list = dynamic_cast<wxListBox*>(shown); list && list->GetSelection() != wxNOT_FOUND) {
        const int index = list->GetSelection();
        CString text;
        FromWx(list->GetString(static_cast<unsigned>(index)), text);
        std::snprintf(line, sizeof line, "selected %u %d ", data.id, index);
        out += line + Quoted(text) + "\n";
    }
    return out;
}

}  // namespace

std::string WxBackend::LayoutReport(HWND topHwnd) noexcept
{
    Mirror* topMirror = Find(topHwnd);
    platform::WindowData* topData = platform::FindWindowData(topHwnd);
    if (!topMirror || !topData || !topMirror->Widget()->IsShown())
        return {};
    // What the model changed last is laid out and drawn by the toolkit's next frames.
    for (int i = 0; i < 8; ++i) {
        Flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Guard guard;
    wxWindow* topWidget = topMirror->Widget();
    auto* top = static_cast<GtkWidget*>(topWidget->GetHandle());
    std::string out;
    const bool frame = topData->kind == platform::WindowKind::Frame;
    UINT templateId = 0;
    if (auto* dialog = ControlOf<CDialog>(topHwnd))
        templateId = dialog->GetTemplateId();
    wxRect screenRect = topWidget->GetScreenRect();
    char head[64];
    std::snprintf(head, sizeof head, "top %s %u", frame ? "Frame" : "Dialog", templateId);
    out += Format(head, {screenRect.x, screenRect.y, screenRect.width, screenRect.height});
    const CRect& screen = platform::ScreenRect();
    out += Format("screen",
                  {static_cast<int>(screen.left), static_cast<int>(screen.top), static_cast<int>(screen.Width()),
                   static_cast<int>(screen.Height())});
    std::snprintf(head, sizeof head, "units %.4g %.4g\n", m_unitX, m_unitY);
    out += head;

    std::vector<HWND> controls;
    if (frame) {
        wxWindow* client = topMirror->VisibleArea();
        Box area;
        if (Placed(static_cast<GtkWidget*>(client->GetHandle()), top, area)) {
            wxSize inside = client->GetClientSize();
            out += Format("client", {area.x, area.y, inside.x, inside.y});
        }
        if (auto* pane = static_cast<GtkWidget*>(client->GetHandle()); GTK_IS_SCROLLED_WINDOW(pane)) {
            // What a person sees: a bar the scrolled window shows, not what the virtual size asks for.
            const auto shown = [](GtkWidget* bar) { return bar && gtk_widget_get_mapped(bar) ? 1 : 0; };
            GtkWidget* upright = gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(pane));
            int width = 0;
            if (upright)
                gtk_widget_get_preferred_width(upright, nullptr, &width);
            std::snprintf(head, sizeof head, "scrollbars %d %d %d\n",
                          shown(gtk_scrolled_window_get_hscrollbar(GTK_SCROLLED_WINDOW(pane))), shown(upright), width);
            out += head;
        }
        for (HWND child : topData->children) {
            platform::WindowData* c = platform::FindWindowData(child);
            Mirror* mirror = Find(child);
            Box box;
            if (!c || !mirror || !Placed(static_cast<GtkWidget*>(mirror->Widget()->GetHandle()), top, box))
                continue;
            if (c->kind == platform::WindowKind::ToolBar) {
                out += Format("bar", box);
            } else if (c->kind == platform::WindowKind::View && c->id == AFX_IDW_PANE_FIRST) {
                auto* form = ControlOf<CFormView>(child);
                std::snprintf(head, sizeof head, "form %u", form ? form->GetTemplateId() : 0u);
                out += Format(head, box);
                controls = c->children;
            }
        }
    } else {
        wxSize inside = topWidget->GetClientSize();
        wxPoint origin = topWidget->GetClientAreaOrigin();
        out += Format("client", {origin.x, origin.y, inside.x, inside.y});
        controls = topData->children;
        wxWindow* canvas = topMirror->ChildParent();
        if (canvas != topWidget) {
            Box box;
            if (Placed(static_cast<GtkWidget*>(canvas->GetHandle()), top, box)) {
                std::snprintf(head, sizeof head, "form %u", templateId);
                out += Format(head, box);
            }
        }
        if (wxWindow* row = topMirror->FixedArea()) {
            Box box;
            if (Placed(static_cast<GtkWidget*>(row->GetHandle()), top, box))
                out += Format("row", box);
        }
        if (wxWindow* line = topMirror->Separator(); line && line->IsShownOnScreen()) {
            Box box;
            if (Placed(static_cast<GtkWidget*>(line->GetHandle()), top, box))
                out += Format("line", box);
        }
        // The pane's view is the area the canvas scrolls in, its parent in the toolkit; the furthest the pane
        // scrolls is its range less its page, in its units.
        if (auto* pane = canvas != topWidget ? dynamic_cast<wxScrolledWindow*>(canvas->GetParent()) : nullptr) {
            Box view;
            if (Placed(gtk_widget_get_parent(static_cast<GtkWidget*>(canvas->GetHandle())), top, view)) {
                int unitX = 0;
                int unitY = 0;
                pane->GetScrollPixelsPerUnit(&unitX, &unitY);
                const auto reach = [pane](int orient, int unit) {
                    return unit > 0 ? std::max(0, pane->GetScrollRange(orient) - pane->GetScrollThumb(orient)) * unit
                                    : 0;
                };
                char line[160];
                std::snprintf(line, sizeof line, "pane %d %d %d %d %d %d\n", view.x, view.y, view.w, view.h,
                              reach(wxHORIZONTAL, unitX), reach(wxVERTICAL, unitY));
                out += line;
            }
        }
    }

    // Where the model's places of the controls lie in the window, from a shown control that is no text (a text's
    // widget may stand inside its place); the hidden controls are reported there.
    std::vector<platform::WindowData*> hidden;
    bool offsetKnown = false;
    int offsetX = 0;
    int offsetY = 0;
    for (HWND hwnd : controls) {
        platform::WindowData* data = platform::FindWindowData(hwnd);
        Mirror* mirror = Find(hwnd);
        if (!data || !mirror || !mirror->Widget())
            continue;
        if (!mirror->Widget()->IsShownOnScreen()) {
            if (!(data->style & WS_VISIBLE))
                hidden.push_back(data);
            continue;
        }
        auto* widget = static_cast<GtkWidget*>(mirror->Widget()->GetHandle());
        Box alloc;
        if (!Placed(widget, top, alloc))
            continue;
        if (!offsetKnown && data->kind != platform::WindowKind::Static &&
            topMirror->ChildOffset(hwnd) == wxPoint(0, 0)) {
            const wxRect place = ToPixels(data->rect);
            offsetX = alloc.x - place.x;
            offsetY = alloc.y - place.y;
            offsetKnown = true;
        }
        out += ControlLines(widget, top, hwnd, *data, mirror->Widget(), alloc);
        if (wxWindow* row = topMirror->FixedArea(); row && mirror->Widget()->GetParent() == row)
            out += "onrow " + std::to_string(data->id) + "\n";
    }
    if (offsetKnown) {
        for (platform::WindowData* data : hidden) {
            const wxRect place = ToPixels(data->rect);
            char head[48];
            std::snprintf(head, sizeof head, "hidden %u %s", data->id, ClassOf(*data));
            out += Format(head, {place.x + offsetX, place.y + offsetY, place.width, place.height});
        }
    }
    return out;
}

std::string WxBackend::BoxLayoutReport(GtkWidget* dialog, const std::vector<std::pair<int, GtkWidget*>>& buttons)
{
    for (int i = 0; i < 8; ++i) {
        Flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!dialog || !gtk_widget_get_mapped(dialog))
        return {};
    std::string out;
    Box where;
    gdk_window_get_origin(gtk_widget_get_window(dialog), &where.x, &where.y);
    where.w = gtk_widget_get_allocated_width(dialog);
    where.h = gtk_widget_get_allocated_height(dialog);
    out += Format("top Box 0", where);
    const CRect& screen = platform::ScreenRect();
    out += Format("screen",
                  {static_cast<int>(screen.left), static_cast<int>(screen.top), static_cast<int>(screen.Width()),
                   static_cast<int>(screen.Height())});
    char head[64];
    std::snprintf(head, sizeof head, "units %.4g %.4g\n", m_unitX, m_unitY);
    out += head;
    out += Format("client", {0, 0, where.w, where.h});
    for (const auto& [answer, button] : buttons) {
        Box alloc;
        if (!Placed(button, dialog, alloc))
            continue;
        const Box natural = Natural(button);
        // The label as a person reads it, without the underscore that marks its access key.
        const gchar* label = gtk_button_get_label(GTK_BUTTON(button));
        wxString shown = label ? wxString::FromUTF8(label) : wxString();
        if (gtk_button_get_use_underline(GTK_BUTTON(button)))
            shown.Replace("_", "", false);
        CString text;
        FromWx(shown, text);
        char line[200];
        std::snprintf(line, sizeof line, "control %d button %d %d %d %d %d %d %d %d %d %d ", answer, alloc.x, alloc.y,
                      alloc.w, alloc.h, natural.w, natural.h, alloc.x, alloc.y, alloc.w, alloc.h);
        out += line + Quoted(text) + "\n";
    }
    return out;
}

}  // namespace wxbackend
