// A small X client for the backend's tests and benchmark.
//
//   xtool shot WINDOW FILE   saves the window (an id, or "root") as PNG and prints "<width> <height> <colours> <blue>":
//                            the number of different colours (up to 1000) and of pixels drawn in a clear blue
//   xtool fill X Y W H       the percentage of the fullest screen row of the rectangle that is drawn in the theme's
//                            blue (a progress bar's filled part)
//   xtool count WINDOW PICTURE...
//                            how often each picture appears in the window, pixel for pixel, one count per line; a
//                            picture is its width, "x", its height, ":" and then each pixel row by row as six hex
//                            digits RRGGBB or "------" for a transparent pixel, which matches anything
//   xtool find WINDOW PICTURE
//                            where the picture appears in the window: "<x> <y>" of its top left corner, one line each
//   xtool at X Y             the topmost shown window of the screen at the point, as a window manager stacks them:
//                            "<id> <x> <y> <width> <height>"
//   xtool pixel X Y          the colour of the screen at the point, as six hex digits RRGGBB
//   xtool close WINDOW       asks the window to close as a window manager's close box does (WM_DELETE_WINDOW)
//   xtool keys KEYSYM...     puts each keysym that no key makes yet on a key of its own, as a keyboard with that key
//                            has it. xdotool types such a character by binding it to a spare key for the moment of
//                            the key press only, and a client that reads the changed keyboard map late sees a key
//                            without a symbol and drops the character.
//   xtool clicks COUNT       COUNT clicks of the first mouse button where the pointer is, sent in one go (XTest): the
//                            server stamps them one right after the other; the toolkit counts a series with a timer
//                            of the program's own, so a program held up between two presses may still take them
//                            apart (read the selection back)
//   xtool turns BUTTON...    a press and release of each mouse button where the pointer is (4 and 5 the wheel up and
//                            down), sent in one go: the server stamps them one right after the other, one gesture of
//                            the wheel however busy the machine is
//   xtool selection PRIMARY  the text of the display's primary selection (what a person's last selection in any program
//                            holds), exit 1 when nothing is selected: what a triple click selected, read back
//   xtool setting NAME       the toolkit's integer setting NAME (gtk-double-click-time, ...) as a program of this
//                            environment reads it (its settings files, the display's settings)
//   xtool maps               "recording" once the server records, then one line for each request of these kinds as
//                            the server takes it, until it is ended: "map <id>", a program asking the server to map
//                            a window of its own (what the program asked, whatever the window manager made of it);
//                            "managed <id>", another client (the window manager) framing a window (reparenting it)
//                            or giving it its WM_STATE: it has taken the window and decides from then on where and
//                            whether it shows
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/record.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The pixels of a window (an id, or 0 for the root window), or null.
GdkPixbuf* Grab(Window window)
{
    GdkDisplay* display = gdk_display_get_default();
    GdkWindow* gdkWindow = window == 0 ? gdk_get_default_root_window()
                                       : gdk_x11_window_foreign_new_for_display(display, window);
    if (!gdkWindow)
        return nullptr;
    return gdk_pixbuf_get_from_window(gdkWindow, 0, 0, gdk_window_get_width(gdkWindow),
                                      gdk_window_get_height(gdkWindow));
}

int Shot(Window window, const char* file)
{
    GdkPixbuf* pixbuf = Grab(window);
    if (!pixbuf)
        return 2;
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    std::set<unsigned> colours;
    long blue = 0;
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    int stride = gdk_pixbuf_get_rowstride(pixbuf);
    int channels = gdk_pixbuf_get_n_channels(pixbuf);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const guchar* p = pixels + y * stride + x * channels;
            if (colours.size() < 1000)
                colours.insert(static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]);
            if (p[2] > p[0] + 60)
                ++blue;
        }
    if (!gdk_pixbuf_save(pixbuf, file, "png", nullptr, nullptr))
        return 2;
    std::printf("%d %d %zu %ld\n", width, height, colours.size(), blue);
    return 0;
}

int Fill(int x, int y, int width, int height)
{
    GdkPixbuf* pixbuf = width > 0 && height > 0
                            ? gdk_pixbuf_get_from_window(gdk_get_default_root_window(), x, y, width, height)
                            : nullptr;
    if (!pixbuf)
        return 2;
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    int stride = gdk_pixbuf_get_rowstride(pixbuf);
    int channels = gdk_pixbuf_get_n_channels(pixbuf);
    // The bar may be drawn thinner than its widget: the fullest row counts.
    int best = 0;
    for (int row = 0; row < height; ++row) {
        int blue = 0;
        for (int i = 0; i < width; ++i) {
            const guchar* p = pixels + row * stride + i * channels;
            if (p[2] > p[0] + 60)
                ++blue;
        }
        best = std::max(best, blue);
    }
    std::printf("%d\n", best * 100 / width);
    return 0;
}

// A picture of the count verb: its size and pixels, -1 for transparent.
struct Picture {
    int width = 0, height = 0;
    std::vector<long> pixels;
};

bool ParsePicture(const std::string& text, Picture& picture)
{
    if (std::sscanf(text.c_str(), "%dx%d:", &picture.width, &picture.height) != 2 || picture.width <= 0 ||
        picture.height <= 0)
        return false;
    const size_t start = text.find(':') + 1;
    const size_t count = static_cast<size_t>(picture.width * picture.height);
    if (text.size() != start + 6 * count)
        return false;
    for (size_t i = 0; i < count; ++i) {
        const std::string hex = text.substr(start + 6 * i, 6);
        picture.pixels.push_back(hex == "------" ? -1 : std::strtol(hex.c_str(), nullptr, 16));
    }
    return true;
}

// Where each picture appears in the window, pixel for pixel: the top left corners, row by row; false when the window
// cannot be read or a picture cannot be parsed.
bool Places(Window window, int count, char** texts, std::vector<std::vector<std::pair<int, int>>>& places)
{
    GdkPixbuf* pixbuf = Grab(window);
    if (!pixbuf)
        return false;
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    auto at = [&](int x, int y) {
        const guchar* p = pixels + y * stride + x * channels;
        return static_cast<long>(p[0]) << 16 | static_cast<long>(p[1]) << 8 | p[2];
    };
    bool parsed = true;
    for (int i = 0; parsed && i < count; ++i) {
        Picture picture;
        parsed = ParsePicture(texts[i], picture);
        places.emplace_back();
        for (int top = 0; parsed && top + picture.height <= height; ++top)
            for (int left = 0; left + picture.width <= width; ++left) {
                bool match = true;
                for (int y = 0; match && y < picture.height; ++y)
                    for (int x = 0; match && x < picture.width; ++x) {
                        const long want = picture.pixels[static_cast<size_t>(y * picture.width + x)];
                        match = want < 0 || want == at(left + x, top + y);
                    }
                if (match)
                    places.back().emplace_back(left, top);
            }
    }
    g_object_unref(pixbuf);
    return parsed;
}

int Count(Window window, int count, char** texts)
{
    std::vector<std::vector<std::pair<int, int>>> places;
    if (!Places(window, count, texts, places))
        return 2;
    for (const auto& found : places)
        std::printf("%zu\n", found.size());
    return 0;
}

int Find(Window window, char* text)
{
    std::vector<std::vector<std::pair<int, int>>> places;
    if (!Places(window, 1, &text, places))
        return 2;
    for (const auto& [x, y] : places.front())
        std::printf("%d %d\n", x, y);
    return 0;
}

int Pixel(int x, int y)
{
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), x, y, 1, 1);
    if (!pixbuf)
        return 2;
    const guchar* p = gdk_pixbuf_get_pixels(pixbuf);
    std::printf("%02x%02x%02x\n", p[0], p[1], p[2]);
    g_object_unref(pixbuf);
    return 0;
}

int At(int px, int py)
{
    Display* x = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    Window root = DefaultRootWindow(x), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x, root, &root, &parent, &children, &count))
        return 2;
    int result = 1;
    // Children come bottom to top.
    for (unsigned int i = count; i-- > 0;) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(x, children[i], &a) || a.map_state != IsViewable)
            continue;
        if (px >= a.x && py >= a.y && px < a.x + a.width && py < a.y + a.height) {
            std::printf("%lu %d %d %d %d\n", children[i], a.x, a.y, a.width, a.height);
            result = 0;
            break;
        }
    }
    if (children)
        XFree(children);
    return result;
}

int Close(Window window)
{
    Display* x = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    XEvent event;
    std::memset(&event, 0, sizeof(event));
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, window, False, NoEventMask, &event);
    XSync(x, False);
    return 0;
}

int Keys(int count, char** names)
{
    Display* x = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(x, &minCode, &maxCode);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(x, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perCode);
    if (!map)
        return 2;
    auto unused = [&](int code) {
        const KeySym* syms = map + static_cast<std::size_t>(code - minCode) * perCode;
        return std::all_of(syms, syms + perCode, [](KeySym s) { return s == NoSymbol; });
    };
    int result = 0;
    int code = maxCode;
    for (int i = 0; i < count && result == 0; ++i) {
        KeySym sym = XStringToKeysym(names[i]);
        if (sym == NoSymbol) {
            result = 2;
            break;
        }
        if (XKeysymToKeycode(x, sym) != 0)
            continue;
        while (code >= minCode && !unused(code))
            --code;
        if (code < minCode) {
            result = 1;
            break;
        }
        KeySym both[2] = {sym, sym};
        XChangeKeyboardMapping(x, code, 2, both, 1);
        --code;
    }
    XSync(x, False);
    XFree(map);
    return result;
}

int Clicks(int count)
{
    Display* x = gdk_x11_get_default_xdisplay();
    if (count < 1)
        return 2;
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(x, 1, True, CurrentTime);
        XTestFakeButtonEvent(x, 1, False, CurrentTime);
    }
    XSync(x, False);
    return 0;
}

int Turns(int count, char** buttons)
{
    Display* x = gdk_x11_get_default_xdisplay();
    for (int i = 0; i < count; ++i) {
        const int button = std::atoi(buttons[i]);
        if (button < 1 || button > 7)
            return 2;
    }
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(x, static_cast<unsigned>(std::atoi(buttons[i])), True, CurrentTime);
        XTestFakeButtonEvent(x, static_cast<unsigned>(std::atoi(buttons[i])), False, CurrentTime);
    }
    XSync(x, False);
    return 0;
}

int Selection()
{
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_PRIMARY));
    if (!text)
        return 1;
    std::fputs(text, stdout);
    g_free(text);
    return 0;
}

int Setting(const char* name)
{
    GtkSettings* settings = gtk_settings_get_default();
    GParamSpec* property = settings ? g_object_class_find_property(G_OBJECT_GET_CLASS(settings), name) : nullptr;
    if (!property || property->value_type != G_TYPE_INT)
        return 2;
    gint value = 0;
    g_object_get(settings, name, &value, nullptr);
    std::printf("%d\n", value);
    return 0;
}

// What the recording needs to know of the server: which bits of a resource's id name the client that made it, and
// the atom of WM_STATE.
struct Recording {
    unsigned long clientBits = 0;
    unsigned long wmState = 0;
};

// The 32-bit value at `at` of a request, in the order of the client that sent it.
unsigned long RequestValue(const XRecordInterceptData* data, size_t at)
{
    const unsigned char* value = data->data + at;
    return data->client_swapped
        ? static_cast<unsigned long>(value[0]) << 24 | value[1] << 16 | value[2] << 8 | value[3]
        : static_cast<unsigned long>(value[3]) << 24 | value[2] << 16 | value[1] << 8 | value[0];
}

void OnRecorded(XPointer closure, XRecordInterceptData* data)
{
    const auto* recording = reinterpret_cast<const Recording*>(closure);
    if (data->category == XRecordStartOfData) {
        std::printf("recording\n");
        std::fflush(stdout);
    } else if (data->category == XRecordFromClient && data->data_len >= 2) {
        // Each request: its code, a byte, its length in 4-byte units, the window; ChangeProperty then the property.
        const unsigned long window = RequestValue(data, 4);
        const bool own = (window & recording->clientBits) == data->id_base;
        if (data->data[0] == X_MapWindow && own) {
            std::printf("map %lu\n", window);
            std::fflush(stdout);
        } else if (!own && (data->data[0] == X_ReparentWindow ||
                            (data->data[0] == X_ChangeProperty && data->data_len >= 3 &&
                             RequestValue(data, 8) == recording->wmState))) {
            std::printf("managed %lu\n", window);
            std::fflush(stdout);
        }
    }
    XRecordFreeData(data);
}

int Maps()
{
    // The context is made on one connection and records on another, which is given to it alone.
    Display* control = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    Display* records = XOpenDisplay(nullptr);
    int major = 0;
    int minor = 0;
    if (!records || !XRecordQueryVersion(control, &major, &minor))
        return 2;
    // Xlib keeps the mask of a client's own ids from the server's greeting in the display's fourth reserved field.
    Recording recording;
    recording.clientBits = ~reinterpret_cast<_XPrivDisplay>(control)->private4;
    recording.wmState = XInternAtom(control, "WM_STATE", False);
    // ReparentWindow (7) and MapWindow (8) are neighbours.
    XRecordRange* ranges[2] = {XRecordAllocRange(), XRecordAllocRange()};
    if (!ranges[0] || !ranges[1])
        return 2;
    ranges[0]->core_requests.first = X_ReparentWindow;
    ranges[0]->core_requests.last = X_MapWindow;
    ranges[1]->core_requests.first = ranges[1]->core_requests.last = X_ChangeProperty;
    XRecordClientSpec clients = XRecordAllClients;
    XRecordContext context = XRecordCreateContext(control, 0, &clients, 1, ranges, 2);
    XFree(ranges[0]);
    XFree(ranges[1]);
    if (!context)
        return 2;
    XSync(control, False);
    // Returns only once the context is disabled: the process runs until it is ended.
    return XRecordEnableContext(records, context, OnRecorded, reinterpret_cast<XPointer>(&recording)) ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "maps") == 0)
        return gtk_init_check(&argc, &argv) ? Maps() : 2;
    if (argc < 3 || !gtk_init_check(&argc, &argv))
        return 2;
    Window window = std::strcmp(argv[2], "root") == 0 ? 0 : std::strtoul(argv[2], nullptr, 0);
    if (std::strcmp(argv[1], "shot") == 0 && argc == 4)
        return Shot(window, argv[3]);
    if (std::strcmp(argv[1], "fill") == 0 && argc == 6)
        return Fill(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (std::strcmp(argv[1], "count") == 0 && argc > 3)
        return Count(window, argc - 3, argv + 3);
    if (std::strcmp(argv[1], "find") == 0 && argc == 4)
        return Find(window, argv[3]);
    if (std::strcmp(argv[1], "pixel") == 0 && argc == 4)
        return Pixel(std::atoi(argv[2]), std::atoi(argv[3]));
    if (std::strcmp(argv[1], "at") == 0 && argc == 4)
        return At(std::atoi(argv[2]), std::atoi(argv[3]));
    if (std::strcmp(argv[1], "keys") == 0)
        return Keys(argc - 2, argv + 2);
    if (std::strcmp(argv[1], "clicks") == 0 && argc == 3)
        return Clicks(std::atoi(argv[2]));
    if (std::strcmp(argv[1], "turns") == 0 && argc > 2)
        return Turns(argc - 2, argv + 2);
    if (std::strcmp(argv[1], "selection") == 0 && std::strcmp(argv[2], "PRIMARY") == 0)
        return Selection();
    if (std::strcmp(argv[1], "setting") == 0 && argc == 3)
        return Setting(argv[2]);
    if (std::strcmp(argv[1], "close") == 0 && window != 0)
        return Close(window);
    return 2;
}
