// Keeps a person's mouse and keys away from a top-level window the model has disabled (its owner while a modal
// dialog or box is up), without changing how the window looks. The original platform draws a disabled owner as it
// was and only refuses its input; the toolkit's insensitive window would grey every control in it and empty its
// progress bars.
#pragma once

typedef struct _GtkWidget GtkWidget;
typedef struct _GdkWindow GdkWindow;
typedef union _GdkEvent GdkEvent;

namespace wxbackend {

class InputBlock {
public:
    // `window` is the top-level window's toolkit widget; the block may outlive it.
    explicit InputBlock(GtkWidget* window);
    ~InputBlock();
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

    void Refuse(bool refuse);
    bool Refusing() const { return m_refusing; }

private:
    static int OnEvent(GtkWidget* widget, GdkEvent* event, void* self) noexcept;
    static void OnRealize(GtkWidget* widget, void* self) noexcept;
    static void OnUnrealize(GtkWidget* widget, void* self) noexcept;
    void Cover();
    void DropCover();

    GtkWidget* m_window;  // null once the toolkit destroyed it
    // A window of the toolkit's that takes no drawing, above every control of the window: the pointer's events
    // land in it while the block refuses, and no widget receives them.
    GdkWindow* m_cover = nullptr;
    bool m_refusing = false;
    unsigned long m_handlers[3] = {};
};

}  // namespace wxbackend
