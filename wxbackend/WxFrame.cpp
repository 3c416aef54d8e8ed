// The main frame: toolbar on the left, status bar at the bottom, an empty menu bar, and a scrolled client area
// that shows only the view with the first pane id.
#include "wxbackend/WxBackend.h"

#include "platform/CFrameWnd.h"
#include "platform/CView.h"
#include "platform/UserInput.h"
#include "wxbackend/WxText.h"

#include <wx/scrolwin.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <utility>

namespace wxbackend {

namespace {

class FrameMirror;

// Keys the frame's accelerator table holds go to the model before any widget sees them.
void OnFrameKey(wxKeyEvent& event, HWND frameHwnd);

class FrameMirror final : public Mirror {
public:
    explicit FrameMirror(HWND hwnd) : Mirror(hwnd)
    {
        platform::WindowData* data = Data();
        m_frame = new wxFrame(nullptr, wxID_ANY, ToWx(data->text), wxPoint(data->normalRect.left, data->normalRect.top),
                              wxSize(data->normalRect.Width(), data->normalRect.Height()));
        m_frame->SetFont(Backend().DialogFont());
        m_frame->SetMenuBar(new wxMenuBar);
        m_body = new wxPanel(m_frame);
        m_sizer = new wxBoxSizer(wxHORIZONTAL);
        m_client = new wxScrolledWindow(m_body, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxHSCROLL | wxVSCROLL | wxBORDER_NONE);
        m_client->SetScrollRate(8, 8);
        // The forms stand on a canvas, the scrolled window's only child: scrolling moves the allocation of every
        // child of the scrolled window, which the toolkit refuses (a critical per turn of the wheel) for the hidden
        // forms. The canvas is always shown and takes them along.
        m_canvas = new wxPanel(m_client);
        // As the original form view does, the wheel moves a form that is only too wide sideways; the toolkit's
        // scrolled window would take the turn and do nothing. The turn reaches the canvas from the form under the
        // pointer.
        m_canvas->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
            const wxSize room = m_client->GetVirtualSize() - m_client->GetClientSize();
            if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || room.y > 0 || room.x <= 0 ||
                event.GetWheelDelta() <= 0) {
                event.Skip();
                return;
            }
            int x = 0;
            int y = 0;
            m_client->GetViewStart(&x, &y);
            const int lines = -event.GetWheelRotation() * event.GetLinesPerAction() / event.GetWheelDelta();
            m_client->Scroll(std::max(0, x + lines), -1);
        });
        m_sizer->Add(m_client, 1, wxEXPAND);
        m_body->SetSizer(m_sizer);
        m_client->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            event.Skip();
            LayOutViews();
        });
        m_frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
            event.Veto();
            // The close box posts WM_CLOSE.
            Defer([this] { platform::UserInput::CloseWindow(Wnd()); });
        });
        m_frame->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) { OnFrameKey(event, Hwnd()); });
        EndOpeningOnInput();
        // The place and size the frame is shown at are the program's (stored, or its defaults), as a person's
        // choice is: the window manager takes them as they are, at every start alike, and does not fit a frame
        // larger than the screen to it on one start and leave it as it is on another (depending on whether the
        // frame's place reached it before the frame was shown).
        AskWindowManager({});
        Backend().HoldKeysAhead(m_frame->GetHandle());
        Backend().FollowFocus(m_frame);
        Backend().TabAmongControls(m_frame, hwnd);
        auto placed = [this](wxEvent& event) {
            event.Skip();
            Placed();
        };
        m_frame->Bind(wxEVT_SIZE, placed);
        m_frame->Bind(wxEVT_MOVE, placed);
        m_frame->Bind(wxEVT_ICONIZE, placed);
        m_frame->Bind(wxEVT_MAXIMIZE, placed);
        g_signal_connect(m_frame->GetHandle(), "map-event", G_CALLBACK(&OnWindowEvent<&FrameMirror::Mapped>),
                         static_cast<gpointer>(hwnd));
        // The toolkit tells of no size it believes the frame has already: a frame that reaches the size the program
        // asked, where it stands, sends no size event; the window manager's word is taken from the X server's.
        g_signal_connect(m_frame->GetHandle(), "configure-event", G_CALLBACK(&OnWindowEvent<&FrameMirror::Placed>),
                         static_cast<gpointer>(hwnd));
    }

    // An event of the frame's window, handed to the mirror. The window may outlive its mirror: the handler finds the
    // mirror by the window's handle.
    template <void (FrameMirror::*Handler)()>
    static gboolean OnWindowEvent(GtkWidget*, GdkEvent*, gpointer hwnd) noexcept
    {
        if (auto* frame = dynamic_cast<FrameMirror*>(WxBackend::Instance().Find(static_cast<HWND>(hwnd))))
            (frame->*Handler)();
        return FALSE;
    }

    // The person moved, resized, minimised or maximised the frame through the window manager: the model learns the
    // placement once the toolkit's burst of events is over (it is what WINDOW.ini keeps).
    //
    // The window manager carries out the program's own requests later, and the events on the way tell of states the
    // program has already left or not yet reached (a frame asked to come up maximised is normal for a while, one
    // just centred still stands where it was created). So only a change of the toolkit's own state is a person's,
    // the place and size are asked of the X server when the burst is over, and what the model learns is not given
    // back to the frame: a later event tells where it stands at last.
    //
    // The size is the outer frame both ways. Until the window manager has framed the window the toolkit estimates
    // the frame's edges, so the window it gives the stored size may be a few pixels off, and once the real edges
    // are known the outer size it reports has grown by as much. A window still as large as the program made it
    // means the person did not resize: the model keeps its size, and the frame is given that size again now that
    // its edges are known, so that it stands as stored and a frame nobody resized is never stored anew. A window of
    // another size before the frame has stood at the size asked is one the window manager passes on its way there:
    // the model keeps its placement, and the window manager is asked for the size once more (for each other size it
    // passes, a few times at most: a window manager that never gives the size leaves the frame to the person).
    void Placed()
    {
        if (Backend().Mirroring() || m_placementPending || !m_frame->IsShown())
            return;
        m_placementPending = true;
        Defer([this] {
            m_placementPending = false;
            platform::WindowData* data = Data();
            if (!data || !m_mapped)
                return;
            if (!m_frame->IsIconized())
                AskLeastSize();
            const int shown = m_frame->IsIconized() ? SW_SHOWMINIMIZED
                : m_frame->IsMaximized()            ? SW_SHOWMAXIMIZED
                                                    : SW_SHOWNORMAL;
            WINDOWPLACEMENT placement;
            Wnd().GetWindowPlacement(&placement);
            int showCmd = static_cast<int>(placement.showCmd);
            bool restored = false;
            if (shown != m_shownState) {
                restored = shown == SW_SHOWNORMAL;
                m_shownState = shown;
                showCmd = shown;
            }
            CRect normal = data->normalRect;
            if (restored) {
                // As restoring does: the frame takes the normal placement again. The window manager first puts it
                // back at a size of its own (the one it had before, for a frame that came up maximised the speck it
                // came up as), which the toolkit may hold to the least size: sizes the frame passes on its way to the
                // program's, none of them the person's.
                m_placedInner = m_formerInner = wxSize();
                PlaceFrame(normal);
            } else if (showCmd == SW_SHOWNORMAL && shown == SW_SHOWNORMAL) {
                GdkWindow* window = gtk_widget_get_window(m_frame->GetHandle());
                GdkRectangle outer;
                gdk_window_get_frame_extents(window, &outer);
                wxSize inner;
                gdk_window_get_geometry(window, nullptr, nullptr, &inner.x, &inner.y);
                const bool asked = inner == m_placedInner || inner == m_formerInner;
                if (asked) {
                    m_asking = false;
                    normal = CRect(CPoint(outer.x, outer.y), normal.Size());
                    if (inner == m_placedInner &&
                        wxSize(outer.width, outer.height) != wxSize(normal.Width(), normal.Height()))
                        SizeFrame(normal.Size());
                } else if (m_asking && inner == m_passedInner) {
                    // The size passed, told again: the window manager has the request.
                } else if (m_asking && m_asksLeft > 0) {
                    // The toolkit asks the window manager again only for a size other than the one it asked last,
                    // and otherwise for the size the window stood at last when the least size changes: it is told
                    // the size, and the window manager asked for it now.
                    --m_asksLeft;
                    m_passedInner = inner;
                    gtk_window_resize(GTK_WINDOW(m_frame->GetHandle()), m_placedInner.x, m_placedInner.y);
                    gdk_window_resize(window, m_placedInner.x, m_placedInner.y);
                } else {
                    m_asking = false;
                    normal = CRect(outer.x, outer.y, outer.x + outer.width, outer.y + outer.height);
                    // The person's size: the sizes the program asked are behind the frame now, and a window that
                    // comes back to one of them (dragged back to the least size it came up at) is the person's too.
                    m_placedInner = m_formerInner = wxSize();
                }
            }
            if (!m_frame->IsIconized())
                TellLeastSize();
            m_reporting = true;
            platform::UserInput::PlaceWindow(Wnd(), normal, showCmd);
            m_reporting = false;
        });
    }

    // The window manager has shown the frame, at a place of its own choice made before the start-up centred the
    // frame: it is put where the model places it. The toolkit may meanwhile have changed the size it asks for the
    // window itself, once it learned the frame's edges; the size it has for the window as it comes up may be none
    // the program asked (a speck), and is remembered only for a frame that is not placed now.
    void Mapped()
    {
        if (m_mapped)
            return;
        m_mapped = true;
        LearnLeastSize();
        platform::WindowData* data = Data();
        if (data && data->showState == platform::ShowState::Normal && !m_frame->IsMaximized() && !m_frame->IsIconized())
            PlaceFrame(data->normalRect);
        else
            RememberAskedWindowSizes();
        TellLeastSize();
    }

    // The hints the window manager goes by: the frame's place and size as given (see the constructor) and, once known,
    // the least size a person can drag the frame to.
    void AskWindowManager(const wxSize& least)
    {
        GdkGeometry geometry{};
        geometry.min_width = least.x;
        geometry.min_height = least.y;
        gtk_window_set_geometry_hints(
            GTK_WINDOW(m_frame->GetHandle()), nullptr, &geometry,
            static_cast<GdkWindowHints>(GDK_HINT_USER_POS | GDK_HINT_USER_SIZE |
                                        (least.x > 0 && least.y > 0 ? GDK_HINT_MIN_SIZE : 0)));
    }

    // The least size of the frame: the toolbar's column whole, and beside it a pane that still has room for its
    // scroll bars (the toolkit cannot draw a scroll bar shorter than its slider, and is asked to in a pane made
    // smaller than that: a critical of its own for each bar, and rectangles of negative size for the drawing
    // library), with the menu bar and the status bar above and below. Known once the frame is laid out: the frame
    // that comes up as a speck has no room for its bars yet, so it is worked out again as the frame's place and size
    // settle.
    void LearnLeastSize()
    {
        if (!m_mapped)
            return;
        const wxSize bar = m_toolBar ? m_toolBar->GetBestSize() : wxSize(0, 0);
        wxSize pane(0, 0);
        auto* scrolled = GTK_SCROLLED_WINDOW(m_client->GetHandle());
        GtkWidget* upright = gtk_scrolled_window_get_vscrollbar(scrolled);
        GtkWidget* across = gtk_scrolled_window_get_hscrollbar(scrolled);
        if (upright && across) {
            int thickness = 0;
            int length = 0;
            gtk_widget_get_preferred_width(upright, &thickness, nullptr);
            gtk_widget_get_preferred_width(across, &length, nullptr);
            pane.x = thickness + length;
            gtk_widget_get_preferred_height(across, &thickness, nullptr);
            gtk_widget_get_preferred_height(upright, &length, nullptr);
            pane.y = thickness + length;
        }
        wxSize window;
        m_frame->GTKDoGetSize(&window.x, &window.y);
        const wxSize client = m_frame->GetClientSize();
        const wxSize least(window.x - client.x + bar.x + pane.x, window.y - client.y + std::max(bar.y, pane.y));
        m_least = least;
    }

    // The window manager is told of a new least size once the frame stands at the size the program asked. The
    // toolkit holds the window to the least size it gives: whenever it hears of a size below it from the X server, or
    // the least size grows past the size it heard of last, it asks the window manager for that size grown to the least
    // size. Told while the frame is on its way, it would ask for a size the frame only passed (the speck, framed at
    // the least size before the program's size reached it), after the program's own request: the frame would end
    // there. With the hints the toolkit is given the size the frame is to have, so that its request carries that
    // size and not one it heard of earlier: where the window stands at a size the program asked, the one it asked
    // last (the frame given its size again once its edges are known still stands at the one before), and otherwise
    // the person's, where it stands.
    void TellLeastSize()
    {
        if (m_asking || m_least == m_toldLeast)
            return;
        m_toldLeast = m_least;
        AskWindowManager(m_least);
        wxSize standing;
        if (GdkWindow* window = gtk_widget_get_window(m_frame->GetHandle()))
            gdk_window_get_geometry(window, nullptr, nullptr, &standing.x, &standing.y);
        if (standing == m_formerInner)
            standing = m_placedInner;
        if (standing.x > 0 && standing.y > 0)
            gtk_window_resize(GTK_WINDOW(m_frame->GetHandle()), standing.x, standing.y);
    }

    void AskLeastSize()
    {
        LearnLeastSize();
        TellLeastSize();
    }

    // Remembers the size the toolkit now asks of the frame's window (without the edges the window manager draws
    // around it) as the program's own, and the one it asked before as well (the window manager may not have carried
    // out the last request yet): a window of either size is one the person did not resize (Placed). Where the
    // window stands at neither now, the window manager has yet to carry the request out, and until the frame has
    // stood at one of them a window of another size is one it passes on the way, not the person's either: the frame
    // that comes up as a speck, which the window manager may frame before the program's size reaches it.
    void RememberAskedWindowSizes()
    {
        wxSize inner;
        m_frame->GTKDoGetSize(&inner.x, &inner.y);
        wxSize standing;
        if (GdkWindow* window = gtk_widget_get_window(m_frame->GetHandle()))
            gdk_window_get_geometry(window, nullptr, nullptr, &standing.x, &standing.y);
        m_asking = standing != inner && standing != m_placedInner;
        m_asksLeft = kAsksAgain;
        m_passedInner = wxSize();
        if (inner != m_placedInner) {
            m_formerInner = m_placedInner;
            m_placedInner = inner;
        }
    }

    // Gives the frame the outer size and place of the model's normal placement.
    void PlaceFrame(const CRect& r)
    {
        WxBackend::Guard guard;
        m_frame->SetSize(r.left, r.top, r.Width(), r.Height());
        // The toolkit moves the window only where its own idea of the place differs, which may be behind the
        // window manager's.
        if (gtk_widget_get_realized(m_frame->GetHandle()))
            gtk_window_move(GTK_WINDOW(m_frame->GetHandle()), r.left, r.top);
        AskToolkitForSize();
    }

    // The toolkit's own idea of the window's size is what it asks of the window manager again whenever the frame's
    // least size changes, and the toolkit is told only of sizes that differ from the last it had from the program: a
    // frame that came up as a speck and was framed at its least size would be asked back to that. The size is then
    // remembered as asked. A size below the least size (a WINDOW.ini of another desktop) is asked as the least size,
    // the size the window manager gives it: the frame then stands at the size asked, and the person's next resize is
    // learned. The model keeps the size it gave.
    void AskToolkitForSize()
    {
        wxSize inner;
        m_frame->GTKDoGetSize(&inner.x, &inner.y);
        const wxSize grow(std::max(0, m_least.x - inner.x), std::max(0, m_least.y - inner.y));
        if (m_least.x > 0 && m_least.y > 0 && (grow.x > 0 || grow.y > 0)) {
            const wxSize outer = m_frame->GetSize();
            m_frame->SetSize(wxDefaultCoord, wxDefaultCoord, outer.x + grow.x, outer.y + grow.y, wxSIZE_USE_EXISTING);
            m_frame->GTKDoGetSize(&inner.x, &inner.y);
        }
        if (inner.x > 0 && inner.y > 0)
            gtk_window_resize(GTK_WINDOW(m_frame->GetHandle()), inner.x, inner.y);
        RememberAskedWindowSizes();
    }

    // The same, where the frame stands now.
    void SizeFrame(const CSize& size)
    {
        WxBackend::Guard guard;
        m_frame->SetSize(wxDefaultCoord, wxDefaultCoord, size.cx, size.cy, wxSIZE_USE_EXISTING);
        AskToolkitForSize();
    }

    wxWindow* Widget() const override { return m_frame; }
    wxWindow* ChildParent() const override { return m_canvas; }
    wxWindow* VisibleArea() const override { return m_client; }

    void Update(platform::WindowChange change) override
    {
        using platform::WindowChange;
        platform::WindowData* data = Data();
        if (change == WindowChange::Created || change == WindowChange::Text)
            m_frame->SetTitle(ToWx(data->text));
        if (change == WindowChange::Created || change == WindowChange::Enabled)
            ShowEnabled();
        if (change == WindowChange::Created || change == WindowChange::Placement) {
            const CRect& r = data->normalRect;
            if (r.Width() > 0 && r.Height() > 0 && !m_reporting)
                PlaceFrame(r);
        }
        if (change == WindowChange::Created || change == WindowChange::Visibility) {
            bool visible = (data->style & WS_VISIBLE) != 0;
            if (visible && !m_frame->IsShown()) {
                m_frame->Show();
                Backend().KeepOnScreen(m_frame);
            }
            if (visible) {
                m_frame->Iconize(data->showState == platform::ShowState::Minimized);
                m_frame->Maximize(data->showState == platform::ShowState::Maximized);
            } else if (m_frame->IsShown()) {
                m_frame->Hide();
            }
        }
        if (change == WindowChange::Repaint)
            m_frame->Refresh();
    }

    void ChildChanged() override { LayOutViews(); }

    // As the toolkit's scrolled windows follow the focus: the form scrolls as little as it takes to show the whole
    // control, or its top left part where the control is larger than the pane. It does so once the program's turn
    // is over, for the control that has the focus then: a focus that passes other controls on its way (a form
    // setting itself up) scrolls nothing.
    void ShowFocused(Mirror& focused) override
    {
        platform::WindowData* data = focused.Data();
        if (!data || !data->parent || data->kind == platform::WindowKind::View || m_opening)
            return;
        m_focusToShow = focused.Hwnd();
        ShowFocusLater();
    }

    void ShowFocusLater()
    {
        if (m_showFocusPending)
            return;
        m_showFocusPending = true;
        Backend().Later([hwnd = Hwnd()] {
            if (auto* frame = dynamic_cast<FrameMirror*>(WxBackend::Instance().Find(hwnd))) {
                frame->m_showFocusPending = false;
                frame->ShowFocusNow();
            }
        });
    }

    // Before the frame has its size the pane has none: the control is shown once it has (LayOutViews).
    void ShowFocusNow()
    {
        const wxSize pane = m_client->GetClientSize();
        if (!m_focusToShow || !m_frame->IsShown() || pane.x <= 1 || pane.y <= 1)
            return;
        const HWND wanted = std::exchange(m_focusToShow, nullptr);
        Mirror* focused = Backend().FocusedMirror(m_frame);
        wxWindow* widget = focused && focused->Hwnd() == wanted ? focused->Widget() : nullptr;
        if (widget && widget->IsShownOnScreen())
            ScrollIntoView(m_client, m_canvas, widget);
    }

    void SetToolBar(wxWindow* bar)
    {
        m_toolBar = bar;
        m_sizer->Insert(0, bar, 0, wxEXPAND);
        m_body->Layout();
        AskLeastSize();
    }

    // Shows the view that has the first pane id, at least as large as its controls reach, and scrolls the rest.
    void LayOutViews()
    {
        platform::WindowData* data = Data();
        if (!data)
            return;
        WxBackend::Guard guard;
        wxSize client = m_client->GetClientSize();
        for (HWND child : data->children) {
            platform::WindowData* c = platform::FindWindowData(child);
            Mirror* mirror = Backend().Find(child);
            if (!c || !mirror || c->kind != platform::WindowKind::View)
                continue;
            bool shown = (c->style & WS_VISIBLE) && c->id == AFX_IDW_PANE_FIRST;
            wxWindow* view = mirror->Widget();
            if (!shown) {
                view->Hide();
                continue;
            }
            // How far the controls reach as they are drawn: a drop-down list's template height holds its open list,
            // which takes no room on the form.
            wxSize extent(0, 0);
            for (HWND control : c->children)
                if (platform::WindowData* d = platform::FindWindowData(control)) {
                    wxRect r = Backend().ControlRect(control);
                    if (Mirror* m = Backend().Find(control);
                        m && m->Widget() && d->kind == platform::WindowKind::ComboBox)
                        r.height = m->Widget()->GetSize().y;
                    extent.x = std::max(extent.x, r.GetRight() + 1);
                    extent.y = std::max(extent.y, r.GetBottom() + 1);
                }
            wxSize size(std::max(client.x, extent.x), std::max(client.y, extent.y));
            // Another form shown in the pane starts at its top left corner, whatever the last one was scrolled to, and
            // the focus it takes as it comes up moves it no more.
            if (view != m_shownView) {
                m_shownView = view;
                m_client->Scroll(0, 0);
                m_opening = true;
                m_focusToShow = nullptr;
            }
            // The canvas's place is in scrolled coordinates: a layout while the person has scrolled keeps it in place.
            const wxPoint origin = m_client->CalcScrolledPosition(wxPoint(0, 0));
            m_canvas->SetSize(origin.x, origin.y, size.x, size.y);
            view->SetSize(0, 0, size.x, size.y);
            m_client->SetVirtualSize(size);
            view->Show();
        }
        // The control that took the focus before the pane had its size.
        if (m_focusToShow)
            ShowFocusLater();
    }

    // The person's first key or press of a mouse button in the frame ends the opening of its form: seen as the
    // toolkit begins to deliver it, before any handler (the frame's own take Tab and the accelerators).
    static void EndOpeningOnInput()
    {
        static const bool hooked = [] {
            for (const char* signal : {"key-press-event", "button-press-event"})
                g_signal_add_emission_hook(
                    g_signal_lookup(signal, GTK_TYPE_WIDGET), 0,
                    [](GSignalInvocationHint*, guint count, const GValue* values, gpointer) noexcept -> gboolean {
                        if (count > 0)
                            EndOpening(gtk_widget_get_toplevel(GTK_WIDGET(g_value_get_object(&values[0]))));
                        return TRUE;
                    },
                    nullptr, nullptr);
            return true;
        }();
        (void)hooked;
    }

    static void EndOpening(GtkWidget* window)
    {
        if (auto* frame = dynamic_cast<FrameMirror*>(WxBackend::Instance().FindByHandle(window)))
            frame->m_opening = false;
    }

    wxFrame* m_frame;
    wxPanel* m_body;
    wxBoxSizer* m_sizer;
    wxScrolledWindow* m_client;
    wxPanel* m_canvas;
    wxWindow* m_toolBar = nullptr;
    wxWindow* m_shownView = nullptr;
    HWND m_focusToShow = nullptr;  // the control the focus was put on last, until the form shows it
    // A form switched in is opening until the person's first key or press of a mouse button in the frame: it stands
    // at its top left corner, as on the original platform, though the control it gives the focus to (its list, its
    // tree) reaches beyond the pane at a larger text size. The focus the form takes meanwhile, from the program or
    // from the toolkit as the frame is shown, scrolls nothing; from the person's first input on, the focus is shown.
    bool m_opening = false;
    bool m_showFocusPending = false;
    bool m_placementPending = false;
    bool m_mapped = false;             // the window manager has shown the frame
    bool m_reporting = false;          // the model is learning the frame's placement from the toolkit
    int m_shownState = SW_SHOWNORMAL;  // the toolkit's show state when the model last learned it
    wxSize m_placedInner;              // the window the toolkit made of the model's normal size last
    wxSize m_formerInner;              // and the one before
    // Whether the frame has yet to stand at the size the toolkit asked last; how many more times the window manager
    // may be asked for it again, and the size the frame passed when it was asked last. A frame that comes up as a
    // speck passes the speck, and one more where the toolkit held it to its least size.
    static constexpr int kAsksAgain = 3;
    bool m_asking = false;
    int m_asksLeft = 0;
    wxSize m_passedInner;
    wxSize m_least;      // the least size of the frame, as worked out last
    wxSize m_toldLeast;  // the least size last given to the window manager
};

// wx key codes to the virtual keys of the accelerator tables.
UINT VirtualKey(int code)
{
    if (code >= 'a' && code <= 'z')
        return static_cast<UINT>(code - 'a' + 'A');
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return static_cast<UINT>(code);
    if (code >= WXK_F1 && code <= WXK_F12)
        return static_cast<UINT>(0x70 + code - WXK_F1);
    switch (code) {
    case WXK_RETURN: return VK_RETURN;
    case WXK_ESCAPE: return VK_ESCAPE;
    case WXK_DELETE: return VK_DELETE;
    case WXK_BACK: return VK_BACK;
    default: return 0;
    }
}

// The first scroll unit to show of a pane `length` pixels long that starts at unit `start`, for the span from `from`
// on `size` pixels long to be seen.
int ScrolledTo(int start, int unit, int from, int size, int length)
{
    if (unit <= 0)
        return start;
    int value = start * unit;
    if (from + size > value + length)
        value = (from + size - length + unit - 1) / unit * unit;
    if (from < value)
        value = from / unit * unit;
    return value / unit;
}

void OnFrameKey(wxKeyEvent& event, HWND frameHwnd)
{
    event.Skip();
    auto* frame = ControlOf<CFrameWnd>(frameHwnd);
    UINT key = VirtualKey(event.GetKeyCode());
    if (!frame || !key || !(event.ControlDown() || event.AltDown()))
        return;
    BYTE held = static_cast<BYTE>((event.ControlDown() ? FCONTROL : 0) | (event.AltDown() ? FALT : 0) |
                                  (event.ShiftDown() ? FSHIFT : 0));
    for (const ACCEL& a : frame->GetAccelerators()) {
        if (a.key != key || (a.fVirt & (FCONTROL | FALT | FSHIFT)) != held)
            continue;
        event.Skip(false);
        UINT modifiers = (event.ControlDown() ? platform::UserInput::kControl : 0) |
            (event.AltDown() ? platform::UserInput::kAlt : 0) | (event.ShiftDown() ? platform::UserInput::kShift : 0);
        WxBackend::Instance().Later([frameHwnd, key, modifiers] {
            if (CWnd* wnd = CWnd::FromHandle(frameHwnd))
                platform::UserInput::PressKey(*wnd, key, modifiers);
        });
        return;
    }
}

}  // namespace

std::unique_ptr<Mirror> MakeFrame(HWND hwnd)
{
    return std::make_unique<FrameMirror>(hwnd);
}

void AttachToolBar(Mirror& frame, wxWindow* bar)
{
    if (auto* f = dynamic_cast<FrameMirror*>(&frame))
        f->SetToolBar(bar);
}

wxWindow* BarParent(Mirror& frame)
{
    auto* f = dynamic_cast<FrameMirror*>(&frame);
    return f ? static_cast<wxWindow*>(f->m_body) : frame.Widget();
}

void ScrollIntoView(wxScrolledWindow* pane, wxWindow* canvas, wxWindow* widget)
{
    // The control's place on the canvas, which holds the whole form: in the scrolled window's own coordinates.
    wxPoint at(0, 0);
    const wxWindow* w = widget;
    for (; w && w != canvas; w = w->GetParent())
        at += w->GetPosition();
    if (w != canvas)
        return;
    const wxSize length = pane->GetClientSize();
    int unitX = 0;
    int unitY = 0;
    pane->GetScrollPixelsPerUnit(&unitX, &unitY);
    int startX = 0;
    int startY = 0;
    pane->GetViewStart(&startX, &startY);
    const wxSize size = widget->GetSize();
    const int x = ScrolledTo(startX, unitX, at.x, size.x, length.x);
    const int y = ScrolledTo(startY, unitY, at.y, size.y, length.y);
    if (x != startX || y != startY)
        pane->Scroll(x, y);
}

void AttachStatusBar(Mirror& frame, wxStatusBar* bar)
{
    if (auto* f = dynamic_cast<FrameMirror*>(&frame))
        f->m_frame->SetStatusBar(bar);
}

}  // namespace wxbackend
