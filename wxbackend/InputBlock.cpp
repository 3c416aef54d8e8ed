#include "wxbackend/InputBlock.h"

#include <gtk/gtk.h>

namespace wxbackend {

namespace {

// Larger than any screen: the toolkit clips the cover to its window, however the window is resized meanwhile.
constexpr int kCoverSize = 1 << 15;

}  // namespace

InputBlock::InputBlock(GtkWidget* window) : m_window(window)
{
    g_object_add_weak_pointer(G_OBJECT(m_window), reinterpret_cast<gpointer*>(&m_window));
    // Keys reach a top-level window before any of its controls: the window's own event signal comes first.
    m_handlers[0] = g_signal_connect(m_window, "event", G_CALLBACK(OnEvent), this);
    m_handlers[1] = g_signal_connect_after(m_window, "realize", G_CALLBACK(OnRealize), this);
    m_handlers[2] = g_signal_connect(m_window, "unrealize", G_CALLBACK(OnUnrealize), this);
}

InputBlock::~InputBlock()
{
    if (!m_window)
        return;
    DropCover();
    for (unsigned long handler : m_handlers)
        g_signal_handler_disconnect(m_window, handler);
    g_object_remove_weak_pointer(G_OBJECT(m_window), reinterpret_cast<gpointer*>(&m_window));
}

void InputBlock::Refuse(bool refuse)
{
    m_refusing = refuse;
    if (refuse)
        Cover();
    else if (m_cover)
        gdk_window_hide(m_cover);
}

int InputBlock::OnEvent(GtkWidget*, GdkEvent* event, void* self) noexcept
{
    if (!static_cast<InputBlock*>(self)->m_refusing)
        return FALSE;
    switch (event->type) {
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
    case GDK_SCROLL:
    case GDK_TOUCH_BEGIN:
    case GDK_TOUCH_UPDATE:
    case GDK_TOUCH_END: return TRUE;
    default: return FALSE;
    }
}

void InputBlock::OnRealize(GtkWidget*, void* self) noexcept
{
    auto* block = static_cast<InputBlock*>(self);
    if (block->m_refusing)
        block->Cover();
}

void InputBlock::OnUnrealize(GtkWidget*, void* self) noexcept
{
    static_cast<InputBlock*>(self)->DropCover();
}

void InputBlock::Cover()
{
    GdkWindow* parent = m_window ? gtk_widget_get_window(m_window) : nullptr;
    if (!parent)
        return;  // made when the window is realized
    if (!m_cover) {
        GdkWindowAttr attributes {};
        attributes.window_type = GDK_WINDOW_CHILD;
        attributes.wclass = GDK_INPUT_ONLY;
        attributes.width = kCoverSize;
        attributes.height = kCoverSize;
        attributes.event_mask = GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
            GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK | GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_TOUCH_MASK;
        m_cover = gdk_window_new(parent, &attributes, GDK_WA_X | GDK_WA_Y);
    }
    // Shown above every control the window has now; a control made meanwhile is a child of one of them.
    gdk_window_show(m_cover);
    gdk_window_raise(m_cover);
}

void InputBlock::DropCover()
{
    if (!m_cover)
        return;
    gdk_window_destroy(m_cover);
    m_cover = nullptr;
}

}  // namespace wxbackend
