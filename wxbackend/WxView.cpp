// A form view: a panel in the frame's client area whose controls stand at their template positions. The frame
// shows only the view that has the first pane id.
#include "wxbackend/WxBackend.h"

#include <gtk/gtk.h>

namespace wxbackend {

namespace {

class ViewMirror final : public Mirror {
public:
    ViewMirror(HWND hwnd, wxWindow* parent) : Mirror(hwnd)
    {
        m_panel = new wxPanel(parent);
        m_panel->Hide();
        // A turn of the wheel over the form, or one a list under the pointer passed on, scrolls the frame's client
        // area around the form, and the gesture it belongs to goes on scrolling it.
        g_signal_connect(m_panel->GetHandle(), "scroll-event",
                         G_CALLBACK(+[](GtkWidget*, GdkEventScroll* event, gpointer) noexcept {
                             WxBackend::Instance().PaneTookWheel(event->x_root, event->y_root, event->time);
                             return FALSE;
                         }),
                         nullptr);
    }

    wxWindow* Widget() const override { return m_panel; }

    void Update(platform::WindowChange change) override
    {
        // Showing and placing belong to the frame's layout; only the enabled state is the view's own.
        if (change == platform::WindowChange::Created || change == platform::WindowChange::Enabled)
            m_panel->Enable(!(Data()->style & WS_DISABLED));
        if (change == platform::WindowChange::Repaint)
            m_panel->Refresh();
        // The form itself has the focus (it was just switched in): the keys go to the form, so a first Tab reaches
        // the program's dialog manager instead of the toolkit's own chain.
        if (change == platform::WindowChange::Focus && platform::FocusWindow() == Hwnd() &&
            m_panel->IsShownOnScreen() && !Backend().FollowingFocus())
            m_panel->SetFocusIgnoringChildren();
    }

private:
    wxPanel* m_panel;
};

}  // namespace

std::unique_ptr<Mirror> MakeView(HWND hwnd, wxWindow* parent)
{
    return std::make_unique<ViewMirror>(hwnd, parent);
}

}  // namespace wxbackend
