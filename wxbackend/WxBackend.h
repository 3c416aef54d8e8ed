// The wxWidgets/GTK window backend: one mirror per model window, kept in line through platform::WindowObserver.
//
// Only this folder includes wxWidgets and GTK headers. A mirror turns model changes into native calls and native
// signals into platform::UserInput calls; every native call runs under a Guard, and a signal that arrives while a
// guard is held was raised by the mirroring itself and is dropped, so a change made by code never reaches a handler.
#pragma once

#include "platform/CWnd.h"
#include "platform/DialogTemplate.h"
#include "platform/WindowBackend.h"
#include "platform/WindowData.h"
#include "platform/WindowObserver.h"
#include "wxbackend/InputBlock.h"
#include "wxbackend/WheelGesture.h"

#include <wx/scrolwin.h>
#include <wx/weakref.h>
#include <wx/wx.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CImageList;
class wxGUIEventLoop;
typedef struct _GtkWidget GtkWidget;
typedef union _GdkEvent GdkEvent;
typedef struct _GdkEventKey GdkEventKey;
class wxImageList;

namespace platform {
struct Image;
}

namespace wxbackend {

class Mirror;

class WxBackend final : public platform::WindowBackend, public platform::WindowObserver {
public:
    // Opens the display and mirrors the windows that exist; null when the display cannot be opened.
    static WxBackend* Start();
    static WxBackend& Instance();

    void WindowChanged(HWND hwnd, platform::WindowChange change) noexcept override;
    void CursorChanged(HCURSOR cursor) noexcept override;
    void DragImageChanged() noexcept override;

    bool ScreenRectOf(HWND hwnd, CRect& rect) noexcept override;
    bool ScreenRectOfPart(HWND hwnd, int part, CRect& rect) noexcept override;
    void Flush() noexcept override;
    void TakeSentInput() noexcept override;
    unsigned long NativeWindowId(HWND hwnd) noexcept override;
    // In WxLayoutReport.cpp.
    std::string LayoutReport(HWND top) noexcept override;
    // The same for a native box the model has no window of (a message box): the dialog, and its buttons by the
    // answers they give.
    std::string BoxLayoutReport(GtkWidget* dialog, const std::vector<std::pair<int, GtkWidget*>>& buttons);
    bool ShownText(HWND hwnd, CString& text) noexcept override;
    bool KeyboardFocus(HWND top, HWND& focus) noexcept override;

    // Held around every native call that mirrors the model.
    class Guard {
    public:
        Guard() { ++Instance().m_mirroring; }
        ~Guard() { --Instance().m_mirroring; }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
    };
    // Whether a signal now comes from mirroring (and must be dropped) rather than from a person.
    bool Mirroring() const { return m_mirroring > 0; }
    // The model's focus follows the control a person put the keyboard focus on in the top-level window `top`.
    void FollowFocus(wxWindow* top);
    // Tab and Shift+Tab in the top-level window `top` (the model's window `topHwnd`) move the focus as the model's
    // dialog manager does, never as the toolkit's own chain would (it reaches hidden helpers, panels and the second
    // button of a radio group).
    void TabAmongControls(wxWindow* top, HWND topHwnd);
    // Whether the model's focus is being set from the toolkit's (the widget has it already).
    bool FollowingFocus() const { return m_followingFocus; }

    Mirror* Find(HWND hwnd) const;
    // The mirror of the control that holds a widget, or null.
    Mirror* FindByWidget(const wxWindow* widget) const;
    // The same for a widget of the toolkit's own (a part of a control, such as a drop-down list's button).
    Mirror* FindByHandle(GtkWidget* widget) const;
    // The mirror of the control (or form) where the toolkit sends the keys in the top-level window `top`, or null:
    // the toolkit's own focus widget, which the wx layer does not see on a drop-down list's button.
    Mirror* FocusedMirror(const wxWindow* top) const;

    // The turns of the wheel go by gestures, as desktop browsers latch them: a turn at the place of the screen where
    // the one before was, no more than kWheelRestMs after it by the X server's clock (the person's own pace, not the
    // program's), with the model's focus unmoved, goes where the gesture's first turn went. A pane that scrolls (a
    // form in the frame, a dialog's pane) keeps the turns while the controls it brings under the resting pointer
    // pass by; a closed list takes only those of a gesture that began over it while it had the focus. The pointer
    // moved, the wheel at rest for longer, or the focus moved: the next turn begins a gesture of its own.
    //
    // A turn reached a pane that scrolls, from the control under the pointer or from the pane itself.
    void PaneTookWheel(double xRoot, double yRoot, std::uint32_t time);
    // Whether the closed list `list` under the pointer takes a turn (else it goes on to the pane around it).
    bool ListTakesWheel(HWND list, double xRoot, double yRoot, std::uint32_t time);

    // Model pixels (dialog units converted with the model's fixed base units) to pixels of the dialog font.
    int ScaleX(int modelPixels) const;
    int ScaleY(int modelPixels) const;
    wxRect ToPixels(const CRect& modelRect) const;
    // Where a control stands in pixels of its parent: its model place, on a form of the frame moved sideways so
    // that the form's controls begin at the frame's one left margin.
    wxRect ControlRect(HWND control);
    // The dialog font's base units: pixels of 4 dialog units across and of 8 down, as the desktop draws the font
    // (the classic 6 and 13 at its usual text size, more where its text is larger), rounded.
    int BaseX() const { return static_cast<int>(m_unitX + 0.5); }
    int BaseY() const { return static_cast<int>(m_unitY + 0.5); }
    const wxFont& DialogFont() const { return m_font; }
    // The height a closed drop-down list needs to draw a selected item of the dialog font whole (measured at the
    // first call).
    int ComboHeight();

    // Destroys a widget on the next pump, outside any signal it may be emitting now.
    void Doom(wxWindow* widget);
    // Sees that a top-level window the program just showed comes on the screen whatever the window manager does.
    // The toolkit holds a first show back until the window manager has told it the window's edges, and a window
    // manager held up meanwhile (a stalled machine at logon) may never map it once it goes on: a window still shown
    // in the model and not on the screen a while later is shown and mapped here, and looked at again, a few times
    // at growing waits, until it is on the screen, hidden, minimised or gone, or a window manager has taken it (one
    // that keeps it off the screen, on a desktop the person does not look at, is asked nothing more).
    void KeepOnScreen(wxTopLevelWindow* window);
    // Toolkit events, then the toolkit's idle work; no model task runs here.
    void Pump();
    // How long the toolkit may sleep before its own next timer (negative: until an event on its descriptors, which
    // this also keeps watched by the program's loop).
    std::chrono::milliseconds ToolkitWait();
    // Lets the toolkit draw while the model works without returning to its loop; input waits in the toolkit's queue.
    void RepaintNow();
    // Runs a person's action from the program's own loop, after the toolkit's signal that brought it has returned:
    // no handler of the program, and no modal loop one opens, ever runs inside the toolkit's signal (the toolkit could
    // not run for a window such a loop shows).
    void Later(std::function<void()> action);
    // Keys typed ahead (in KeysAhead.cpp). A key that reaches the top-level window `top` while the program has not
    // yet carried out the person's earlier actions (the click or key that ends a dialog), or after its window has
    // ended, waits in a queue of the backend's; once those actions have run it goes, in the order typed, to the
    // window that has the focus then (the control the focus was given back to), as the original platform reads a
    // key typed ahead only when it gets to it and hands it to the focus of that time.
    void HoldKeysAhead(GtkWidget* top);
    // When a key with the X server's time stamp `serverTime` (milliseconds) was typed, on the steady clock: the
    // first key's stamp is taken as the time it is handled, each later one keeps its distance from it. A key without
    // a stamp (0) was typed now.
    std::chrono::steady_clock::time_point KeyTime(std::uint32_t serverTime);

private:
    WxBackend() = default;
    bool Open();
    // The dialog base units of the dialog font as the desktop draws it.
    void MeasureDialogUnits();
    // The model's focus follows the toolkit's after a person's click on a control (in any window).
    void FollowClicks();
    // The person's action put the toolkit's focus into the mirror's control: the model's focus goes there too.
    void TakeFocusOf(Mirror* mirror) noexcept;
    void MirrorTree(HWND hwnd);
    // A window that gets no widget until it is shown.
    static bool Deferred(const platform::WindowData& data);
    void Create(HWND hwnd);
    void Destroy(HWND hwnd);

    std::map<HWND, std::unique_ptr<Mirror>> m_mirrors;
    std::vector<wxWeakRef<wxWindow>> m_doomed;
    // Windows whose items changed since the last pump: a list filled item by item is mirrored once, not once per
    // item (a form that fills many long lists would otherwise copy each list as often as it has items).
    std::vector<HWND> m_itemsChanged;
    void MirrorChangedItems();
    // The drag image changes often within one action (hidden and shown again around each move): it is mirrored
    // once per pump, as the model holds it then.
    bool m_dragChanged = false;
    int m_mirroring = 0;
    bool m_followingFocus = false;
    // The gesture of the wheel that goes on: where and when its last turn came, the model's focus then, and the
    // list that takes its turns (null: the pane around the pointer does).
    struct WheelGesture {
        double x = -1;
        double y = -1;
        std::uint32_t time = 0;
        HWND focus = nullptr;
        HWND list = nullptr;
        bool any = false;
    } m_wheel;
    // The gesture the turn belongs to, begun anew where it does not go on with the last one; `list`, the list
    // under the pointer (or null), takes it where the gesture begins over it while it has the focus.
    const WheelGesture& WheelTurn(HWND list, double xRoot, double yRoot, std::uint32_t time);
    bool m_pumping = false;
    std::map<int, std::pair<short, std::uint64_t>> m_toolkitFds;  // descriptor -> its events and the loop's watch
    bool m_busyCursor = false;
    wxFont m_font;
    double m_unitX = platform::kDialogBaseUnitX;
    double m_unitY = platform::kDialogBaseUnitY;
    int m_comboHeight = 0;
    // Per form template shown in the frame: how far its controls move sideways to the frame's margin (model pixels).
    std::map<UINT, int> m_formShifts;
    int FormShift(HWND view);
    wxGUIEventLoop* m_loop = nullptr;
    std::chrono::steady_clock::time_point m_lastRepaint;
    // Keys typed ahead (KeysAhead.cpp): the keys held, the person's actions posted and not yet started, and how
    // many actions were ever posted (a key handed on that brought actions of its own lets them run first).
    std::deque<GdkEvent*> m_keysAhead;
    int m_actionsWaiting = 0;
    std::uint64_t m_actionsPosted = 0;
    bool m_keysAheadPosted = false;
    std::optional<std::pair<std::uint32_t, std::chrono::steady_clock::time_point>> m_keyTimeOrigin;
    int m_keysAheadWaits = 0;
    GdkEvent* m_keyHandedOn = nullptr;
    static int OnKey(GtkWidget* receiver, GdkEventKey* key, void*) noexcept;
    bool KeyWaits(GtkWidget* top) const;
    void HandOnKeysAhead();
    // The top-level window a key typed ahead goes to now: null with `wait` set while the window the focus is given
    // back to is not ready yet (a dialog ended and not yet gone, its owner not yet enabled).
    GtkWidget* KeysAheadTarget(bool& wait) const;
};

// A model window's widget.
class Mirror {
public:
    explicit Mirror(HWND hwnd) : m_hwnd(hwnd) {}
    virtual ~Mirror() = default;
    Mirror(const Mirror&) = delete;
    Mirror& operator=(const Mirror&) = delete;

    HWND Hwnd() const { return m_hwnd; }
    platform::WindowData* Data() const { return platform::FindWindowData(m_hwnd); }
    CWnd& Wnd() const { return *CWnd::FromHandle(m_hwnd); }
    virtual wxWindow* Widget() const = 0;
    // The widget of a part that is no model window of its own (a toolbar's button), or null.
    virtual wxWindow* PartWidget(int /*part*/) const { return nullptr; }
    // The text the widget shows, as the model would hold it; false for a widget that shows no edited text.
    virtual bool ShownText(CString& /*text*/) const { return false; }
    // Where child controls go.
    virtual wxWindow* ChildParent() const { return Widget(); }
    // The part of the window that shows its children (a frame's scrolled client area).
    virtual wxWindow* VisibleArea() const { return ChildParent(); }
    // How far a child control's widget stands from the place the model gives it, in pixels of its parent widget
    // (a dialog's buttons in a row of their own).
    virtual wxPoint ChildOffset(HWND /*child*/) const { return {0, 0}; }
    // The part of the window whose controls stand still while the others scroll (a tall dialog's row of the buttons
    // that end it), or null.
    virtual wxWindow* FixedArea() const { return nullptr; }
    // The line that parts the fixed area from the part that scrolls, or null.
    virtual wxWindow* Separator() const { return nullptr; }
    // Brings the widget in line with the model; Created brings every aspect.
    virtual void Update(platform::WindowChange change);
    // A child was shown, hidden or moved (frames lay out their views).
    virtual void ChildChanged() {}
    // The keyboard focus of this top-level window went to the control `focused`: a window that scrolls its controls
    // scrolls it into view, whole where it fits (the frame's form).
    virtual void ShowFocused(Mirror& /*focused*/) {}

protected:
    WxBackend& Backend() const { return WxBackend::Instance(); }
    // Every person's action on the widget reaches the model through here: it runs from the program's own loop once
    // the toolkit's signal has returned (WxBackend::Later), and not at all when the window or this mirror is gone by
    // then. Actions run in the order the person made them.
    void Defer(std::function<void()> action);
    // Shows one aspect of the model again (after a person's action the model may have decided otherwise than the
    // widget did), when the window still has this mirror.
    void ShowAgain(platform::WindowChange change);
    // Enables or disables the widget as the model says. A disabled control is drawn greyed; a disabled top-level
    // window (the owner while a modal dialog or box runs) keeps its look and only refuses the person's input, and
    // gets the keyboard focus back on the control that had it when it is enabled again.
    void ShowEnabled();
    // The widget's rectangle from the model, for a child control.
    wxRect Rect() const { return Backend().ControlRect(Hwnd()); }

private:
    HWND m_hwnd;
    wxWeakRef<wxWindow> m_focusWhileDisabled;
    std::unique_ptr<InputBlock> m_inputBlock;  // a top-level window's, from its first disabling
};

// Factories, one per kind of widget (one source file each).
std::unique_ptr<Mirror> MakeFrame(HWND hwnd);
std::unique_ptr<Mirror> MakeDialog(HWND hwnd, wxWindow* owner);
std::unique_ptr<Mirror> MakeView(HWND hwnd, wxWindow* parent);
std::unique_ptr<Mirror> MakeToolBar(HWND hwnd, Mirror& frame);
std::unique_ptr<Mirror> MakeStatusBar(HWND hwnd, Mirror& frame);
std::unique_ptr<Mirror> MakeButton(HWND hwnd, wxWindow* parent);
std::unique_ptr<Mirror> MakeStatic(HWND hwnd, wxWindow* parent);
std::unique_ptr<Mirror> MakeEdit(HWND hwnd, wxWindow* parent);
std::unique_ptr<Mirror> MakeComboBox(HWND hwnd, wxWindow* parent);
std::unique_ptr<Mirror> MakeListBox(HWND hwnd, wxWindow* parent);
std::unique_ptr<Mirror> MakeTreeView(HWND hwnd, wxWindow* parent);
std::unique_ptr<Mirror> MakeListView(HWND hwnd, wxWindow* parent);
std::unique_ptr<Mirror> MakeTab(HWND hwnd, wxWindow* parent);
std::unique_ptr<Mirror> MakeProgress(HWND hwnd, wxWindow* parent);

// The frame mirror's parts the toolbar and status bar attach to.
wxWindow* BarParent(Mirror& frame);
void AttachToolBar(Mirror& frame, wxWindow* bar);
void AttachStatusBar(Mirror& frame, wxStatusBar* bar);
// Scrolls `pane`, whose only child `canvas` holds the controls, as little as it takes to show the whole `widget`, or
// its top left part where it is larger than the pane, as the toolkit's scrolled windows follow their focus.
void ScrollIntoView(wxScrolledWindow* pane, wxWindow* canvas, wxWindow* widget);

// Part of an image of the resource registry as a bitmap with its transparency; an empty bitmap when there is no
// image, the image does not hold the part, or the part is wholly transparent.
wxBitmap PictureOf(const platform::Image* image, const wxRect& part);
// Image `part` of a bitmap of the registry that holds its images of `size` side by side; an empty bitmap for bitmap 0
// (a picture of a window part, drawn by nobody here), a negative part, or as PictureOf.
wxBitmap RegistryPicture(UINT bitmap, int part, CSize size);

// Where an image of a model's image list comes from: a part of a bitmap of the registry, of the list's image size.
struct ImageSource {
    UINT bitmap = 0;
    int part = 0;
    CSize size;
    bool operator==(const ImageSource&) const = default;
};
// The sources of the images of a model's image list in order; none without a created list.
std::vector<ImageSource> ImageSourcesOf(const CImageList* list);
// A widget's image list of those images (an image without a picture is transparent); null for no images. The
// caller owns it (a widget assigned it).
wxImageList* MakeImageList(const std::vector<ImageSource>& sources);

// The window that owned a modal dialog or box becomes the active one again when it ends, with the keyboard focus on
// the control that had it, as the original platform does (and not only where a window manager does so).
void ActivateOwner(wxWindow* owner);
// Before the top-level window `leaving` (a dialog or box that ends) goes from the screen: while it has the X server's
// keyboard focus, the focus moves to the window of its owner `owner`, as the original platform activates the owner
// before it hides the dialog. Keys typed on reach the owner, which holds them for the focus it gives back; without
// this they would reach no window of the program between the dialog's going and the window manager's activation of
// the owner, and be lost.
void KeysToOwner(GtkWidget* leaving, GtkWidget* owner);

// Brings the picture that follows the pointer during a drag in line with the model's drag image.
void MirrorDragImage();

// The model's control object of a window, whichever object receives its messages.
template <class Control>
Control* ControlOf(HWND hwnd)
{
    platform::WindowData* data = platform::FindWindowData(hwnd);
    if (!data)
        return nullptr;
    for (auto it = data->wrappers.rbegin(); it != data->wrappers.rend(); ++it)
        if (auto* typed = dynamic_cast<Control*>(*it))
            return typed;
    return nullptr;
}

}  // namespace wxbackend
