// The backend's core: start-up, the observer that dispatches model changes to the mirrors, and the event pump.
#include "wxbackend/WxBackend.h"

#include "wxbackend/DisplayLost.h"

#include "platform/AccountNames.h"
#include "platform/ApplicationNames.h"
#include "platform/CFormView.h"
#include "platform/CWaitCursor.h"
#include "platform/DialogTemplate.h"
#include "platform/EventLoop.h"
#include "platform/ResourceRegistry.h"
#include "platform/RunStep.h"
#include "platform/UserInput.h"
#include "platform/UserLines.h"
#include "platform/WindowBackend.h"
#include "platform/WindowData.h"

#include <algorithm>
#include <atomic>
#include <wx/evtloop.h>
#include <wx/fontutil.h>
#include <wx/weakref.h>

#include <gdk/gdkwayland.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <pango/pangocairo.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace wxbackend {

namespace {

WxBackend* g_backend = nullptr;

class BackendApp : public wxApp {
public:
    bool OnInit() override { return true; }

    // The templates lay every form out from the left. The toolkit would find that out for each window anew from the
    // interface locale, building its table of every language it knows on the first window.
    wxLayoutDirection GetLayoutDirection() const override { return wxLayout_LeftToRight; }

    // An exception that a handler the toolkit called (a paint, a list's or tree's event, a size) let reach the
    // toolkit's dispatch, which catches it. The toolkit would keep it for a main loop of its own that never runs
    // here, and the run would go on as if nothing had failed: it ends here instead, in the catch that holds it, and
    // std::terminate's handler names it, as at the module's other boundaries (docs/ARCHITECTURE.md).
    bool OnExceptionInMainLoop() override { std::terminate(); }
};

// The toolkit's log. What it reports as an error or a warning (a file or picture of its own it could not read, a
// display request that failed) is a line of the catalogue, with the step the person can take; its messages and its
// debugging and information texts are for its developers and stay off the terminal.
class CatalogueLog final : public wxLog {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            platform::Tell(platform::LineId::ToolkitReported, {std::string(text.utf8_str())});
    }
};

// GLib's and GTK's own reports (their warnings and criticals, a module of the desktop's they could not load, ...),
// which would otherwise go to the terminal raw in GLib's form. A warning or a critical is a line of the catalogue
// with the toolkit's text, its domain and level named as GLib names them ("Gtk-CRITICAL: ..."), so that a fault of
// the toolkit's stays recognisable; its messages, information and debugging texts are for its developers and stay
// off the terminal (debugging texts show where G_MESSAGES_DEBUG asks for them, as GLib's own writer does). An error
// is fatal: GLib's own writer prints it before the run ends.
// The levels the person asked the toolkit to keep to itself (WXSUPPRESS_GTK_DIAGNOSTICS, taken by TakeToolkitLog).
GLogLevelFlags g_toolkitLogKept = GLogLevelFlags(0);

// The file of the style sheet GTK last found a fault in, until its warning is told. GTK's warning names the file by
// its name alone; the parsing error's own signal, emitted just before it, carries the section and so the whole path.
std::string g_sheetFault;

gboolean NoteSheetFault(GSignalInvocationHint*, guint count, const GValue* values, gpointer) noexcept
{
    g_sheetFault.clear();
    if (count >= 2 && G_VALUE_HOLDS(&values[1], GTK_TYPE_CSS_SECTION)) {
        auto* section = static_cast<GtkCssSection*>(g_value_get_boxed(&values[1]));
        if (GFile* file = section ? gtk_css_section_get_file(section) : nullptr) {
            if (char* path = g_file_get_path(file)) {
                g_sheetFault = path;
                g_free(path);
            }
        }
    }
    return TRUE;  // for every fault of the run
}

// GDK's Wayland backend reports the loss of its connection to the compositor in a message and then ends the run at
// once (_exit(1)), as no later call could reach the display; its texts, each told by how it begins.
constexpr std::string_view kWaylandLost[] = {
    "Lost connection to Wayland compositor",
    "Error flushing display:",
    "Error reading events from display:",
};

bool ReportsWaylandLost(const std::string& domain, const std::string& message)
{
    if (domain != "Gdk")
        return false;
    if (message.find("dispatching to Wayland display") != std::string::npos)
        return true;
    return std::any_of(std::begin(kWaylandLost), std::end(kWaylandLost),
                       [&](std::string_view text) { return message.rfind(text, 0) == 0; });
}

// Set once the toolkit has opened a Wayland display whose compositor offers no seat (no keyboard, no pointer: a
// headless one). GDK asks for the seat's keyboard and pointer as it starts and again for every window, and reports
// each time it finds none; the run says once why it goes on without windows instead (WxBackend::Open). Read by the
// log's writer, which GLib may call on any thread.
std::atomic<bool> g_seatless{false};

// Whether the report is one of GDK's of a seat, or of a seat's device, that is not there.
bool ReportsNoSeat(const std::string& domain, const std::string& message)
{
    return domain == "Gdk" && (message.find("assertion 'GDK_IS_SEAT (seat)' failed") != std::string::npos ||
                                message.find("assertion 'GDK_IS_DEVICE (device)' failed") != std::string::npos);
}

// The display the toolkit opened, as soon as it is its display and before the toolkit's start uses it.
void NoteOpenedDisplay(GObject* manager, GParamSpec*, gpointer) noexcept
{
    GdkDisplay* display = gdk_display_manager_get_default_display(GDK_DISPLAY_MANAGER(manager));
#ifdef GDK_WINDOWING_WAYLAND
    g_seatless = display && GDK_IS_WAYLAND_DISPLAY(display) && !gdk_display_get_default_seat(display);
#else
    (void)display;
#endif
}

GLogWriterOutput WriteToolkitLog(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) noexcept
{
    if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_INFO | G_LOG_LEVEL_DEBUG))
        return g_log_writer_default(level, fields, count, data);
    const bool isMessage = (level & G_LOG_LEVEL_MESSAGE) != 0;
    if (!isMessage && (!(level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) || (level & g_toolkitLogKept)))
        return G_LOG_WRITER_HANDLED;
    std::string domain = "GLib";
    std::string message;
    for (gsize i = 0; i < count; ++i) {
        const GLogField& field = fields[i];
        if (!field.value)
            continue;
        const char* value = static_cast<const char*>(field.value);
        std::string text =
            field.length < 0 ? std::string(value) : std::string(value, static_cast<size_t>(field.length));
        if (std::strcmp(field.key, "GLIB_DOMAIN") == 0)
            domain = std::move(text);
        else if (std::strcmp(field.key, "MESSAGE") == 0)
            message = std::move(text);
    }
    // Told once, in the line of the seat that is missing.
    if (g_seatless && (level & G_LOG_LEVEL_CRITICAL) && ReportsNoSeat(domain, message))
        return G_LOG_WRITER_HANDLED;
    if (isMessage) {
        // The one message a person is told: the run ends right after it, with no other word.
        if (ReportsWaylandLost(domain, message))
            platform::RunStep::TellWaylandDisplayLost();
        return G_LOG_WRITER_HANDLED;
    }
    // A fault in a style sheet: GTK names the sheet by its file name alone ("gtk.css" is the person's own sheet and a
    // theme's alike), the sheet's path was noted as the fault was found (NoteSheetFault). The owner of the sheet is
    // the one to mend it: the person, or whoever installed the theme, in whose place the person can choose another.
    constexpr std::string_view kSheetFault = "Theme parsing error: ";
    if (message.rfind(kSheetFault, 0) == 0 && !g_sheetFault.empty()) {
        std::string sheet;
        std::swap(sheet, g_sheetFault);
        const std::string named = std::string(kSheetFault) + sheet.substr(sheet.rfind('/') + 1) + ":";
        const std::string fault =
            "line " + message.substr(message.rfind(named, 0) == 0 ? named.size() : kSheetFault.size());
        struct stat attributes {};
        if (stat(sheet.c_str(), &attributes) == 0 && attributes.st_uid != geteuid())
            platform::Tell(platform::LineId::ToolkitThemeSheet, {sheet, fault, platform::UserNamed(attributes.st_uid)});
        else
            platform::Tell(platform::LineId::ToolkitStyleSheet, {sheet, fault, sheet, sheet});
        return G_LOG_WRITER_HANDLED;
    }
    const char* kind = (level & G_LOG_LEVEL_CRITICAL) ? "CRITICAL" : "WARNING";
    platform::Tell(platform::LineId::ToolkitReported, {domain + "-" + kind + ": " + message});
    return G_LOG_WRITER_HANDLED;
}

// Makes the backend's writer the process's one writer of GLib's log, once, before the toolkit starts (it reports from
// its start on: a module named in the desktop's settings that it cannot load). GLib takes one writer per process and
// ends the run (SIGTRAP) when a second one is set. The toolkit sets one of its own where WXSUPPRESS_GTK_DIAGNOSTICS
// asks it to keep GTK's diagnostics off the terminal (all of them, or the levels its number names), which the
// backend's writer does already: the setting is taken here, its levels kept off the lines too, and not left for the
// toolkit to act on.
void TakeToolkitLog() noexcept
{
    static const bool taken = [] {
        if (const char* asked = std::getenv("WXSUPPRESS_GTK_DIAGNOSTICS")) {
            char* end = nullptr;
            const long levels = std::strtol(asked, &end, 10);
            g_toolkitLogKept = GLogLevelFlags(end != asked && *end == '\0' ? levels : -1);
            unsetenv("WXSUPPRESS_GTK_DIAGNOSTICS");
        }
        g_log_set_writer_func(WriteToolkitLog, nullptr, nullptr);
        // Connected before the toolkit's own handler, which starts using the display at once.
        g_signal_connect(gdk_display_manager_get(), "notify::default-display", G_CALLBACK(NoteOpenedDisplay),
                         nullptr);
        // The class is made here, before the toolkit loads a sheet, so that its parsing error can be watched.
        gpointer sheets = g_type_class_ref(GTK_TYPE_CSS_PROVIDER);
        g_signal_add_emission_hook(g_signal_lookup("parsing-error", GTK_TYPE_CSS_PROVIDER), 0, NoteSheetFault, nullptr,
                                   nullptr);
        g_type_class_unref(sheets);
        return true;
    }();
    (void)taken;
}

// Whether GDK_BACKEND's list (backends separated by commas, "*" for any) names one of the backends given.
bool NamesBackend(std::string_view list, std::initializer_list<std::string_view> backends)
{
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        for (std::string_view backend : backends)
            if (name == backend)
                return true;
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

// Whether it names a display backend the toolkit has.
bool NamesKnownBackend(std::string_view list)
{
    return NamesBackend(list, {"*", "x11", "wayland", "broadway"});
}

// Whether the X display opens for this user: asked only once the toolkit has failed to start, to tell whether the
// X display or the backends GDK_BACKEND names kept it from starting, or once it started on a Wayland display without a
// seat, to tell whether the X display could take that display's place.
bool OpensX11(const char* name)
{
    Display* display = XOpenDisplay(name);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

// The dialog font: its average letter is 6 pixels wide and its line 13 pixels high at 8 points, the classic base
// units of the templates, so every text fits the room its template gives it (a wider face, DejaVu Sans, measures 7
// and cuts the longer captions). scripts/install-deps.sh installs it (fonts-dejavu-extra).
constexpr const char* kDialogFace = "DejaVu Sans Condensed";

// Compact widgets: the dialog templates give controls the sizes of an 8-point font, which the theme's paddings
// would overflow. A group box's caption stands a little in from the box's left edge, on its top line.
constexpr const char* kCss =
    "* { font: 8pt \"DejaVu Sans Condensed\"; }\n"
    "button { padding: 1px 4px; min-height: 0; min-width: 0; }\n"
    "entry { padding: 0 3px; min-height: 0; }\n"
    "combobox button, combobox box { padding-top: 0; padding-bottom: 0; min-height: 0; }\n"
    "checkbutton, radiobutton { padding: 0; min-height: 0; }\n"
    "checkbutton check, radiobutton radio { margin: 0 2px 0 0; }\n"
    "notebook tab { padding: 2px 8px; min-height: 0; }\n"
    "treeview { padding: 0; }\n"
    "frame > label { margin-left: 4px; margin-right: 1px; }\n"
    "#morv-toolbar-button { padding: 0; min-width: 0; min-height: 0; }\n"
    // A disabled edit field has the dialog's own background, as on the original platform, not a white one.
    "entry:disabled { background-color: @theme_bg_color; background-image: none; }\n";

}  // namespace

WxBackend& WxBackend::Instance()
{
    return *g_backend;
}

WxBackend* WxBackend::Start()
{
    if (g_backend)
        return g_backend;
    auto* backend = new WxBackend;
    g_backend = backend;
    if (!backend->Open()) {
        g_backend = nullptr;
        delete backend;
        return nullptr;
    }
    return backend;
}

bool WxBackend::Open()
{
    char name[] = "morv9274";
    char* argvData[] = {name, nullptr};
    // Before the toolkit starts; a start tried again does not install the writer again.
    TakeToolkitLog();
    // The toolkit's own reports go to standard error, never into a box of their own.
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg) {
        platform::PassToolkitReport("window toolkit: " + std::string(file.utf8_str()) + ":" + std::to_string(line) +
                                    ": " + std::string(cond.utf8_str()) + " " + std::string(msg.utf8_str()));
    });
    wxLog::EnableLogging(false);
    // The toolkit takes the person's locale at its start. The program keeps the C locale (numbers, the classes of
    // its single-byte characters) for all but the language of the toolkit's own words (the buttons of its boxes,
    // the file dialogs), which follow the desktop's as the original platform's boxes follow the system's language.
    std::string numeric = std::setlocale(LC_ALL, nullptr);
    // Scroll bars that show only while the pointer moves would hide that a form reaches beyond its pane; the
    // program's forms and lists always show theirs. A person's own setting wins.
    setenv("GTK_OVERLAY_SCROLLING", "0", 0);
    // The program draws nothing with OpenGL, yet the toolkit would load the GL driver (some ninety libraries, a
    // software renderer among them under Xvfb or without a graphics card) at start-up only to choose visuals for
    // it, and a person waits for that before the first window. A person's own setting wins.
    setenv("GDK_GL", "disable", 0);
    wxApp::SetInstance(new BackendApp);
    int wxArgc = 1;
    bool started = wxEntryStart(wxArgc, argvData) && wxTheApp->CallOnInit();
    std::setlocale(LC_ALL, numeric.c_str());
    std::setlocale(LC_MESSAGES, "");
    if (!started) {
        // A display that cannot be opened leaves the program headless with one line; the toolkit's own report is
        // off until it has started. The toolkit's connection is the only one: a test connection of its own before
        // it would cost the start its set-up and round trips.
        const char* x11 = std::getenv("DISPLAY");
        const std::string& headless = platform::GetApplicationNames().headlessVariable;
        const char* backends = std::getenv("GDK_BACKEND");
        // The toolkit tries the Wayland display WAYLAND_DISPLAY names before the X display, unless GDK_BACKEND keeps
        // it from Wayland.
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        const bool waylandTried =
            wayland && *wayland && (!backends || !*backends || NamesBackend(backends, {"*", "wayland"}));
        if (backends && *backends && !NamesKnownBackend(backends))
            platform::Tell(platform::LineId::DisplayBackendUnknown, {backends});
        else if (backends && *backends && !NamesBackend(backends, {"*", "x11"}) && x11 && *x11 && OpensX11(x11))
            platform::Tell(platform::LineId::DisplayBackendNotX11, {backends, x11});
        else if (waylandTried && !(x11 && *x11))
            platform::Tell(platform::LineId::WaylandDisplayUnopened, {wayland, headless});
        else if (waylandTried && !gdk_display_get_default())
            platform::Tell(platform::LineId::DisplaysUnopened, {wayland, x11, headless});
        else if (x11 && *x11 && !gdk_display_get_default())
            platform::Tell(platform::LineId::DisplayUnopened, {x11, headless});
        else
            platform::Tell(platform::LineId::ToolkitUnstarted, {headless});
        return false;
    }
    if (g_seatless) {
        // Nobody could type into or click a window of a compositor without a seat, nor close it: the run goes on
        // without windows, as without a display. Where the X display DISPLAY names opens, the toolkit can be sent
        // there instead.
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        const std::string name = wayland && *wayland ? wayland : gdk_display_get_name(gdk_display_get_default());
        const char* x11 = std::getenv("DISPLAY");
        if (x11 && *x11 && OpensX11(x11))
            platform::Tell(platform::LineId::WaylandSeatlessX11, {name, x11});
        else
            platform::Tell(platform::LineId::WaylandSeatless, {name, platform::GetApplicationNames().headlessVariable});
        return false;
    }
    // The display is open and the toolkit's handler of its loss installed: this one tells it in its place.
    TellDisplayLost();
    // The font library reads its configuration and caches on a thread of its own, from when the text layout's font
    // map is made, and the first text measure waits for it: started now, that reading runs beside the theme's load
    // below instead of after it. A thread started later, while the work started below loads libraries, would wait.
    pango_cairo_font_map_get_default();
    // The toolkit's libraries are loaded and the display is open: what the program starts beside the window start
    // (the XML import loading its libraries) runs from here on, while the theme below loads, which takes no lock of
    // the loader. Started before, it would hold up the toolkit's own loading; started after, the first window would
    // wait for it (its show starts threads, which take that lock).
    platform::ToolkitLibrariesLoaded();
    delete wxLog::SetActiveTarget(new CatalogueLog);
    wxLog::EnableLogging(true);
    m_loop = new wxGUIEventLoop;
    wxEventLoopBase::SetActive(m_loop);

    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, kCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);

    // Dialog base units as the original platform computes them, from the dialog font as the desktop renders it:
    // its letters' average width and its line's height. A desktop with larger text makes every window larger, as
    // the original platform's dialog units follow its dialog font, instead of cutting the texts in rooms of the
    // classic size.
    m_font = wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS).FaceName(kDialogFace));
    MeasureDialogUnits();
    GdkDisplay* display = gdk_display_get_default();
    GdkRectangle area {0, 0, 1280, 1024};
    if (GdkMonitor* monitor = gdk_display_get_primary_monitor(display) ? gdk_display_get_primary_monitor(display)
                                                                       : gdk_display_get_monitor(display, 0))
        gdk_monitor_get_workarea(monitor, &area);
    platform::SetScreenRect(CRect(area.x, area.y, area.x + area.width, area.y + area.height));

    platform::EventLoop& loop = platform::EventLoop::Current();
    // The loop sleeps until an event on one of the toolkit's descriptors (the X connection among them) or the
    // toolkit's own next timer, whichever comes first.
    loop.SetBackendPump([this]() noexcept { Pump(); }, [this]() noexcept { return ToolkitWait(); });
    ToolkitWait();
    FollowClicks();
    platform::AddWindowObserver(this);
    for (HWND top : platform::TopLevelWindows())
        MirrorTree(top);
    if (platform::IsWaitCursor(platform::CurrentCursor()))
        CursorChanged(platform::CurrentCursor());
    return true;
}

int WxBackend::ComboHeight()
{
    if (m_comboHeight > 0)
        return m_comboHeight;
    // A list's height depends on the theme and the font (which the style gives every widget), not on its items:
    // measured once, for the first list, on a list that shows one. Windows without lists (the evaluation's dialog,
    // the protocol form) are shown without the measure. The list stands in no window, so that no window (and nothing
    // on the display) is made for the measure.
    GtkWidget* combo = gtk_combo_box_text_new();
    g_object_ref_sink(combo);
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo), "Ag");
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
    // The toolkit gives a hidden widget no size.
    gtk_widget_show(combo);
    int least = 0;
    int natural = 0;
    gtk_widget_get_preferred_height(combo, &least, &natural);
    m_comboHeight = std::max(1, least);
    gtk_widget_destroy(combo);
    g_object_unref(combo);
    return m_comboHeight;
}

bool WxBackend::Deferred(const platform::WindowData& data)
{
    // The forms a command creates stay hidden until the person switches to them, and some never are: their widgets
    // (many controls, their fonts and sizes) are made when the form is first shown, not at start-up.
    return data.kind == platform::WindowKind::View && !(data.style & WS_VISIBLE);
}

void WxBackend::MirrorTree(HWND hwnd)
{
    Create(hwnd);
    if (platform::WindowData* data = platform::FindWindowData(hwnd))
        for (HWND child : std::vector<HWND>(data->children))
            MirrorTree(child);
}

Mirror* WxBackend::Find(HWND hwnd) const
{
    auto it = m_mirrors.find(hwnd);
    return it == m_mirrors.end() ? nullptr : it->second.get();
}

Mirror* WxBackend::FindByWidget(const wxWindow* widget) const
{
    for (; widget; widget = widget->GetParent())
        for (const auto& [hwnd, mirror] : m_mirrors)
            if (mirror->Widget() == widget)
                return mirror.get();
    return nullptr;
}

Mirror* WxBackend::FindByHandle(GtkWidget* widget) const
{
    for (; widget; widget = gtk_widget_get_parent(widget))
        for (const auto& [hwnd, mirror] : m_mirrors)
            if (mirror->Widget() && mirror->Widget()->GetHandle() == widget)
                return mirror.get();
    return nullptr;
}

Mirror* WxBackend::FocusedMirror(const wxWindow* top) const
{
    if (!top || !GTK_IS_WINDOW(top->GetHandle()))
        return nullptr;
    Mirror* mirror = FindByHandle(gtk_window_get_focus(GTK_WINDOW(top->GetHandle())));
    platform::WindowData* data = mirror ? mirror->Data() : nullptr;
    return data && data->parent ? mirror : nullptr;
}

const WxBackend::WheelGesture& WxBackend::WheelTurn(HWND list, double xRoot, double yRoot, std::uint32_t time)
{
    const HWND focus = platform::FocusWindow();
    // The server's clock wraps: the difference of the stamps in its own arithmetic is the time between them.
    const bool goesOn = m_wheel.any && m_wheel.x == xRoot && m_wheel.y == yRoot && m_wheel.focus == focus &&
        static_cast<std::uint32_t>(time - m_wheel.time) <= kWheelRestMs;
    if (!goesOn)
        m_wheel.list = list && list == focus ? list : nullptr;
    m_wheel.x = xRoot;
    m_wheel.y = yRoot;
    m_wheel.time = time;
    m_wheel.focus = focus;
    m_wheel.any = true;
    return m_wheel;
}

void WxBackend::PaneTookWheel(double xRoot, double yRoot, std::uint32_t time)
{
    WheelTurn(nullptr, xRoot, yRoot, time);
}

bool WxBackend::ListTakesWheel(HWND list, double xRoot, double yRoot, std::uint32_t time)
{
    return WheelTurn(list, xRoot, yRoot, time).list == list;
}

namespace {

// The width and height of a text in the dialog font on a text context, in pixels as drawn.
std::pair<int, int> TextSize(PangoContext* context, const PangoFontDescription* font, const char* text)
{
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text, -1);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    return {width, height};
}

}  // namespace

void WxBackend::MeasureDialogUnits()
{
    // The base units at the classic resolution (96 dots an inch) are the templates' own: 6 pixels for 4 dialog
    // units across, 13 for 8 down. The desktop's text scale (its resolution for fonts) makes the font larger; the
    // units grow as the font's glyphs do as they are drawn there, whole pixels each. Those do not all grow alike (a
    // digit of 6 pixels becomes 7 at a tenth larger, a colon of 3 pixels 5 at half as large again, a letter less),
    // and a caption fits its room only where the room grows as much as its text: across, the units follow the class
    // of characters that grows most (small letters, capitals, digits, the blank and the signs of the captions and
    // units), down, the height of a line.
    static const char* const kClasses[] = {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789",
                                           " .,:;-/()%'"};
    constexpr double kClassicResolution = 96.0;
    const wxNativeFontInfo* native = m_font.GetNativeFontInfo();
    if (!native || !native->description)
        return;
    const PangoFontDescription* font = native->description;
    PangoContext* desktop = gdk_pango_context_get_for_screen(gdk_screen_get_default());
    PangoContext* classic = gdk_pango_context_get_for_screen(gdk_screen_get_default());
    pango_cairo_context_set_resolution(classic, kClassicResolution);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const auto [alphabetWidth, classicHeight] = TextSize(classic, font, alphabet);
    const int desktopHeight = TextSize(desktop, font, alphabet).second;
    double across = 1.0;
    for (const char* sample : kClasses) {
        const int before = TextSize(classic, font, sample).first;
        if (before > 0)
            across = std::max(across, static_cast<double>(TextSize(desktop, font, sample).first) / before);
    }
    g_object_unref(desktop);
    g_object_unref(classic);
    // A desktop of smaller text keeps the classic units: the templates' rooms are the least their texts need.
    m_unitX = std::max(1, (alphabetWidth / 26 + 1) / 2) * across;
    m_unitY = std::max({1, classicHeight, desktopHeight});
}

int WxBackend::ScaleX(int modelPixels) const
{
    return static_cast<int>(std::floor(modelPixels * m_unitX / platform::kDialogBaseUnitX + 0.5));
}

int WxBackend::ScaleY(int modelPixels) const
{
    return static_cast<int>(std::floor(modelPixels * m_unitY / platform::kDialogBaseUnitY + 0.5));
}

wxRect WxBackend::ToPixels(const CRect& r) const
{
    int left = ScaleX(r.left);
    int top = ScaleY(r.top);
    return wxRect(left, top, ScaleX(r.right) - left, ScaleY(r.bottom) - top);
}

// The room between the frame's toolbar and the left line of every form it shows, in dialog units: the forms of
// one frame line up, so that switching between them moves no box sideways. The templates of the forms begin at
// margins of their own (the generated forms' 4 units, the plant forms' 8, the lists' and the compiler's others);
// 4 is the least of them, which lets the widest form, the step profile, stand beside the pane's vertical scroll bar
// at the frame's default size without scrolling sideways.
constexpr int kFormMargin = 4;

int WxBackend::FormShift(HWND view)
{
    auto* form = ControlOf<CFormView>(view);
    if (!form)
        return 0;
    const UINT id = form->GetTemplateId();
    if (auto known = m_formShifts.find(id); known != m_formShifts.end())
        return known->second;
    int shift = 0;
    if (const platform::DialogTemplate* t = platform::ResourceRegistry::Instance().Dialog(id);
        t && !t->controls.empty()) {
        int left = platform::DialogUnitsToPixels(t->controls.front().rect).left;
        for (const platform::ControlTemplate& c : t->controls)
            left = std::min(left, static_cast<int>(platform::DialogUnitsToPixels(c.rect).left));
        shift = static_cast<int>(platform::DialogUnitsToPixels({kFormMargin, 0, 0, 0}).left) - left;
    }
    m_formShifts[id] = shift;
    return shift;
}

wxRect WxBackend::ControlRect(HWND control)
{
    platform::WindowData* data = platform::FindWindowData(control);
    if (!data)
        return {};
    CRect place = data->rect;
    platform::WindowData* parent = platform::FindWindowData(data->parent);
    platform::WindowData* frame = parent ? platform::FindWindowData(parent->parent) : nullptr;
    if (parent && frame && parent->kind == platform::WindowKind::View && frame->kind == platform::WindowKind::Frame)
        place.OffsetRect(FormShift(data->parent), 0);
    wxRect pixels = ToPixels(place);
    if (Mirror* mirror = Find(data->parent))
        pixels.Offset(mirror->ChildOffset(control));
    return pixels;
}

void WxBackend::Create(HWND hwnd)
{
    platform::WindowData* data = platform::FindWindowData(hwnd);
    if (!data || Find(hwnd) || Deferred(*data))
        return;
    Guard guard;
    std::unique_ptr<Mirror> mirror;
    if (!data->parent) {
        if (data->kind == platform::WindowKind::Frame) {
            mirror = MakeFrame(hwnd);
        } else if (data->kind == platform::WindowKind::Dialog) {
            Mirror* owner = Find(data->owner);
            mirror = MakeDialog(hwnd, owner ? owner->Widget() : nullptr);
        }
    } else if (Mirror* parent = Find(data->parent)) {
        wxWindow* into = parent->ChildParent();
        switch (data->kind) {
        case platform::WindowKind::View: mirror = MakeView(hwnd, into); break;
        case platform::WindowKind::ToolBar: mirror = MakeToolBar(hwnd, *parent); break;
        case platform::WindowKind::StatusBar: mirror = MakeStatusBar(hwnd, *parent); break;
        case platform::WindowKind::Button: mirror = MakeButton(hwnd, into); break;
        case platform::WindowKind::Static: mirror = MakeStatic(hwnd, into); break;
        case platform::WindowKind::Edit: mirror = MakeEdit(hwnd, into); break;
        case platform::WindowKind::ComboBox: mirror = MakeComboBox(hwnd, into); break;
        case platform::WindowKind::ListBox: mirror = MakeListBox(hwnd, into); break;
        case platform::WindowKind::TreeView: mirror = MakeTreeView(hwnd, into); break;
        case platform::WindowKind::ListView: mirror = MakeListView(hwnd, into); break;
        case platform::WindowKind::Tab: mirror = MakeTab(hwnd, into); break;
        case platform::WindowKind::Progress: mirror = MakeProgress(hwnd, into); break;
        default: break;  // windows that show nothing of their own
        }
    }
    if (!mirror)
        return;
    Mirror* created = mirror.get();
    m_mirrors[hwnd] = std::move(mirror);
    created->Update(platform::WindowChange::Created);
    if (data->parent)
        if (Mirror* parent = Find(data->parent))
            parent->ChildChanged();
}

namespace {

// No handler bound to the widget or to a part of it runs any more.
void SilenceHandlers(wxWindow* widget)
{
    widget->SetEvtHandlerEnabled(false);
    // A window the widget owns (a dialog over a frame) has a mirror of its own.
    for (wxWindow* child : widget->GetChildren())
        if (!child->IsTopLevel())
            SilenceHandlers(child);
}

}  // namespace

void WxBackend::Destroy(HWND hwnd)
{
    auto it = m_mirrors.find(hwnd);
    if (it == m_mirrors.end())
        return;
    std::unique_ptr<Mirror> mirror = std::move(it->second);
    m_mirrors.erase(it);
    Guard guard;
    if (wxWindow* widget = mirror->Widget()) {
        // The widget stays until the loop's next turn (Pump), and the toolkit may hand it events meanwhile (the
        // window manager's late news of a frame's move): the handlers bound to it belong to the mirror that goes now.
        SilenceHandlers(widget);
        widget->Hide();
        Doom(widget);
    }
}

void WxBackend::Doom(wxWindow* widget)
{
    m_doomed.emplace_back(widget);
}

namespace {

// How long a window just shown may stay off the screen before the backend shows it itself: longer than the toolkit's
// own wait for the window manager's answer (a second), so that a window manager that answers shows the window as the
// toolkit sizes it. Each later look waits twice as long as the one before, and there are at most kShownWindowLooks:
// 1.5 s, 3 s, 6 s, ... 48 s, a minute and a half in all, long enough for a window manager held up at logon to go on,
// with a handful of requests to the X server however long the window stays off the screen.
constexpr guint kFirstLookMs = 1500;
constexpr int kShownWindowLooks = 6;

// The looks at a window the program shows (KeepOnScreen).
struct ShownWindowLooks {
    wxWeakRef<wxTopLevelWindow> window;
    int made = 0;
    guint waitMs = kFirstLookMs;
};

// Whether a window manager has taken the window: framed it (its parent is no longer the root window) or given it a
// WM_STATE. A window it has taken is where it wants the window: one it keeps off the screen is on another desktop than
// the one the person looks at, or was on the screen once and has been put away since, and a map request asks it for
// nothing it does not know.
bool TakenByWindowManager(GdkDisplay* display, Window window)
{
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(x, window, &root, &parent, &children, &count)) {
        if (children)
            XFree(children);
        if (parent != root)
            return true;
    }
    const Atom wmState = gdk_x11_get_xatom_by_name_for_display(display, "WM_STATE");
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    const bool read = XGetWindowProperty(x, window, wmState, 0, 1, False, wmState, &type, &format, &items, &after,
                                         &value) == Success;
    const bool managed = read && type == wmState && format == 32 && items == 1 &&
        *reinterpret_cast<const long*>(value) != WithdrawnState;
    if (value)
        XFree(value);
    return managed;
}

// Whether the window, shown in the model, is still off the screen with nobody to put it there: the toolkit holds its
// show back, or the X server has it unmapped and no window manager has taken it. Shows it then, or makes the request to
// map it again, which a window manager that went on takes as any other.
bool ShowAgainIfOffScreen(wxTopLevelWindow* top)
{
    // Hidden or minimised by the program or the person, or gone: off the screen as it should be.
    if (!top || !top->IsShown() || top->IsIconized())
        return false;
    GtkWidget* widget = static_cast<GtkWidget*>(top->GetHandle());
    WxBackend::Guard guard;
    if (!gtk_widget_get_visible(widget)) {
        // The toolkit still holds the show back for the window manager's answer.
        gtk_widget_show(widget);
        return true;
    }
    GdkWindow* window = gtk_widget_get_window(widget);
    if (!window || !GDK_IS_X11_WINDOW(window) || (gdk_window_get_state(window) & GDK_WINDOW_STATE_ICONIFIED))
        return false;
    GdkDisplay* display = gdk_window_get_display(window);
    const Window id = GDK_WINDOW_XID(window);
    gdk_x11_display_error_trap_push(display);
    XWindowAttributes attributes{};
    const bool known = XGetWindowAttributes(GDK_DISPLAY_XDISPLAY(display), id, &attributes) != 0;
    const bool waiting = known && attributes.map_state == IsUnmapped && !TakenByWindowManager(display, id);
    if (waiting)
        XMapWindow(GDK_DISPLAY_XDISPLAY(display), id);
    gdk_x11_display_error_trap_pop_ignored(display);
    return waiting;
}

// One look (KeepOnScreen), which makes the next one while the window is still off the screen and looks are left.
gboolean LookAtShownWindow(gpointer data) noexcept
{
    auto* looks = static_cast<ShownWindowLooks*>(data);
    if (ShowAgainIfOffScreen(looks->window.get()) && ++looks->made < kShownWindowLooks) {
        looks->waitMs *= 2;
        g_timeout_add(looks->waitMs, &LookAtShownWindow, looks);
    } else {
        delete looks;
    }
    return G_SOURCE_REMOVE;
}

}  // namespace

void WxBackend::KeepOnScreen(wxTopLevelWindow* window)
{
    auto* looks = new ShownWindowLooks;
    looks->window = window;
    g_timeout_add(looks->waitMs, &LookAtShownWindow, looks);
}

namespace {

// Whether the widget and every container it lies in up to its window are shown; the window itself may not be yet (the
// toolkit shows a frame only once the window manager has told it the frame's edges).
bool ShownInWindow(GtkWidget* widget, GtkWindow* window)
{
    for (; widget && widget != GTK_WIDGET(window); widget = gtk_widget_get_parent(widget))
        if (!gtk_widget_get_visible(widget))
            return false;
    return widget != nullptr;
}

// Mirroring a change by code never moves the person's keys: the focus widget of the mirror's window stays where it
// was (a list's items built anew, a tab row's tabs), unless the change hid it or disabled it. So also in a window the
// window manager has not shown yet: the keys are where the program put them once it is.
class KeysStay {
public:
    explicit KeysStay(const Mirror& mirror)
    {
        wxWindow* widget = mirror.Widget();
        wxWindow* top = widget ? wxGetTopLevelParent(widget) : nullptr;
        if (!top || !GTK_IS_WINDOW(top->GetHandle()))
            return;
        m_window = GTK_WINDOW(top->GetHandle());
        m_focus = gtk_window_get_focus(m_window);
        if (m_focus)
            g_object_add_weak_pointer(G_OBJECT(m_focus), reinterpret_cast<gpointer*>(&m_focus));
    }
    ~KeysStay()
    {
        if (!m_focus)
            return;
        g_object_remove_weak_pointer(G_OBJECT(m_focus), reinterpret_cast<gpointer*>(&m_focus));
        if (gtk_window_get_focus(m_window) != m_focus && ShownInWindow(m_focus, m_window) &&
            gtk_widget_is_sensitive(m_focus))
            gtk_widget_grab_focus(m_focus);
    }
    KeysStay(const KeysStay&) = delete;
    KeysStay& operator=(const KeysStay&) = delete;

private:
    GtkWindow* m_window = nullptr;
    GtkWidget* m_focus = nullptr;
};

}  // namespace

void WxBackend::WindowChanged(HWND hwnd, platform::WindowChange change) noexcept
{
    using platform::WindowChange;
    if (change == WindowChange::Created) {
        Create(hwnd);
        return;
    }
    if (change == WindowChange::Destroyed) {
        Destroy(hwnd);
        return;
    }
    Mirror* mirror = Find(hwnd);
    if (!mirror) {
        // A form shown for the first time gets its widgets now, with everything the model holds, and its frame shows
        // it at once: the focus the form gives one of its controls as it is activated next is the toolkit's too.
        if (change == WindowChange::Visibility) {
            MirrorTree(hwnd);
            if (platform::WindowData* data = platform::FindWindowData(hwnd); data && data->parent)
                if (Mirror* parent = Find(data->parent)) {
                    Guard guard;
                    parent->ChildChanged();
                }
        }
        return;
    }
    if (change == WindowChange::Items) {
        if (std::find(m_itemsChanged.begin(), m_itemsChanged.end(), hwnd) == m_itemsChanged.end())
            m_itemsChanged.push_back(hwnd);
        return;
    }
    // Any other change of a window with changed items shows the items first.
    if (auto it = std::find(m_itemsChanged.begin(), m_itemsChanged.end(), hwnd); it != m_itemsChanged.end()) {
        m_itemsChanged.erase(it);
        Guard guard;
        KeysStay keys(*mirror);
        mirror->Update(WindowChange::Items);
    }
    {
        Guard guard;
        std::optional<KeysStay> keys;
        if (change != WindowChange::Focus)
            keys.emplace(*mirror);
        mirror->Update(change);
        if (change == WindowChange::Visibility || change == WindowChange::Placement || change == WindowChange::Id)
            if (platform::WindowData* data = mirror->Data(); data && data->parent)
                if (Mirror* parent = Find(data->parent))
                    parent->ChildChanged();
    }
    if (change == WindowChange::Repaint || change == WindowChange::Value)
        RepaintNow();
}

void WxBackend::CursorChanged(HCURSOR cursor) noexcept
{
    bool wait = platform::IsWaitCursor(cursor);
    if (wait == m_busyCursor)
        return;
    m_busyCursor = wait;
    Guard guard;
    if (wait)
        wxBeginBusyCursor();
    else
        wxEndBusyCursor();
    gdk_display_flush(gdk_display_get_default());
}

void WxBackend::DragImageChanged() noexcept
{
    m_dragChanged = true;
}

namespace {

bool ShownRect(const wxWindow* widget, CRect& rect)
{
    if (!widget || !widget->IsShownOnScreen())
        return false;
    wxRect r = widget->GetScreenRect();
    rect = CRect(r.x, r.y, r.x + r.width, r.y + r.height);
    return true;
}

}  // namespace

bool WxBackend::ScreenRectOf(HWND hwnd, CRect& rect) noexcept
{
    Mirror* mirror = Find(hwnd);
    return ShownRect(mirror ? mirror->Widget() : nullptr, rect);
}

bool WxBackend::ScreenRectOfPart(HWND hwnd, int part, CRect& rect) noexcept
{
    Mirror* mirror = Find(hwnd);
    return ShownRect(mirror ? mirror->PartWidget(part) : nullptr, rect);
}

bool WxBackend::KeyboardFocus(HWND top, HWND& focus) noexcept
{
    focus = nullptr;
    Mirror* topMirror = Find(top);
    Mirror* mirror = topMirror ? FocusedMirror(topMirror->Widget()) : nullptr;
    if (!mirror)
        return true;
    // A form counts when it has the keys itself, not through a widget of the toolkit's inside it.
    GtkWidget* widget = gtk_window_get_focus(GTK_WINDOW(topMirror->Widget()->GetHandle()));
    if (mirror->Data()->kind != platform::WindowKind::View || mirror->Widget()->GetHandle() == widget)
        focus = mirror->Hwnd();
    return true;
}

bool WxBackend::ShownText(HWND hwnd, CString& text) noexcept
{
    Mirror* mirror = Find(hwnd);
    return mirror && mirror->ShownText(text);
}

void WxBackend::Flush() noexcept
{
    Pump();
    gdk_display_sync(gdk_display_get_default());
    Pump();
}

void WxBackend::TakeSentInput() noexcept
{
    gdk_display_sync(gdk_display_get_default());
}

unsigned long WxBackend::NativeWindowId(HWND hwnd) noexcept
{
    Mirror* mirror = Find(hwnd);
    wxWindow* widget = mirror ? mirror->Widget() : nullptr;
    if (!widget)
        return 0;
    GdkWindow* window = gtk_widget_get_window(static_cast<GtkWidget*>(widget->GetHandle()));
    return window && GDK_IS_X11_WINDOW(window) ? GDK_WINDOW_XID(window) : 0;
}

void WxBackend::MirrorChangedItems()
{
    std::vector<HWND> changed;
    changed.swap(m_itemsChanged);
    for (HWND hwnd : changed)
        if (Mirror* mirror = Find(hwnd)) {
            Guard guard;
            KeysStay keys(*mirror);
            mirror->Update(platform::WindowChange::Items);
        }
}

void WxBackend::Pump()
{
    if (m_pumping)
        return;
    MirrorChangedItems();
    if (m_dragChanged) {
        m_dragChanged = false;
        Guard guard;
        MirrorDragImage();
    }
    m_pumping = true;
    std::vector<wxWeakRef<wxWindow>> doomed;
    doomed.swap(m_doomed);
    // A key the X server gave a doomed window (a dialog just ended) before it learned that the window went is read
    // while the window is still there, so that it is held for the focus given back (KeysAhead), not dropped.
    if (!doomed.empty())
        gdk_display_sync(gdk_display_get_default());
    for (int i = 0; i < 500 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
    for (wxWeakRef<wxWindow>& widget : doomed)
        if (widget)
            widget->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    gdk_display_flush(gdk_display_get_default());
    m_pumping = false;
}

std::chrono::milliseconds WxBackend::ToolkitWait()
{
    GMainContext* context = g_main_context_default();
    if (!g_main_context_acquire(context))
        return std::chrono::milliseconds(0);
    gint priority = 0;
    const bool ready = g_main_context_prepare(context, &priority);
    std::vector<GPollFD> fds(8);
    gint timeout = -1;
    gint count = 0;
    while ((count = g_main_context_query(context, priority, &timeout, fds.data(), static_cast<gint>(fds.size()))) >
           static_cast<gint>(fds.size()))
        fds.resize(static_cast<size_t>(count));
    fds.resize(static_cast<size_t>(count));
    // The cycle ends without a poll; what is ready now is dispatched by the next pump, which comes at once.
    const bool due = g_main_context_check(context, priority, fds.data(), count) || ready;
    g_main_context_release(context);

    platform::EventLoop& loop = platform::EventLoop::Current();
    std::map<int, short> wanted;
    for (const GPollFD& fd : fds)
        wanted[fd.fd] |= static_cast<short>(fd.events);
    for (auto it = m_toolkitFds.begin(); it != m_toolkitFds.end();) {
        auto still = wanted.find(it->first);
        if (still == wanted.end() || still->second != it->second.first) {
            loop.UnwatchFd(it->second.second);
            it = m_toolkitFds.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [fd, events] : wanted)
        if (!m_toolkitFds.count(fd))
            m_toolkitFds[fd] = {events, loop.WatchFd(fd, events, [this](int, short) noexcept { Pump(); })};
    return std::chrono::milliseconds(due ? 0 : timeout);
}

void WxBackend::RepaintNow()
{
    // Long work started by a person's action runs from the program's loop without returning to it: the toolkit draws
    // (at most every few hundredths of a second) while the person's further input waits in its queue.
    auto now = std::chrono::steady_clock::now();
    if (now - m_lastRepaint < std::chrono::milliseconds(30) || m_loop->IsYielding())
        return;
    m_lastRepaint = now;
    bool pumping = m_pumping;
    m_pumping = true;
    m_loop->YieldFor(wxEVT_CATEGORY_UI);
    gdk_display_flush(gdk_display_get_default());
    m_pumping = pumping;
}

namespace {

// Whether the toolkit handles a person's key or button press now.
bool HandlingPersonsInput()
{
    GdkEvent* event = gtk_get_current_event();
    if (!event)
        return false;
    const GdkEventType type = event->type;
    gdk_event_free(event);
    return type == GDK_BUTTON_PRESS || type == GDK_2BUTTON_PRESS || type == GDK_3BUTTON_PRESS || type == GDK_KEY_PRESS;
}

// Whether the toolkit handles a press of a mouse button now.
bool HandlingClick()
{
    GdkEvent* event = gtk_get_current_event();
    if (!event)
        return false;
    const GdkEventType type = event->type;
    gdk_event_free(event);
    return type == GDK_BUTTON_PRESS || type == GDK_2BUTTON_PRESS || type == GDK_3BUTTON_PRESS;
}

}  // namespace

void WxBackend::FollowFocus(wxWindow* top)
{
    // The window's focus widget changed under the person's key or click, the toolkit's own parts of a control
    // included (a drop-down list's button takes the focus of a click on the list); the focus the toolkit gives a
    // window's first widget when it is shown is none of the person's. Done at once, not from the program's loop: the
    // program's next action (a click on a list row it answers by focusing an edit field) must find the focus where
    // the person left it, or its SetFocus changes nothing.
    //
    // Wherever the focus goes but under the mouse (Tab, Shift+Tab, a mnemonic, the program's own SetFocus, the focus
    // given back after a box), the window shows the control that has it: a key pressed next changes what the person
    // sees. A click leaves the form where it is, so the release lands where the press did.
    g_signal_connect_after(top->GetHandle(), "set-focus",
                           G_CALLBACK(+[](GtkWindow* window, GtkWidget* widget, gpointer) noexcept {
                               WxBackend& backend = Instance();
                               Mirror* focused = widget ? backend.FindByHandle(widget) : nullptr;
                               if (widget && !backend.Mirroring() && HandlingPersonsInput())
                                   backend.TakeFocusOf(focused);
                               if (focused && !HandlingClick())
                                   if (Mirror* owner = backend.FindByHandle(GTK_WIDGET(window)))
                                       owner->ShowFocused(*focused);
                           }),
                           nullptr);
}

void WxBackend::FollowClicks()
{
    // A click on a control whose part had the toolkit's focus already moves no focus there, yet the person clicked
    // it: once the toolkit has handled the press, the model's focus follows the toolkit's when it lies in the
    // control pressed. (Before any action the press brings: those run from the program's loop after this.)
    g_signal_add_emission_hook(
        g_signal_lookup("button-press-event", GTK_TYPE_WIDGET), 0,
        [](GSignalInvocationHint*, guint count, const GValue* values, gpointer) noexcept -> gboolean {
            auto* event = count > 1 ? static_cast<GdkEventButton*>(g_value_get_boxed(&values[1])) : nullptr;
            Mirror* pressed = event && event->type == GDK_BUTTON_PRESS
                ? Instance().FindByHandle(GTK_WIDGET(g_value_get_object(&values[0])))
                : nullptr;
            if (!pressed)
                return TRUE;
            const HWND hwnd = pressed->Hwnd();
            Instance().Later([hwnd] {
                WxBackend& backend = Instance();
                Mirror* mirror = backend.Find(hwnd);
                if (mirror && mirror->Widget() &&
                    backend.FocusedMirror(wxGetTopLevelParent(mirror->Widget())) == mirror)
                    backend.TakeFocusOf(mirror);
            });
            return TRUE;
        },
        nullptr, nullptr);
}

void WxBackend::TakeFocusOf(Mirror* mirror) noexcept
{
    platform::WindowData* data = mirror ? mirror->Data() : nullptr;
    if (!data || !data->parent || data->kind == platform::WindowKind::View || platform::FocusWindow() == mirror->Hwnd())
        return;
    m_followingFocus = true;
    platform::UserInput::TakeFocus(mirror->Wnd());
    m_followingFocus = false;
}

namespace {

// Tab (with `modifiers`) typed in the top-level window `topHwnd`: the model's dialog manager moves the focus on from
// the control that has it in this window, else from the window itself.
//
// A window that is gone, or ended and about to go, took a key the person typed right after the click that ended it
// (a dialog's Cancel): the window system delivered it there before it learned of the end. As the original platform
// hands a key typed ahead to the focus at the time it is read, it goes on from the control the focus was given back
// to, once the window is gone.
void TabIn(HWND topHwnd, UINT modifiers, bool waited)
{
    HWND from = platform::FocusWindow();
    CWnd* focus = from && platform::IsReachable(from) ? CWnd::FromHandle(from) : nullptr;
    platform::WindowData* top = platform::FindWindowData(topHwnd);
    if (!top || !(top->style & WS_VISIBLE)) {
        if (top && !waited)
            platform::EventLoop::Current().PostDeferred(
                [topHwnd, modifiers]() noexcept { TabIn(topHwnd, modifiers, true); });
        else if (!top && focus)
            platform::UserInput::PressKey(*focus, VK_TAB, modifiers);
        return;
    }
    CWnd* focusTop = focus ? focus->GetTopLevelParent() : nullptr;
    if (!focusTop || focusTop->m_hWnd != topHwnd)
        focus = CWnd::FromHandle(topHwnd);
    platform::UserInput::PressKey(*focus, VK_TAB, modifiers);
    // A Tab that leaves the focus where it was (the only stop of a form the person scrolled) shows the control too.
    WxBackend& backend = WxBackend::Instance();
    if (HWND now = platform::FocusWindow(); now && now == from)
        if (Mirror* mirror = backend.Find(now); mirror && mirror->Widget())
            if (Mirror* top = backend.FindByWidget(wxGetTopLevelParent(mirror->Widget())))
                top->ShowFocused(*mirror);
}

}  // namespace

void WxBackend::TabAmongControls(wxWindow* top, HWND topHwnd)
{
    top->Bind(wxEVT_CHAR_HOOK, [this, topHwnd](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_TAB || event.ControlDown() || event.AltDown()) {
            event.Skip();
            return;
        }
        const UINT modifiers = event.ShiftDown() ? platform::UserInput::kShift : 0;
        Later([topHwnd, modifiers] { TabIn(topHwnd, modifiers, false); });
    });
}

void WxBackend::Later(std::function<void()> action)
{
    ++m_actionsWaiting;
    ++m_actionsPosted;
    // The action runs the program's handlers (platform::UserInput): whatever they throw ends the run here, named by
    // std::terminate's handler, and never reaches the toolkit or the program's loop below (docs/ARCHITECTURE.md).
    platform::EventLoop::Current().Post([this, action = std::move(action)]() noexcept {
        --m_actionsWaiting;
        action();
    });
}

std::chrono::steady_clock::time_point WxBackend::KeyTime(std::uint32_t serverTime)
{
    const auto now = std::chrono::steady_clock::now();
    if (serverTime == 0)
        return now;
    if (!m_keyTimeOrigin)
        m_keyTimeOrigin.emplace(serverTime, now);
    // The server's clock wraps after 49 days; the distance from the first key does not.
    return m_keyTimeOrigin->second +
        std::chrono::milliseconds(static_cast<std::uint32_t>(serverTime - m_keyTimeOrigin->first));
}

void ActivateOwner(wxWindow* owner)
{
    if (owner && owner->IsShown())
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(owner)))
            top->Raise();
}

void KeysToOwner(GtkWidget* leaving, GtkWidget* owner)
{
    if (!leaving || !owner || !gtk_widget_get_mapped(leaving) || !gtk_widget_get_mapped(owner))
        return;
    GdkWindow* from = gtk_widget_get_window(leaving);
    GdkWindow* to = gtk_widget_get_window(owner);
    GdkDisplay* display = gtk_widget_get_display(leaving);
    // The time of the person's last key or click, which ended the window: a focus change since (to another
    // program) wins over this one. Never the current time, which a client must not use for its focus.
    const guint32 when = GDK_IS_X11_DISPLAY(display) ? gdk_x11_display_get_user_time(display) : 0;
    if (!from || !to || !GDK_IS_X11_WINDOW(from) || !GDK_IS_X11_WINDOW(to) || when == 0)
        return;
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    gdk_x11_display_error_trap_push(display);
    // A client may move the focus among its own windows only while it has it: on the leaving window itself or on
    // the toolkit's focus window inside it.
    Window focus = None;
    int revert = 0;
    XGetInputFocus(x, &focus, &revert);
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (focus != None && focus != PointerRoot && focus != GDK_WINDOW_XID(from) &&
        XQueryTree(x, focus, &root, &parent, &children, &count))
        XFree(children);
    if (focus == GDK_WINDOW_XID(from) || parent == GDK_WINDOW_XID(from))
        XSetInputFocus(x, GDK_WINDOW_XID(to), RevertToParent, when);
    gdk_x11_display_error_trap_pop_ignored(display);
}

void Mirror::Defer(std::function<void()> action)
{
    HWND self = m_hwnd;
    // The mirror may be gone by then: nothing of it is touched until it is found alive.
    WxBackend::Instance().Later([this, self, action = std::move(action)] {
        if (WxBackend::Instance().Find(self) == this)
            action();
    });
}

void Mirror::ShowAgain(platform::WindowChange change)
{
    if (Backend().Find(m_hwnd) != this)
        return;
    WxBackend::Guard guard;
    Update(change);
}

void Mirror::ShowEnabled()
{
    wxWindow* widget = Widget();
    platform::WindowData* data = Data();
    if (!widget || !data)
        return;
    const bool enabled = !(data->style & WS_DISABLED);
    if (!widget->IsTopLevel()) {
        if (enabled != widget->IsThisEnabled())
            widget->Enable(enabled);
        return;
    }
    if (enabled == !(m_inputBlock && m_inputBlock->Refusing()))
        return;
    if (!m_inputBlock)
        m_inputBlock = std::make_unique<InputBlock>(widget->GetHandle());
    if (!enabled) {
        wxWindow* focus = wxWindow::FindFocus();
        m_focusWhileDisabled = focus && wxGetTopLevelParent(focus) == widget ? focus : nullptr;
    }
    m_inputBlock->Refuse(!enabled);
    if (enabled && m_focusWhileDisabled) {
        if (m_focusWhileDisabled->IsShownOnScreen() && m_focusWhileDisabled->IsEnabled()) {
            m_focusWhileDisabled->SetFocus();
            // The person may have turned the wheel meanwhile: the focus given back comes into view.
            if (Mirror* focused = Backend().FindByHandle(static_cast<GtkWidget*>(m_focusWhileDisabled->GetHandle())))
                ShowFocused(*focused);
        }
        m_focusWhileDisabled = nullptr;
    }
}

void Mirror::Update(platform::WindowChange change)
{
    using platform::WindowChange;
    wxWindow* widget = Widget();
    platform::WindowData* data = Data();
    if (!widget || !data)
        return;
    if (change == WindowChange::Created || change == WindowChange::Visibility)
        widget->Show((data->style & WS_VISIBLE) != 0);
    if (change == WindowChange::Created || change == WindowChange::Enabled)
        ShowEnabled();
    if (change == WindowChange::Created || change == WindowChange::Placement)
        widget->SetSize(Rect());
    if (change == WindowChange::Focus && platform::FocusWindow() == Hwnd() && widget->IsShownOnScreen() &&
        !Backend().FollowingFocus()) {
        widget->SetFocus();
        // Also where the toolkit's focus was there already: the program put the focus on the control.
        if (Mirror* top = Backend().FindByWidget(wxGetTopLevelParent(widget)))
            top->ShowFocused(*this);
    }
    if (change == WindowChange::Repaint)
        widget->Refresh();
}

}  // namespace wxbackend
