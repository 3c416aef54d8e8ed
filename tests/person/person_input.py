#!/usr/bin/env python3
"""A person at the real program: every dialog, message box and file dialog a push button of a form opens, opened and
answered with real X input events (XTest, through xdotool) at the place on the screen where the button is.

The program runs under an Xvfb of its own beside the drawing-tool stand-in, with a runtime folder of its own. The
window channel (wnddrive) only says where a control lies and what the program shows; it never acts. What is covered
comes from the program itself: every object kind of the drawings in tests/data/forms gets "param", every window
command is started, each form of the frame is reached through its toolbar button, and every shown and enabled push
button of the form is clicked. For each window a click opens:
  - it is drawn (its screenshot is more than one flat colour),
  - a dialog answers a real click on its Cancel button (the working files stay as they were) and, opened again, one
    on its OK button; a message box answers the Enter key, a file dialog Escape,
  - the frame takes input again afterwards.
The first dialog of each run is also opened from the keyboard (Space on the button that has the focus again).
The first message box of each kind (OK, OK/Cancel, Yes/No, ...) is answered with Escape and the close box instead:
a box with Cancel (or OK alone) ends with it, one without stays up and waits; the frame takes input again after.
A second run in a frame made small (500 x 400), the keys walk (--walks keys), goes through each form with the
keyboard and the wheel: Tab and Shift+Tab move the focus over the program's whole tab order, there and back, with the
toolkit's focus on the same control, which the frame shows (whole where it fits); the wheel scrolls the form and back. Once per shard it types into the
designations after a click on a row, and it saves a refused heat meter counter, drags a row of the function order.
A third walk types over the selected text of every edit field a person can type into, on each form of the frame
(the forms whose fields the first walk saw) and in each dialog the first walk opens (once a shard): reached with
Tab, with a triple click, and with Backspace over the selection; after every key the program holds exactly the
typed text. A real click on the toolbar's save then ends the run, and the stored set holds the typed values.
A fourth walk, the lists walk (--walks lists), goes through each form in the small frame again, and the first walk
through each dialog it opens (once a shard), for the drop-down lists: the wheel over every list that has no focus and
over a blank place changes no control and scrolls the form; a click opens a list and gives it the focus in the
program and the toolkit, a click on another row picks it, and Tab goes on to the next stop; a click and Escape give
the list the focus, and the first letters of an item typed into it (or one letter twice) select that item (or what
the form makes of a pick of it). On the comparison, analog function and profile function forms it then clicks
every unit of the unit list, upwards and downwards and back: each value list holds the unit's number of items and
each unit label its text; 27 typed into value b after a switch to "Senza Dim." is what the saved set holds.
A fifth walk, the frame walk (--walks frame), once on the first case of "param": the frame closed with the close box
of the window manager's title bar keeps WINDOW.ini as it is run after run; maximised with a double click on the title,
it is stored maximised at its normal size and comes back maximised; restored again, it is stored as shown normally.
Standard error must hold no warning of the toolkit.
The person keeps a person's pace by rule, not the machine's speed (Hands): a click waits out the double-click time
since the click before, and a key waits until the click before it is delivered. MORV_PERSON_DOUBLE_CLICK_MS sets the
toolkit's double-click time of the walk's own desktop, for tests of the walks.

usage: person_input.py --build BUILD_DIR [--shard I/N] [--only NAME] [--keep] [--walks buttons,keys,type,lists,frame]
"""
import argparse
import contextlib
import ctypes
import ctypes.util
import gettext
import glob
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

import time_scale

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
FORMS_DATA = os.path.join(SOURCE, "tests", "data", "forms")
PLANT_DATA = os.path.join(SOURCE, "tests", "data", "plantforms")

IDOK, IDCANCEL = 1, 2
NO_ID = 65535
SCREEN = (1280, 1024)
WINDOW_MANAGER_CONFIG = "/etc/xdg/openbox/rc.xml"
TOOLKIT_WARNING = re.compile(r"(Gtk|Gdk|GLib|GLib-GObject|GLib-GIO|Pango|GdkPixbuf|dconf)-(CRITICAL|WARNING)")
# The factor of every deadline the walks give an event (time_scale.py). A shard measures the machine again at the
# start of each case (CASE_SCALE), so that a load that rose during the run stretches the deadlines of the later cases.
TIME_SCALE = time_scale.factor()
CASE_SCALE = TIME_SCALE
BEGAN = time.monotonic()


def scaled(seconds):
    """A deadline for an event, stretched by the machine's factor."""
    return seconds * max(TIME_SCALE, CASE_SCALE)


def machine_factor():
    """How much longer than on an idle machine one thread's work takes here now, never below the suite's factor."""
    return time_scale.machine_factor(TIME_SCALE)


def ctest_limit(given=0):
    """ctest's limit of this test in seconds (MORV_TEST_LIMIT, which ctest's reading of the tests sets from the factor
    of its run), else `given`; 0 for none."""
    text = os.environ.get("MORV_TEST_LIMIT") or ""
    return float(text) if time_scale.NUMBER.fullmatch(text) else given


def watch_the_run():
    """Ends a walk that is taken for hung, before ctest's limit, with a line of its own: one that has used up its time
    (MORV_WALK_SECONDS, seconds of a quiet machine, counted at the machine's pace, which is looked at every second: a
    load that rises during the run stretches the rest of it), or that comes near ctest's limit. What the walk started
    ends with it (ends_with_the_walk)."""
    text = os.environ.get("MORV_WALK_SECONDS") or ""
    seconds = float(text) if time_scale.NUMBER.fullmatch(text) else 0
    limit = ctest_limit()
    if not seconds and not limit:
        return

    def watch():
        used, last, ticks = 0.0, time.monotonic(), 0
        while True:
            time.sleep(1)
            factor = time_scale.machine_factor(TIME_SCALE, 0.02 if ticks % 10 == 0 else 0)
            ticks += 1
            now = time.monotonic()
            used += (now - last) / factor
            last = now
            if seconds and used > seconds:
                why = "more than its time, %g s, taken for hung" % seconds
            elif limit and now - BEGAN > limit - min(30 * TIME_SCALE, limit / 10):
                why = "ended before ctest's limit of %g s" % limit
            else:
                continue
            print("FAIL the walk has not ended after %.0f s, %.0f s at the machine's pace (the factor now %.1f): %s"
                  % (now - BEGAN, used, factor, why), flush=True)
            os._exit(1)

    threading.Thread(target=watch, daemon=True).start()


PR_SET_PDEATHSIG = 1
LIBC = ctypes.CDLL(None, use_errno=True)


def ends_with_the_walk():
    """Run in each child between fork and exec: the child is killed when the walk's process ends however it ends (a
    failed set-up, an exception, ctest killing it at its time limit), so that no X server, bus or window manager of a
    shard outlives it. The child starts with each signal's default and none blocked, whatever the walk was started
    with: under nohup, or from a shell that ignores SIGINT, the program would keep the ignored signal ignored."""
    parent = os.getppid()
    # Through the C library: Python's own signal.signal is for the main thread alone.
    for number in range(1, signal.NSIG):
        if number not in (signal.SIGKILL, signal.SIGSTOP):
            LIBC.signal(number, ctypes.c_void_p(0))
    signal.pthread_sigmask(signal.SIG_SETMASK, [])
    LIBC.prctl(PR_SET_PDEATHSIG, 9, 0, 0, 0)
    if os.getppid() != parent:
        os._exit(1)


def resource_ids():
    """The command ids of the program's resources, by name."""
    ids = {}
    for name in ("ResourceIds.h", "PlantIds.h"):
        with open(os.path.join(SOURCE, "resources", name), encoding="utf-8") as header:
            for line in header:
                m = re.match(r"#define (\w+) (\d+)", line)
                if m:
                    ids[m.group(1)] = int(m.group(2))
    return ids


IDS = resource_ids()
# The toolbar commands that show another form of the frame.
FORM_COMMANDS = sorted(v for k, v in IDS.items() if k.startswith("ID_SHOW_"))
# The toolbar commands that end the run.
ENDING_COMMANDS = {IDS["ID_SAVE_AND_CLOSE"], IDS["ID_TERMINATE"]}


# The keys of a German keyboard beyond those of the server's own (US) keyboard.
GERMAN_KEYS = ("adiaeresis", "odiaeresis", "udiaeresis", "Adiaeresis", "Odiaeresis", "Udiaeresis", "ssharp", "degree",
               "EuroSign", "mu", "twosuperior", "threesuperior", "section")


class Failure(Exception):
    pass


ITALIAN = "it_IT.UTF-8"
# The toolkit's words on the buttons of boxes and file dialogs, by the answer each gives, in English.
TOOLKIT_WORDS = {1: "_OK", 2: "_Cancel", 3: "_Abort", 4: "_Retry", 5: "_Ignore", 6: "_Yes", 7: "_No"}


def italian_locale(build):
    """A folder holding the Italian locale (for LOCPATH) where the system has not generated it, else None."""
    present = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if "it_IT.utf8" in present or ITALIAN in present:
        return None
    folder = os.path.join(build, "tests", "person", "locales")
    if not os.path.isdir(os.path.join(folder, ITALIAN, "LC_MESSAGES")):
        os.makedirs(folder, exist_ok=True)
        made = tempfile.mkdtemp(dir=folder)
        subprocess.run(["localedef", "-i", "it_IT", "-f", "UTF-8", os.path.join(made, ITALIAN)],
                       capture_output=True, timeout=scaled(300))
        if not os.path.isdir(os.path.join(made, ITALIAN, "LC_MESSAGES")):
            raise Failure("the Italian locale cannot be made (scripts/install-deps.sh installs the package locales)")
        try:
            os.rename(os.path.join(made, ITALIAN), os.path.join(folder, ITALIAN))
        except OSError:
            pass  # another shard made it meanwhile
        shutil.rmtree(made, ignore_errors=True)
    return folder


def italian(word):
    """The toolkit's own word as its Italian translation reads, without the underscore of its access key."""
    try:
        words = gettext.translation("gtk30", localedir="/usr/share/locale", languages=["it"])
    except OSError:
        raise Failure("the toolkit's Italian words are not installed (libgtk-3-common)")
    return words.gettext(word).replace("_", "")


def contains(outer, inner):
    ox, oy, ow, oh = outer
    ix, iy, iw, ih = inner
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh and (ow, oh) != (iw, ih)


def drawing_cases():
    """("param", drawing, name, id) for one object of each kind of the test drawings, then every window command."""
    cases, seen = [], set()
    for drawing in sorted(glob.glob(os.path.join(FORMS_DATA, "*.xml"))):
        text = open(drawing, encoding="utf-8").read()
        for m in re.finditer(r"<object>\s*<type>[^<]*</type>\s*<id>(\d+)</id>\s*<name>([^<$]+)\$(\d+)</name>", text):
            kind = m.group(2)
            if kind in seen:
                continue
            seen.add(kind)
            cases.append(("param", drawing, m.group(2) + "$" + m.group(3), m.group(1)))
    lists = os.path.join(PLANT_DATA, "lists.xml")
    for command in ("parser", "paraimport", "funcview", "funcorder", "msgorder", "canlogging"):
        cases.append((command, lists, None, None))
    return cases


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XWindows:
    """The shown top-level windows of the display and their titles, looked up over one connection of the walk's own
    (as xdotool search would, which starts a process and opens a connection for each look)."""

    IS_VIEWABLE = 2

    def __init__(self, display):
        x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x = x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
        x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                         ctypes.c_long, ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        # A window that goes away while it is looked at is passed over; Xlib's own handler would end the walk.
        self.on_error = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, event: 0)
        x.XSetErrorHandler(self.on_error)
        self.display = x.XOpenDisplay(display.encode())
        if not self.display:
            raise Failure("the display %s cannot be opened" % display)
        self.root = x.XDefaultRootWindow(self.display)
        self.names = [(x.XInternAtom(self.display, b"_NET_WM_NAME", 0),
                       x.XInternAtom(self.display, b"UTF8_STRING", 0), "utf-8"), (39, 31, "latin-1")]

    def close(self):
        self.x.XCloseDisplay(self.display)

    STRUCTURE_NOTIFY_MASK, UNMAP_NOTIFY, MAP_NOTIFY = 1 << 17, 18, 19

    def watch(self, window):
        """From now on the window's map and unmap are recorded as they happen (read with mapped_since)."""
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XSelectInput(self.display, int(window), self.STRUCTURE_NOTIFY_MASK)
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XSync(self.display, 0)

    def map_events(self, window):
        """The unmaps and maps of the watched window since the last call, in order ("unmap", "map")."""
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        seen = []
        event = (ctypes.c_long * 24)()
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, event)
            kind = ctypes.cast(event, ctypes.POINTER(ctypes.c_int))[0]
            # The window an unmap or map tells of (after type, serial, send_event, display, event).
            if kind in (self.UNMAP_NOTIFY, self.MAP_NOTIFY) and event[5] == int(window):
                seen.append("unmap" if kind == self.UNMAP_NOTIFY else "map")
        return seen

    def name(self, window):
        for atom, kind, encoding in self.names:
            actual, form, count, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
            data = ctypes.c_void_p()
            if self.x.XGetWindowProperty(self.display, window, atom, 0, 4096, 0, kind, ctypes.byref(actual),
                                         ctypes.byref(form), ctypes.byref(count), ctypes.byref(left),
                                         ctypes.byref(data)) != 0:
                continue
            text = ctypes.string_at(data.value, count.value) if data.value and form.value == 8 else b""
            if data.value:
                self.x.XFree(data)
            if text:
                return text.decode(encoding, "replace")
        return ""

    def children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return []
        windows = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        return windows

    def shown(self):
        """{window id (decimal, as xdotool writes it): title} of the shown top-level windows with a title. The window
        manager puts each into a frame of its own, so a top-level window is the first one with a title on the way
        down from a child of the root."""
        found = {}
        level = [(window, 0) for window in self.children(self.root)]
        while level:
            window, depth = level.pop()
            attributes = XWindowAttributes()
            if not self.x.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)) or \
                    attributes.map_state != self.IS_VIEWABLE:
                continue
            name = self.name(window)
            if name:
                found[str(window)] = name
            elif depth < 2:
                level += [(child, depth + 1) for child in self.children(window)]
        return found


class Hands:
    """The person's mouse and keyboard: every click, turn of the wheel, drag and key of the walks goes through them,
    at a person's pace by rule rather than at the machine's speed:
      - a click (or a series, a double or triple click sent in one go) starts only once the double-click time has
        passed since the click before it was sent: the toolkit counts any click within that time on the same widget
        (and the window manager on its title bars) as the next one of a series, and a series that stops (the pointer
        moved too far) stops again on the next press;
      - keys, the wheel and a drag wait until the clicks sent before them are delivered: the window manager takes a
        click on a window in its grab of the button and lets it go on once it has seen it, while keys go on at once,
        so a key sent right after a click would reach the window before it. Delivered: the X server has let the
        click go (no button is down any more) and the program has handled what came (Person.settle).
    Clicks and held-up keys go through XTest over the walk's own connection (XWindows'); words and key names through
    xdotool once the clicks before them are delivered."""

    BUTTONS_DOWN = 0x1F00  # Button1Mask .. Button5Mask
    # A little beyond the double-click time, for the time stamps' rounding.
    MARGIN = 0.05

    def __init__(self, person):
        self.person = person
        self.x = person.windows.x
        self.display = person.windows.display
        self.root = person.windows.root
        self.xtest = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_ulong]
        self.xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.POINTER(ctypes.c_ulong)] * 2 + \
            [ctypes.POINTER(ctypes.c_int)] * 4 + [ctypes.POINTER(ctypes.c_uint)]
        # The first request of the extension asks the X server for it (a round trip): asked here, while the server
        # runs, not first while it is held up.
        self.xtest.XTestQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 4
        found = [ctypes.c_int() for _ in range(4)]
        if not self.xtest.XTestQueryExtension(self.display, *(ctypes.byref(v) for v in found)):
            raise Failure("the X server has no XTest extension")
        self.double_click = double_click_time(person) + self.MARGIN
        self.last_click = -float("inf")
        # A click sent and not yet seen delivered; one the X server took while it was held up (its time stamp is
        # the moment the server went on).
        self.pending = False
        self.unstamped = False

    # ---- the mouse ----

    def pace(self):
        """Waits out what is left of the double-click time since the last click sent."""
        left = self.last_click + self.double_click - time.monotonic()
        if left > 0:
            time.sleep(left)

    def click(self, x, y, count=1, button=1, handed=True):
        """`count` clicks of the mouse button at (x, y) of the screen, sent in one go once the double-click time has
        passed since the click before: the server stamps them one right after the other. The toolkit counts a series
        with a timer of the program's own, though, not by the stamps: a program held up between two presses takes the
        next for a click of its own, so a walk sees what a series did (triple_click).
        Returns once the X server has taken them (`handed`; else flushed only, for a server that is held up)."""
        self.pace()
        self.xtest.XTestFakeMotionEvent(self.display, -1, int(x), int(y), 0)
        for _ in range(count):
            self.xtest.XTestFakeButtonEvent(self.display, button, 1, 0)
            self.xtest.XTestFakeButtonEvent(self.display, button, 0, 0)
        self.handed(handed)

    def handed(self, handed=True):
        if handed:
            self.sync()
        else:
            self.flush()
        self.unstamped = not handed
        self.last_click = time.monotonic()
        self.pending = True

    def button(self, x, y, down):
        """The first button pressed (a drag begins: once the double-click time has passed, as a click) or let go at
        (x, y)."""
        if down:
            self.delivered()
            self.pace()
        self.xtest.XTestFakeMotionEvent(self.display, -1, int(x), int(y), 0)
        self.xtest.XTestFakeButtonEvent(self.display, 1, 1 if down else 0, 0)
        if down:
            self.sync()
            self.last_click = time.monotonic()
        else:
            self.handed()

    def move(self, x, y, held=False):
        """The pointer to (x, y), once the clicks before are delivered (or, `held`, with the button held down in a
        drag); the X server has taken the move."""
        if not held:
            self.delivered()
        self.xtest.XTestFakeMotionEvent(self.display, -1, int(x), int(y), 0)
        self.sync()

    def drag(self, *steps):
        """A drag with xdotool's steps (mousedown to mouseup, moves and pauses at a hand's pace between), begun once
        the clicks before are delivered and the double-click time has passed."""
        self.delivered()
        self.pace()
        self.person.x("xdotool", *steps)
        self.last_click = time.monotonic()
        self.pending = True

    def wheel(self, x, y, button, turns=1, delay=40):
        """Turns of the wheel (4 up, 5 down, 6 left, 7 right) with the pointer at (x, y), `delay` ms apart, once the
        clicks before are delivered. The toolkit counts no turn into a click series: no double-click time is waited
        out."""
        self.delivered()
        self.person.x("xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(turns), "--delay", str(delay),
                      str(button))
        self.pending = True

    def turns(self, x, y, button, count, apart_ms=0):
        """`count` turns of the wheel (4 up, 5 down) with the pointer moved to (x, y), sent in one go once the clicks
        before are delivered, `apart_ms` apart: the X server itself holds each turn after the first that long after
        the one before, and stamps it so, however busy the machine is (the program latches a gesture of the wheel by
        the stamps, wxbackend/WheelGesture.h); the program meanwhile handles the turn before as it comes."""
        self.delivered()
        self.xtest.XTestFakeMotionEvent(self.display, -1, int(x), int(y), 0)
        for turn in range(count):
            self.xtest.XTestFakeButtonEvent(self.display, button, 1, apart_ms if turn else 0)
            self.xtest.XTestFakeButtonEvent(self.display, button, 0, 0)
        self.sync()
        self.pending = True

    def buttons_down(self):
        root, child = ctypes.c_ulong(), ctypes.c_ulong()
        places = [ctypes.c_int() for _ in range(4)]
        mask = ctypes.c_uint()
        self.x.XQueryPointer(self.display, self.root, ctypes.byref(root), ctypes.byref(child),
                             *(ctypes.byref(v) for v in places), ctypes.byref(mask))
        return mask.value & self.BUTTONS_DOWN

    def released(self, seconds=30):
        """Waits until the X server has let the clicks sent go on to the window under the pointer. A grab that holds
        a click back (the window manager's synchronous grab of the button) freezes the pointer: the click's release
        waits in the server, and the button stays down, until the grab lets it go."""
        deadline = time.monotonic() + scaled(seconds)
        while self.buttons_down():
            if time.monotonic() > deadline:
                raise Failure("a click was held back for %d s (the X server has its button down)" % seconds)
            time.sleep(0.01)
        self.sync()
        if self.unstamped:
            self.unstamped = False
            self.last_click = time.monotonic()

    def delivered(self):
        """Waits until the clicks sent are delivered: let go by the X server and handled by the program (when it
        runs)."""
        if not self.pending:
            return
        self.released()
        self.pending = False
        if self.person.running():
            self.person.settle()

    # ---- the keyboard ----

    def keys(self, *combos):
        """Key names or combinations ("Tab", "shift+Tab", "ctrl+alt+v") pressed and let go, once the clicks before
        are delivered."""
        self.delivered()
        self.person.x("xdotool", "key", *combos)

    def type(self, text, delay=30):
        """A person typing the text, `delay` ms between the keys, once the clicks before are delivered."""
        self.delivered()
        self.person.x("xdotool", "type", "--delay", str(delay), "--", text)

    def keycode(self, name):
        code = self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(name.encode()))
        if not code:
            raise Failure("the key %r is on no key of the X server's keyboard" % name)
        return code

    def press(self, *combos):
        """Each combination pressed and let go through XTest, one after the other, without waiting for anything:
        for a process that is held up (sync() hands them to the server)."""
        for combo in combos:
            codes = [self.keycode({"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L"}.get(name, name))
                     for name in combo.split("+")]
            for code in codes:
                self.xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
            for code in reversed(codes):
                self.xtest.XTestFakeKeyEvent(self.display, code, 0, 0)

    def flush(self):
        self.x.XFlush(self.display)

    def sync(self):
        self.x.XSync(self.display, 0)


def double_click_time(person):
    """The double-click time in seconds, as the program's toolkit reads it in the walk's environment (its settings
    files), or the window manager's on its title bars where that is longer."""
    out = person.x(person.tool("tests/wxbackend/xtool"), "setting", "gtk-double-click-time").strip()
    if not out.isdigit():
        raise Failure("the toolkit's double-click time cannot be read (xtool setting: %r)" % out)
    rc = open(WINDOW_MANAGER_CONFIG, encoding="utf-8").read()
    manager = re.search(r"<doubleClickTime>(\d+)</doubleClickTime>", rc)
    return max(int(out), int(manager.group(1)) if manager else 0) / 1000


class Person:
    """The program on an X display of its own, and a person's mouse and keyboard."""

    def __init__(self, build, keep, screen=SCREEN, standin=()):
        self.build = build
        self.keep = keep
        self.screen = screen
        self.root = tempfile.mkdtemp(prefix="morv9274-person-")
        self.home = os.path.join(self.root, "home")
        os.makedirs(os.path.join(self.home, "para"))
        runtime = os.path.join(self.root, "run")
        os.mkdir(runtime, 0o700)
        self.env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "MORV9274_HEADLESS"):
            self.env.pop(name, None)
        self.env.update(MORV9274_HOME=self.home, XDG_RUNTIME_DIR=runtime, NO_AT_BRIDGE="1",
                        ASAN_OPTIONS="detect_leaks=0")
        for name in ("GSETTINGS_BACKEND", "DBUS_SESSION_BUS_ADDRESS", "LC_ALL", "LC_MESSAGES", "LANGUAGE"):
            self.env.pop(name, None)
        # The person's desktop speaks Italian, the program's language: the toolkit's own words follow it.
        self.env["LANG"] = ITALIAN
        locales = italian_locale(build)
        if locales:
            self.env["LOCPATH"] = locales
        # What the toolkit keeps (the file dialog's settings, recent files) stays in the run's folder.
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            self.env[name] = os.path.join(self.root, name.lower())
        # For the walks' own tests only: another double-click time for the person's toolkit (a desktop's setting),
        # which the walks' pace follows.
        double_click = os.environ.get("MORV_PERSON_DOUBLE_CLICK_MS")
        if double_click:
            os.makedirs(os.path.join(self.env["XDG_CONFIG_HOME"], "gtk-3.0"))
            with open(os.path.join(self.env["XDG_CONFIG_HOME"], "gtk-3.0", "settings.ini"), "w") as settings:
                settings.write("[Settings]\ngtk-double-click-time=%d\n" % int(double_click))
        self.xvfb = self.start_xvfb()
        self.windows = XWindows(self.env["DISPLAY"])
        self.hands = None
        # The keyboard has keys for the letters of the program's German texts, as a person's keyboard here has them:
        # a text typed back holds them.
        if subprocess.run([self.tool("tests/wxbackend/xtool"), "keys", *GERMAN_KEYS], env=self.env,
                          capture_output=True, timeout=scaled(60)).returncode != 0:
            raise Failure("the keyboard's keys for the German letters could not be set")
        self.bus = self.start_session_bus()
        self.window_manager = self.start_window_manager()
        self.hands = Hands(self)
        self.standin = subprocess.Popen(
            [self.tool("tools/vorna-standin"), "--record", self.path("record.txt"), "--ready-file",
             self.path("standin-ready"), *standin], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=ends_with_the_walk)
        self.wait_for(lambda: os.path.exists(self.path("standin-ready")), 10, "the stand-in did not start")
        self.program = None
        self.stderr_name = None
        self.runs = 0
        self.verbose = False
        self.opened_kinds = []

    def close(self):
        self.stop_program()
        self.windows.close()
        for process in (self.standin, self.window_manager, self.bus, self.xvfb):
            process.kill()
            process.wait()
        if not self.keep:
            shutil.rmtree(self.root, ignore_errors=True)

    def tool(self, relative):
        return os.path.join(self.build, relative)

    def path(self, relative):
        return os.path.join(self.home, relative)

    def start_xvfb(self):
        # Servers starting side by side can pick the same free display number; the one that loses exits at once.
        # A few fresh starts end that race.
        for attempt in range(5):
            time.sleep(0.2 * attempt)
            read, write = os.pipe()
            # Without auto-repeat ("-r"): a key's release that comes late (a busy machine) is no second key press.
            # The program's own handling of a held key is the toolkit's and stays as it is.
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % self.screen,
                                     "-nolisten", "tcp", "-r"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, preexec_fn=ends_with_the_walk)
            os.close(write)
            number = b""
            while not number.endswith(b"\n"):
                chunk = os.read(read, 16)
                if not chunk:
                    break
                number += chunk
            os.close(read)
            if number.endswith(b"\n"):
                self.env["DISPLAY"] = ":" + number.decode().strip()
                return xvfb
            xvfb.kill()
            xvfb.wait()
        raise Failure("Xvfb did not start")

    def start_session_bus(self):
        """A session bus of the run's own, as every desktop has one: the file dialogs keep their settings through it
        (without one the toolkit warns at every file dialog; the program does not hide that). Its socket lives in the
        run's folder and goes with it."""
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                                "--address=unix:dir=" + self.root], env=self.env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, preexec_fn=ends_with_the_walk)
        address = bus.stdout.readline().decode().strip()
        if not address:
            bus.kill()
            bus.wait()
            raise Failure("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        return bus

    def start_window_manager(self):
        """A real window manager, as a person's desktop has one: it decorates the windows, places them, keeps boxes
        above their owners and says which actions (minimize, maximize, close) each window allows. The run is ready
        once it has claimed the screen."""
        manager = subprocess.Popen(["openbox", "--sm-disable", "--config-file", WINDOW_MANAGER_CONFIG],
                                   env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   preexec_fn=ends_with_the_walk)

        def running():
            if manager.poll() is not None:
                raise Failure("the window manager ended at its start")
            found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True, timeout=scaled(10))
            return "window id" in found.stdout

        try:
            self.wait_for(running, 20, "the window manager did not start")
        except Failure:
            manager.kill()
            manager.wait()
            raise
        return manager

    @contextlib.contextmanager
    def window_manager_held(self, seconds):
        """The window manager stopped for `seconds` from now, as on a busy desktop; it goes on when the time is up,
        which the block's end waits out."""
        manager = self.window_manager.pid
        os.kill(manager, signal.SIGSTOP)
        resume = threading.Timer(seconds, os.kill, (manager, signal.SIGCONT))
        resume.start()
        try:
            yield
        finally:
            resume.join()
            os.kill(manager, signal.SIGCONT)

    @contextlib.contextmanager
    def window_manager_busy(self, pause=0.2, turn=0.02):
        """The window manager given a moment now and then only, as on a busy desktop: stopped for `pause` seconds and
        let go on for `turn` seconds, again and again until the block ends."""
        manager = self.window_manager.pid
        done = threading.Event()

        def stutter():
            while not done.is_set():
                os.kill(manager, signal.SIGSTOP)
                done.wait(pause)
                os.kill(manager, signal.SIGCONT)
                time.sleep(turn)

        stutterer = threading.Thread(target=stutter)
        stutterer.start()
        try:
            yield
        finally:
            done.set()
            stutterer.join()
            os.kill(manager, signal.SIGCONT)

    @staticmethod
    def wait_for(condition, seconds, why):
        deadline = time.monotonic() + scaled(seconds)
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.05)
        raise Failure(why)

    # ---- the program ----

    def command_file(self, command, name=None, object_id=None):
        lines = ["-cmd", command, "-engpath", self.path("plant.evl"), "-xmlpath", self.path("VORNA.xml")]
        if name:
            lines += ["-name", name]
        if object_id:
            lines += ["-id", object_id]
        with open(self.path("command.txt"), "wb") as out:
            out.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
        return self.path("command.txt")

    def use_drawing(self, drawing):
        shutil.copyfile(drawing, self.path("VORNA.xml"))
        env = dict(self.env, MORV9274_HEADLESS="1")
        for command in ("new", "open"):
            subprocess.run([self.tool("shell/morv9274"), "-cmdfile", self.command_file(command)], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=scaled(120), check=True,
                           preexec_fn=ends_with_the_walk)

    def start_program(self, command, name, object_id):
        self.runs += 1
        self.stderr_name = os.path.join(self.root, "stderr-%d.txt" % self.runs)
        with open(self.stderr_name, "wb") as err:
            self.program = subprocess.Popen(
                [self.tool("shell/morv9274"), "-cmdfile", self.command_file(command, name, object_id)],
                env=self.env, stdout=subprocess.DEVNULL, stderr=err, preexec_fn=ends_with_the_walk)
        if self.drive("--wait", "120000", "--window", "frame", "tree")[0] != 0:
            shown = self.drive("--wait", "2000", "tree")[1].splitlines()[:3]
            errors = open(self.stderr_name, encoding="utf-8", errors="replace").read().splitlines()[-3:]
            raise Failure("the frame of %s %s did not come up (running: %s, shown: %s, stderr: %s)"
                          % (command, name or "", self.running(), shown, errors))
        self.settle()

    def frame_stands_still(self, what):
        """The frame's layout once the window manager has framed the frame and it stands still: on a busy desktop
        the window manager frames a frame just come up late, and at another size on the way, and a layout read or a
        click made meanwhile meets a client area the frame is about to leave."""
        tree = self.drive("--wait", "2000", "--window", "frame", "tree")[1]
        title = tree.split('"')[1].strip() if tree.count('"') >= 2 else None
        seen = []  # the client area read at each look (None: the frame was not on the screen)

        def framed():
            return any(name == title and window_properties(self, window).get("_NET_FRAME_EXTENTS", [0, 0, 0, 0])[2] > 0
                       for window, name in self.window_names().items())

        def still():
            self.settle()
            try:
                seen.append(Layout(self, "frame"))
            except Failure:
                seen.append(None)
            return len(seen) > 1 and None not in seen[-2:] and seen[-1].client == seen[-2].client and framed()
        try:
            self.wait_for(still, 10, "")
        except Failure:
            raise Failure("%s: the frame %r was not framed or its client area did not stand still: %s"
                          % (what, title, [layout and layout.client for layout in seen[-3:]])) from None
        return seen[-1]

    def stop_program(self):
        if self.program and self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        self.check_stderr()
        self.program = None

    def running(self):
        return self.program is not None and self.program.poll() is None

    def check_stderr(self):
        if not self.stderr_name or not os.path.exists(self.stderr_name):
            return
        text = open(self.stderr_name, encoding="utf-8", errors="replace").read()
        warnings = [line for line in text.splitlines() if TOOLKIT_WARNING.search(line)]
        self.stderr_name = None
        if warnings:
            raise Failure("the toolkit warned %d times, first: %s" % (len(warnings), warnings[0]))

    def drive(self, *args):
        if args[:1] == ("--wait",):
            args = ("--wait", str(int(scaled(int(args[1]))))) + args[2:]
        run = subprocess.run([self.tool("tools/wnddrive"), *args], env=self.env, capture_output=True,
                             timeout=scaled(180))
        return run.returncode, run.stdout.decode("utf-8", "replace")

    def settle(self):
        """Waits until the program has handled the input sent so far: the channel carries out a read only once the
        input the X server sent before it has been dispatched and the program's queue has run empty."""
        self.drive("--wait", "2000", "boxes")

    def ended(self):
        """Whether the program has ended, or is ending after the input it handled: it has let go of its frame. An
        ending program is waited out."""
        if self.running() and self.drive("--wait", "0", "--window", "frame", "tree")[0] == 0:
            return False
        if self.program is None:
            return True
        try:
            self.program.wait(scaled(60))
        except subprocess.TimeoutExpired:
            raise Failure("the program let go of its frame and did not end")
        return True

    def file_dialog_shown(self):
        """Whether the program shows a file dialog now (its window may not be mapped yet)."""
        return self.drive("--wait", "0", "filefolder")[0] == 0

    def caption_becomes(self, caption, seconds=5):
        """Waits until the active dialog's caption is `caption` (None: the frame is active again) and a dialog has the
        keyboard focus on the screen, as a person sees it before the next key: the window manager may hand it the
        focus a moment after the program shows it."""
        deadline = time.monotonic() + scaled(seconds)
        while time.monotonic() < deadline:
            if self.active_caption() == caption and (caption is None or self.focused_title() == caption.strip()):
                return True
            time.sleep(0.1)
        return False

    def dialog_comes(self, seconds=10):
        """The caption of the dialog a click or key of the person's opened, waited for as a person watches the screen
        until it shows; None where none came."""
        deadline = time.monotonic() + scaled(seconds)
        caption = self.active_caption()
        while caption is None and time.monotonic() < deadline:
            time.sleep(0.1)
            caption = self.active_caption()
        return caption

    def frame_takes_input(self, seconds=10):
        """Waits until the frame takes a person's click, as a person sees it: no dialog of the program is up (a change
        sent to the drawing tool shows the transfer's dialog for a moment, which holds the frame disabled meanwhile,
        and a click on it is refused) and the window manager has given the frame the keyboard focus."""
        def takes():
            status, tree = self.drive("--wait", "2000", "--window", "frame", "tree")
            title = tree.split('"')[1] if status == 0 and tree.count('"') >= 2 else None
            return title is not None and self.active_caption() is None and self.focused_title() == title.strip()
        try:
            self.wait_for(takes, seconds, "")
        except Failure:
            raise Failure("the frame did not take input again in %d s (the dialog %r is up, %r has the focus)"
                          % (seconds, self.active_caption(), self.focused_title())) from None

    def x(self, *args):
        return subprocess.run(list(args), env=self.env, capture_output=True, timeout=scaled(60)).stdout.decode()

    # ---- what a person sees ----

    def where(self, control, window="active"):
        # The program is up: a control that is not there is not waited for.
        status, out = self.drive("--wait", "0", "--window", window, "where", str(control))
        if status != 0:
            return None
        x, y, w, h = (int(v) for v in out.split())
        return x, y, w, h

    def place_of(self, control, window="active", seconds=10):
        """Where a control the person is about to click is on the screen, waited for: under load the window that
        shows it may come back on the screen a moment after the program let it take input again (a dialog closed)."""
        found = []
        self.wait_for(lambda: found.append(self.where(control, window)) or found[-1] is not None, seconds,
                      "control %s of the %s window did not come on the screen in %d s" % (control, window, seconds))
        return found[-1]

    def where_each(self, controls, window="active"):
        """where() of several controls in one call: {control: rect or None}."""
        if not controls:
            return {}
        status, out = self.drive("--wait", "0", "--window", window, "where", *(str(c) for c in controls))
        lines = out.split("\n") if status == 0 else []
        rects = {}
        for i, control in enumerate(controls):
            values = lines[i].split() if i < len(lines) else []
            rects[control] = tuple(int(v) for v in values) if len(values) == 4 else None
        return rects

    def active_caption(self):
        """The caption of the running modal dialog, or None when the frame is the active window."""
        status, out = self.drive("--wait", "2000", "tree")
        if status != 0 or not out:
            return None
        first = out.splitlines()[0]
        return first.split('"')[1] if first.startswith("#32770") else None

    def transfer_ended(self, what, seconds=30):
        """Waits until a transfer to the drawing tool that the input started has ended (the export and the compile
        send their news when they are done): its dialog shows the progress and ends by itself once the drawing tool
        has answered, and a person waits for it before looking at what the click brought."""
        deadline = time.monotonic() + scaled(seconds)
        while self.drive("--wait", "0", "--window", str(IDS["IDD_DATENTRANSFER"]), "tree")[0] == 0:
            if time.monotonic() >= deadline:
                raise Failure("%s: the transfer to the drawing tool did not end" % what)
            time.sleep(0.1)
        self.settle()

    def focused_title(self):
        """The title of the window that has the keyboard focus."""
        return self.x("xdotool", "getactivewindow", "getwindowname").strip()

    def boxes(self):
        return self.drive("--wait", "2000", "boxes")[1].splitlines()

    def window_names(self):
        """The shown top-level windows with a title (menus and tool tips of the toolkit have none), with their
        titles."""
        return {w: name.strip() for w, name in self.windows.shown().items()}

    def shown_windows(self):
        # The toolkit's own helper windows carry the program's bare name.
        return {w for w, name in self.window_names().items() if name != "morv9274"}

    def drawn(self, window, name):
        """Whether the window shows more than one flat colour (a window the toolkit never drew is black)."""
        shot = os.path.join(self.root, name + ".png")
        colours = 0
        deadline = time.monotonic() + scaled(5)
        while time.monotonic() < deadline:
            out = self.x(self.tool("tests/wxbackend/xtool"), "shot", window, shot).split()
            colours = int(out[2]) if len(out) == 4 else 0
            if colours > 8:
                return True
            time.sleep(0.1)
        return False

    # ---- a person's hands ----

    def click_at(self, rect):
        """A click in the middle of the rectangle, delivered and handled."""
        x, y, w, h = rect
        self.hands.click(x + w // 2, y + h // 2)
        self.hands.delivered()

    def close_popups(self):
        """A click that opened a combo box's list (it holds the pointer) is undone with Escape, as a person would."""
        windows = self.x("xdotool", "search", "--onlyvisible", "--name", "^morv9274$").split()
        if windows:
            self.key("Escape")

    def key(self, name):
        """A key pressed once the clicks before are delivered, and handled."""
        self.hands.keys(name)
        self.settle()

    # ---- the working files ----

    def working_files(self):
        digests = {}
        for name in sorted(os.listdir(self.path("para"))):
            full = os.path.join(self.path("para"), name)
            if os.path.isfile(full):
                with open(full, "rb") as f:
                    digests[name] = hashlib.sha1(f.read()).hexdigest()
        return digests


class Walk:
    """One case: the forms of one command, every push button of every form."""

    def __init__(self, person, case):
        self.p = person
        self.command, self.drawing, self.name, self.object_id = case
        self.label = self.command + (" " + self.name if self.name else "")
        self.opened = []
        self.keyboard_done = False
        self.settled = None  # the frame's layout once it stood still after the start

    def start(self):
        """Starts the program on the walk's case and waits until its frame stands where the window manager put it."""
        self.p.stop_program()
        try:
            self.p.start_program(self.command, self.name, self.object_id)
        except Failure as failure:
            # Seen a few times in full parallel runs and never alone: said, and tried once more.
            print("WARN %s: %s; started again" % (self.label, failure), flush=True)
            self.p.stop_program()
            self.p.start_program(self.command, self.name, self.object_id)
        self.settled = self.p.frame_stands_still(self.label)

    def run(self):
        self.p.use_drawing(self.drawing)
        self.start()
        done = set()
        for command in [None] + FORM_COMMANDS:
            if command is not None and not self.show_form(command):
                continue
            form = self.shown_form()
            for second in (False, True):
                if second and not self.pick_last_items():
                    break
                for control, text in self.push_buttons():
                    key = (form, control)
                    if key in done:
                        continue
                    done.add(key)
                    self.try_button(command, control, text)
        self.p.stop_program()
        return self.opened

    def show_form(self, command):
        """Reaches a form with a real click on its toolbar button; false when the frame has no such button."""
        rect = self.p.where(command, "frame")
        if rect is None:
            return False
        self.p.click_at(rect)
        self.ensure_frame_answers("after the form switch %d" % command)
        return True

    def shown_form(self):
        """The caption of the frame's shown form (its first text)."""
        status, out = self.p.drive("--wait", "2000", "--window", "frame", "tree")
        return next((line for line in self.shown_lines(out) if line.strip().startswith("Static")), "")

    @staticmethod
    def shown_lines(tree):
        """The lines of the shown views of a frame's tree."""
        lines, hidden_depth = [], None
        for line in tree.splitlines():
            depth = (len(line) - len(line.lstrip())) // 2
            if hidden_depth is not None and depth > hidden_depth:
                continue
            hidden_depth = depth if line.rstrip().endswith("hidden") else None
            if hidden_depth is None:
                lines.append(line)
        return lines

    def focus(self, window):
        # Asked once: the program answers after it handled the keys before, and no control may have the focus.
        status, out = self.p.drive("--wait", "0", "--window", window, "focus")
        return out.strip() if status == 0 else None

    @staticmethod
    def control_of(line):
        """A control's class and id from its line of the tree."""
        return " ".join(line.split()[:2]) if line else None

    def focus_becomes(self, window, expected, seconds=3):
        """Waits until the control `expected` ("Class id") has the focus, in the program and in the toolkit; the
        focus line then (or the last one seen)."""
        deadline = time.monotonic() + scaled(seconds)
        while True:
            now = self.focus(window)
            if (now and self.control_of(now) == expected and "keys-elsewhere" not in now) or \
                    time.monotonic() > deadline:
                return now
            time.sleep(0.03)

    def pick_last_items(self):
        """When the form has disabled buttons, the person picks the last item of each combo box with the keyboard (a
        click opens the list, End and Enter choose): a choice may enable them. Whether any button was disabled."""
        status, out = self.p.drive("--wait", "2000", "--window", "frame", "tree")
        lines = self.shown_lines(out)
        if not any(re.match(r'\s*Button \d+ ".*" disabled', line) for line in lines):
            return False
        for line in lines:
            m = re.match(r'\s*ComboBox (\d+) "(.*)"(.*)$', line)
            if not m or "disabled" in m.group(3):
                continue
            rect = self.p.where(int(m.group(1)), "frame")
            if rect is None:
                continue
            self.p.click_at(rect)
            self.p.key("End")
            self.p.key("Return")
            self.clear_boxes("%s: a pick in %s" % (self.label, m.group(1)))
            if not self.p.running():
                raise Failure("%s: the program ended after a pick in %s" % (self.label, m.group(1)))
        return True

    def push_buttons(self):
        """The shown and enabled buttons of the form with an id, but group boxes (which hold other controls)."""
        status, out = self.p.drive("--wait", "2000", "--window", "frame", "tree")
        controls = []
        for line in self.shown_lines(out):
            m = re.match(r'\s*(\w+) (\d+) "(.*)"(.*)$', line)
            if m and int(m.group(2)) != NO_ID and "disabled" not in m.group(4):
                controls.append((m.group(1), int(m.group(2)), m.group(3), m.group(4)))
        if not controls:
            raise Failure("%s: the frame shows no enabled control (%s)" % (self.label, out.strip()[:200]))
        rects = {}
        # A form shown for the first time gets its widgets now: wait until the toolkit shows them. A walk that found
        # none on the screen would click nothing and pass, so that fails.
        deadline = time.monotonic() + scaled(30)
        while True:
            rects = self.p.where_each([control for _, control, _, _ in controls], "frame")
            if any(rects.values()):
                break
            if time.monotonic() > deadline:
                raise Failure("%s: none of the form's %d controls came on the screen in 30 s"
                              % (self.label, len(controls)))
            time.sleep(0.2)
        fields = bool(editable_fields(self.shown_lines(out)))
        CASES_WITH_FIELDS[self.label] = CASES_WITH_FIELDS.get(self.label) or fields
        buttons = []
        for kind, control, text, flags in controls:
            rect = rects[control]
            if kind != "Button" or "checked" in flags or rect is None:
                continue
            if any(other != control and r is not None and contains(rect, r) for other, r in rects.items()):
                continue
            buttons.append((control, text))
        return buttons

    def ensure_frame_answers(self, when):
        if not self.p.running():
            raise Failure("%s: the program ended %s" % (self.label, when))
        if self.p.active_caption() is not None:
            raise Failure("%s: a dialog is still up %s" % (self.label, when))

    def restart_at(self, command):
        """A button ended the run (a save, a transfer): the walk goes on in a new run."""
        self.start()
        if command is not None:
            self.show_form(command)

    def try_button(self, command, control, text):
        if self.p.verbose:
            print("     ", self.label, "button", control, text, flush=True)
        before_windows = self.p.shown_windows()
        before_boxes = len(self.p.boxes())
        rect = self.p.where(control, "frame")
        if rect is None:
            return
        self.p.click_at(rect)
        what = "%s: %s (%d)" % (self.label, text, control)
        # The program has handled the click (click_at waited for it): what the click opened is up in the program now.
        if self.p.ended():
            self.restart_at(command)
            return
        self.p.transfer_ended(what)
        caption = self.p.active_caption()
        if caption is not None:
            self.expect_kept_in_view(what, self.window_named(caption, before_windows, what), before_windows, "dialog")
            self.answer_dialog(what, caption, command, control)
        elif len(self.p.boxes()) > before_boxes:
            self.answer_box(what, before_windows)
        elif self.p.file_dialog_shown() or self.p.shown_windows() - before_windows:
            # Its window may take a moment more to be mapped (a file dialog reads its folder first).
            self.answer_file_dialog(what, before_windows)
        else:
            return
        self.ensure_frame_answers("after " + what)

    def new_window(self, before, what):
        new = []
        self.p.wait_for(lambda: new.extend(self.p.shown_windows() - before) or new, 5,
                        "%s: no window was mapped" % what)
        return new[0]

    def answer_dialog(self, what, caption, command, control):
        files = self.p.working_files()
        self.expect_drawn(what, caption)
        self.opened.append("dialog %r from %s" % (caption, what))
        cancel = self.cancel_dialog(what, caption)
        if self.p.working_files() != files:
            raise Failure("%s: Cancel of %r changed the working files" % (what, caption))
        self.focus_comes_back(what, caption, control, cancel)
        self.try_dialog_buttons(what, caption, control)
        if not self.keyboard_done:
            # The button has the focus again: Space opens the dialog from the keyboard.
            self.keyboard_done = True
            self.p.key("space")
            if not self.p.caption_becomes(caption):
                raise Failure("%s: Space on the focused button did not open %r" % (what, caption))
            self.p.key("Escape")
            self.clear_boxes(what)
            if not self.p.caption_becomes(None):
                raise Failure("%s: Escape did not close %r" % (what, caption))
        # Again, ended by OK this time.
        before = self.p.shown_windows()
        self.p.click_at(self.p.place_of(control, "frame"))
        if not self.p.caption_becomes(caption):
            raise Failure("%s: a second click did not open %r" % (what, caption))
        self.expect_kept_in_view(what + ", opened again", self.window_named(caption, before, what), before, None)
        ok = self.p.where(IDOK)
        if ok is None:
            self.p.key("Return")
        else:
            self.p.click_at(ok)
        self.clear_boxes(what)
        if not self.p.caption_becomes(None, 3) and cancel is not None:
            # OK refused the values (a box said why): the dialog stays for the person, who cancels.
            self.p.click_at(self.p.place_of(IDCANCEL))
        if not self.p.running():
            self.restart_at(command)

    def focus_comes_back(self, what, caption, control, cancel):
        """However the person ends the dialog (the click on its Cancel before, Escape after Space on the button, the
        close box, or Enter on its Cancel where it has none, after Enter on the button), the button has the focus
        again, in the program and in the toolkit: Tab goes on to the stop after it, where the form stood (not to the
        form's first stop, the form scrolled to its top), and Shift+Tab comes back to the button."""
        button = "Button %d" % control
        if not self.goes_on_after(what, "a click on Cancel" if cancel else "Escape", button):
            return
        closes = (("space", "Escape", lambda window: self.p.key("Escape")),
                  ("Return", "the close box or Enter on Cancel", self.close_by_box_or_cancel))
        for key, way, close in closes:
            before = self.p.shown_windows()
            self.p.key(key)
            if not self.p.caption_becomes(caption):
                raise Failure("%s: %s on the focused button did not open %r" % (what, key, caption))
            close(self.window_named(caption, before, what))
            self.clear_boxes(what)
            if not self.p.caption_becomes(None):
                raise Failure("%s: %s did not close %r" % (what, way, caption))
            self.goes_on_after(what, "%s on the button, then %s" % (key, way), button)

    def close_by_box_or_cancel(self, window):
        """The dialog's close box where it has one, else Tab to its Cancel button and Enter there (Escape where it has
        neither)."""
        hints = window_properties(self.p, window).get("_MOTIF_WM_HINTS", [0, 0])
        if not hints[0] & 1 or hints[1] & MWM_FUNCTIONS["close"]:
            self.p.x(self.p.tool("tests/wxbackend/xtool"), "close", window)
            self.p.settle()
            return
        if self.p.where(IDCANCEL) is None:
            self.p.key("Escape")
            return
        for _ in range(KeysWalk.MOST_TABS):
            if self.control_of(self.focus("active")) == "Button %d" % IDCANCEL:
                break
            self.p.key("Tab")
        self.p.key("Return")

    def goes_on_after(self, what, way, button):
        """After the dialog closed (`way`): Tab goes from the button to the next stop of the form, which the form shows
        without having moved where it showed it already, and Shift+Tab comes back. False when the button is no
        stop of the form."""
        stops = [self.control_of(line) for line in
                 self.p.drive("--wait", "2000", "--window", "frame", "taborder")[1].splitlines() if line.strip()]
        if button not in stops:
            return False
        expected = stops[(stops.index(button) + 1) % len(stops)]
        seen = Layout(self.p, "frame")
        placed = {stop: self.p.where(int(stop.split()[1]), "frame") for stop in (button, expected)}
        self.p.hands.keys("Tab")
        now = self.focus_becomes("frame", expected)
        what = "%s, closed with %s, then Tab" % (what, way)
        if self.control_of(now) != expected or "keys-elsewhere" in (now or ""):
            raise Failure("%s: the focus is on %s, not on %s, the stop after the button %s"
                          % (what, now and now.strip(), expected, button))
        # Where the next stop was in sight, nothing scrolls; else the form scrolls it into sight.
        moved = self.p.where(int(button.split()[1]), "frame")
        if seen.in_sight(placed[expected]) and moved != placed[button]:
            raise Failure("%s: the form moved: the button stood at %s, now at %s" % (what, placed[button], moved))
        self.p.hands.keys("shift+Tab")
        back = self.focus_becomes("frame", button)
        if self.control_of(back) != button or "keys-elsewhere" in (back or ""):
            raise Failure("%s and Shift+Tab: the focus is on %s, not back on %s" % (what, back and back.strip(), button))
        self.opened.append("%s: the focus goes on to %s and back" % (what, expected))
        return True

    def try_dialog_buttons(self, what, caption, control):
        """Opens the dialog again and clicks each of its other push buttons once: what they open (a message box, a
        file dialog, a dialog of its own) is drawn and answers too. The dialog is cancelled at the end."""
        self.p.click_at(self.p.place_of(control, "frame"))
        if not self.p.caption_becomes(caption):
            raise Failure("%s: a click did not open %r again" % (what, caption))
        type_in_dialog(self, caption)
        lists_in_dialog(self, caption)
        # The person types into each edit field first (a character it refuses shows a box), which may enable
        # buttons that act on the text.
        status, out = self.p.drive("--wait", "2000", "tree")
        for m in re.finditer(r'^\s*Edit (\d+) "[^"]*"(.*)$', out, re.M):
            rect = self.p.where(int(m.group(1)))
            if rect is None or "disabled" in m.group(2):
                continue
            windows, boxes = self.p.shown_windows(), len(self.p.boxes())
            self.p.click_at(rect)
            self.p.hands.type("7", 30)
            self.p.settle()
            if len(self.p.boxes()) > boxes:
                self.answer_box("%s, typing in %s" % (what, m.group(1)), windows)
        status, out = self.p.drive("--wait", "2000", "tree")
        buttons = [int(m.group(1)) for m in re.finditer(r'^\s*Button (\d+) "[^"]*"(.*)$', out, re.M)
                   if int(m.group(1)) not in (IDOK, IDCANCEL, NO_ID) and "disabled" not in m.group(2)
                   and "checked" not in m.group(2)]
        for button in buttons:
            rect = self.p.where(button)
            if rect is None or self.p.active_caption() != caption:
                continue
            windows, boxes = self.p.shown_windows(), len(self.p.boxes())
            self.p.click_at(rect)
            self.p.close_popups()
            inner = "%s, then %d in %r" % (what, button, caption)
            if self.p.verbose:
                print("       ", inner, flush=True)
            # The click has been handled: what it opened is up in the program now.
            now = self.p.active_caption()
            if len(self.p.boxes()) > boxes:
                self.answer_box(inner, windows)
            elif now not in (caption, None):
                self.expect_kept_in_view(inner, self.window_named(now, windows, inner), windows, "dialog")
                self.expect_drawn(inner, now)
                self.opened.append("dialog %r from %s" % (now, inner))
                self.p.key("Escape")
                self.clear_boxes(inner)
            elif now == caption and (self.p.file_dialog_shown() or self.p.shown_windows() - windows):
                self.answer_file_dialog(inner, windows)
            if not self.p.running():
                raise Failure("%s: the program ended" % inner)
            if caption not in TYPED_DIALOGS and self.p.active_caption() == caption:
                type_in_dialog(self, caption)
        if self.p.active_caption() == caption:
            self.cancel_dialog(what, caption)
        elif not self.p.caption_becomes(None):
            raise Failure("%s: the dialog %r stayed after Cancel" % (what, caption))

    def cancel_dialog(self, what, caption):
        """A real click on the dialog's Cancel button (Escape where it has none); the button's place, or None."""
        cancel = self.p.where(IDCANCEL)
        if cancel is None:
            self.p.key("Escape")
        else:
            self.p.click_at(cancel)
        self.clear_boxes(what)
        if not self.p.caption_becomes(None):
            raise Failure("%s: the dialog %r stayed after Cancel" % (what, caption))
        return cancel

    def clear_boxes(self, what):
        """Answers with Enter every message box that came up, after checking that it is drawn."""
        for _ in range(5):
            windows = [w for w, name in self.p.window_names().items() if self.is_box_name(name)]
            if not windows:
                return
            if not self.p.drawn(windows[0], "box"):
                raise Failure("%s: a message box was never drawn" % what)
            self.click_box_button(windows[0])

    @staticmethod
    def is_box_name(name):
        return name.startswith("morv9274 - ") or re.match(r"^(Messaggio|Nachricht|Message)", name) is not None

    def expect_drawn(self, what, caption):
        status, out = self.p.drive("--wait", "2000", "tree")
        m = re.search(r'Button (\d+) ', out)
        rect = self.p.where(int(m.group(1))) if m else None
        if rect is None:
            raise Failure("%s: the dialog %r shows no button on the screen" % (what, caption))
        window = self.p.x(self.p.tool("tests/wxbackend/xtool"), "at", str(rect[0] + 2), str(rect[1] + 2)).split()
        if not window or not self.p.drawn(window[0], "dialog"):
            raise Failure("%s: the dialog %r was never drawn" % (what, caption))

    def click_box_button(self, window):
        """A real click in the middle of a message box's first button, where the toolkit laid it out (the buttons
        stand centred in the box's bottom row), once the window manager has placed the box: the box stands where the
        X server has it, twice running, and the program's layout says the same."""
        deadline, last = time.monotonic() + scaled(5), None
        while True:
            status, out = self.p.drive("--wait", "2000", "boxlayout")
            top = re.search(r"^top Box \d+ (-?\d+) (-?\d+) \d+ \d+$", out, re.M)
            button = re.search(r"^control \d+ button (-?\d+) (-?\d+) (\d+) (\d+) ", out, re.M)
            if status != 0 or not top or not button:
                name = self.p.x("xdotool", "getwindowname", window).strip()
                raise Failure("the message box %r shows no button on the screen: %s" % (name, out.strip()))
            info = self.p.x("xwininfo", "-id", window)
            placed = tuple(int(v) for v in re.findall(r"Absolute upper-left [XY]:\s+(-?\d+)", info))
            now = (tuple(int(v) for v in top.groups()), placed)
            if (now == last and now[0] == placed) or time.monotonic() > deadline:
                break
            last = now
            time.sleep(0.05)
        x, y, w, h = (int(v) for v in button.groups())
        self.p.click_at((placed[0] + x, placed[1] + y, w, h))

    def answer_box(self, what, before):
        window = self.new_window(before, what)
        if not self.p.drawn(window, "box"):
            raise Failure("%s: the message box was never drawn" % what)
        self.opened.append("message box from %s" % what)
        lines = self.p.boxes()
        kind = int(lines[-1].split("\t")[1], 16) & 0xF if lines else 0
        self.expect_kept_in_view(what, window, before, "box %s" % BOX_KINDS.get(kind, ("?",))[0],
                                 closable=BOX_KINDS.get(kind, (None, "OK"))[1] is not None)
        self.expect_italian_buttons(what, {})
        if close_box_by_keys(self.p, what, window):
            return
        self.click_box_button(window)
        self.p.wait_for(lambda: window not in self.p.shown_windows(), 5,
                        "%s: the message box stayed after a click on its button" % what)

    def answer_file_dialog(self, what, before):
        window = self.new_window(before, what)
        if not self.p.drawn(window, "file"):
            name = self.p.x("xdotool", "getwindowname", window).strip()
            raise Failure("%s: the file dialog %r was never drawn" % (what, name))
        self.opened.append("file dialog from %s" % what)
        self.expect_centred_in_program_folder(what, window, before)
        self.expect_kept_in_view(what, window, before, "file dialog", closable=True, resizable=True)
        self.expect_italian_buttons(what, {1: ("_Open", "_Save")})
        self.p.key("Escape")
        if window in self.p.shown_windows():
            raise Failure("%s: the file dialog stayed after Escape" % what)

    def geometry(self, window):
        shell = dict(line.split("=") for line in
                     self.p.x("xdotool", "getwindowgeometry", "--shell", window).split() if "=" in line)
        return tuple(int(shell[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def expect_italian_buttons(self, what, words):
        """The buttons of the box or file dialog shown now read the toolkit's Italian words (`words`: the English
        words an answer's button may read where they are not a box's)."""
        status, out = self.p.drive("--wait", "2000", "boxlayout")
        buttons = re.findall(r'^control (\d+) button .* "(.*)"$', out, re.M)
        if status != 0 or not buttons:
            raise Failure("%s: no buttons of the box are on the screen: %s" % (what, out.strip()))
        for answer, label in buttons:
            english = words.get(int(answer), (TOOLKIT_WORDS.get(int(answer)),))
            expected = [italian(word) for word in english if word]
            if expected and label not in expected:
                raise Failure("%s: the button %s reads %r, not %s on an Italian desktop"
                              % (what, answer, label, " or ".join(map(repr, expected))))

    def window_named(self, caption, among_not, what):
        """The newly shown top-level window titled `caption` (not one of `among_not`)."""
        found = []
        self.p.wait_for(lambda: found.extend(w for w, name in self.p.window_names().items()
                                             if name == caption and w not in among_not) or found, 5,
                        "%s: no window titled %r was mapped" % (what, caption))
        return found[0]

    def expect_kept_in_view(self, what, window, before, kind, closable=None, resizable=False):
        """What the window manager is asked for and does with a box or dialog the program waits on: it is transient
        for the window it came from and centred on it; it asks for no minimize and no maximize (a close box only where
        closing has an answer), and the window manager offers no maximize; minimized through the window manager all
        the same (the first window of each kind in a shard), it and its owner are shown again."""
        props = window_properties(self.p, window)
        owner = props.get("WM_TRANSIENT_FOR")
        if owner is None or str(owner) not in before:
            raise Failure("%s: the window is transient for %s, none of the windows it came from" % (what, owner))
        hints = props.get("_MOTIF_WM_HINTS", [0, 0])
        functions = hints[1] if hints[0] & 1 else MWM_FUNCTIONS["all"]
        asked = sorted(name for name, bit in MWM_FUNCTIONS.items() if functions & bit)
        if functions & (MWM_FUNCTIONS["all"] | MWM_FUNCTIONS["minimize"] | MWM_FUNCTIONS["maximize"]):
            raise Failure("%s: the window asks the window manager for %s" % (what, ", ".join(asked)))
        if closable is not None and closable != bool(functions & MWM_FUNCTIONS["close"]):
            raise Failure("%s: the window %s a close box, asking for %s"
                          % (what, "has no" if closable else "asks for", ", ".join(asked)))
        allowed = props.get("_NET_WM_ALLOWED_ACTIONS", [])
        if not resizable and any(action.startswith("_NET_WM_ACTION_MAXIMIZE") for action in allowed):
            raise Failure("%s: the window manager offers to maximize it (%s)" % (what, ", ".join(allowed)))
        x, y, w, h = self.outer(window, props)
        ox, oy, ow, oh = self.outer(str(owner))
        clamped = x <= 0 or y <= 0 or x + w >= SCREEN[0] or y + h >= SCREEN[1]
        off = (abs(2 * x + w - (2 * ox + ow)), abs(2 * y + h - (2 * oy + oh)))
        if not clamped and max(off) > 2:
            raise Failure("%s: the window at %s is not centred on its owner at %s" % (what, (x, y, w, h),
                                                                                   (ox, oy, ow, oh)))
        if kind is not None and kind not in MINIMIZED_KINDS:
            MINIMIZED_KINDS.add(kind)
            self.minimized_comes_back(what, window, str(owner))

    def outer(self, window, props=None):
        """The window's place and size with the frame the window manager draws around it."""
        props = props or window_properties(self.p, window)
        left, right, top, bottom = props.get("_NET_FRAME_EXTENTS", [0, 0, 0, 0])
        x, y, w, h = self.geometry(window)
        return x - left, y - top, w + left + right, h + top + bottom

    def minimized_comes_back(self, what, window, owner):
        """A person minimizes the window through the window manager (its menu, or a key): the window manager
        takes it off the screen, with its owner, and the program shows them again, for it waits on the window."""
        windows = self.p.windows
        windows.map_events(window)
        windows.watch(window)
        self.p.x("xdotool", "windowminimize", window)
        seen = []
        deadline = time.monotonic() + scaled(10)
        while seen[-1:] != ["map"] and time.monotonic() < deadline:
            seen += windows.map_events(window)
            time.sleep(0.02)
        if "unmap" not in seen:
            raise Failure("%s: the window manager did not minimize the window" % what)
        if seen[-1:] != ["map"]:
            raise Failure("%s: minimized through the window manager, the window stays hidden while the program "
                          "waits on it" % what)
        self.p.wait_for(lambda: {window, owner} <= set(self.p.windows.shown()), 10,
                        "%s: after a minimize the window or its owner stays hidden" % what)
        # The person's keys go to it again.
        self.p.wait_for(lambda: self.p.x("xdotool", "getactivewindow").strip() == window, 10,
                        "%s: after a minimize the window is shown again without the keyboard focus" % what)
        self.p.settle()
        self.opened.append("%s: minimized, shown again with its owner" % what)

    def expect_centred_in_program_folder(self, what, window, before):
        """A file dialog stands centred on the window that opened it (unless the screen's edge holds it back) and shows
        a folder of the program's, never the person's home folder where the toolkit would start."""
        caption = self.p.active_caption()
        if caption is None:
            first = self.p.drive("--wait", "2000", "--window", "frame", "tree")[1].splitlines()[0]
            caption = first.split('"')[1]
        owners = [w for w, name in self.p.window_names().items() if w in before and name == caption]
        if owners:
            ox, oy, ow, oh = self.geometry(owners[0])
            x, y, w, h = self.geometry(window)
            clamped = x <= 0 or y <= 0 or x + w >= SCREEN[0] or y + h >= SCREEN[1]
            off = (abs(x + w // 2 - (ox + ow // 2)), abs(y + h // 2 - (oy + oh // 2)))
            if not clamped and max(off) > 40:
                raise Failure("%s: the file dialog at %s is not centred on %r at %s"
                              % (what, (x, y, w, h), caption, (ox, oy, ow, oh)))
        status, folder = self.p.drive("--wait", "2000", "filefolder")
        folder = os.path.realpath(folder.strip())
        if status != 0 or not folder.startswith(os.path.realpath(self.p.root) + os.sep):
            raise Failure("%s: the file dialog shows the folder %r, not one of the program's" % (what, folder))


def toolkit_warnings(person):
    """The toolkit's warnings on the running program's standard error so far."""
    if not person.stderr_name or not os.path.exists(person.stderr_name):
        return []
    text = open(person.stderr_name, encoding="utf-8", errors="replace").read()
    return [line for line in text.splitlines() if TOOLKIT_WARNING.search(line)]


def dark_pixels(person, rect):
    """How many pixels of the screen's rectangle are drawn dark, as text is (from a screenshot of the screen), and the
    mean of their rows (where the text stands; a caret, as high as the line, hardly moves it)."""
    shot = os.path.join(person.root, "screen.png")
    person.x(person.tool("tests/wxbackend/xtool"), "shot", "root", shot)
    data = subprocess.run(["pngtopnm", shot], capture_output=True, timeout=scaled(60)).stdout
    m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not m or rect is None:
        return 0, 0.0
    width, pixels = int(m.group(1)), data[m.end():]
    x, y, w, h = rect
    dark, rows = 0, 0
    for row in range(y + 2, y + h - 2):
        line = pixels[3 * (row * width + x + 2):3 * (row * width + x + w - 2)]
        count = sum(1 for i in range(0, len(line), 3) if max(line[i:i + 3]) < 100)
        dark, rows = dark + count, rows + count * (row - y)
    return dark, rows / dark if dark else 0.0


# ---- the window manager's view of a box or dialog ----

# The functions a window asks of the window manager (_MOTIF_WM_HINTS); "all" takes the named ones away.
MWM_FUNCTIONS = {"all": 1, "resize": 2, "move": 4, "minimize": 8, "maximize": 16, "close": 32}
# The kinds of window (dialog, each kind of box, file dialog) minimized through the window manager in this shard.
MINIMIZED_KINDS = set()


def window_properties(person, window):
    """The window's transient owner (an id), its function hints and frame extents (numbers) and the actions the
    window manager allows (names), as xprop reads them."""
    out = person.x("xprop", "-id", window, "WM_TRANSIENT_FOR", "_MOTIF_WM_HINTS", "_NET_FRAME_EXTENTS",
                   "_NET_WM_ALLOWED_ACTIONS")
    props = {}
    for line in out.splitlines():
        m = re.match(r"(\w+)\([^)]*\)(?::| =) (.*)$", line)
        if not m:
            continue
        name, value = m.groups()
        if name == "WM_TRANSIENT_FOR":
            props[name] = int(value.split("#")[-1].strip(), 16)
        elif name == "_NET_WM_ALLOWED_ACTIONS":
            props[name] = [v.strip() for v in value.split(",")]
        else:
            props[name] = [int(v.strip(), 0) for v in value.split(",")]
    return props


# ---- a person's Escape and close box on message boxes ----

# MB_ kinds of box: their buttons, and what Escape and the close box answer (None: the box stays up).
BOX_KINDS = {0: ("OK", "OK"), 1: ("OK/Cancel", "Cancel"), 2: ("Abort/Retry/Ignore", None),
             3: ("Yes/No/Cancel", "Cancel"), 4: ("Yes/No", None), 5: ("Retry/Cancel", "Cancel")}
# The kinds already answered with Escape and the close box in this shard.
BOX_KINDS_DONE = set()


def close_box_by_keys(person, what, window):
    """For the first box of its kind: Escape, then the close box (a window manager's WM_DELETE_WINDOW). A kind that
    has an answer for them ends; one that has none stays up through both and is then answered with Enter (its default
    button). True when the box was answered here."""
    lines = person.boxes()
    if not lines:
        return False
    kind = int(lines[-1].split("\t")[1], 16) & 0xF
    if kind in BOX_KINDS_DONE or kind not in BOX_KINDS:
        return False
    BOX_KINDS_DONE.add(kind)
    name, answer = BOX_KINDS[kind]
    what = "%s, a %s box" % (what, name)
    person.opened_kinds.append(name)
    ways = [("Escape", lambda: person.key("Escape")),
            ("the close box", lambda: person.x(person.tool("tests/wxbackend/xtool"), "close", window))]
    for way, act in ways if answer is None else ways[:1]:
        act()
        person.settle()
        if not person.running():
            return True
        shown = window in person.shown_windows()
        if answer is not None and shown:
            raise Failure("%s: %s did not answer %s" % (what, way, answer))
        if answer is None and not shown:
            raise Failure("%s: %s hid a box that has no answer for it, its program waits" % (what, way))
        if answer is None and len(person.boxes()) != len(lines):
            raise Failure("%s: %s answered a box that has no Cancel" % (what, way))
    if answer is None:
        person.key("Return")
        if window in person.shown_windows():
            raise Failure("%s: Enter did not answer the box" % what)
    return True


# ---- a person's keyboard and wheel on each form, in a small frame ----

# The checks a keys walk does once per shard, and the forms (caption, tab stops) it walked.
KEYS_CHECKS_DONE = set()
FORMS_WALKED = set()
DESIGNATIONS = "gestire le descrizioni personalizzate"
# The heat meter's counter of whole MWh.
HEAT_METER_MWH = 1214


class KeysWalk(Walk):
    """One case again, in a frame made small: on each form the person Tabs through the controls and back, and turns
    the wheel over the form."""

    SMALL = (500, 400)
    MOST_TABS = 30

    def run(self):
        self.p.use_drawing(self.drawing)
        with open(self.p.path("WINDOW.ini"), "wb") as ini:
            ini.write(b"".join(b"%5d\r\n" % v for v in (1, 0, 0) + self.SMALL))
        try:
            self.start()
            self.once_per_shard()
            walked = set()
            for command in [None] + FORM_COMMANDS:
                if command is not None and not self.show_form(command):
                    continue
                form = self.shown_form().strip()
                # Several toolbar buttons show the same form, and a form the shard walked before with the same stops
                # (the error protocol of every case) is walked once.
                stops = self.p.drive("--wait", "2000", "--window", "frame", "taborder")[1]
                if form in walked or (form, stops) in self.forms_walked:
                    continue
                walked.add(form)
                self.forms_walked.add((form, stops))
                self.walk_form(form)
            self.p.stop_program()
        finally:
            os.remove(self.p.path("WINDOW.ini"))
        return self.opened

    forms_walked = FORMS_WALKED

    def once_per_shard(self):
        self.radio_arrow_then_tab()
        self.designation_typed()
        self.save_refused()
        self.drag_picture()

    def walk_form(self, form):
        self.wheel_over_form(form)
        self.tab_through("form %s" % form, "frame")

    def radio_arrow_then_tab(self):
        """On the input form the person clicks the checked type radio and presses Down (Up from the group's last
        one): the next radio of the group has the focus and the check, in the program and in the toolkit, and Tab
        leaves the group for the stop after it, not the form's first stop. Once per shard."""
        radios = [IDS[name] for name in ("IDC_EINGANG_TYP", "IDC_EINGANG_TYP_ANALOG", "IDC_EINGANG_TYP_DIGITAL",
                                         "IDC_EINGANG_TYP_IMPULS")]
        # The case of an input object starts on the input form; its radios come once the form has filled itself.
        if "radios" in KEYS_CHECKS_DONE or (self.name or "").split("$")[0] != "Eingang":
            return
        KEYS_CHECKS_DONE.add("radios")
        deadline = time.monotonic() + scaled(10)
        while True:
            lines = {self.control_of(line): line for line in
                     self.shown_lines(self.p.drive("--wait", "2000", "--window", "frame", "tree")[1])}
            if "Button %d" % radios[1] in lines:
                break
            if time.monotonic() > deadline:
                raise Failure("%s: the input form shows no type radio %s" % (self.label, radios))
            time.sleep(0.05)
        checked = [r for r in radios if lines.get("Button %d" % r, "").rstrip().endswith(" checked")]
        shown = [r for r in radios if re.match(r'\s*Button \d+ ".*"( checked)?$', lines.get("Button %d" % r, ""))]
        if len(checked) != 1 or len(shown) < 2:
            raise Failure("%s: the type radios %s show %s checked" % (self.label, shown, checked))
        at = shown.index(checked[0])
        key, to = ("Down", shown[at + 1]) if at + 1 < len(shown) else ("Up", shown[at - 1])
        self.p.click_at(self.p.place_of(checked[0], "frame"))
        self.focus_becomes("frame", "Button %d" % checked[0])
        self.p.key(key)
        radio = "Button %d" % to
        now = self.focus_becomes("frame", radio)
        line = next((l for l in self.shown_lines(self.p.drive("--wait", "2000", "--window", "frame", "tree")[1])
                     if self.control_of(l) == radio), "")
        if self.control_of(now) != radio or "keys-elsewhere" in (now or "") or "checked" not in line:
            raise Failure("%s: %s on the checked type radio %d: the focus is on %s, the radio %d reads %r"
                          % (self.label, key, checked[0], now and now.strip(), to, line.strip()))
        stops = [self.control_of(l) for l in
                 self.p.drive("--wait", "2000", "--window", "frame", "taborder")[1].splitlines() if l.strip()]
        expected = stops[(stops.index(radio) + 1) % len(stops)] if radio in stops else None
        self.p.hands.keys("Tab")
        now = self.focus_becomes("frame", expected)
        if expected is None or self.control_of(now) != expected or "keys-elsewhere" in (now or ""):
            raise Failure("%s: Tab after %s in the type radios: the focus is on %s, not on %s, the stop after the group "
                          "(stops %s)" % (self.label, key, now and now.strip(), expected, stops))
        self.opened.append("type radios: %s moves the focus and the check to %d, Tab goes on to %s"
                           % (key, to, expected))

    def designation_typed(self):
        """A function's own designations: the person picks the user group, opens the designations with "...", clicks
        a row and another (the program puts the focus on the field below each time) and types "Cantina": it arrives
        in the field, in the program and on the screen. Once per shard."""
        if "designations" in KEYS_CHECKS_DONE or self.p.where(IDS["IDC_BEZ_GRUPPE"], "frame") is None:
            return
        KEYS_CHECKS_DONE.add("designations")
        group, manage = IDS["IDC_BEZ_GRUPPE"], IDS["IDC_BEZ_VERWALTEN"]
        self.p.click_at(self.p.place_of(group, "frame"))
        self.p.key("End")
        self.p.key("Return")
        # The person clicks "..." once the pick shows: the list holds its last item and the form has enabled the
        # button (it stays disabled for the other groups).
        last = len(self.p.drive("--wait", "2000", "--window", "frame", "items", str(group))[1].split("\n")) - 2

        deadline = time.monotonic() + scaled(5)
        while True:
            out = self.p.drive("--wait", "2000", "--window", "frame", "tree")[1]
            shown = re.search(r'^\s*Button %d ".*"(.*)$' % manage, out, re.M)
            held = selection_of(self.p, "frame", group)
            if held == last and shown and "disabled" not in shown.group(1):
                break
            if time.monotonic() > deadline:
                raise Failure("%s: End and Enter in the open user group list did not pick its last item %d and "
                              "enable the designations button: the list holds item %d, the button is %s"
                              % (self.label, last, held, shown.group(0).strip() if shown else "not there"))
            time.sleep(0.05)
        button = self.p.place_of(manage, "frame")
        self.p.click_at(button)
        if not self.p.caption_becomes(DESIGNATIONS):
            raise Failure("%s: a click on ... at %s did not open %r (the focus on %s, the button now at %s)"
                          % (self.label, button, DESIGNATIONS, self.focus("frame"), self.p.where(manage, "frame")))
        # Two rows one after the other: the second click finds the program's focus on the field already.
        rows = self.p.place_of(IDS["IDC_DESIGNATIONS_LIST"])
        self.p.click_at((rows[0], rows[1] + 4, rows[2], 10))
        self.p.click_at((rows[0], rows[1] + 24, rows[2], 10))
        self.p.hands.type("Cantina", 30)
        edit = str(IDS["IDC_DESIGNATIONS_EDIT"])
        deadline = time.monotonic() + scaled(3)
        while self.p.drive("--wait", "0", "get", edit)[1].strip() != "Cantina" and time.monotonic() < deadline:
            time.sleep(0.05)
        held, shown, focus = (self.p.drive("--wait", "0", "get", edit)[1].rstrip("\n"),
                              self.p.drive("--wait", "0", "shown", edit)[1].rstrip("\n"), self.focus("active"))
        if held != "Cantina" or shown != "Cantina" or self.control_of(focus) != "Edit " + edit or \
                "keys-elsewhere" in focus:
            raise Failure("%s: after a click on a designation row, \"Cantina\" typed: the field holds %r, shows %r, "
                          "the focus is on %s" % (self.label, held, shown, focus))
        # The field is a multi-line edit one line high that does not scroll down: Enter puts a line break into it,
        # the typed text stays in view (as much of it drawn as before), and the toolkit has nothing to complain of.
        warned, ink_before = toolkit_warnings(self.p), dark_pixels(self.p, self.p.where(int(edit)))
        self.p.key("Return")
        held, shown = (self.p.drive("--wait", "0", "get", edit)[1][:-1],
                       self.p.drive("--wait", "0", "shown", edit)[1][:-1])
        ink = dark_pixels(self.p, self.p.where(int(edit)))
        if held != "Cantina\r\n" or shown != held or ink[0] < ink_before[0] // 2 or \
                abs(ink[1] - ink_before[1]) > 1 or toolkit_warnings(self.p) != warned:
            raise Failure("%s: Enter after \"Cantina\" in the one-line designation field: it holds %r, shows %r, its "
                          "text drawn with %d dark pixels about row %.1f (%d about row %.1f before); the toolkit warned "
                          "%s" % (self.label, held, shown, ink[0], ink[1], ink_before[0], ink_before[1],
                                  toolkit_warnings(self.p)[len(warned):][:1]))
        self.opened.append("designations: Enter after \"Cantina\", its text in view (%d dark pixels about row %.1f, "
                           "%d about row %.1f before)" % (ink + ink_before))
        # The field is a multi-line edit: Tab leaves it, and Shift+Tab back selects its text, as in a one-line field
        # (the dialog manager selects the text of every edit it tabs into), so "Garage" replaces "Cantina".
        self.p.hands.keys("Tab")
        self.focus_becomes("active", "Button %d" % IDS["IDC_DESIGNATIONS_REPLACE"])
        self.p.hands.keys("shift+Tab")
        self.focus_becomes("active", "Edit " + edit)
        self.p.hands.type("Garage", 30)
        deadline = time.monotonic() + scaled(3)
        while self.p.drive("--wait", "0", "get", edit)[1].strip() != "Garage" and time.monotonic() < deadline:
            time.sleep(0.05)
        held = self.p.drive("--wait", "0", "get", edit)[1].rstrip("\n")
        if held != "Garage":
            raise Failure("%s: \"Garage\" typed after Tab and Shift+Tab back into the designation field: it holds %r"
                          % (self.label, held))
        self.tab_through("the designations", "active")
        self.p.key("Escape")
        if not self.p.caption_becomes(None):
            raise Failure("%s: Escape did not close %r" % (self.label, DESIGNATIONS))
        self.opened.append("designations: \"Cantina\" typed after a click on a row, \"Garage\" over it after Tab")

    def drag_picture(self):
        """In the function and message order the person drags a row with the mouse: the picture under the pointer
        shows the row (its icon and text), not one flat colour."""
        status, out = self.p.drive("--wait", "2000", "--window", "frame", "tree")
        m = re.search(r"^\s*SysListView32 (\d+) ", "\n".join(self.shown_lines(out)), re.M)
        if self.command not in ("funcorder", "msgorder") or not m:
            return
        x, y, w, h = self.p.where(int(m.group(1)), "frame")
        x, y = x + 40, y + 40
        # A quick flick: one motion from the press to where the row is let go, as a person's hand makes on a busy
        # machine, where the toolkit folds the moves together.
        self.p.hands.button(x, y, True)
        x, y = x + 9, y + 54
        self.p.hands.move(x, y, held=True)
        colours, deadline = 0, time.monotonic() + scaled(3)
        while colours <= 2 and time.monotonic() < deadline:
            under = self.p.x(self.p.tool("tests/wxbackend/xtool"), "at", str(x + 2), str(y + 2)).split()
            shot = os.path.join(self.p.root, "drag.png")
            out = self.p.x(self.p.tool("tests/wxbackend/xtool"), "shot", under[0], shot).split() if under else []
            small = len(under) == 5 and int(under[3]) < w and int(under[4]) < 60
            colours = int(out[2]) if len(out) == 4 and small else 0
            time.sleep(0.05)
        self.p.hands.button(x, y, False)
        self.p.hands.delivered()
        if colours <= 2:
            raise Failure("%s: the picture of a dragged row shows %d colours (under the pointer: %s)"
                          % (self.label, colours, under))
        self.opened.append("a dragged row shows its picture (%d colours)" % colours)

    def save_refused(self):
        """The heat meter refuses to save a counter of 20000 MWh (box 2.001): after Enter on the box the focus is back
        on the field the person typed into, in the program and in the toolkit, and Space there raises no box again.
        The person turned the wheel before the save, so that the field went out of sight: the form shows it again
        when the focus comes back."""
        field = self.p.where(HEAT_METER_MWH, "frame")
        if not self.label.startswith("param W") or field is None:
            return
        triple_click(self, self.label + ", the heat meter's counter", field, 0.5, HEAT_METER_MWH, "frame")
        self.p.hands.type("20000", 30)
        self.p.settle()
        seen = Layout(self.p, "frame")
        blank = seen.blank_place()
        for _ in range(30):
            if blank is None or not seen.in_sight(self.p.where(HEAT_METER_MWH, "frame")):
                break
            wheel(self.p, blank, 7)
        away = self.p.where(HEAT_METER_MWH, "frame")
        if seen.in_sight(away):
            raise Failure("%s: the wheel to the side over the form leaves the field in sight at %s" % (self.label, away))
        boxes = len(self.p.boxes())
        self.p.click_at(self.p.place_of(IDS["ID_SAVE_AND_CLOSE"], "frame"))
        shown = self.p.boxes()[boxes:]
        if not shown or "2.001" not in shown[0]:
            raise Failure("%s: a save of 20000 MWh showed %s, not box 2.001" % (self.label, shown))
        self.p.key("Return")
        expected = "Edit %d" % HEAT_METER_MWH
        focus = self.focus_becomes("frame", expected)
        if self.control_of(focus) != expected or "keys-elsewhere" in focus:
            raise Failure("%s: after box 2.001 the focus is on %s, not back on %s" % (self.label, focus, expected))
        back = self.in_view(HEAT_METER_MWH, "frame", seen)
        if back is None or not seen.in_sight(back):
            raise Failure("%s: after box 2.001 the focus is back on %s at %s (%s before the save), outside the part of "
                          "the frame the person sees %s" % (self.label, expected, back, away, seen.client))
        self.p.key("space")
        if len(self.p.boxes()) != boxes + 1 or not self.p.running():
            raise Failure("%s: Space after box 2.001 raised %s" % (self.label, self.p.boxes()[boxes + 1:]))
        self.opened.append("save refused by box 2.001, focus back on %s, in sight again at %s" % (expected, back))

    def tab_through(self, where, window):
        """Tab from control to control in the program's Tab order (its dialog manager's: WS_TABSTOP controls in
        creation order, a radio group entered at its checked button), once round and one more, then Shift+Tab all the
        way back: each control the focus lands on is the next stop, shown, enabled, and the toolkit's keyboard focus
        is on it too (where the person's typing goes); and the part of the window the person sees shows it, whole where
        it fits, the form scrolled to it where the frame is smaller than the form (a key pressed next changes what is
        seen)."""
        status, out = self.p.drive("--wait", "2000", "--window", window, "taborder")
        stops = [self.control_of(line) for line in out.splitlines() if line.strip()]
        if status != 0 or not stops:
            return
        seen = Layout(self.p, window)
        now = self.focus(window)
        at = stops.index(self.control_of(now)) if now and self.control_of(now) in stops else -1
        beyond = {stop for stop in stops if seen.placed(stop) and not seen.in_sight(seen.placed(stop))}
        for key, step, count in (("Tab", 1, len(stops) + 1), ("shift+Tab", -1, len(stops))):
            for _ in range(count):
                before = at
                at = (at + step) % len(stops) if at >= 0 or step > 0 else len(stops) - 1
                expected = stops[at]
                self.p.hands.keys(key)
                now = self.focus_becomes(window, expected)
                what = "%s: %s, %s from %s" % (self.label, where, key, stops[before] if before >= 0 else "outside")
                if now is None:
                    raise Failure("%s: no control has the focus" % what)
                if self.control_of(now) != expected or "keys-elsewhere" in now:
                    raise Failure("%s: the focus is on %s, not on the next stop %s" % (what, now.strip(), expected))
                if " disabled" in now or " hidden" in now:
                    raise Failure("%s: the focus is on %s" % (what, now.strip()))
                rect = self.in_view(int(expected.split()[1]), window, seen)
                if rect is None:
                    raise Failure("%s: the focus is on %s, which is not on the screen" % (what, now.strip()))
                if not seen.in_sight(rect):
                    raise Failure("%s: the focus is on %s at %s, outside the part of the window the person sees %s"
                                  % (what, now.strip(), rect, seen.client))
        self.opened.append("%s: %d Tab stops, there and back, each in view (%d beyond the first view)"
                           % (where, len(stops), len(beyond)))

    def in_view(self, control, window, seen, seconds=2.0):
        """Where the control is once the part of the window the person sees shows it (the form may scroll to it a
        moment after the focus came), or where it is after `seconds`."""
        deadline = time.monotonic() + scaled(seconds)
        while True:
            rect = self.p.where(control, window)
            if rect is None or seen.in_sight(rect) or time.monotonic() > deadline:
                return rect
            time.sleep(0.03)

    def place_after_wheel(self, label, arrived, seconds=10):
        """Where the label is once the program has taken the turns of the wheel (or after `seconds`)."""
        deadline = time.monotonic() + scaled(seconds)
        while True:
            rect = self.p.where(label, "frame")
            if arrived(rect) or time.monotonic() > deadline:
                return rect
            time.sleep(0.05)

    def wheel_over_form(self, form):
        """The wheel over the form scrolls it down and back up (the frame is smaller than it); a form that is only too
        wide, to the side and back. The form may stand scrolled to the control that has the focus, even to its end:
        the wheel turns it up first, then down and up again, with the pointer over the form where no control that
        takes the wheel itself lies (a label, or a blank place)."""
        status, out = self.p.drive("--wait", "2000", "--window", "frame", "tree")
        labels = [int(m.group(1)) for m in (re.match(r'\s*Static (\d+) ', line) for line in self.shown_lines(out))
                  if m and int(m.group(1)) != NO_ID]
        rects = self.p.where_each(labels, "frame")
        labels = [label for label in labels if rects[label] is not None]
        if not labels:
            return
        spot = Layout(self.p, "frame").spot_over_form([rects[label] for label in labels])
        if spot is None:
            return
        # Where the form stands is read from a label, seen or not.
        label = labels[0]
        self.p.hands.wheel(spot[0], spot[1], 4, 3, 60)
        self.p.hands.delivered()
        before = self.p.where(label, "frame")
        self.p.hands.wheel(spot[0], spot[1], 5, 3, 60)
        down = self.place_after_wheel(label, lambda r: r != before)
        self.p.hands.wheel(spot[0], spot[1], 4, 3, 60)
        up = self.place_after_wheel(label, lambda r: r == before)
        # Down, or sideways where the form is only too wide (as the original form view turns the wheel then).
        if down is None or down[:2] == before[:2] or down[0] > before[0] or down[1] > before[1]:
            raise Failure("%s: the wheel over %s at %s did not scroll it (%s, then %s)"
                          % (self.label, form, spot, before, down))
        if up != before:
            raise Failure("%s: the wheel back over %s at %s did not scroll it back (%s, then %s)"
                          % (self.label, form, spot, before, up))
        self.ensure_frame_answers("after the wheel over %s" % form)
        self.opened.append("wheel over %s" % form)


# ---- a person's wheel, mouse and keys on the drop-down lists of every form and dialog ----

# The forms (caption, tab stops) and the dialogs (captions) whose lists the shard went through.
LISTS_FORMS_WALKED = set()
LISTS_DIALOGS_WALKED = set()
# Kinds of control of the layout report that never take a turn of the wheel themselves: the pointer over them is over
# the form.
PASSIVE_KINDS = ("static", "group", "icon")
# Characters a person types to find an item (the keyboard has them all).
TYPABLE = re.compile(r"[A-Za-z0-9.,+\-/%()]+")
# The frame's shown form (the view with the first pane id).
SHOWN_FORM = 0xE900
# Pixels from the row under the pointer to the row a person picks in an open list: more than one row, less than two.
ROW_AWAY = 38


class ListsWalk(KeysWalk):
    """One case again, in the small frame: on each form the person turns the wheel over every drop-down list and over
    blank places (nothing changes, the form scrolls), picks an item of every list with the mouse and presses Tab (the
    focus goes on from the list), and types the first letters of an item into every list (the list selects it).
    On the forms whose value lists follow a unit, then the unit switches (unit_switches)."""

    forms_walked = LISTS_FORMS_WALKED

    def run(self):
        found = super().run()
        unit_switches(self)
        return found

    def once_per_shard(self):
        pass

    def walk_form(self, form):
        lists_walk(self, "form %s" % form, "frame")


def lists_in_dialog(walk, caption):
    """The lists walk in the active dialog, once a shard for each dialog with a drop-down list."""
    if caption in LISTS_DIALOGS_WALKED:
        return
    LISTS_DIALOGS_WALKED.add(caption)
    lists_walk(walk, "dialog %r" % caption, "active")


class FrameWalk(Walk):
    """The frame's size and show state from run to run, as WINDOW.ini keeps them: the person closes the frame with the
    close box of the window manager's title bar and maximises and restores it with a double click on the title."""

    ONCE = True
    PLAIN_RUNS = 5

    def run(self):
        self.p.use_drawing(self.drawing)
        ini = self.p.path("WINDOW.ini")
        if os.path.exists(ini):
            os.remove(ini)
        self.start()
        self.close_by_box()
        stored = self.stored()
        if stored[0] != 1 or stored[3:] != [749, 603]:
            raise Failure("the first close stored %s, not the default size shown normally" % stored)
        # A frame nobody touched is stored as it was: not a byte of the file changes.
        before = open(ini, "rb").read()
        for run in range(self.PLAIN_RUNS):
            self.start()
            self.expect_outer_size("plain run %d" % (run + 1), (749, 603))
            self.close_by_box()
            after = open(ini, "rb").read()
            if after != before:
                raise Failure("plain run %d changed WINDOW.ini from %r to %r" % (run + 1, before, after))
        # Maximised by the person, it comes back maximised and keeps the normal size.
        self.start()
        self.toggle_maximised(True)
        self.close_by_box()
        for run in ("maximised", "maximised again"):
            stored = self.stored()
            if stored[0] != 3 or stored[3:] != [749, 603]:
                raise Failure("the %s frame stored %s, not 3 with the normal size 749 x 603" % (run, stored))
            self.start()
            self.p.wait_for(lambda: self.maximised(), 10, "the frame of WINDOW.ini's show state 3 is not maximised")
            self.expect_outer_size("the maximised frame", None)
            if run == "maximised":
                self.close_by_box()
        # Restored by the person, it is stored as shown normally, at the normal size.
        self.toggle_maximised(False)
        self.expect_outer_size("the restored frame", (749, 603))
        self.close_by_box()
        stored = self.stored()
        if stored[0] != 1 or stored[3:] != [749, 603]:
            raise Failure("the restored frame stored %s, not 1 with the normal size 749 x 603" % stored)
        # Resized by the person with the window manager's corner grip, it is stored at the size it has with its edges
        # and comes back at that size.
        self.start()
        size = self.drag_corner(-120, -70)
        self.close_by_box()
        stored = self.stored()
        if stored[0] != 1 or stored[3:] != list(size):
            raise Failure("the resized frame of %s stored %s" % (size, stored))
        before = open(ini, "rb").read()
        self.start()
        self.expect_outer_size("the resized frame's next run", size)
        self.close_by_box()
        if open(ini, "rb").read() != before:
            raise Failure("the resized frame's next run changed WINDOW.ini to %s" % self.stored())
        # Stored smaller than it can be (another desktop's WINDOW.ini), it comes up at its least size; dragged wider
        # and back to that size by the person, it is stored at the size it stands at when the drag ends.
        with open(ini, "wb") as small:
            small.write(b"".join(b"%5d\r\n" % v for v in (1, 0, 0, 100, 100)))
        self.start()
        self.p.wait_for(lambda: self.title_bar()[1] > 0, 10, "the window manager drew no title bar on the frame")
        self.p.settle()
        least = tuple(self.title_bar()[0][2:])
        self.drag_corner(130, 0)
        size = self.drag_corner(-130, 0)
        self.close_by_box()
        stored = self.stored()
        if size != least or stored[0] != 1 or stored[3:] != list(least):
            raise Failure("the frame dragged back to its least size %s stands at %s and stored %s" % (least, size, stored))
        return self.opened

    def drag_corner(self, dx, dy):
        """The person drags the frame's bottom right corner by (dx, dy); the frame's new size with its edges."""
        (x, y, w, h), top = self.title_bar()
        # At a hand's pace: the window manager takes the press, then the pointer's way in a few steps.
        steps = ["mousemove", str(x + w - 2), str(y + h - 2), "sleep", "0.2", "mousedown", "1", "sleep", "0.2"]
        for i in range(1, 6):
            steps += ["mousemove", str(x + w - 2 + dx * i // 5), str(y + h - 2 + dy * i // 5), "sleep", "0.1"]
        self.p.hands.drag(*steps, "mouseup", "1")
        self.p.wait_for(lambda: self.title_bar()[0][2:] == (w + dx, h + dy), 10,
                        "dragging the frame's corner did not resize it by %d x %d" % (dx, dy))
        self.p.settle()
        return w + dx, h + dy

    def stored(self):
        with open(self.p.path("WINDOW.ini"), "rb") as ini:
            return [int(line) for line in ini.read().split(b"\r\n") if line.strip()]

    def frame_window(self):
        found = []
        self.p.wait_for(lambda: found.extend(w for w, name in self.p.window_names().items()
                                             if name == "Vorna - morv9274") or found, 10, "the frame is not shown")
        return found[0]

    def maximised(self):
        state = self.p.x("xprop", "-id", self.frame_window(), "_NET_WM_STATE")
        return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state

    def title_bar(self):
        """The frame's outer place and size, and the height of the title bar the window manager draws."""
        window = self.frame_window()
        left, right, top, bottom = window_properties(self.p, window).get("_NET_FRAME_EXTENTS", [0, 0, 0, 0])
        info = self.p.x("xwininfo", "-id", window)
        x, y, w, h = (int(re.search(r"%s:\s+(-?\d+)" % name, info).group(1))
                      for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
        return (x - left, y - top, w + left + right, h + top + bottom), top

    def expect_outer_size(self, what, size):
        """The frame with the window manager's edges is `size` (None: the whole screen's width), once the window
        manager has framed it."""
        seen = []

        def framed():
            (x, y, w, h), top = self.title_bar()
            seen.append((w, h))
            return top > 0 and ((w, h) == size if size else w == SCREEN[0])
        try:
            self.p.wait_for(framed, 10, "")
        except Failure:
            raise Failure("%s: the frame measures %s with its edges, not %s" % (what, seen[-1:], size or "maximised"))

    def close_by_box(self):
        """A real click on the close box at the right end of the title bar; the run ends."""
        self.p.wait_for(lambda: self.title_bar()[1] > 0, 10, "the window manager drew no title bar on the frame")
        (x, y, w, h), top = self.title_bar()
        self.p.hands.click(x + w - 12, y + top // 2)
        try:
            self.p.program.wait(scaled(30))
        except subprocess.TimeoutExpired:
            raise Failure("a click on the close box did not end the run")
        self.p.stop_program()

    def toggle_maximised(self, maximised):
        """A double click in the middle of the title bar, as a person maximises or restores a window."""
        (x, y, w, h), top = self.title_bar()
        self.p.hands.click(x + w // 2, y + top // 2, 2)
        self.p.wait_for(lambda: self.maximised() == maximised, 10,
                        "a double click on the title bar did not %s the frame" % ("maximise" if maximised else "restore"))
        self.p.settle()


class Layout:
    """The layout report of a window: its client area and its controls' places, on the screen. The report gives
    them in pixels of the window; where the window stands on the screen says a control's place read through the
    channel (the window manager's frame moved the window)."""

    def __init__(self, person, window):
        out = person.drive("--wait", "2000", "--window", window, "layout")[1]
        client = re.search(r"^client (-?\d+) (-?\d+) (\d+) (\d+)$", out, re.M)
        controls = [(int(m.group(1)), m.group(2), tuple(int(v) for v in m.groups()[2:]))
                    for m in re.finditer(r"^control (\d+) (\w+) (-?\d+) (-?\d+) (\d+) (\d+) ", out, re.M)]
        known = next(((control, r) for control, _, r in controls if control != NO_ID), None)
        shown = person.where(known[0], window) if known else None
        if not client or shown is None:
            raise Failure("the %s window gives no layout: %s" % (window, out.strip()[:200]))
        dx, dy = shown[0] - known[1][0], shown[1] - known[1][1]
        x, y, w, h = (int(v) for v in client.groups())
        self.client = (dx + x, dy + y, w, h)
        # The frame's shown form, whole, where it stands as it is scrolled (None in a dialog).
        form = re.search(r"^form \d+ (-?\d+) (-?\d+) (\d+) (\d+)$", out, re.M)
        self.form = (dx + int(form.group(1)), dy + int(form.group(2)), int(form.group(3)), int(form.group(4))) \
            if form else None
        self.controls = [(kind, (dx + r[0], dy + r[1], r[2], r[3])) for _, kind, r in controls]
        self.ids = {control: (dx + r[0], dy + r[1], r[2], r[3]) for control, _, r in controls if control != NO_ID}

    def placed(self, stop):
        """Where the control of a tab stop ("Class id") stood on the screen when the report was made."""
        return self.ids.get(int(stop.split()[1]))

    def inside(self, rect):
        cx, cy, cw, ch = self.client
        x, y, w, h = rect
        return cx <= x and cy <= y and x + w <= cx + cw and y + h <= cy + ch

    def in_sight(self, rect):
        """Whether the client area shows as much of the control as it can: the whole of it in each direction where
        it fits, else its beginning (in the first quarter of the client area) and then nothing but the control."""
        cx, cy, cw, ch = self.client
        x, y, w, h = rect
        return all((c <= v and v + d <= c + cd) if d <= cd else (c <= v <= c + cd // 4)
                   for c, cd, v, d in ((cx, cw, x, w), (cy, ch, y, h)))

    def spot_over_form(self, labels):
        """A place in the client area over the form itself, for turns of the wheel: on a label the person sees, in a
        column no control that takes the wheel crosses (so that the form brings none under it as it scrolls), else
        in such a column anywhere, else on a label the person sees, else a place no such control covers; None when
        there is none."""
        cx, cy, cw, ch = self.client
        takers = [r for kind, r in self.controls if kind not in PASSIVE_KINDS]

        def free_column(x):
            return all(not (r[0] - 3 <= x <= r[0] + r[2] + 3) for r in takers)

        seen = [(max(x, cx), min(x + w, cx + cw), y + h // 2) for x, y, w, h in labels
                if cy <= y and y + h <= cy + ch and min(x + w, cx + cw) - max(x, cx) > 4]
        for left, right, y in seen:
            for x in range(left + 2, right - 2, 3):
                if free_column(x):
                    return x, y
        blank = self.blank_place()
        if blank:
            return blank
        if seen:
            return seen[0][0] + 2, seen[0][2]
        for x in range(cx + 1, cx + cw - 1):
            for y in range(cy + 1, cy + ch - 1, 4):
                if all(not (r[0] - 2 <= x <= r[0] + r[2] + 2 and r[1] - 2 <= y <= r[1] + r[3] + 2) for r in takers):
                    return x, y
        return None

    def blank_place(self):
        """A place half way down the client area in a column that no control taking the wheel crosses (a form's
        margin), so that it stays blank wherever the form is scrolled to; None when every column has one."""
        cx, cy, cw, ch = self.client
        takers = [r for kind, r in self.controls if kind not in PASSIVE_KINDS]
        for x in range(cx + 2, cx + cw - 2, 3):
            if all(not (r[0] - 3 <= x <= r[0] + r[2] + 3) for r in takers):
                return x, cy + ch // 2
        return None


def shown_lists(walk, window):
    """The ids of the shown, enabled drop-down lists of the window that hold items."""
    out = walk.p.drive("--wait", "2000", "--window", window, "tree")[1]
    found = []
    for line in walk.shown_lines(out):
        m = re.match(r'\s*ComboBox (\d+) ".*"(.*)$', line)
        if m and int(m.group(1)) != NO_ID and "disabled" not in m.group(2).split() and \
                " items=0" not in m.group(2):
            found.append(int(m.group(1)))
    return found


def wheel(person, at, button, turns=1):
    """Turns of the wheel (4 up, 5 down, 6 left, 7 right) with the pointer at `at`; waits until the program took
    them."""
    person.hands.wheel(at[0], at[1], button, turns)
    person.hands.delivered()


def centre(rect):
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


def bring_into_view(walk, window, control, layout, blank):
    """The wheel over the blank place scrolls the form until the control stands whole in the client area; its place
    then, or None when the form scrolls no further (or has no blank place)."""
    for _ in range(60):
        rect = walk.p.where(control, window)
        if rect is None or layout.inside(rect):
            return rect
        if blank is None:
            return None
        cx, cy, cw, ch = layout.client
        if rect[1] + rect[3] > cy + ch:
            button = 5
        elif rect[1] < cy:
            button = 4
        else:
            button = 7 if rect[0] + rect[2] > cx + cw else 6
        wheel(walk.p, blank, button)
        if walk.p.where(control, window) == rect:
            return None
    return None


def lists_walk(walk, where, window):
    """The wheel, a pick with the mouse and Tab, and typing, on every drop-down list of the window."""
    if not shown_lists(walk, window):
        return
    layout = Layout(walk.p, window)
    blank = layout.blank_place()
    wheel_over_lists(walk, where, window, layout, blank)
    for control in shown_lists(walk, window):
        pick_and_tab(walk, where, window, control, layout, blank)
    for turn, control in enumerate(shown_lists(walk, window)):
        type_into_list(walk, where, window, control, layout, blank, turn)


def wheel_over_lists(walk, where, window, layout, blank):
    """A turn down and one up with the pointer on each list that has no focus, and turns over a blank place that
    bring the next lists into view: no control of the window changes, and the form scrolls where it can."""
    p = walk.p
    values = p.drive("--wait", "2000", "--window", window, "tree")[1]
    # A list that has the focus (a dialog's first control) takes the wheel, as the original platform sends it there.
    focused = walk.control_of(walk.focus(window))
    turned, scrolled = 0, 0
    for control in shown_lists(walk, window):
        if focused == "ComboBox %d" % control:
            continue
        rect = bring_into_view(walk, window, control, layout, blank)
        if rect is None:
            continue
        # The form reaches below the frame's client area: a turn down scrolls it.
        form = p.where(SHOWN_FORM, window) if window == "frame" else None
        can_scroll = form is not None and form[1] + form[3] > layout.client[1] + layout.client[3]
        places = []
        for button, way in ((5, "down"), (4, "back up")):
            at = centre(rect)
            # The turn back comes after a rest of the wheel, a gesture of its own: where the turn down brought the
            # focused list under the pointer, that gesture would be the list's, so the person turns back over the
            # list the pointer was on, where it stands now.
            if places and places[-1] and (focused or "").startswith("ComboBox "):
                under = p.where(int(focused.split()[1]), window)
                if under and contains(under, at + (1, 1)):
                    at = centre(places[-1])
            wheel(p, at, button)
            places.append(p.where(control, window))
            now = p.drive("--wait", "2000", "--window", window, "tree")[1]
            if now != values:
                changed = [(a.strip(), b.strip()) for a, b in zip(values.splitlines(), now.splitlines()) if a != b]
                raise Failure("%s: %s, the wheel %s over list %d (not focused) changed %s"
                              % (walk.label, where, way, control, changed[:3] or "the window's controls"))
        down, back = places
        turned += 1
        if can_scroll and down[1] >= rect[1]:
            raise Failure("%s: %s, the wheel down over list %d did not scroll the form (at %s, the form at %s)"
                          % (walk.label, where, control, rect, form))
        if down != rect:
            scrolled += 1
            # Back up by a whole turn, which may be more than the turn down at the form's end.
            if back[1] <= down[1] and back[0] <= down[0]:
                raise Failure("%s: %s, the wheel over list %d scrolled the form to %s, and back up not (%s)"
                              % (walk.label, where, control, down, back))
    if blank is not None:
        wheel(p, blank, 5, 3)
        wheel(p, blank, 4, 3)
        if p.drive("--wait", "2000", "--window", window, "tree")[1] != values:
            raise Failure("%s: %s, the wheel over a blank place changed a control" % (walk.label, where))
    walk.opened.append("%s: the wheel over %d lists and a blank place changed nothing, scrolled the form %d times"
                       % (where, turned, scrolled))


def open_list(walk, rect):
    """A click on a drop-down list opens it: the open list's window and its place on the screen."""
    p = walk.p
    before = set(p.x("xdotool", "search", "--onlyvisible", "--name", "^morv9274$").split())
    p.click_at(rect)
    found = []

    def opened():
        for window in set(p.x("xdotool", "search", "--onlyvisible", "--name", "^morv9274$").split()) - before:
            geometry = walk.geometry(window)
            if geometry[3] > 20:
                found.append(geometry)
                return True
        return False

    p.wait_for(opened, 5, "%s: a click on the list at %s did not open it" % (walk.label, rect))
    return found[0]


def value_of(person, window, control):
    return person.drive("--wait", "2000", "--window", window, "get", str(control))[1].rstrip("\n")


def selection_of(person, window, control):
    """The index of the list's selected item (a list may hold the same text twice), -1 for none."""
    out = person.drive("--wait", "2000", "--window", window, "tree")[1]
    m = re.search(r'^\s*ComboBox %d ".*" .*?sel=(-?\d+)' % control, out, re.M)
    return int(m.group(1)) if m else -1


def pick_and_tab(walk, where, window, control, layout, blank):
    """A click on the list, a click on another row of the open list, then Tab: the click gives the list the focus in
    the program and the toolkit, the list holds the picked item, and Tab takes the focus on to the next stop after
    the one that has it then (the list, unless the form's answer to the pick moved the focus itself, as a form that
    disables the list it answers does)."""
    p = walk.p
    rect = bring_into_view(walk, window, control, layout, blank)
    if rect is None or control not in shown_lists(walk, window):
        return
    what = "%s: %s, list %d" % (walk.label, where, control)
    before = value_of(p, window, control)
    count = len(p.drive("--wait", "2000", "--window", window, "items", str(control))[1].split("\n")) - 1
    selected = selection_of(p, window, control)
    mx, my, mw, mh = open_list(walk, rect)
    focus = walk.focus(window)
    if walk.control_of(focus) != "ComboBox %d" % control or "keys-elsewhere" in focus:
        p.key("Escape")
        raise Failure("%s: after a click that opened the list the focus is on %s" % (what, focus))
    x, y = centre(rect)
    if my + mh < SCREEN[1] - 2 and my > 2:
        # The whole list is open: its rows share its height; the person picks the row below the pointer's, or the
        # one above at the end.
        rows = max(count, 1)
        under = min(max((y - my) * rows // mh, 0), rows - 1)
        other = under + 1 if under + 1 < rows else under - 1
        row = my + (2 * other + 1) * mh // (2 * rows)
    else:
        # A long list fills the screen's height and scrolls: a row a little away from the pointer's, towards the
        # list's longer part.
        row = y + ROW_AWAY if selected < count // 2 else y - ROW_AWAY
    if count < 2:
        p.key("Escape")
        return
    p.click_at((x, row, 1, 1))
    walk.clear_boxes(what)
    if p.active_caption() is not None and window == "frame":
        p.key("Escape")
    picked = value_of(p, window, control)
    if picked == before:
        raise Failure("%s: a click on another row of the open list left it at %r" % (what, picked))
    focus = walk.focus(window)
    if focus and "keys-elsewhere" in focus:
        raise Failure("%s: after %r picked with the mouse the keys go elsewhere: %s" % (what, picked, focus))
    stops = [walk.control_of(line) for line in
             p.drive("--wait", "2000", "--window", window, "taborder")[1].splitlines() if line.strip()]
    if walk.control_of(focus) not in stops:
        walk.opened.append("%s: %r picked with the mouse, the form put the focus on %s" % (where, picked, focus))
        return
    expected = stops[(stops.index(walk.control_of(focus)) + 1) % len(stops)]
    p.hands.keys("Tab")
    now = walk.focus_becomes(window, expected)
    if walk.control_of(now) != expected or "keys-elsewhere" in now:
        raise Failure("%s: Tab after %r picked with the mouse (the focus on %s) put the focus on %s, not on the next "
                      "stop %s" % (what, picked, walk.control_of(focus), now, expected))
    walk.opened.append("%s: %r picked with the mouse, Tab from %s to %s"
                       % (where, picked, walk.control_of(focus), expected))


def typing_plans(items, selected):
    """What a person types to reach an item of the list: the first letters that only one item begins with (at least
    two where there are), or a letter that begins several items (and no item begins with it twice), typed twice to
    go on from one to the next. Leading blanks of an item (numbers stand right-aligned) are not typed; the case is
    the person's. Prefixes as (letters, index of the item), letters as (letter twice, None)."""
    texts = [item.lstrip(" ").lower() for item in items]
    prefixes, cycles = [], []
    for target, text in enumerate(texts):
        if target == selected or not text or not TYPABLE.fullmatch(text[0]):
            continue
        for k in range(1, len(text) + 1):
            prefix = text[:k]
            if not TYPABLE.fullmatch(prefix):
                break
            if [i for i, t in enumerate(texts) if t.startswith(prefix)] == [target]:
                prefixes.append((len(prefix) < 2, prefix, target))
                break
    for letter in sorted({t[0] for t in texts if t and TYPABLE.fullmatch(t[0])}):
        if len([t for t in texts if t.startswith(letter)]) > 1 and not any(t.startswith(letter * 2) for t in texts):
            cycles.append((letter * 2, None))
    prefixes.sort(key=lambda plan: plan[0])
    return [plan[1:] for plan in prefixes], cycles


def next_beginning_with(items, at, letter):
    """The index of the item after item `at` (and round) that begins with the letter, leading blanks passed over."""
    for k in range(1, len(items) + 1):
        if items[(at + k) % len(items)].lstrip(" ").lower().startswith(letter):
            return (at + k) % len(items)
    return None


def held_as_for_a_pick(walk, window, control, before, index):
    """What the list holds when item `index` is picked in the model (the program's own driver) from the same start,
    item `before`: a form's own rule may put another value in place of the item a person chose (a limit set by
    another list), and a selection made by typing notifies as a pick does, so it holds the same then. None when the
    start cannot be had again."""
    p = walk.p
    p.drive("--wait", "2000", "--window", window, "pick", str(control), str(before))
    if selection_of(p, window, control) != before:
        return None
    p.drive("--wait", "2000", "--window", window, "pick", str(control), str(index))
    return value_of(p, window, control)


def type_into_list(walk, where, window, control, layout, blank, turn):
    """The list gets the focus with a click (and Escape, which closes it again); the person types the first
    letters of an item, or one letter twice: the list holds the item they lead to (or what the form makes of a pick of
    it)."""
    p = walk.p
    rect = bring_into_view(walk, window, control, layout, blank)
    if rect is None or control not in shown_lists(walk, window):
        return
    items = p.drive("--wait", "2000", "--window", window, "items", str(control))[1].split("\n")[:-1]
    current = value_of(p, window, control)
    prefixes, cycles = typing_plans(items, selection_of(p, window, control))
    plans = [prefixes[:1], cycles[:1]][turn % 2] or prefixes[:1] or cycles[:1]
    if not plans:
        return
    keys, item = plans[0]
    what = "%s: %s, list %d holding %r" % (walk.label, where, control, current)
    open_list(walk, rect)
    p.key("Escape")
    # The whole prefix in quick succession, as a person types a word; a letter again after the list showed the
    # first item it led to.
    reached = []
    for typed in [keys] if item is not None else list(keys):
        before = selection_of(p, window, control)
        index = item if item is not None else next_beginning_with(items, before, typed)
        p.hands.type(typed, 30)
        p.settle()
        walk.clear_boxes(what)
        held = value_of(p, window, control)
        shown = repr(held)
        if selection_of(p, window, control) != index:
            ruled = held_as_for_a_pick(walk, window, control, before, index)
            if ruled != held:
                raise Failure("%s: %r typed into the focused list at %r, it holds %r, not %r (a pick of it: %r)"
                              % (what, typed, items[before], held, items[index], ruled))
            shown = "%r (the form's value for %r)" % (held, items[index])
        reached.append(shown)
    walk.opened.append("%s: %r typed, %s" % (where, keys, " then ".join(reached)))



# ---- a person switching the unit of the forms whose value lists follow it ----

def control_ids(name):
    """The control ids of one of the program's control headers, by name."""
    with open(os.path.join(SOURCE, "resources", name), encoding="utf-8") as header:
        return {m.group(1): int(m.group(2)) for m in re.finditer(r"^#define (\w+) (\d+)", header.read(), re.M)}


LOGIC = control_ids("ControlIdsLogicPlant.h")
DEGREES, IRRADIANCE = "\u00b0C", "W/m\u00b2"


def comparison_shows(word, value_b, difference, value_unit, difference_unit):
    """The comparison for a unit: value b and the two difference lists (ON, OFF), each with its unit label."""
    c = {k: LOGIC["IDC_VERGLEICH_" + k] for k in ("VALUE_B", "ON", "OFF", "VALUE_B_UNIT", "ON_UNIT", "OFF_UNIT")}
    return (word, {c["VALUE_B"]: value_b, c["ON"]: difference, c["OFF"]: difference},
            {c["VALUE_B_UNIT"]: value_unit, c["ON_UNIT"]: difference_unit, c["OFF_UNIT"]: difference_unit})


def analog_shows(word, result, value, unit):
    """The analog function for a unit: the result list and the six value lists, each with its unit label."""
    names = ["RESULT"] + ["VARIABLE%d" % k for k in range(1, 7)]
    return (word, {LOGIC["IDC_ANALOG_" + n]: result if n == "RESULT" else value for n in names},
            {LOGIC["IDC_ANALOG_%s_UNIT" % n]: unit for n in names})


def profile_shows(word, step, setpoint, unit):
    """The profile function for a unit: the 64 step lists and the setpoint list; the setpoint's label shows the unit,
    a step's label (None here) only while the step is in use with a value."""
    steps = ["STEP%d" % n for n in range(1, 65)]
    lists = {LOGIC["IDC_PROFIL_" + n]: step for n in steps}
    lists[LOGIC["IDC_PROFIL_OFF_VALUE"]] = setpoint
    labels = {LOGIC["IDC_PROFIL_%s_UNIT" % n]: None for n in steps}
    labels[LOGIC["IDC_PROFIL_OFF_VALUE_UNIT"]] = unit
    return word, lists, labels


# Each form whose value lists follow its unit, by the kind of its object: the unit list, and for each unit in the
# list's order the unit's word, the number of items of each list that follows it and the text of each unit label, as
# the record's description gives them.
UNIT_FORMS = {
    "Vergleich": (LOGIC["IDC_VERGLEICH_UNIT"], [
        comparison_shows("Senza Dim.", 101, 101, "", ""),
        comparison_shows("Temperat.", 251, 256, DEGREES, "K"),
        comparison_shows("Irrad.Sol.", 201, 201, IRRADIANCE, IRRADIANCE),
        comparison_shows("Tempo", 251, 201, "Ore", "Ore"),
        comparison_shows("Num.Imp", 251, 201, "Imp", "Imp"),
        comparison_shows("Qt Cal KWH", 251, 201, "kWh", "kWh"),
        comparison_shows("Qt Cal MWH", 251, 201, "MWh", "MWh"),
        comparison_shows("Prestaz.", 251, 201, "kW", "kW"),
        comparison_shows("Flusso", 201, 201, "l/h", "l/h"),
        comparison_shows("Velo.Vento", 201, 101, "km/h", "km/h"),
        comparison_shows("Umidita", 101, 256, "%", "%"),
        comparison_shows("Pressione", 201, 200, "bar", "bar")]),
    "Analogfunktion": (LOGIC["IDC_ANALOG_UNIT"], [
        analog_shows("Senza Dim.", 251, 251, ""),
        analog_shows("Temperat.", 251, 251, DEGREES),
        analog_shows("Irrad.Sol.", 201, 201, IRRADIANCE)]),
    "Profilfunktion": (LOGIC["IDC_PROFIL_UNIT"], [
        profile_shows("Senza Dim.", 101, 101, ""),
        profile_shows("Temperat.", 251, 251, DEGREES),
        profile_shows("Irrad.Sol.", 201, 201, IRRADIANCE),
        profile_shows("Tempo", 251, 251, "Ore"),
        profile_shows("Num.Imp", 251, 251, "Imp"),
        profile_shows("Qt Cal KWH", 251, 251, "kWh"),
        profile_shows("Qt Cal MWH", 251, 251, "MWh"),
        profile_shows("Prestaz.", 251, 251, "kW")]),
}
# The list of each profile step, by the id of its unit label.
STEP_OF_LABEL = {LOGIC["IDC_PROFIL_STEP%d_UNIT" % n]: LOGIC["IDC_PROFIL_STEP%d" % n] for n in range(1, 65)}
TREE_LINE = re.compile(r'\s*(\w+) (\d+) "(.*)"(.*)$')


def shown_controls(walk):
    """{id: (text, flags)} of the controls of the frame's shown form."""
    out = walk.p.drive("--wait", "2000", "--window", "frame", "tree")[1]
    return {int(m.group(2)): (m.group(3), m.group(4).split()) for m in map(TREE_LINE.match, walk.shown_lines(out))
            if m}


def unit_form_shows(walk, what, unit_list, shows, unit):
    """The unit list holds the unit's word; each list that follows it holds the unit's number of items and each unit
    label its text (a profile step's only while the step is in use with a value other than OFF)."""
    word, lists, labels = shows[unit]
    controls = shown_controls(walk)
    wrong = []
    if controls.get(unit_list, ("",))[0] != word:
        wrong.append("the unit list shows %r" % controls.get(unit_list, ("",))[0])
    for control, count in lists.items():
        items = next((int(f[6:]) for f in controls.get(control, ("", []))[1] if f.startswith("items=")), 0)
        if items != count:
            wrong.append("list %d holds %d items, not %d" % (control, items, count))
    for control, text in labels.items():
        if text is None:
            value, flags = controls.get(STEP_OF_LABEL[control], ("", []))
            text = shows[unit][2][LOGIC["IDC_PROFIL_OFF_VALUE_UNIT"]] \
                if "disabled" not in flags and value.strip() not in ("", "OFF") else ""
        if controls.get(control, ("",))[0] != text:
            wrong.append("label %d shows %r, not %r" % (control, controls.get(control, ("",))[0], text))
    if wrong:
        raise Failure("%s: after %r picked: %s" % (what, word, "; ".join(wrong[:6])))


def pick_unit(walk, what, unit_list, shows, unit, layout, blank):
    """A click opens the unit list and a click on the unit's row picks it."""
    p = walk.p
    rect = bring_into_view(walk, "frame", unit_list, layout, blank)
    if rect is None:
        raise Failure("%s: the unit list cannot be brought into view" % what)
    mx, my, mw, mh = open_list(walk, rect)
    if my + mh >= SCREEN[1] - 2 or my <= 2:
        p.key("Escape")
        raise Failure("%s: the open unit list does not show all %d units (at %s)"
                      % (what, len(shows), (mx, my, mw, mh)))
    row = my + (2 * unit + 1) * mh // (2 * len(shows))
    p.click_at((mx + mw // 2, row, 1, 1))
    walk.clear_boxes(what)
    unit_form_shows(walk, what, unit_list, shows, unit)


def unit_switches(walk):
    """On the comparison, the analog function and the profile function the person picks every unit in the unit list
    with the mouse, upwards and back to the unit the form opened with, then downwards and back: after every pick each
    list that follows the unit holds the unit's items and each unit label shows the unit. On the comparison the
    person then picks "Senza Dim." in a fresh run and types 27 into value b; saved, the set holds 27 (the program
    started on it again shows it)."""
    kind = (walk.name or "").split("$")[0]
    if walk.command != "param" or kind not in UNIT_FORMS:
        return
    unit_list, shows = UNIT_FORMS[kind]
    p = walk.p
    p.use_drawing(walk.drawing)
    walk.start()
    what = "%s: unit switches" % walk.label
    layout = walk.settled
    blank = layout.blank_place()
    start = selection_of(p, "frame", unit_list)
    if not 0 <= start < len(shows):
        raise Failure("%s: the form opened with no unit of its list (%d)" % (what, start))
    unit_form_shows(walk, what + ", opened", unit_list, shows, start)
    units = list(range(len(shows)))
    for order in (units + [start], units[::-1] + [start]):
        for unit in order:
            pick_unit(walk, what, unit_list, shows, unit, layout, blank)
    walk.opened.append("%s: %d units picked upwards and downwards from %r, every list and label as the unit says"
                       % (kind, len(shows), shows[start][0]))
    if kind == "Vergleich":
        value_after_switch(walk, unit_list, shows)
    p.stop_program()


def value_after_switch(walk, unit_list, shows):
    """In a fresh run the person switches the comparison to its first unit and types 27 into value b: the list holds
    27, and after a real click on the toolbar's save the stored set holds 27 at a byte the save changed and the
    program started again shows 27 in value b."""
    p = walk.p
    value_b = LOGIC["IDC_VERGLEICH_VALUE_B"]
    what = "%s: 27 in value b after a switch to %r" % (walk.label, shows[0][0])
    p.stop_program()
    p.use_drawing(walk.drawing)
    walk.start()
    layout = Layout(p, "frame")
    blank = layout.blank_place()
    pick_unit(walk, what, unit_list, shows, 0, layout, blank)
    rect = bring_into_view(walk, "frame", value_b, layout, blank)
    if rect is None:
        raise Failure("%s: the list cannot be brought into view" % what)
    open_list(walk, rect)
    p.key("Escape")
    p.hands.type("27", 30)
    p.settle()
    shown = (value_of(p, "frame", value_b).strip(), selection_of(p, "frame", value_b))
    if shown != ("27", 27):
        raise Failure("%s: the list holds %r (item %d)" % ((what,) + shown))
    committed = p.path(os.path.join("para", "para.par"))
    before = set_image(committed)
    save = next((r for r in (p.where(c, "frame") for c in SAVE_COMMANDS) if r), None)
    if save is None:
        raise Failure("%s: the toolbar shows no save button" % what)
    p.hands.click(save[0] + save[2] // 2, save[1] + save[3] // 2)
    try:
        p.wait_for(lambda: not p.running(), 30, "")
    except Failure:
        raise Failure("%s: the save did not end the run (shown boxes: %s)" % (what, p.boxes()))
    after = set_image(committed)
    changed = [after[i] for i in range(min(len(before), len(after))) if before[i] != after[i]]
    if 27 not in changed:
        raise Failure("%s: the bytes the save changed hold %s, no 27" % (what, changed))
    p.stop_program()
    walk.start()
    stored = (value_of(p, "frame", unit_list), value_of(p, "frame", value_b).strip())
    if stored != (shows[0][0], "27"):
        raise Failure("%s: saved, the program started again shows unit %r and value b %r" % ((what,) + stored))
    walk.opened.append("Vergleich: 27 typed into value b after a switch to %r, saved and shown again" % shows[0][0])


# ---- a person typing over the selected text of every edit field ----

# What a person types into a text field (cut to the field's limit), and the numbers tried in a number field, the
# first ones that fit its limit and differ from what it shows: small, so that they lie in every field's range.
TYPED_WORDS = ("Riscaldamento", "Cantina")
TYPED_NUMBERS = ("12", "21", "7", "3", "5")
# The save commands of the toolbars, the first one shown is clicked.
SAVE_COMMANDS = [IDS[name] for name in ("ID_SAVE_AND_CLOSE", "ID_SAVE_SETTINGS_AND_CLOSE")]
# The dialogs (by caption) whose fields were already typed over in this shard: each one once.
TYPED_DIALOGS = set()
# Per case, whether the buttons walk saw an edit field a person can type into on a form of the frame.
CASES_WITH_FIELDS = {}
# Fields typed over in this shard, and the seconds it took.
TYPING = [0, 0.0]
EDIT_LINE = re.compile(r'\s*Edit (\d+) "(.*)"(.*)$')


def editable_fields(lines):
    """(id, text, flags) of the shown, enabled edit fields that are not read-only, from lines of the tree."""
    fields = []
    for line in lines:
        m = EDIT_LINE.match(line)
        if m and not any(flag in m.group(3).split() for flag in ("hidden", "disabled", "readonly")):
            fields.append((int(m.group(1)), m.group(2), m.group(3)))
    return fields


def realistic_values(text, flags, turn=0):
    """Two values a person would type into the field, each different from its text and from the other: numbers
    for a field that holds a number (with as many decimals as it shows), words for a text field. `turn` takes
    them in another order, so that fields side by side get different values."""
    limit = re.search(r"limit=(\d+)", flags)
    limit = int(limit.group(1)) if limit else 1000
    decimal = re.fullmatch(r"-?\d+([.,])(\d+)", text)
    if "number" in flags.split() or re.fullmatch(r"-?\d+", text):
        candidates = TYPED_NUMBERS
    elif decimal:
        candidates = [v + decimal.group(1) + "5".ljust(len(decimal.group(2)), "0") for v in TYPED_NUMBERS]
    else:
        candidates = [word[:limit] for word in TYPED_WORDS]
    values = [v for v in candidates if len(v) <= limit and v != text]
    turn %= len(values)
    values = values[turn:] + values[:turn]
    return values[0], values[1]


def stored_values(value):
    """The byte strings that may hold a typed value in the parameter set: its characters, and for a number its
    binary forms (a decimal as whole hundredths or tenths) in one, two or four bytes, either order."""
    forms = [value.encode("cp1252")]
    m = re.fullmatch(r"(\d+)(?:[.,](\d+))?", value)
    if m:
        whole = int(m.group(1) + (m.group(2) or ""))
        for size in (1, 2, 4):
            if whole < 256 ** size:
                forms += [whole.to_bytes(size, "little"), whole.to_bytes(size, "big")]
    return forms


def set_image(path):
    """The memory image of a parameter set: the bytes of the EEPROM areas (two hexadecimal digits a byte) followed
    by the characters of its text area, each line's data after its colon, count and address."""
    image, text_area = bytearray(), False
    with open(path, "rb") as f:
        for line in f.read().split(b"\r\n"):
            if line.startswith(b"PAR_DATA"):
                text_area = True
            elif line.startswith(b":"):
                data = line[7:]
                image += data if text_area else bytes.fromhex(data.decode("ascii"))
    return bytes(image)


class TypeWalk(Walk):
    """One case again: into every edit field of each form the person types over the selected text, once reached
    with Tab (the field selects its text) and once with a triple click, and corrects with Backspace over the
    selection. After every key the model holds exactly what the person sees typed: the selection replaced whole.
    Then a real click on the toolbar's save, and the stored parameter set holds the typed values."""

    def run(self):
        if CASES_WITH_FIELDS.get(self.label) is False:
            return self.opened
        self.p.use_drawing(self.drawing)
        self.start()
        typed, forms = [], set()
        for command in [None] + FORM_COMMANDS:
            if command is not None and not self.show_form(command):
                continue
            form = self.shown_form().strip()
            if form in forms:
                continue
            forms.add(form)
            typed += [(form, control, value) for control, value in type_over_fields(self, "form " + form, "frame")]
        if typed:
            self.save_and_read_back(typed)
        self.p.stop_program()
        return self.opened

    def save_and_read_back(self, typed):
        """A real click on the toolbar's save: the run ends and the committed set holds each typed value at a byte
        the save changed."""
        committed = self.p.path(os.path.join("para", "para.par"))
        before = set_image(committed)
        save = next((rect for rect in (self.p.where(c, "frame") for c in SAVE_COMMANDS) if rect), None)
        if save is None:
            raise Failure("%s: the toolbar shows no save button" % self.label)
        boxes = len(self.p.boxes())
        x, y, w, h = save
        self.p.hands.click(x + w // 2, y + h // 2)
        deadline = time.monotonic() + scaled(30)
        while self.p.running() and time.monotonic() < deadline:
            if len(self.p.boxes()) > boxes:
                # A value out of the field's range: the box is answered, and the set stays as it was.
                refusal = self.p.boxes()[-1]
                self.p.key("Return")
                if set_image(committed) != before:
                    raise Failure("%s: a save refused with %r changed the stored set" % (self.label, refusal))
                self.opened.append("save refused with %r" % refusal)
                return
            time.sleep(0.1)
        if self.p.running():
            raise Failure("%s: the save did not end the run" % self.label)
        after = set_image(committed)
        changed = [i for i in range(min(len(before), len(after))) if before[i] != after[i]]
        for form, control, value in typed:
            found = any(after[i:i + len(b)] == b and any(i <= c < i + len(b) for c in changed)
                        for b in stored_values(value) for i in range(max(0, changed[0] - 4), changed[-1] + 1)) \
                if changed else False
            if not found:
                raise Failure("%s: %s, field %d: %r typed and saved is not in the stored set"
                              % (self.label, form, control, value))
            self.opened.append("%s, field %d: %r stored" % (form, control, value))


def type_in_dialog(walk, caption):
    """Types over the fields of the active dialog, once a shard for each dialog: the first time it shows a field a
    person can type into (a choice in the dialog may enable its fields), or at once when it has none at all."""
    if caption in TYPED_DIALOGS:
        return
    if type_over_fields(walk, "dialog %r" % caption, "active") or not walk.edit_lines:
        TYPED_DIALOGS.add(caption)


def type_over_fields(walk, where, window):
    """Types over the selected text of every edit field a person can type into in `window` (frame or the active
    dialog). The values the fields hold at the end, as (id, value)."""
    started = time.monotonic()
    try:
        finals = type_over_each_field(walk, where, window)
    finally:
        TYPING[1] += time.monotonic() - started
    TYPING[0] += len(finals)
    return finals


def type_over_each_field(walk, where, window):
    p = walk.p
    status, out = p.drive("--wait", "2000", "--window", window, "tree")
    walk.edit_lines = [line for line in walk.shown_lines(out) if EDIT_LINE.match(line)]
    finals = []
    for turn, (control, text, flags) in enumerate(editable_fields(walk.shown_lines(out))):
        rect = p.where(control, window)
        if rect is None:
            continue
        first, second = realistic_values(text, flags, turn)
        what = "%s: %s, field %d holding %r" % (walk.label, where, control, text)
        walk.typing_boxes = len(p.boxes())
        reach_by_tab(walk, what, control, window)
        # The person types the whole word: the keys beyond the field's limit change nothing.
        whole = next((word for word in TYPED_WORDS if word != first and word.startswith(first)), first)
        if not type_checked(walk, what + ", reached with Tab", control, window, whole, len(first)):
            continue
        if not type_after_triple_click(walk, what, rect, control, window, second):
            continue
        triple_click(walk, what + ", triple click, Backspace", rect, 0.75, control, window)
        p.hands.keys("BackSpace")
        if not text_becomes(walk, what + ", triple click, Backspace", control, window, ""):
            continue
        if not type_checked(walk, what + ", triple click, Backspace", control, window, first):
            continue
        shown = p.drive("--wait", "2000", "--window", window, "shown", str(control))[1].rstrip("\n")
        if shown != first:
            raise Failure("%s: the field shows %r, the program holds %r" % (what, shown, first))
        walk.opened.append("%s, field %d: %r, %r typed over its selection" % (where, control, first, second))
        finals.append((control, first))
    return finals


def triple_click(walk, what, rect, at, control, window):
    """Selects the field's whole text with a triple click at `at` (a fraction of the field's width), as a person does,
    and sees that it did: the toolkit counts the clicks of a series with a timer of the program's own, not by their
    time stamps, so a program held up between two presses takes the third for a click of its own and selects
    nothing. The selection is read back (the display's primary selection, which the field takes with it) and the
    triple click sent again until it holds the field's text; after three tries the text is selected with the keys
    instead (Home, Shift+End). What was selected counts for every key typed after it (text_becomes)."""
    p = walk.p
    x, y, w, h = rect
    x += int(w * at) - w // 2
    status, shown = p.drive("--wait", "2000", "--window", window, "shown", str(control))
    shown = shown.rstrip("\n") if status == 0 else value_of(p, window, control)
    for _ in range(3):
        p.hands.click(x + w // 2, y + h // 2, 3)
        if selects(p, shown):
            return
        TRIPLE_CLICKS_AGAIN[0] += 1
    p.hands.keys("Home", "shift+End")
    if not selects(p, shown):
        raise Failure("%s: neither a triple click nor Home, Shift+End selects the field's text %r (selected: %r)"
                      % (what, shown, primary_selection(p)))


# Triple clicks sent again since the one before selected less than the field's text.
TRIPLE_CLICKS_AGAIN = [0]


def primary_selection(person):
    """The text of the display's primary selection: what the last selection of a person in any program holds."""
    return person.x(person.tool("tests/wxbackend/xtool"), "selection", "PRIMARY")


def selects(person, text, seconds=1.0):
    """Whether the text is what is selected once the clicks before are handled (waited for a moment: the field may
    take the selection while it handles them). An empty text is selected whatever is."""
    person.hands.delivered()
    if not text:
        return True
    deadline = time.monotonic() + scaled(seconds)
    while primary_selection(person).rstrip("\n") != text:
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def type_after_triple_click(walk, what, rect, control, window, value):
    """A triple click and the value typed over the selection."""
    triple_click(walk, what + ", triple click", rect, 0.5, control, window)
    return type_checked(walk, what + ", triple click", control, window, value)


def focus_is(walk, control, window, seconds=2.0):
    """Whether the keyboard focus comes to the control (waited for: the keys may still be on their way)."""
    deadline = time.monotonic() + scaled(seconds)
    while True:
        status, out = walk.p.drive("--wait", "0", "--window", window, "focus")
        m = re.match(r"\w+ (\d+) ", out)
        if m and int(m.group(1)) == control:
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)


def reach_by_tab(walk, what, control, window):
    """A click into the field, Shift+Tab away from it and Tab back: the field has the focus and selects its text
    (more Tabs go round the form when Shift+Tab left it)."""
    x, y, w, h = walk.p.where(control, window)
    walk.p.hands.click(x + w // 4, y + h // 2)
    walk.p.hands.keys("shift+Tab", "Tab")
    for _ in range(KeysWalk.MOST_TABS):
        if focus_is(walk, control, window, 0.5):
            return
        walk.p.hands.keys("Tab")
    raise Failure("%s: Tab never brings the focus to it" % what)


def text_becomes(walk, what, control, window, expected, seconds=2.0):
    """Waits until the program holds `expected` in the field. False when a message box came up instead (the
    program refused the key: the box is answered with Enter); a failure when it holds anything else."""
    p = walk.p
    deadline = time.monotonic() + scaled(seconds)
    while True:
        status, out = p.drive("--wait", "2000", "--window", window, "get", str(control))
        now = out[:-1] if out.endswith("\n") else out
        if status == 0 and now == expected:
            return True
        if time.monotonic() > deadline:
            break
        time.sleep(0.02)
    boxes = p.boxes()
    if len(boxes) > walk.typing_boxes:
        walk.typing_boxes = len(boxes)
        p.key("Return")
        walk.opened.append("%s: refused with %s" % (what, boxes[-1]))
        return False
    raise Failure("%s: the program holds %r, the person typed %r" % (what, now, expected))


def type_checked(walk, what, control, window, value, limit=None):
    """Types the value key by key; after each key the program holds the value so far, up to `limit` characters."""
    for k, char in enumerate(value):
        walk.p.hands.type(char, 0)
        expected = value[:min(k + 1, limit or len(value))]
        if not text_becomes(walk, "%s, key %d of %r" % (what, k + 1, value), control, window, expected):
            return False
    return True


class Overdue(BaseException):
    """Raised in the walk by its case's watch (not a Failure, which the walks catch to try again)."""


class CaseWatch:
    """The deadline of one case, which follows the machine's load while the case runs: its time is given in seconds
    of a quiet machine, and each second that passes uses up one over the machine's factor then (the factor at the
    case's start, or the load average per processor, whichever is higher). A case that uses up its time, or reaches
    `until` (the shard's own end, before ctest's limit), is stopped by Overdue in the walk; one that does not stop
    even then (held in a call that never returns) ends the shard's process, and with it everything it started."""

    TICK = 1.0
    GRACE = 30 * TIME_SCALE

    def __init__(self, seconds, until, factor):
        self.seconds, self.until, self.factor = seconds, until, factor
        self.used, self.why = 0.0, None
        self.started = self.last = time.monotonic()
        self.done = threading.Event()
        signal.signal(signal.SIGUSR1, self.raise_overdue)
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    def raise_overdue(self, signum, frame):
        if not self.done.is_set():
            raise Overdue(self.why)

    def pace(self):
        """The seconds of a quiet machine since the last look."""
        now = time.monotonic()
        seconds = (now - self.last) / max(self.factor, os.getloadavg()[0] / (os.cpu_count() or 1))
        self.last = now
        return seconds

    def watch(self):
        while not self.done.wait(self.TICK):
            self.used += self.pace()
            now = self.last
            if self.used > self.seconds:
                self.why = "no end after %.0f s (the case's time %g s at the load's pace)" % (
                    now - self.started, self.seconds)
            elif now > self.until:
                self.why = "ran out at the shard's limit after %.0f s of the case" % (now - self.started)
            else:
                continue
            os.kill(os.getpid(), signal.SIGUSR1)
            if not self.done.wait(self.GRACE):
                print("FAIL %s, and the walk does not stop: the shard ends" % self.why, flush=True)
                os._exit(1)
            return

    def stop(self):
        """The case's time used, in seconds of a quiet machine."""
        self.done.set()
        self.thread.join()
        signal.signal(signal.SIGUSR1, signal.SIG_DFL)
        return self.used + self.pace()


# The programs every walk at the real program needs.
TOOLS = ("Xvfb", "xdotool", "dbus-daemon", "openbox", "xprop", "xwininfo", "localedef")


def tools_installed(programs=TOOLS):
    """False, having said which, when one of the programs is not installed (the walk is then skipped)."""
    for program in programs:
        if shutil.which(program) is None:
            print("%s is not installed (scripts/install-deps.sh installs it)" % program)
            return False
    return True


def run_walk(walk, person, failures):
    """Walks one case: what the walk found, or None after a failure, which is counted and printed under the walk's
    label, and leaves no program running for the next case."""
    try:
        return walk.run()
    except (Failure, Overdue) as failure:
        if not str(failure).startswith(walk.label):
            failure = Failure("%s: %s" % (walk.label, failure))
        failures.append(str(failure))
        print("FAIL", failure, flush=True)
        if person.program:
            person.stop_program()
        return None


class SetUpFailed(Exception):
    """A person that could not be set up (walk_main ends the run with "FAIL the set-up")."""


def walk_main(walk_all, walks=None, tools=TOOLS, options=(), standin=()):
    """The main of a walk script, around walk_all(args, person, failures), which walks: the arguments (--build,
    --keep, each (option, default) of options, and --walks with walks as its default where given), the watch that
    ends a walk held up before ctest's limit (watch_the_run), the tools the walk needs (77, the walk skipped, without
    one of them), and "FAIL the set-up" where a person cannot be set up. person(screen) is a context that sets a
    Person up on a screen of that size and closes it after; standin holds further options of its drawing-tool
    stand-in. What walk_all returns, where anything, is the line
    printed last; the exit code is 1 after a failure, else 0."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    for option, default in options:
        parser.add_argument(option, default=default)
    if walks is not None:
        parser.add_argument("--walks", default=walks)
    parser.add_argument("--keep", action="store_true")
    args = parser.parse_args()
    # A walk that is held up ends itself, saying so, before ctest's limit.
    watch_the_run()
    if not tools_installed(tools):
        return 77

    @contextlib.contextmanager
    def person(screen=SCREEN):
        try:
            one = Person(os.path.abspath(args.build), args.keep, screen=screen, standin=standin)
        except Failure as failure:
            raise SetUpFailed(failure) from None
        try:
            yield one
        finally:
            one.close()

    failures = []
    try:
        last = walk_all(args, person, failures)
    except SetUpFailed as failure:
        # What the set-up started ends with this process (ends_with_the_walk).
        print("FAIL the set-up: %s" % failure, flush=True)
        return 1
    if last is not None:
        print(last)
    return 1 if failures else 0


def walk_lines(walk, person, failures, name=None):
    """Walks one case (run_walk) and prints an "ok" line of each check it found, under the walk's name where given
    and its label; the count of those checks."""
    found = run_walk(walk, person, failures) or []
    for line in found:
        print("ok   %s: %s" % (walk.label if name is None else "%s %s" % (name, walk.label), line), flush=True)
    return len(found)


def named_walks(table):
    """walk_all of walk_main for walks by name, table() giving each name's (kind of Walk, case): the walks --walks
    names, in its order, on one person, with an "ok" line of each check and the count of walks, checks and failures
    at the end."""
    def walk_all(args, person, failures):
        kinds, names, checks = table(), args.walks.split(","), 0
        with person() as one:
            for name in names:
                kind, case = kinds[name]
                checks += walk_lines(kind(one, case), one, failures, name)
        return "%d walks, %d checks, %d failures" % (len(names), checks, len(failures))
    return walk_all


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--shard", default="0/1")
    parser.add_argument("--only")
    parser.add_argument("--keep", action="store_true")
    parser.add_argument("--verbose", action="store_true")
    parser.add_argument("--budget", type=float, default=0,
                        help="seconds of a quiet machine after which no further case starts (at the load's pace)")
    parser.add_argument("--limit", type=float, default=0,
                        help="ctest's time limit of the shard, in seconds, where ctest gives none (MORV_TEST_LIMIT)")
    parser.add_argument("--walks", default="buttons",
                        help="buttons: every push button; buttons,keys: also Tab and the wheel in a small frame; "
                             "type: typing over the selected text of every edit field (dialogs: with buttons); "
                             "lists: the wheel, picks and typing on every drop-down list (dialogs: with buttons); "
                             "frame: the frame's size and show state from run to run")
    args = parser.parse_args()
    if not tools_installed(TOOLS + ("pngtopnm",)):
        return 77
    index, count = (int(v) for v in args.shard.split("/"))
    cases = [c for i, c in enumerate(drawing_cases()) if i % count == index]
    if args.only:
        cases = [c for c in cases if args.only in (c[0], c[2] or "")]
    failures, opened = [], 0
    try:
        person = Person(os.path.abspath(args.build), args.keep)
    except Failure as failure:
        # What the set-up started ends with this process (ends_with_the_walk).
        print("FAIL the set-up: %s" % failure, flush=True)
        return 1
    person.verbose = args.verbose
    walks = [{"buttons": Walk, "keys": KeysWalk, "type": TypeWalk, "lists": ListsWalk, "frame": FrameWalk}[name]
             for name in args.walks.split(",")]
    runs, ran = [], set()
    for case, kind in ((c, k) for c in cases for k in walks):
        # A walk of the frame itself needs one case of "param".
        if getattr(kind, "ONCE", False) and (kind in ran or case[0] != "param"):
            continue
        ran.add(kind)
        runs.append((case, kind))
    # The shard's time is counted in seconds of a quiet machine, at the load's pace while each case runs (CaseWatch):
    # no case starts after it, and a case that takes the whole of it alone is taken for hung and ends the shard. The
    # shard ends itself before ctest's limit (--limit), which stays for a process that cannot end itself.
    global CASE_SCALE
    began, used = time.monotonic(), 0.0
    limit = ctest_limit(args.limit)
    until = BEGAN + limit - CaseWatch.GRACE * 2 if limit else float("inf")
    try:
        for done, (case, kind) in enumerate(runs):
            if args.budget and used > args.budget:
                failures.append("ran out after %d of %d cases: %.0f s, %.0f s at the load's pace, the shard's time %d s"
                                % (done, len(runs), time.monotonic() - began, used, args.budget))
                print("FAIL", failures[-1], flush=True)
                break
            walk = kind(person, case)
            started = time.monotonic()
            CASE_SCALE = machine_factor()
            watch = CaseWatch(args.budget or float("inf"), until, CASE_SCALE)
            try:
                found = run_walk(walk, person, failures)
            except Overdue as overdue:
                failures.append("%s: %s" % (walk.label, overdue))
                print("FAIL", failures[-1], flush=True)
            finally:
                used += watch.stop()
            if watch.why:
                break
            if found is None:
                continue
            opened += len(found)
            print("ok   %-40s %-5s %3d windows opened, %.1f s"
                  % (walk.label, kind.__name__[:-4].lower() or "main", len(found), time.monotonic() - started),
                  flush=True)
            for line in found:
                print("       " + line)
    finally:
        person.close()
    print("%d cases, %d windows opened and answered, %d failures" % (len(cases), opened, len(failures)))
    print("message boxes answered with Escape and the close box: %s" % (", ".join(person.opened_kinds) or "none"))
    print("fields typed over their selection: %d, in %.1f s; triple clicks sent again: %d"
          % (*TYPING, TRIPLE_CLICKS_AGAIN[0]))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
