// Keys typed ahead. The X server hands a key to the window that has the keyboard focus when the key is pressed; a
// person who ends a dialog (a click on its Cancel, Escape) and types on while the program is busy types into the
// dialog's window, although the program, once it gets to the keys, has ended the dialog. The original platform reads
// a key only when the program gets to it and hands it to the focus of that time, the control the focus was given
// back to. So here a key that reaches a top-level window while the program has person's actions waiting (posted by
// the toolkit's signals and not yet started), or after the window has ended, waits in the backend's queue. Once the
// actions before it have run (or one of them runs a modal loop of its own, which then serves the queue), the keys go
// to the top-level window that has the model's focus then, or to the box the program waits on, one after the other:
// a key whose handling posts actions lets them run before the next key goes on. While the window the focus goes
// back to is not ready (a dialog ended and not yet gone, its owner not yet enabled), they wait for it.
#include "wxbackend/WxBackend.h"

#include "platform/EventLoop.h"
#include "platform/WindowData.h"
#include "wxbackend/WxPrompts.h"

#include <gtk/gtk.h>

namespace wxbackend {

namespace {

// How often the queue waits for its window without the window becoming ready before its keys are dropped, as a key
// to a window that is gone is (the wait runs once after each event or timer the program handles).
constexpr int kMostWaits = 200;

// Marks the top-level windows whose keys may wait (the program's frames, dialogs and boxes; not the toolkit's own
// pop-ups, such as an open list's).
constexpr char kHoldsKeys[] = "morv9274-holds-keys";

}  // namespace

void WxBackend::HoldKeysAhead(GtkWidget* top)
{
    g_object_set_data(G_OBJECT(top), kHoldsKeys, GINT_TO_POINTER(1));
    // A key is seen before the toolkit hands it to any window: the toolkit drops a key press whose window it has
    // already hidden (a dialog just ended, which the X server gave the key to before it learned that), before any
    // handler of the window could hold it; and it comes before the input block of a disabled window, which drops
    // it. The toolkit's only hook ahead of both is its key snooper.
    static bool installed = false;
    if (!installed) {
        installed = true;
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gtk_key_snooper_install(OnKey, nullptr);
        G_GNUC_END_IGNORE_DEPRECATIONS
    }
}

int WxBackend::OnKey(GtkWidget* receiver, GdkEventKey* key, void*) noexcept
{
    // The window the key goes to: the one it was typed into, or the one a grab of the toolkit's gives it to.
    GtkWidget* top = receiver ? gtk_widget_get_toplevel(receiver) : nullptr;
    if (!top || !g_object_get_data(G_OBJECT(top), kHoldsKeys))
        return FALSE;
    auto* event = reinterpret_cast<GdkEvent*>(key);
    WxBackend& backend = Instance();
    if (event == backend.m_keyHandedOn || !backend.KeyWaits(top))
        return FALSE;
    backend.m_keysAhead.push_back(gdk_event_copy(event));
    if (!backend.m_keysAheadPosted) {
        backend.m_keysAheadPosted = true;
        platform::EventLoop::Current().Post([]() noexcept { Instance().HandOnKeysAhead(); });
    }
    return TRUE;
}

bool WxBackend::KeyWaits(GtkWidget* top) const
{
    if (!m_keysAhead.empty() || m_actionsWaiting > 0)
        return true;
    // A box the person has answered, a dialog the model has ended or destroyed.
    bool answered = false;
    GtkWidget* box = ShownBox(answered);
    if (box == top)
        return answered;
    // A window of the toolkit's whose mirror is gone is a dialog's the model has destroyed; a box's other than the
    // innermost's has the focus elsewhere (in the box the program waits on now).
    Mirror* mirror = FindByHandle(top);
    if (!mirror || !mirror->Widget() || mirror->Widget()->GetHandle() != top)
        return true;
    const platform::WindowData* data = mirror->Data();
    if (!data || !(data->style & WS_VISIBLE))
        return true;
    // A window disabled under a dialog or box that has ended and not yet given it back its input: the key was
    // typed for the focus it gets back (the window manager gave the window the keys as the dialog went).
    if (!(data->style & WS_DISABLED))
        return false;
    if (box && answered)
        return true;
    for (HWND other : platform::TopLevelWindows())
        if (const platform::WindowData* dialog = platform::FindWindowData(other); dialog &&
            dialog->owner == mirror->Hwnd() && dialog->kind == platform::WindowKind::Dialog &&
            !(dialog->style & WS_VISIBLE))
            return true;
    return false;
}

GtkWidget* WxBackend::KeysAheadTarget(bool& wait) const
{
    wait = false;
    bool answered = false;
    if (GtkWidget* box = ShownBox(answered)) {
        wait = answered;
        return answered ? nullptr : box;
    }
    HWND top = platform::TopLevelOf(platform::FocusWindow());
    if (!top)
        top = platform::ActiveWindow();
    const platform::WindowData* data = top ? platform::FindWindowData(top) : nullptr;
    Mirror* mirror = top ? Find(top) : nullptr;
    wxWindow* widget = mirror ? mirror->Widget() : nullptr;
    if (!data || !widget) {
        // No window takes keys now; one a modal loop is about to give the focus back to may.
        wait = platform::EventLoop::Current().ModalDepth() > 0;
        return nullptr;
    }
    if (!(data->style & WS_VISIBLE) || (data->style & WS_DISABLED) || !widget->IsShown()) {
        wait = true;
        return nullptr;
    }
    return static_cast<GtkWidget*>(widget->GetHandle());
}

void WxBackend::HandOnKeysAhead()
{
    m_keysAheadPosted = false;
    while (!m_keysAhead.empty()) {
        bool wait = false;
        GtkWidget* target = KeysAheadTarget(wait);
        GdkWindow* window = target ? gtk_widget_get_window(target) : nullptr;
        if (!window && wait && ++m_keysAheadWaits <= kMostWaits) {
            // Once the program has done what it does next (a modal loop ends, its owner is enabled again).
            m_keysAheadPosted = true;
            platform::EventLoop::Current().WhenIdle([]() noexcept { Instance().HandOnKeysAhead(); });
            return;
        }
        m_keysAheadWaits = 0;
        GdkEvent* event = m_keysAhead.front();
        m_keysAhead.pop_front();
        if (window) {
            if (event->key.window != window) {
                g_object_unref(event->key.window);
                event->key.window = GDK_WINDOW(g_object_ref(window));
            }
            const std::uint64_t posted = m_actionsPosted;
            m_keyHandedOn = event;
            gtk_main_do_event(event);
            m_keyHandedOn = nullptr;
            if (m_actionsPosted != posted && !m_keysAhead.empty()) {
                // What the key brought runs before the next key is read.
                gdk_event_free(event);
                m_keysAheadPosted = true;
                platform::EventLoop::Current().Post([]() noexcept { Instance().HandOnKeysAhead(); });
                return;
            }
        }
        gdk_event_free(event);
    }
}

}  // namespace wxbackend
