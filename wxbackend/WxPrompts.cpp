// Native message boxes and file dialogs.
#include "wxbackend/WxPrompts.h"

#include "platform/CWnd.h"
#include "platform/EventLoop.h"
#include "wxbackend/WxBackend.h"
#include "wxbackend/WxText.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <fnmatch.h>
#include <sys/stat.h>
#include <vector>

namespace wxbackend {

namespace {

struct ButtonRow {
    int id;
    const char* label;  // GTK's own translated label where GTK has one
};

// The buttons of each MB_ type, left to right.
const std::vector<ButtonRow> kButtons[] = {
    {{IDOK, "_OK"}},
    {{IDOK, "_OK"}, {IDCANCEL, "_Cancel"}},
    {{IDABORT, "_Abort"}, {IDRETRY, "_Retry"}, {IDIGNORE, "_Ignore"}},
    {{IDYES, "_Yes"}, {IDNO, "_No"}, {IDCANCEL, "_Cancel"}},
    {{IDYES, "_Yes"}, {IDNO, "_No"}},
    {{IDRETRY, "_Retry"}, {IDCANCEL, "_Cancel"}},
};

GtkWindow* OwnerWindow(HWND owner)
{
    CWnd* wnd = CWnd::FromHandle(owner);
    CWnd* top = wnd ? wnd->GetTopLevelParent() : nullptr;
    Mirror* mirror = top ? WxBackend::Instance().Find(top->m_hWnd) : nullptr;
    wxWindow* widget = mirror ? mirror->Widget() : nullptr;
    return widget && widget->IsShown() ? GTK_WINDOW(widget->GetHandle()) : nullptr;
}

// Disables the owner for the life of a box, as the original platform does, so that nobody acts on it meanwhile.
class OwnerLock {
public:
    explicit OwnerLock(HWND owner)
    {
        CWnd* wnd = CWnd::FromHandle(owner);
        m_top = wnd ? wnd->GetTopLevelParent() : nullptr;
        if (m_top && m_top->IsWindowEnabled()) {
            m_hwnd = m_top->m_hWnd;
            m_top->EnableWindow(FALSE);
        }
    }
    ~OwnerLock()
    {
        if (m_hwnd && platform::FindWindowData(m_hwnd))
            CWnd::FromHandle(m_hwnd)->EnableWindow(TRUE);
    }
    OwnerLock(const OwnerLock&) = delete;
    OwnerLock& operator=(const OwnerLock&) = delete;

private:
    CWnd* m_top = nullptr;
    HWND m_hwnd = nullptr;
};

class Prompts final : public platform::Prompts {
public:
    int ShowMessageBox(const platform::MessageBoxRequest& request) noexcept override;
    platform::FileDialogAnswer ShowFileDialog(const platform::FileDialogRequest& request) noexcept override;
    bool EndShownMessageBox(int button) noexcept override;
    bool EndShownFileDialog(const platform::FileDialogAnswer& answer) noexcept override;
    bool ShownFileDialogFolder(CString& folder) noexcept override;
    bool ShownMessageBoxLayout(std::string& report) noexcept override;

private:
    struct Box {
        GtkWidget* dialog = nullptr;
        std::vector<int> buttons;
        std::vector<std::pair<int, GtkWidget*>> widgets;  // each button by its answer
        int cancelAnswer = 0;  // what the close box and Escape answer; 0 when the box has no close box
        int answer = 0;
    };
    struct FileBox {
        bool done = false;
        platform::FileDialogAnswer answer;
        GtkFileChooser* chooser = nullptr;
        GtkWidget* dialog = nullptr;
        std::vector<std::pair<int, GtkWidget*>> widgets;  // its Cancel and its Open or Save, by the answer they give
    };
    Box* m_box = nullptr;
    FileBox* m_file = nullptr;
};

// A box is held from its creation until it is done with: a key that closes it (Escape) may have the toolkit destroy
// it before the program has read the answer.
GtkWidget* HoldBox(GtkWidget* dialog)
{
    g_object_ref_sink(dialog);
    return dialog;
}

// The owner's window for as long as it lives: while a box waits, its loop serves the program, which may close the
// owner meanwhile (a WM_CLOSE another instance posts); a closed owner is not brought to the front again.
class WeakOwner {
public:
    explicit WeakOwner(GtkWindow* window) : m_window(window)
    {
        if (m_window)
            g_object_add_weak_pointer(G_OBJECT(m_window), reinterpret_cast<gpointer*>(&m_window));
    }
    ~WeakOwner()
    {
        if (m_window)
            g_object_remove_weak_pointer(G_OBJECT(m_window), reinterpret_cast<gpointer*>(&m_window));
    }
    WeakOwner(const WeakOwner&) = delete;
    WeakOwner& operator=(const WeakOwner&) = delete;

    GtkWindow* Get() const { return m_window; }
    bool Shown() const { return m_window && gtk_widget_get_realized(GTK_WIDGET(m_window)); }

private:
    GtkWindow* m_window;
};

void DestroyBox(GtkWidget* dialog, const WeakOwner& owner)
{
    if (owner.Shown())
        KeysToOwner(dialog, GTK_WIDGET(owner.Get()));
    gtk_widget_destroy(dialog);
    g_object_unref(dialog);
    if (owner.Shown())
        gtk_window_present(owner.Get());
}

// Set on a box from its answer on, until its loop refuses the answer (the box stays): a key that reaches it then was
// typed ahead, for the window the focus goes back to.
constexpr const char* kAnswered = "morv9274-answered";

// The boxes the program waits on, the innermost last.
std::vector<GtkWidget*> g_shownBoxes;

// The program waits on the box from now on; its keys typed ahead wait for the window the focus goes back to.
void WaitOnBox(GtkWidget* dialog)
{
    g_shownBoxes.push_back(dialog);
    WxBackend::Instance().HoldKeysAhead(dialog);
}

void OnBoxResponse(GtkDialog* dialog, gint response, gpointer data) noexcept
{
    auto* box = static_cast<int*>(data);
    *box = response;
    g_object_set_data(G_OBJECT(dialog), kAnswered, GINT_TO_POINTER(1));
}

// The box's loop refused its answer: the box stays and takes the keys again.
void AnswerRefused(GtkWidget* dialog)
{
    g_object_set_data(G_OBJECT(dialog), kAnswered, nullptr);
}

// The close box, Escape (GTK's dialogs close on it) and Alt+F4 ask the box to close; the dialog has already turned
// the request into its delete response, which the box's loop answers as the original platform does. The toolkit
// must not also destroy the box: a box that has no answer for the close box would be gone while its program waits.
gboolean KeepBoxOnDelete(GtkWidget*, GdkEvent*, gpointer) noexcept
{
    return TRUE;
}

// Alt+F4 closes the active window on the original platform even without a window manager's binding for it.
gboolean CloseBoxOnAltF4(GtkWidget* dialog, GdkEventKey* event, gpointer) noexcept
{
    const guint modifiers = event->state & gtk_accelerator_get_default_mod_mask();
    if (event->keyval != GDK_KEY_F4 || modifiers != GDK_MOD1_MASK)
        return FALSE;
    gtk_window_close(GTK_WINDOW(dialog));
    return TRUE;
}

// Set on a window once it was placed for its show, and while it comes back from being minimized.
constexpr const char* kPlaced = "morv9274-placed";
constexpr const char* kRestoring = "morv9274-restoring";

// The decoration of a box's frame as the window manager draws it (left, top, right, bottom), unknown until the
// first box or dialog was framed: the next is placed with it before it is framed itself.
struct Decoration {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
    bool operator==(const Decoration&) const = default;
};
Decoration g_decoration;

// The shown owner's window, or null.
GdkWindow* ShownOwnerOf(GtkWidget* window)
{
    GtkWindow* owner = gtk_window_get_transient_for(GTK_WINDOW(window));
    GdkWindow* native = owner ? gtk_widget_get_window(GTK_WIDGET(owner)) : nullptr;
    return native && gdk_window_is_visible(native) ? native : nullptr;
}

// Where the frame of a window with a client area of `width` by `height` and the decoration `decoration` stands
// centred on its owner's frame, kept on the screen.
GdkPoint CentredFrame(GdkWindow* owner, int width, int height, const Decoration& decoration)
{
    GdkRectangle frame{};
    gdk_window_get_frame_extents(owner, &frame);
    const int outerWidth = width + decoration.left + decoration.right;
    const int outerHeight = height + decoration.top + decoration.bottom;
    const CRect& screen = platform::ScreenRect();
    const int right = std::max(static_cast<int>(screen.left), static_cast<int>(screen.right) - outerWidth);
    const int bottom = std::max(static_cast<int>(screen.top), static_cast<int>(screen.bottom) - outerHeight);
    return {std::clamp(frame.x + (frame.width - outerWidth) / 2, static_cast<int>(screen.left), right),
            std::clamp(frame.y + (frame.height - outerHeight) / 2, static_cast<int>(screen.top), bottom)};
}

// Once the window manager has framed the window: where its frame came out elsewhere than centred (its decoration was
// not the one assumed, or the manager placed it by a rule of its own), it moves to the centre.
gboolean CentreWhenFramed(GtkWidget* window, GdkEvent*, gpointer) noexcept
{
    if (g_object_get_data(G_OBJECT(window), kRestoring)) {
        g_object_set_data(G_OBJECT(window), kRestoring, nullptr);
        gtk_window_present_with_time(GTK_WINDOW(window), GDK_CURRENT_TIME);
        return FALSE;
    }
    GdkWindow* native = gtk_widget_get_window(window);
    GdkWindow* owner = ShownOwnerOf(window);
    // A window hidden again before its map is handled (a progress dialog that comes and goes while the program is
    // busy) is no longer in the window manager's frame: it has no edges to learn, and no place to mend.
    if (!native || !owner || !gtk_widget_get_mapped(window))
        return FALSE;
    GdkRectangle frame{};
    gdk_window_get_frame_extents(native, &frame);
    int x = 0;
    int y = 0;
    gdk_window_get_origin(native, &x, &y);
    const int width = gdk_window_get_width(native);
    const int height = gdk_window_get_height(native);
    const Decoration found{x - frame.x, y - frame.y, frame.x + frame.width - x - width,
                           frame.y + frame.height - y - height};
    if (found.left < 0 || found.top < 0 || found.right < 0 || found.bottom < 0)
        return FALSE;
    g_decoration = found;
    const GdkPoint centre = CentredFrame(owner, width, height, found);
    if (centre.x != frame.x || centre.y != frame.y)
        gtk_window_move(GTK_WINDOW(window), centre.x, centre.y);
    return FALSE;
}

void AskWindowFunctions(GtkWidget* window, gpointer functions) noexcept
{
    if (GdkWindow* native = gtk_widget_get_window(window))
        gdk_window_set_functions(native, static_cast<GdkWMFunction>(GPOINTER_TO_UINT(functions)));
    // Before the window is shown, where its owner did not place it: centred with the size its content asks for.
    if (!g_object_get_data(G_OBJECT(window), kPlaced)) {
        GtkRequisition natural{};
        gtk_widget_get_preferred_size(window, nullptr, &natural);
        CentreOnOwner(window, natural.width, natural.height);
    }
}

// Whether every owner of the window is on the screen.
bool OwnersShown(GtkWidget* window)
{
    for (GtkWindow* owner = gtk_window_get_transient_for(GTK_WINDOW(window)); owner;
         owner = gtk_window_get_transient_for(owner)) {
        GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(owner));
        if (!native || !gdk_window_is_viewable(native))
            return false;
    }
    return true;
}

// The window comes back on the screen and takes the keyboard focus again once it is there.
void ComeBack(GtkWidget* window)
{
    g_object_set_data(G_OBJECT(window), kRestoring, GINT_TO_POINTER(1));
    gtk_window_deiconify(GTK_WINDOW(window));
}

// An owner is back on the screen: once all are, the window follows them, or, shown already, takes the keyboard focus
// again, so that an owner the window manager brings back after the window does not keep the focus while the program
// waits on the window.
gboolean FollowOwners(GtkWidget*, GdkEvent*, gpointer window) noexcept
{
    GtkWidget* widget = GTK_WIDGET(window);
    if (!OwnersShown(widget))
        return FALSE;
    if (gtk_widget_get_mapped(widget))
        gtk_window_present_with_time(GTK_WINDOW(widget), GDK_CURRENT_TIME);
    else
        ComeBack(widget);
    return FALSE;
}

constexpr const char* kFollowsOwners = "morv9274-follows-owners";

gboolean ShowAgainWhenMinimized(GtkWidget* window, GdkEventWindowState* event, gpointer) noexcept
{
    if (!(event->changed_mask & GDK_WINDOW_STATE_ICONIFIED) || !(event->new_window_state & GDK_WINDOW_STATE_ICONIFIED))
        return FALSE;
    const bool following = g_object_get_data(G_OBJECT(window), kFollowsOwners) != nullptr;
    g_object_set_data(G_OBJECT(window), kFollowsOwners, GINT_TO_POINTER(1));
    for (GtkWindow* owner = gtk_window_get_transient_for(GTK_WINDOW(window)); owner;
         owner = gtk_window_get_transient_for(owner)) {
        gtk_window_deiconify(owner);
        if (!following)
            g_signal_connect_object(owner, "map-event", G_CALLBACK(FollowOwners), window, GConnectFlags(0));
    }
    if (OwnersShown(window))
        ComeBack(window);
    return FALSE;
}

// The buttons of a box have the classic size (50 by 14 dialog units, wider only where a label needs it) and stand
// centred in one row at the bottom, as on the original platform: GTK's message dialog would stretch them across the
// whole box.
void ClassicButtonRow(GtkWidget* dialog, const std::vector<std::pair<int, GtkWidget*>>& buttons)
{
    if (buttons.empty())
        return;
    const WxBackend& backend = WxBackend::Instance();
    const int width = 50 * backend.BaseX() / 4;
    const int height = 14 * backend.BaseY() / 8;
    const int gap = 4 * backend.BaseX() / 4;
    GtkWidget* row = gtk_widget_get_parent(buttons.front().second);
    if (row && GTK_IS_BUTTON_BOX(row)) {
        gtk_button_box_set_layout(GTK_BUTTON_BOX(row), GTK_BUTTONBOX_CENTER);
        gtk_box_set_spacing(GTK_BOX(row), gap);
        gtk_widget_set_halign(row, GTK_ALIGN_CENTER);
        // The classic box leaves room below its buttons and beside them, where they are wider than its text.
        gtk_widget_set_margin_bottom(row, 7 * backend.BaseY() / 8);
        gtk_widget_set_margin_start(row, 7 * backend.BaseX() / 4);
        gtk_widget_set_margin_end(row, 7 * backend.BaseX() / 4);
    }
    // Each button its own size: the row would give the buttons it sizes alike the theme's least size (85 x 27
    // pixels) at the least. It adds its padding to each side of a button of its own size.
    int padX = 0;
    int padY = 0;
    if (row && GTK_IS_BUTTON_BOX(row))
        gtk_widget_style_get(row, "child-internal-pad-x", &padX, "child-internal-pad-y", &padY, nullptr);
    // The dialog spaces its buttons by its own style (4 pixels), whatever the row was told; each button's margins
    // make up the rest of the classic spacing.
    int spacing = 0;
    gtk_widget_style_get(dialog, "button-spacing", &spacing, nullptr);
    const int extra = std::max(0, gap - spacing);
    // All of the same width, as the classic buttons are: the longest label decides where one does not fit.
    int least = width - 2 * padX;
    for (const auto& [answer, button] : buttons) {
        int natural = 0;
        gtk_widget_get_preferred_width(button, nullptr, &natural);
        least = std::max(least, natural);
    }
    for (const auto& [answer, button] : buttons) {
        gtk_widget_set_hexpand(button, FALSE);
        gtk_widget_set_size_request(button, least, height - 2 * padY);
        gtk_widget_set_margin_start(button, extra / 2);
        gtk_widget_set_margin_end(button, extra - extra / 2);
        if (row && GTK_IS_BUTTON_BOX(row))
            gtk_button_box_set_child_non_homogeneous(GTK_BUTTON_BOX(row), button, TRUE);
    }
}

int Prompts::ShowMessageBox(const platform::MessageBoxRequest& request) noexcept
{
    UINT type = request.flags & MB_TYPEMASK;
    const std::vector<ButtonRow>& rows = kButtons[type < 6 ? type : 0];
    GtkMessageType icon = GTK_MESSAGE_OTHER;
    switch (request.flags & MB_ICONMASK) {
    case 0x10: icon = GTK_MESSAGE_ERROR; break;
    case 0x20: icon = GTK_MESSAGE_QUESTION; break;
    case 0x30: icon = GTK_MESSAGE_WARNING; break;
    case 0x40: icon = GTK_MESSAGE_INFO; break;
    default: break;
    }
    OwnerLock lock(request.owner);
    WeakOwner owner(OwnerWindow(request.owner));
    std::string text(ToWxLines(request.text).utf8_str());
    GtkWidget* dialog =
        HoldBox(gtk_message_dialog_new(owner.Get(), GTK_DIALOG_MODAL, icon, GTK_BUTTONS_NONE, "%s", text.c_str()));
    gtk_window_set_title(GTK_WINDOW(dialog), ToWx(request.caption).utf8_str());
    // GTK 3 no longer shows the kind's icon by itself; the original boxes always show it.
    const char* iconName = icon == GTK_MESSAGE_ERROR      ? "dialog-error"
                           : icon == GTK_MESSAGE_QUESTION ? "dialog-question"
                           : icon == GTK_MESSAGE_WARNING  ? "dialog-warning"
                           : icon == GTK_MESSAGE_INFO     ? "dialog-information"
                                                          : nullptr;
    if (iconName) {
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        GtkWidget* image = gtk_image_new_from_icon_name(iconName, GTK_ICON_SIZE_DIALOG);
        gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(dialog), image);
        gtk_widget_show(image);
        G_GNUC_END_IGNORE_DEPRECATIONS
    }
    Box box;
    box.dialog = dialog;
    for (const ButtonRow& row : rows) {
        GtkWidget* button = gtk_dialog_add_button(GTK_DIALOG(dialog), g_dgettext("gtk30", row.label), row.id);
        box.buttons.push_back(row.id);
        box.widgets.emplace_back(row.id, button);
        if (row.id == IDCANCEL || (rows.size() == 1 && row.id == IDOK))
            box.cancelAnswer = row.id;
    }
    ClassicButtonRow(dialog, box.widgets);
    UINT defaultIndex = (request.flags & MB_DEFMASK) >> 8;
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), rows[defaultIndex < rows.size() ? defaultIndex : 0].id);
    gtk_window_set_deletable(GTK_WINDOW(dialog), box.cancelAnswer != 0);
    KeepInView(dialog, box.cancelAnswer != 0, false);
    if (request.flags & (MB_SYSTEMMODAL | MB_TOPMOST))
        gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    if (!owner.Get())
        gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    int response = 0;
    g_signal_connect(dialog, "response", G_CALLBACK(OnBoxResponse), &response);
    g_signal_connect(dialog, "delete-event", G_CALLBACK(KeepBoxOnDelete), nullptr);
    g_signal_connect(dialog, "key-press-event", G_CALLBACK(CloseBoxOnAltF4), nullptr);
    gtk_widget_show_all(dialog);

    Box* outer = m_box;
    m_box = &box;
    WaitOnBox(dialog);
    platform::EventLoop::Current().RunUntil(
        [&] {
            if (response == GTK_RESPONSE_DELETE_EVENT) {
                response = 0;
                if (box.cancelAnswer)
                    box.answer = box.cancelAnswer;
                else
                    AnswerRefused(dialog);
            } else if (response > 0) {
                box.answer = response;
            }
            return box.answer != 0 || platform::QuitRequested();
        },
        true);
    g_shownBoxes.pop_back();
    m_box = outer;
    DestroyBox(dialog, owner);
    return box.answer != 0 ? box.answer : IDCANCEL;
}

bool Prompts::EndShownMessageBox(int button) noexcept
{
    if (!m_box)
        return false;
    for (int id : m_box->buttons)
        if (id == button) {
            m_box->answer = button;
            return true;
        }
    return false;
}

struct FilterPatterns {
    std::vector<std::string> patterns;
};

gboolean MatchesPatterns(const GtkFileFilterInfo* info, gpointer data) noexcept
{
    const auto* filter = static_cast<const FilterPatterns*>(data);
    if (!info->display_name)
        return FALSE;
    for (const std::string& pattern : filter->patterns)
        if (fnmatch(pattern.c_str(), info->display_name, FNM_CASEFOLD) == 0)
            return TRUE;
    return FALSE;
}

// "description|pattern;pattern|...||" as GTK filters; names match without regard to case, as on the original
// platform. A description without a pattern shows every file.
void AddFilters(GtkFileChooser* chooser, const CString& filter)
{
    std::vector<std::string> parts;
    std::string text(ToWx(filter).utf8_str());
    size_t start = 0;
    for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    if (start < text.size())
        parts.push_back(text.substr(start));
    for (size_t i = 0; i < parts.size(); i += 2) {
        if (parts[i].empty())
            break;
        auto* patterns = new FilterPatterns;
        std::string list = i + 1 < parts.size() ? parts[i + 1] : std::string();
        for (size_t from = 0; from <= list.size();) {
            size_t semi = list.find(';', from);
            std::string one = list.substr(from, semi == std::string::npos ? std::string::npos : semi - from);
            if (!one.empty())
                patterns->patterns.push_back(one);
            if (semi == std::string::npos)
                break;
            from = semi + 1;
        }
        if (patterns->patterns.empty())
            patterns->patterns.push_back("*");
        GtkFileFilter* gtkFilter = gtk_file_filter_new();
        gtk_file_filter_set_name(gtkFilter, parts[i].c_str());
        gtk_file_filter_add_custom(gtkFilter, GTK_FILE_FILTER_DISPLAY_NAME, MatchesPatterns, patterns,
                                   [](gpointer p) noexcept { delete static_cast<FilterPatterns*>(p); });
        gtk_file_chooser_add_filter(chooser, gtkFilter);
    }
}

platform::FileDialogAnswer Prompts::ShowFileDialog(const platform::FileDialogRequest& request) noexcept
{
    OwnerLock lock(request.owner);
    WeakOwner owner(OwnerWindow(request.owner));
    std::string title(ToWx(request.title.IsEmpty() ? CString(request.open ? "Apri" : "Salva con nome")
                                                    : request.title)
                          .utf8_str());
    GtkWidget* dialog = HoldBox(gtk_file_chooser_dialog_new(
        title.c_str(), owner.Get(), request.open ? GTK_FILE_CHOOSER_ACTION_OPEN : GTK_FILE_CHOOSER_ACTION_SAVE,
        g_dgettext("gtk30", "_Cancel"), GTK_RESPONSE_CANCEL,
        g_dgettext("gtk30", request.open ? "_Open" : "_Save"), GTK_RESPONSE_ACCEPT, nullptr));
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    if (!owner.Get())
        gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    KeepInView(dialog, true, true);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    AddFilters(chooser, request.filter);
    // An initial folder that is none (empty, or the path of a file) starts the dialog in the current folder, the
    // program's, as on the original platform; the toolkit would start in the home folder.
    struct stat folder {};
    const std::string initial(ToWx(request.initialDir).utf8_str());
    const bool isFolder = !initial.empty() && stat(initial.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
    if (gchar* absolute = g_canonicalize_filename(isFolder ? initial.c_str() : ".", nullptr)) {
        gtk_file_chooser_set_current_folder(chooser, absolute);
        g_free(absolute);
    }
    if (!request.fileName.IsEmpty()) {
        CString name = request.fileName;
        int slash = std::max(name.ReverseFind('/'), name.ReverseFind('\\'));
        if (request.open)
            gtk_file_chooser_set_filename(chooser, ToWx(name).utf8_str());
        else
            gtk_file_chooser_set_current_name(chooser, ToWx(name.Mid(slash + 1)).utf8_str());
    }
    if (!request.open && (request.flags & OFN_OVERWRITEPROMPT))
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    int response = 0;
    g_signal_connect(dialog, "response", G_CALLBACK(OnBoxResponse), &response);
    gtk_widget_show_all(dialog);

    FileBox box;
    box.chooser = chooser;
    box.dialog = dialog;
    for (const auto& [answer, response] : {std::pair{IDCANCEL, GTK_RESPONSE_CANCEL}, {IDOK, GTK_RESPONSE_ACCEPT}})
        if (GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response))
            box.widgets.emplace_back(answer, button);
    FileBox* outer = m_file;
    m_file = &box;
    WaitOnBox(dialog);
    platform::EventLoop::Current().RunUntil(
        [&] {
            if (response == GTK_RESPONSE_ACCEPT) {
                response = 0;
                gchar* chosen = gtk_file_chooser_get_filename(chooser);
                CString path;
                // A name the program cannot hold in its own encoding cannot be used: the dialog stays up.
                if (chosen && FromWx(wxString::FromUTF8(chosen), path)) {
                    box.answer.ok = true;
                    box.answer.path = path;
                    box.done = true;
                } else {
                    wxBell();
                    AnswerRefused(dialog);
                }
                g_free(chosen);
            } else if (response != 0) {
                box.done = true;
            }
            return box.done || platform::QuitRequested();
        },
        true);
    g_shownBoxes.pop_back();
    m_file = outer;
    DestroyBox(dialog, owner);
    return box.answer;
}

bool Prompts::EndShownFileDialog(const platform::FileDialogAnswer& answer) noexcept
{
    if (!m_file)
        return false;
    m_file->answer = answer;
    m_file->done = true;
    return true;
}

bool Prompts::ShownFileDialogFolder(CString& folder) noexcept
{
    if (!m_file || !m_file->chooser)
        return false;
    gchar* shown = gtk_file_chooser_get_current_folder(m_file->chooser);
    const bool known = shown && FromWx(wxString::FromUTF8(shown), folder);
    g_free(shown);
    return known;
}

bool Prompts::ShownMessageBoxLayout(std::string& report) noexcept
{
    // The message box shown last, else the file dialog (its buttons, as a person reads them).
    if (m_box && m_box->dialog)
        report = WxBackend::Instance().BoxLayoutReport(m_box->dialog, m_box->widgets);
    else if (m_file && m_file->dialog)
        report = WxBackend::Instance().BoxLayoutReport(m_file->dialog, m_file->widgets);
    else
        return false;
    return !report.empty();
}

// The decoration a window shown over `owner` will have: the last one framed, else the owner's title bar and its border
// all round (the bottom edge of a frame that resizes is thicker).
Decoration ExpectedDecoration(GdkWindow* owner)
{
    Decoration decoration = g_decoration;
    if (decoration.top < 0 && owner) {
        GdkRectangle frame{};
        gdk_window_get_frame_extents(owner, &frame);
        int x = 0;
        int y = 0;
        gdk_window_get_origin(owner, &x, &y);
        decoration = {x - frame.x, y - frame.y, x - frame.x, x - frame.x};
    }
    return decoration;
}

}  // namespace

void KeepInView(GtkWidget* window, bool closable, bool resizable)
{
    // Each function named on its own: a list that starts from "all" takes the named ones away, and a window manager
    // may read only the first word.
    const guint functions = GDK_FUNC_MOVE | (resizable ? GDK_FUNC_RESIZE : 0) | (closable ? GDK_FUNC_CLOSE : 0);
    g_signal_connect_after(window, "realize", G_CALLBACK(AskWindowFunctions), GUINT_TO_POINTER(functions));
    if (gtk_widget_get_realized(window))
        AskWindowFunctions(window, GUINT_TO_POINTER(functions));
    g_signal_connect(window, "window-state-event", G_CALLBACK(ShowAgainWhenMinimized), nullptr);
    g_signal_connect(window, "map-event", G_CALLBACK(CentreWhenFramed), nullptr);
}

void CentreOnOwner(GtkWidget* window, int width, int height)
{
    GdkWindow* owner = ShownOwnerOf(window);
    if (!owner)
        return;
    const GdkPoint centre = CentredFrame(owner, width, height, ExpectedDecoration(owner));
    gtk_window_move(GTK_WINDOW(window), centre.x, centre.y);
    g_object_set_data(G_OBJECT(window), kPlaced, GINT_TO_POINTER(1));
}

GtkWidget* ShownBox(bool& answered)
{
    GtkWidget* box = g_shownBoxes.empty() ? nullptr : g_shownBoxes.back();
    answered = box && g_object_get_data(G_OBJECT(box), kAnswered) != nullptr;
    return box;
}

int TallestClientOnScreen(GtkWidget* window)
{
    const Decoration decoration = ExpectedDecoration(ShownOwnerOf(window));
    return static_cast<int>(platform::ScreenRect().Height()) - std::max(0, decoration.top) -
        std::max(0, decoration.bottom);
}

int WidestClientOnScreen(GtkWidget* window)
{
    const Decoration decoration = ExpectedDecoration(ShownOwnerOf(window));
    return static_cast<int>(platform::ScreenRect().Width()) - std::max(0, decoration.left) -
        std::max(0, decoration.right);
}

platform::Prompts& GtkPrompts()
{
    static Prompts prompts;
    return prompts;
}

}  // namespace wxbackend
