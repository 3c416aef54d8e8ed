// Modal dialogs: transient for their owner (which the model disables), sized from the template in dialog units,
// centred on the owner. Enter and Escape go to the model, which presses the focused push button (else the default
// button) or cancels. A dialog taller or wider than the screen's work area scrolls its controls in a pane and keeps
// the buttons that end it in a row of their own below the pane, always in view.
#include "wxbackend/WxBackend.h"

#include "platform/UserInput.h"
#include "wxbackend/WxPrompts.h"
#include "wxbackend/WxText.h"

#include <wx/scrolwin.h>
#include <wx/statline.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace wxbackend {

namespace {

class DialogMirror final : public Mirror {
public:
    DialogMirror(HWND hwnd, wxWindow* owner) : Mirror(hwnd)
    {
        platform::WindowData* data = Data();
        long style = wxCAPTION | ((data->style & WS_SYSMENU) ? wxCLOSE_BOX | wxSYSTEM_MENU : 0);
        m_dialog = new wxDialog(owner, wxID_ANY, ToWx(data->text), wxDefaultPosition, wxDefaultSize, style);
        m_dialog->SetFont(Backend().DialogFont());
        KeepInView(static_cast<GtkWidget*>(m_dialog->GetHandle()), (data->style & WS_SYSMENU) != 0, false);
        m_dialog->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
            event.Veto();
            Defer([this] { platform::UserInput::CloseWindow(Wnd()); });
        });
        m_dialog->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) { OnKey(event); });
        Backend().HoldKeysAhead(m_dialog->GetHandle());
        Backend().FollowFocus(m_dialog);
        Backend().TabAmongControls(m_dialog, hwnd);
        // A dialog taller (or wider) than the screen's work area at a larger text size shows its controls in a pane
        // that scrolls: its frame stands on the screen, title bar and all, and the wheel or the focus brings each
        // control into view. (The original platform moves such a dialog to the top of the work area, where its
        // lower part is out of reach.) As on the frame, the controls stand on a canvas, the pane's only child. The
        // buttons that end the dialog stand below the pane in a row of their own, whole in view from the start,
        // under a line that parts them from the controls the pane cuts at its edge.
        if (Backend().ScaleY(data->rect.Height()) > TallestClientOnScreen(Handle()) ||
            Backend().ScaleX(data->rect.Width()) > WidestClientOnScreen(Handle())) {
            m_pane = new wxScrolledWindow(m_dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxVSCROLL | wxHSCROLL | wxBORDER_NONE);
            m_pane->SetScrollRate(0, 1);
            // The pane scrolls by pixels, so that its range ends where its canvas does; a turn of the wheel moves
            // the controls by the toolkit's lines of 8 pixels, as on the frame's form.
            m_pane->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) { Wheel(event); });
            m_canvas = new wxPanel(m_pane);
            // The turns a list on the canvas passed on, and those over the canvas itself, belong to a gesture that
            // scrolls the pane, as on the frame's form.
            g_signal_connect(m_canvas->GetHandle(), "scroll-event",
                             G_CALLBACK(+[](GtkWidget*, GdkEventScroll* event, gpointer) noexcept {
                                 WxBackend::Instance().PaneTookWheel(event->x_root, event->y_root, event->time);
                                 return FALSE;
                             }),
                             nullptr);
            m_row = new wxPanel(m_dialog);
            m_line = new wxStaticLine(m_row, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
        }
    }

    wxWindow* Widget() const override { return m_dialog; }
    // Where the controls scroll, the focus is shown as on the frame's form, once the program's turn is over.
    void ShowFocused(Mirror& /*focused*/) override
    {
        if (!m_pane || m_showFocusPending)
            return;
        m_showFocusPending = true;
        Defer([this] {
            m_showFocusPending = false;
            Mirror* now = Backend().FocusedMirror(m_dialog);
            if (now && now->Widget() && now->Widget()->IsShownOnScreen())
                ScrollIntoView(m_pane, m_canvas, now->Widget());
        });
    }

    wxWindow* ChildParent() const override { return m_canvas ? static_cast<wxWindow*>(m_canvas) : m_dialog; }

    wxWindow* FixedArea() const override { return m_row; }

    wxWindow* Separator() const override { return m_line; }

    wxPoint ChildOffset(HWND child) const override
    {
        return std::find(m_ending.begin(), m_ending.end(), child) != m_ending.end() ? m_rowOffset : wxPoint(0, 0);
    }

    // A control shown, hidden or moved by the program once the dialog is up may join or leave the row of buttons.
    void ChildChanged() override
    {
        if (m_pane && m_dialog->IsShown())
            Arrange();
    }

    void Update(platform::WindowChange change) override
    {
        using platform::WindowChange;
        platform::WindowData* data = Data();
        if (change == WindowChange::Created || change == WindowChange::Text)
            m_dialog->SetTitle(ToWx(data->text));
        if (change == WindowChange::Created || change == WindowChange::Enabled)
            ShowEnabled();
        if (change == WindowChange::Created || change == WindowChange::Placement)
            Size(wxSize(Backend().ScaleX(data->rect.Width()), Backend().ScaleY(data->rect.Height())));
        if (change == WindowChange::Created || change == WindowChange::Visibility) {
            bool visible = (data->style & WS_VISIBLE) != 0;
            if (visible && !m_dialog->IsShown()) {
                // Its controls are all there now: the buttons that end it go to their row.
                if (m_pane)
                    Arrange();
                if (m_dialog->GetParent())
                    CentreOnOwner(static_cast<GtkWidget*>(m_dialog->GetHandle()), m_dialog->GetClientSize().x,
                                  m_dialog->GetClientSize().y);
                else
                    m_dialog->CentreOnScreen();
                gtk_window_set_modal(GTK_WINDOW(m_dialog->GetHandle()), TRUE);
                m_dialog->Show();
                Backend().KeepOnScreen(m_dialog);
                m_dialog->Raise();
                // The keys go where the program put the focus as the dialog came up (the checked button of a radio
                // group, say), not to the toolkit's own first choice: the ring and the program agree.
                if (Mirror* focused = Backend().Find(platform::FocusWindow()); focused && focused != this &&
                    focused->Widget() && wxGetTopLevelParent(focused->Widget()) == m_dialog)
                    focused->Update(platform::WindowChange::Focus);
            } else if (!visible && m_dialog->IsShown()) {
                if (wxWindow* owner = m_dialog->GetParent() ? wxGetTopLevelParent(m_dialog->GetParent()) : nullptr)
                    KeysToOwner(m_dialog->GetHandle(), owner->GetHandle());
                m_dialog->Hide();
                ActivateOwner(m_dialog->GetParent());
            }
        }
    }

private:
    GtkWidget* Handle() const { return static_cast<GtkWidget*>(m_dialog->GetHandle()); }

    // The client area of `size`, or where it scrolls, no taller and no wider than the work area and as much wider
    // as the pane's scroll bar takes.
    void Size(const wxSize& size)
    {
        m_size = size;
        if (!m_pane) {
            m_dialog->SetClientSize(size);
            return;
        }
        Arrange();
    }

    static bool IsPushButton(const platform::WindowData& c)
    {
        const DWORD type = c.style & BS_TYPEMASK;
        return c.kind == platform::WindowKind::Button && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) &&
            (c.style & WS_VISIBLE);
    }

    // The buttons that end the dialog: OK, Cancel and the push buttons of their row, where that row is the
    // dialog's last and holds nothing else (no control the program shows begins beside or below it); none
    // otherwise. Their places in pixels.
    std::vector<std::pair<HWND, wxRect>> EndingButtons() const
    {
        std::vector<std::pair<HWND, wxRect>> ending;
        platform::WindowData* data = Data();
        int top = 0;
        int bottom = 0;
        for (HWND child : data->children)
            if (platform::WindowData* c = platform::FindWindowData(child);
                c && IsPushButton(*c) && (c->id == IDOK || c->id == IDCANCEL)) {
                const wxRect r = Backend().ToPixels(c->rect);
                top = ending.empty() ? r.GetTop() : std::min(top, r.GetTop());
                bottom = ending.empty() ? r.GetBottom() : std::max(bottom, r.GetBottom());
                ending.emplace_back(child, r);
            }
        if (ending.empty())
            return {};
        ending.clear();
        for (HWND child : data->children) {
            platform::WindowData* c = platform::FindWindowData(child);
            if (!c || !(c->style & WS_VISIBLE))
                continue;
            // A control is in the row where its top is: a drop-down list's place holds its open list too.
            const wxRect r = Backend().ToPixels(c->rect);
            if (r.GetTop() >= top && r.GetTop() <= bottom && IsPushButton(*c))
                ending.emplace_back(child, r);
            else if (r.GetTop() >= top)
                return {};  // a control beside or below the buttons: they are no row of their own
        }
        return ending;
    }

    // The pane, the canvas with the controls that scroll, and below the pane the row of the buttons that end the
    // dialog, with the room the template leaves above them (from the lowest control on the canvas) and below them:
    // the canvas ends at its lowest control. The client area as large as both, no larger than the work area: where
    // the work area is too low for both, the room above the buttons goes to the pane first, down to the least room
    // between two rows of controls under the row's line. Where the template is wider than the work area, the pane
    // scrolls sideways too, and the buttons stand in the narrower row as they stand in the template's width. The
    // pane scrolls by pixels, so that its range ends where the canvas does.
    void Arrange()
    {
        platform::WindowData* data = Data();
        const std::vector<std::pair<HWND, wxRect>> ending = EndingButtons();
        int rowTop = m_size.y;
        int rowBottom = 0;
        int rowLeft = m_size.x;
        int rowRight = 0;
        for (const auto& [hwnd, r] : ending) {
            rowTop = std::min(rowTop, r.GetTop());
            rowBottom = std::max(rowBottom, r.GetBottom() + 1);
            rowLeft = std::min(rowLeft, r.GetLeft());
            rowRight = std::max(rowRight, r.GetRight() + 1);
        }
        // The lowest edge of the controls the canvas keeps: a drop-down list's place holds its open list, its widget
        // only the closed one.
        int lowest = 0;
        for (HWND child : data->children) {
            platform::WindowData* c = platform::FindWindowData(child);
            if (!c || !(c->style & WS_VISIBLE) ||
                std::any_of(ending.begin(), ending.end(), [child](const auto& e) { return e.first == child; }))
                continue;
            const wxRect r = Backend().ToPixels(c->rect);
            int bottom = r.GetBottom() + 1;
            if (Mirror* mirror = Backend().Find(child);
                mirror && mirror->Widget() && c->kind == platform::WindowKind::ComboBox)
                bottom = std::min(bottom, r.GetTop() + mirror->Widget()->GetSize().y);
            lowest = std::max(lowest, bottom);
        }
        const int below = ending.empty() ? 0 : std::max(0, m_size.y - rowBottom);
        // The canvas holds the rest, down to its lowest control.
        const int canvasHeight = ending.empty() ? m_size.y : std::min(m_size.y, std::max(lowest, 1));
        auto* scrolled = GTK_SCROLLED_WINDOW(m_pane->GetHandle());
        int bar = 0;
        if (GtkWidget* upright = gtk_scrolled_window_get_vscrollbar(scrolled))
            gtk_widget_get_preferred_width(upright, nullptr, &bar);
        const int widest = WidestClientOnScreen(Handle());
        const bool sideways = m_size.x + bar > widest;
        int sidewaysBar = 0;
        if (GtkWidget* across = gtk_scrolled_window_get_hscrollbar(scrolled); across && sideways)
            gtk_widget_get_preferred_height(across, nullptr, &sidewaysBar);
        m_pane->SetScrollRate(sideways ? 1 : 0, 1);
        const int tallest = TallestClientOnScreen(Handle());
        int above = ending.empty() ? 0 : std::max(0, rowTop - lowest);
        if (!ending.empty()) {
            // Two dialog units of the desktop's font, rounded up, below the line.
            const int least = m_line->GetBestSize().y + (Backend().BaseY() + 3) / 4;
            const int over = canvasHeight + sidewaysBar + above + rowBottom - rowTop + below - tallest;
            if (over > 0 && above > least)
                above = std::max(least, above - over);
        }
        const int rowHeight = ending.empty() ? 0 : above + rowBottom - rowTop + below;
        const int shownHeight = std::min(canvasHeight + sidewaysBar + rowHeight, tallest);
        const wxSize shown(std::min(m_size.x + bar, widest), shownHeight);
        m_dialog->SetClientSize(shown);
        m_pane->SetSize(0, 0, shown.x, shownHeight - rowHeight);
        m_canvas->SetSize(0, 0, m_size.x, canvasHeight);
        m_pane->SetVirtualSize(m_size.x, canvasHeight);
        m_row->SetSize(0, shownHeight - rowHeight, shown.x, rowHeight);
        m_row->Show(rowHeight > 0);
        m_line->SetSize(0, 0, shown.x, m_line->GetBestSize().y);
        // The buttons keep their places across, where the row is as wide as the template. In a narrower row, buttons
        // centred in the template (within a dialog unit of rounding) stand centred in it; others keep the room the
        // template leaves between them and their nearer edge. From each edge they keep the smaller of the template's
        // rooms beside them, or half the room the row leaves where that is less; where the row is too narrow for
        // them, they stand from its left edge.
        int across = 0;
        if (!ending.empty() && shown.x < m_size.x) {
            const int before = rowLeft;
            const int after = std::max(0, m_size.x - rowRight);
            const int room = shown.x - (rowRight - rowLeft);
            int left = 0;
            if (room > 0) {
                if (std::abs(before - after) <= (Backend().BaseX() + 3) / 4)
                    left = room / 2;
                else
                    left = after < before ? room - after : before;
                const int margin = std::min({before, after, room / 2});
                left = std::clamp(left, margin, room - margin);
            }
            across = left - rowLeft;
        }
        // Each push button on the row or on the canvas, where it belongs now.
        m_rowOffset = wxPoint(across, above - rowTop);
        std::vector<HWND> was = std::move(m_ending);
        m_ending.clear();
        for (const auto& [hwnd, r] : ending)
            m_ending.push_back(hwnd);
        for (const std::vector<HWND>* buttons : {&was, &m_ending})
            for (HWND hwnd : *buttons) {
                Mirror* mirror = Backend().Find(hwnd);
                wxWindow* widget = mirror ? mirror->Widget() : nullptr;
                if (!widget)
                    continue;
                const bool onRow = std::find(m_ending.begin(), m_ending.end(), hwnd) != m_ending.end();
                wxWindow* parent = onRow ? static_cast<wxWindow*>(m_row) : m_canvas;
                if (widget->GetParent() != parent)
                    widget->Reparent(parent);
                mirror->Update(platform::WindowChange::Placement);
            }
    }

    void Wheel(wxMouseEvent& event)
    {
        if (event.GetWheelDelta() <= 0) {
            event.Skip();
            return;
        }
        constexpr int kLine = 8;
        const int pixels = event.GetWheelRotation() * event.GetLinesPerAction() * kLine / event.GetWheelDelta();
        int x = 0;
        int y = 0;
        m_pane->GetViewStart(&x, &y);
        if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
            m_pane->Scroll(std::max(0, x + pixels), -1);
        else
            m_pane->Scroll(-1, std::max(0, y - pixels));
    }

    void OnKey(wxKeyEvent& event)
    {
        int code = event.GetKeyCode();
        bool enter = code == WXK_RETURN || code == WXK_NUMPAD_ENTER;
        if ((!enter && code != WXK_ESCAPE) || event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        // The key goes to the focused control: a multi-line edit that wants returns takes Enter itself.
        Mirror* focused = Backend().FindByWidget(wxWindow::FindFocus());
        HWND target = focused ? focused->Hwnd() : Hwnd();
        UINT key = enter ? VK_RETURN : VK_ESCAPE;
        Backend().Later([target, key] {
            if (CWnd* wnd = CWnd::FromHandle(target))
                platform::UserInput::PressKey(*wnd, key);
        });
    }

    wxDialog* m_dialog;
    wxScrolledWindow* m_pane = nullptr;  // where the dialog is taller than the work area
    wxPanel* m_canvas = nullptr;
    wxPanel* m_row = nullptr;    // the buttons that end it, below the pane
    wxStaticLine* m_line = nullptr;  // atop the row, between it and the pane
    std::vector<HWND> m_ending;  // the buttons on the row
    wxPoint m_rowOffset;         // where they stand on it, from their places in the template
    wxSize m_size;               // the client area the template asks for
    bool m_showFocusPending = false;
};

}  // namespace

std::unique_ptr<Mirror> MakeDialog(HWND hwnd, wxWindow* owner)
{
    return std::make_unique<DialogMirror>(hwnd, owner);
}

}  // namespace wxbackend
