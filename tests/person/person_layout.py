#!/usr/bin/env python3
"""A person at the real program with a larger desktop text (GDK_DPI_SCALE 1.5) on a 1024 x 768 screen, under a window
manager with real X input (XTest): each form of the heating controller opens at its top left corner, first shown and
shown by a click on its toolbar button. Its dialog of switch-off conditions, taller than the screen's work area at that
text size, stands on the screen with its whole frame, title bar included; its first group box and its buttons OK and
Annullare are whole in view as it comes up; the wheel over its controls scrolls them and leaves the buttons where
they are, and turned on to the end stops with the lowest control at the pane's lower edge; Tab goes through its
controls to Annullare, the buttons still in view, and a real click on OK ends it.
The wheel cases (--case wheel640, wheel800) open the same dialog on a 640 x 480 screen at text scale 2 and on an
800 x 480 one at 1.5 and turn the wheel down over its pane at a person's pace, a drop-down list that has the focus
passing under the resting pointer: the turns scroll the pane to its end and change no control (WheelGestureWalk).

usage: person_layout.py --build BUILD_DIR [--case tall|wheel640|wheel800] [--keep] [--shots FOLDER]

--shots saves the screen as the dialog comes up, after the wheel and after Tab, as PNG pictures in FOLDER.
"""
import argparse
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import person_input as pi  # noqa: E402
from person_input import Failure  # noqa: E402

KIND = "Heizkreisregler"
BUTTON = pi.IDS["IDC_HZKR_SWITCHOFF_BUTTON"]
CAPTION = "COND. DI SPEGN.:"
with open(os.path.join(pi.SOURCE, "resources", "ControlIdsHeatingSolar.h"), encoding="utf-8") as header:
    FIRST_BOX = int(re.search(r"#define IDC_HZKR_OFF_ROOM_GROUP (\d+)", header.read()).group(1))
# How long the program's gesture of the wheel lasts after a turn: the next turn after a longer rest begins another.
with open(os.path.join(pi.SOURCE, "wxbackend", "WheelGesture.h"), encoding="utf-8") as header:
    WHEEL_REST = int(re.search(r"kWheelRestMs = (\d+);", header.read()).group(1)) / 1000
# A person turns the wheel notch by notch, a notch every half second or so, and sees the pane move between the
# notches: a list the pane brings under the pointer is there when the next notch lands, which turns sent all at once
# never meet. A person's pace, the same on every machine (the X server spaces the turns itself); one gesture of the
# wheel all the same, as the rest between two notches is shorter than the rest that ends a gesture.
PERSON_TURN_MS = 600
assert PERSON_TURN_MS < WHEEL_REST * 1000
IDOK, IDCANCEL = 1, 2


def on(rect, area):
    """Whether the rectangle (x, y, w, h) lies whole inside the area."""
    return pi.contains(area, rect) or tuple(rect) == tuple(area)


class TallDialogWalk(pi.Walk):
    shots = None  # the folder the screen is saved in, or None

    def wheel_to_button(self):
        """The form is larger than the frame at this text size: the person turns the wheel over it until the button
        is in view."""
        report = self.p.drive("--window", "frame", "layout")[1].splitlines()
        fx, fy = (int(v) for v in next(line for line in report if line.startswith("top ")).split()[3:5])
        cx, cy, cw, ch = (int(v) for v in next(line for line in report if line.startswith("client ")).split()[1:5])
        # Where the frame is taller than a small screen (its default size), the part of the pane on the screen.
        pane = (fx + cx, fy + cy, cw, min(ch, self.p.screen[1] - fy - cy))
        for _ in range(30):
            if on(self.p.where(BUTTON, "frame"), pane):
                return
            self.p.hands.wheel(pane[0] + cw // 2, pane[1] + ch // 2, 5)
            self.p.hands.delivered()
        raise Failure("the wheel never brought button %d into view in the pane at %s" % (BUTTON, pane))

    def placed(self, window):
        """The window's client area on the screen, and its frame with the window manager's edges (as X reads them:
        xdotool's geometry of a framed window is off by the title bar)."""
        left, right, top, bottom = pi.window_properties(self.p, window).get("_NET_FRAME_EXTENTS", [0, 0, 0, 0])
        info = self.p.x("xwininfo", "-id", window)
        x, y, w, h = (int(re.search(r"%s:\s+(-?\d+)" % name, info).group(1))
                      for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
        return (x, y, w, h), (x - left, y - top, w + left + right, h + top + bottom)

    def at_top_left(self, what):
        """The frame's form stands at its top left corner in the pane, as the layout report gives both."""
        self.p.settle()
        report = self.p.drive("--window", "frame", "layout")[1].splitlines()
        client = next((line.split()[1:3] for line in report if line.startswith("client ")), None)
        form = next((line.split()[2:4] for line in report if line.startswith("form ")), None)
        if client is None or form is None or client != form:
            raise Failure("%s: the form stands at %s in the pane at %s, not at its top left" % (what, form, client))
        self.opened.append("%s: the form at its top left" % what)

    def run(self):
        self.p.use_drawing(self.drawing)
        self.start()
        # Each form as the person first sees it and as a click on its toolbar button shows it.
        self.at_top_left("the first form")
        for command in pi.FORM_COMMANDS:
            if self.show_form(command):
                self.at_top_left("the form of toolbar button %d" % command)
        window = self.open_dialog()
        screen = (0, 0) + self.p.screen
        # Framed by the window manager and placed: its frame on the screen, title bar and all.
        props = {}
        self.p.wait_for(lambda: props.update(pi.window_properties(self.p, window)) or
                        props.get("_NET_FRAME_EXTENTS", [0, 0, 0, 0])[2] > 0, 10,
                        "the window manager drew no title bar on the dialog")
        self.p.settle()
        time.sleep(0.3)
        inner, outer = self.placed(window)
        if not on(outer, screen):
            raise Failure("the dialog's frame at %s reaches beyond the %d x %d screen" % (outer, *self.p.screen))
        self.opened.append("the dialog's frame at %s, on the %d x %d screen" % (outer, *self.p.screen))
        # It comes up at its top: the first box is in view, and so are the buttons that end it.
        box = self.p.place_of(FIRST_BOX)
        if not on(box, inner):
            raise Failure("the dialog's first box at %s is out of view in %s" % (box, inner))
        buttons = self.buttons_in_view(inner, "as the dialog came up")
        self.shoot("opened")
        self.opened.append("OK and Annullare whole in view as it came up, at %s and %s" % buttons)
        # The wheel over its controls scrolls them; the buttons stay where they are.
        self.p.hands.wheel(box[0] + box[2] // 2, box[1] + box[3] // 2, 5, 3, 100)
        self.p.hands.delivered()
        time.sleep(0.3)
        moved = self.p.place_of(FIRST_BOX)
        if moved[1] >= box[1]:
            raise Failure("the wheel over the dialog's controls left its first box at %s (it was at %s)" % (moved, box))
        if self.buttons_in_view(inner, "after the wheel") != buttons:
            raise Failure("the wheel moved the buttons from %s and %s" % buttons)
        self.shoot("wheel")
        self.opened.append("the wheel scrolled the first box from y %d to y %d, the buttons stayed" % (box[1], moved[1]))
        # Turned on to the end, beside the controls (a list under the pointer is no list the person chose), the wheel
        # stops where the lowest control stands at the pane's lower edge: no blank room after it, none out of reach.
        turns, lowest, edge = self.wheel_to_end(inner[0] + 4, box[1] + box[3] // 2)
        if lowest != edge:
            raise Failure("turned to its end (%d turns), the wheel left the lowest control's bottom at y %d, the "
                          "pane's lower edge at y %d" % (turns, lowest, edge))
        self.buttons_in_view(inner, "at the pane's end")
        self.shoot("end")
        self.opened.append("%d more turns of the wheel, the last 3 moving nothing: the lowest control ends at the "
                           "pane's lower edge, y %d" % (turns, edge))
        # Tab goes through its controls in their order to OK and Annullare, which stay in view.
        stops = []
        for _ in range(40):
            stops.append(self.control_of(self.focus("active")))
            if stops[-1] == "Button %d" % IDCANCEL:
                break
            self.p.key("Tab")
        else:
            raise Failure("Tab never reached Annullare (the focus is on %s)" % self.focus("active"))
        if "Button %d" % IDOK not in stops or stops.index("Button %d" % IDOK) != len(stops) - 2:
            raise Failure("Tab reached Annullare, but not right after OK: %s" % stops)
        time.sleep(0.3)
        self.buttons_in_view(inner, "after Tab")
        self.shoot("tab")
        self.opened.append("Tab went through %d controls to OK and Annullare, still in view" % (len(stops) - 2))
        # A real click on OK, where the program says it is.
        self.p.click_at(self.p.place_of(IDOK))
        if not self.p.caption_becomes(None):
            raise Failure("a click on OK left the dialog %r up" % self.p.active_caption())
        self.opened.append("a click on OK ended it")
        self.p.stop_program()
        return self.opened

    def open_dialog(self):
        """The person scrolls the form to the dialog's button and clicks it: the dialog's window."""
        if self.p.where(BUTTON, "frame") is None:
            for command in pi.FORM_COMMANDS:
                if self.show_form(command) and self.p.where(BUTTON, "frame") is not None:
                    break
        self.wheel_to_button()
        self.shoot("form")
        before = set(self.p.shown_windows())
        self.p.click_at(self.p.place_of(BUTTON, "frame"))
        if not self.p.caption_becomes(CAPTION):
            raise Failure("a click on button %d at %s showed %r, not the dialog %r" % (
                BUTTON, self.p.place_of(BUTTON, "frame"), self.p.active_caption(), CAPTION))
        return self.window_named(CAPTION, before, "the dialog")

    def wheel_to_end(self, x, y):
        """Turns the wheel down at (x, y), three turns at a time, until the dialog's controls stop moving: the turns,
        the bottom of the lowest control in the pane and the pane's lower edge, as the dialog's layout report gives
        them (in the dialog's own space)."""
        last = None
        for turns in range(0, 300, 3):
            report = self.p.drive("--window", "active", "layout")[1].splitlines()
            form = next((line for line in report if line.startswith("form ")), None)
            pane = next((line for line in report if line.startswith("pane ")), None)
            if form is None or pane is None:
                raise Failure("the dialog's layout report has no pane: %s" % report[:6])
            if form == last:
                break
            last = form
            self.p.hands.wheel(x, y, 5, 3, 40)
            self.p.hands.delivered()
            time.sleep(0.2)
        else:
            raise Failure("the wheel never reached the end of the dialog's pane")
        on_row = {line.split()[1] for line in report if line.startswith("onrow ")}
        lowest = max(int(f[4]) + int(f[6]) for f in (line.split() for line in report if line.startswith("control "))
                     if f[1] not in on_row)
        _, px, py, pw, ph = pane.split()[:5]
        return turns, lowest, int(py) + int(ph)

    def buttons_in_view(self, inner, when):
        """Where OK and Annullare are on the screen, each whole inside the dialog's client area."""
        rects = tuple(self.p.place_of(button) for button in (IDOK, IDCANCEL))
        for button, rect in zip((IDOK, IDCANCEL), rects):
            if not on(rect, inner):
                raise Failure("%s, button %d at %s is not whole in view in the dialog at %s" % (when, button, rect,
                                                                                             inner))
        return rects

    def shoot(self, name):
        if self.shots:
            self.p.x(self.p.tool("tests/wxbackend/xtool"), "shot", "root",
                     os.path.join(self.shots, "tall-dialog-%s.png" % name))


class WheelGestureWalk(TallDialogWalk):
    """The dialog of switch-off conditions on a small screen, its controls in a pane that scrolls: the person gives a
    drop-down list low in the pane the focus with Tab, rests the pointer above it and turns the wheel down until the
    pane's end, the list passing under the pointer (or ending under it). The turns go on scrolling the pane: no
    control changes, the pane stands at its end, and the turns there do nothing. Once the wheel has rested longer
    than the program's gesture lasts, a turn with the pointer still over the focused list is the list's own."""

    def pane(self):
        """The pane on the screen (x, y, w, h), how far down it scrolls at most and how far it stands scrolled."""
        report = self.p.drive("--window", "active", "layout")[1].splitlines()
        pane = next((line.split()[1:] for line in report if line.startswith("pane ")), None)
        form = next((line.split()[2:] for line in report if line.startswith("form ")), None)
        if pane is None or form is None:
            raise Failure("the dialog's layout report has no pane: %s" % report[:6])
        px, py, pw, ph, _, reach = (int(v) for v in pane)
        inner, _ = self.placed(self.window)
        return (inner[0] + px, inner[1] + py, pw, ph), reach, py - int(form[1])

    def focus_low_list(self):
        """Tab until a drop-down list has the focus that stands in the pane with room above it and the pane able to
        scroll on: one that the pane's end brings under a pointer resting above it in the pane where there is one,
        else the first. The list, where it stands, and the pane."""
        lists = pi.shown_lists(self, "active")
        first = None
        for tabs in range(120):
            focused = self.control_of(self.focus("active")) or ""
            control = int(focused.split()[1]) if focused.startswith("ComboBox ") else None
            if control in lists:
                time.sleep(0.3)
                self.p.settle()
                rect = self.p.place_of(control)
                pane, reach, scrolled = self.pane()
                room = rect[1] + rect[3] // 2 - pane[1] - 4
                if pi.contains(pane, rect) and rect[1] > pane[1] + 2 * rect[3] and reach - scrolled > rect[3]:
                    if reach - scrolled <= room or control == first:
                        return control, rect, (pane, reach, scrolled)
                    first = first or control
            if tabs == 60 and first is None:
                break
            self.p.key("Tab")
        raise Failure("Tab reached no drop-down list low in the pane with the pane able to scroll on (lists %s)"
                      % lists)

    def run(self):
        self.p.use_drawing(self.drawing)
        # On a screen this small the person keeps the frame maximised (its default size is taller than the screen).
        with open(self.p.path("WINDOW.ini"), "wb") as ini:
            ini.write(b"    3\r\n    0\r\n    0\r\n  749\r\n  603\r\n")
        self.start()
        self.window = self.open_dialog()
        self.p.wait_for(lambda: pi.window_properties(self.p, self.window).get(
            "_NET_FRAME_EXTENTS", [0, 0, 0, 0])[2] > 0, 10, "the window manager drew no title bar on the dialog")
        self.p.settle()
        control, rect, (pane, reach, scrolled) = self.focus_low_list()
        value = pi.value_of(self.p, "active", control)
        values = self.p.drive("--wait", "2000", "--window", "active", "tree")[1]
        self.shoot("focused")
        # The pointer rests above the list, where the pane's scrolling brings the list under it, right at the end
        # where the pane scrolls no further than that.
        cx, cy = pi.centre(rect)
        x, y = cx, cy - min(reach - scrolled, cy - pane[1] - 4)
        # More turns than the pane has room for at a line a turn: the last ones meet the pane's end.
        turns = (reach - scrolled) // 8 + 6
        self.p.hands.turns(x, y, 5, turns, PERSON_TURN_MS)
        self.p.hands.delivered()
        time.sleep(0.3)
        self.p.settle()
        self.shoot("turned")
        now = pi.value_of(self.p, "active", control)
        if now != value:
            raise Failure("%d turns of the wheel down at %d,%d scrolled list %d under the pointer and changed it from "
                          "%r to %r" % (turns, x, y, control, value, now))
        after = self.p.drive("--wait", "2000", "--window", "active", "tree")[1]
        if after != values:
            changed = [(a.strip(), b.strip()) for a, b in zip(values.splitlines(), after.splitlines()) if a != b]
            raise Failure("%d turns of the wheel down changed %s" % (turns, changed[:3] or "the dialog's controls"))
        _, _, at = self.pane()
        if at != reach:
            raise Failure("%d turns of the wheel down at %d,%d (list %d passing under the pointer) left the pane "
                          "scrolled %d of its %d pixels" % (turns, x, y, control, at, reach))
        moved = self.p.place_of(control)
        under = pi.contains(moved, (x, y, 1, 1))
        self.opened.append("%d turns of the wheel down at %d,%d over the pane: list %d, which has the focus, passed "
                           "under the pointer%s and kept %r; the pane stands at its end, %d pixels down"
                           % (turns, x, y, control, " and ends under it" if under else "", value, reach))
        if not under:
            return self.end()
        # The wheel at rest for longer than the gesture lasts: a turn over the focused list is the list's.
        time.sleep(WHEEL_REST + 0.2)
        button = 4 if pi.selection_of(self.p, "active", control) > 0 else 5
        self.p.hands.turns(x, y, button, 1)
        self.p.hands.delivered()
        self.p.settle()
        turned = pi.value_of(self.p, "active", control)
        if turned == value or self.pane()[2] != reach:
            raise Failure("after the wheel rested, a turn over list %d, which has the focus, left it at %r and the "
                          "pane scrolled %d of %d" % (control, turned, self.pane()[2], reach))
        self.opened.append("after the wheel rested %.1f s, a turn over list %d turned it from %r to %r, the pane "
                           "still" % (WHEEL_REST, control, value, turned))
        return self.end()

    def end(self):
        self.p.key("Escape")
        if not self.p.caption_becomes(None):
            raise Failure("Escape left the dialog %r up" % self.p.active_caption())
        self.p.stop_program()
        return self.opened

    def shoot(self, name):
        if self.shots:
            self.p.x(self.p.tool("tests/wxbackend/xtool"), "shot", "root",
                     os.path.join(self.shots, "wheel-%dx%d-%s.png" % (*self.p.screen, name)))


# The cases: a screen, the desktop's text scale and the walk.
CASES = {
    "tall": ((1024, 768), "1.5", TallDialogWalk),
    "wheel640": ((640, 480), "2", WheelGestureWalk),
    "wheel800": ((800, 480), "1.5", WheelGestureWalk),
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--keep", action="store_true")
    parser.add_argument("--shots")
    parser.add_argument("--case", choices=sorted(CASES), default="tall")
    args = parser.parse_args()
    screen, text_scale, kind = CASES[args.case]
    # A walk that is held up ends itself, saying so, before ctest's limit.
    pi.watch_the_run()
    if not pi.tools_installed():
        return 77
    case = next(c for c in pi.drawing_cases() if c[2] and c[2].split("$")[0] == KIND)
    try:
        person = pi.Person(os.path.abspath(args.build), args.keep, screen=screen)
    except Failure as failure:
        print("FAIL the set-up: %s" % failure, flush=True)
        return 1
    person.env["GDK_DPI_SCALE"] = text_scale
    failures = []
    try:
        walk = kind(person, case)
        walk.shots = os.path.abspath(args.shots) if args.shots else None
        found = pi.run_walk(walk, person, failures)
        for line in found or []:
            print("ok   %s at text scale %s on %d x %d: %s" % (walk.label, text_scale, *screen, line), flush=True)
    finally:
        person.close()
    print("1 cases, %d checks, %d failures" % (len(found or []), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
