// Modal dialogs: transient for their owner (which the model disables), sized from the template in dialog units,
// centred on the owner. Enter and Escape go to the model, which presses the default button or cancels.
#include "wxbackend/WxBackend.h"

#include "platform/UserInput.h"
#include "wxbackend/WxPrompts.h"
#include "wxbackend/WxText.h"

#include <wx/scrolwin.h>

#include <gtk/gtk.h>

#include <algorithm>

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
        // A dialog taller than the screen's work area at a larger text size shows its controls in a pane of the
        // work area's height that scrolls up and down: its frame stands on the screen, title bar and all, and the
        // wheel or the focus brings its buttons into view. (The original platform moves such a dialog to the top of
        // the work area, where its lower part is out of reach.) As on the frame, the controls stand on a canvas,
        // the pane's only child.
        if (Backend().ScaleY(data->rect.Height()) > TallestClientOnScreen(Handle())) {
            m_pane =
                new wxScrolledWindow(m_dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxBORDER_NONE);
            m_pane->SetScrollRate(0, 8);
            m_canvas = new wxPanel(m_pane);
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
                if (m_dialog->GetParent())
                    CentreOnOwner(static_cast<GtkWidget*>(m_dialog->GetHandle()), m_dialog->GetClientSize().x,
                                  m_dialog->GetClientSize().y);
                else
                    m_dialog->CentreOnScreen();
                gtk_window_set_modal(GTK_WINDOW(m_dialog->GetHandle()), TRUE);
                m_dialog->Show();
                m_dialog->Raise();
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

    // The client area of `size`, or where it scrolls, of the work area's height and as much wider as the pane's
    // scroll bar takes.
    void Size(const wxSize& size)
    {
        if (!m_pane) {
            m_dialog->SetClientSize(size);
            return;
        }
        int bar = 0;
        if (GtkWidget* upright = gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(m_pane->GetHandle())))
            gtk_widget_get_preferred_width(upright, nullptr, &bar);
        const wxSize shown(size.x + bar, std::min(size.y, TallestClientOnScreen(Handle())));
        m_dialog->SetClientSize(shown);
        m_pane->SetSize(0, 0, shown.x, shown.y);
        m_canvas->SetSize(0, 0, size.x, size.y);
        m_pane->SetVirtualSize(size);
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
    bool m_showFocusPending = false;
};

}  // namespace

std::unique_ptr<Mirror> MakeDialog(HWND hwnd, wxWindow* owner)
{
    return std::make_unique<DialogMirror>(hwnd, owner);
}

}  // namespace wxbackend
