#!/usr/bin/env python3
"""A person at the real program under Xvfb with a window manager and a session bus, with real X input (XTest): where
the keys go as a dialog comes up, the frame made as small as the window manager lets it, and what the toolkit itself
reports on standard error.

  firstfocus  the heating curve's dialog of the heating circuit form: it comes up with the focus on its first Tab
              stop (the checked button of the first radio group), in the program and in the toolkit alike, and Tab
              and Shift+Tab go on from there to the next stop and back.
  tiny        the frame's bottom right corner dragged up and left beyond its top left corner: the frame stops at a
              size that keeps the toolbar's column whole (every button of it inside the frame), and standard error
              holds no warning or critical of the toolkit; closed, it is stored at that size, and the next start
              comes up at it.
  tinyrestored  the same on a frame that came up maximised on a busy desktop (the window manager stopped again and
              again) and was restored by the person first: it is restored at its size (749 x 603 with its edges),
              start after start, and stores that size.
  tinyheld    the same on a frame that came up while the window manager was held up for a second: it comes up at
              its size (749 x 603 with its edges).
  toolkit     the toolkit's own reports, as a person's desktop provokes them: a style sheet of the person's with a
              fault in it (a warning of the toolkit) comes out as one line of the program's that names the sheet
              and carries the toolkit's text, never in the toolkit's raw form; a module the desktop names that is
              not installed (canberra-gtk-module) is no line at all.

usage: person_keys.py --build BUILD_DIR [--walks firstfocus,tiny,tinyrestored,tinyheld,toolkit] [--keep]
"""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import person_input as pi  # noqa: E402
from person_input import Failure, FrameWalk, Walk  # noqa: E402

CURVE_BUTTON = pi.IDS["IDC_HZKR_CURVE_BUTTON"]
# The toolkit's report in its own raw form: "(program:pid): Gtk-WARNING **: ...", "Gtk-Message: ...".
RAW_REPORT = re.compile(r"^(\(\S+:\d+\): )?[\w-]+-(WARNING|CRITICAL|Message|INFO|DEBUG)( \*\*)?: ")


class FirstFocusWalk(Walk):
    def run(self):
        self.p.use_drawing(self.drawing)
        self.start()
        self.reach(CURVE_BUTTON)
        self.p.click_at(self.p.place_of(CURVE_BUTTON, "frame"))
        caption = self.p.dialog_comes()
        if caption is None:
            raise Failure("a click on the heating curve's button opened no dialog")
        stops = [self.control_of(line) for line in
                 self.p.drive("--wait", "2000", "--window", "active", "taborder")[1].splitlines() if line.strip()]
        if len(stops) < 3:
            raise Failure("the dialog %r has the stops %s" % (caption, stops))
        what = "the dialog %r" % caption
        now = self.focus_becomes("active", stops[0])
        if self.control_of(now) != stops[0] or "keys-elsewhere" in (now or ""):
            raise Failure("%s came up with the focus on %s, not on its first stop %s" % (what, now, stops[0]))
        self.opened.append("%s came up with the focus on its first stop %s" % (what, stops[0]))
        for key, expected in (("Tab", stops[1]), ("Tab", stops[2]), ("shift+Tab", stops[1]),
                              ("shift+Tab", stops[0])):
            self.p.key(key)
            now = self.focus_becomes("active", expected)
            if self.control_of(now) != expected or "keys-elsewhere" in (now or ""):
                raise Failure("%s: %s put the focus on %s, not on %s" % (what, key, now, expected))
            self.opened.append("%s: %s to %s" % (what, key, expected))
        self.p.key("Escape")
        if not self.p.caption_becomes(None):
            raise Failure("%s: Escape left it up" % what)
        self.p.stop_program()
        return self.opened

    def reach(self, button):
        if self.p.where(button, "frame"):
            return
        for command in pi.FORM_COMMANDS:
            if self.show_form(command) and self.p.where(button, "frame"):
                return
        raise Failure("%s: no form shows button %d" % (self.label, button))


class TinyFrameWalk(FrameWalk):
    # Whether the frame comes up maximised (WINDOW.ini's show state 3) and the person restores it first.
    MAXIMISED = False
    # Whether the window manager is held up for a second as the program comes up (a busy desktop): the frame comes
    # up at its size all the same.
    HELD = False

    # How often the maximised frame comes up and is restored: what the busy window manager does first varies.
    RESTORES = 3

    def run(self):
        self.p.use_drawing(self.drawing)
        ini = self.p.path("WINDOW.ini")
        if self.MAXIMISED:
            for run in range(1, self.RESTORES + 1):
                with open(ini, "wb") as out:
                    out.write(b"3\r\n265\r\n210\r\n749\r\n603\r\n")
                with self.p.window_manager_busy():
                    self.start()
                    self.p.wait_for(lambda: self.maximised(), 10,
                                    "the frame of WINDOW.ini's show state 3 is not maximised")
                    self.toggle_maximised(False)
                self.expect_outer_size("the restored frame, start %d" % run, (749, 603))
                if run == self.RESTORES:
                    break
                self.close_by_box()
                stored = self.stored()
                if stored[0] != 1 or stored[3:] != [749, 603]:
                    raise Failure("the restored frame, start %d, stored %s" % (run, stored))
            self.opened.append("the frame that came up maximised was restored at 749 x 603 in each of %d starts"
                               % self.RESTORES)
        else:
            # The frame comes up at its default size, whatever an earlier walk left.
            if os.path.exists(ini):
                os.remove(ini)
            if self.HELD:
                with self.p.window_manager_held(1.0):
                    self.start()
                self.expect_outer_size("the frame that came up while the window manager was held up", (749, 603))
            else:
                self.start()
        self.p.wait_for(lambda: self.title_bar()[1] > 0, 10, "the window manager drew no title bar on the frame")
        (x, y, w, h), top = self.title_bar()
        commands = [c for c in pi.FORM_COMMANDS + pi.SAVE_COMMANDS if self.p.where(c, "frame")]
        if not commands:
            raise Failure("the frame's toolbar shows no button")
        sizes = {c: self.p.where(c, "frame")[2:] for c in commands}
        # The corner dragged at a hand's pace up and left, beyond the frame's top left corner.
        steps = ["mousemove", str(x + w - 2), str(y + h - 2), "sleep", "0.2", "mousedown", "1", "sleep", "0.2"]
        for i in range(1, 6):
            steps += ["mousemove", str(x + w - 2 - (w + 40) * i // 5), str(y + h - 2 - (h + 40) * i // 5),
                      "sleep", "0.1"]
        self.p.hands.drag(*steps, "mouseup", "1")
        self.p.wait_for(lambda: self.title_bar()[0][2:] != (w, h), 10, "dragging the corner did not resize the frame")
        time.sleep(pi.scaled(1))
        self.p.settle()
        # Read here, once: what the drag provoked is this walk's finding, told after the frame's size.
        warnings = pi.toolkit_warnings(self.p)
        self.p.stderr_name = None
        (fx, fy, fw, fh), top = self.title_bar()
        if fw >= w or fh >= h:
            raise Failure("the frame kept %d x %d after its corner was dragged beyond its top left" % (fw, fh))
        self.opened.append("the corner dragged beyond the top left: the frame measures %d x %d" % (fw, fh))
        inner = self.p.x("xwininfo", "-id", self.frame_window())
        left, top_y, width, height = (int(re.search(r"%s:\s+(-?\d+)" % name, inner).group(1))
                                      for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
        for command in commands:
            rect = self.p.where(command, "frame")
            if not rect or rect[2:] != sizes[command]:
                raise Failure("the toolbar button %d measures %s in the small frame, not %s" % (
                    command, rect and rect[2:], sizes[command]))
            bx, by, bw, bh = rect
            if bx < left or by < top_y or bx + bw > left + width or by + bh > top_y + height:
                raise Failure("the toolbar button %d at %s lies outside the frame's %d x %d at %d,%d" % (
                    command, rect, width, height, left, top_y))
        self.opened.append("its toolbar's %d buttons stand whole inside it" % len(commands))
        if warnings:
            raise Failure("the toolkit warned %d times as the frame became small, first: %s" % (
                len(warnings), warnings[0]))
        self.opened.append("standard error holds no warning of the toolkit")
        # As small as it goes, it is stored at that size with its edges, and the next start brings it back so.
        self.close_by_box()
        stored = self.stored()
        if stored[0] != 1 or stored[3:] != [fw, fh]:
            raise Failure("the frame made as small as it goes (%d x %d) stored %s" % (fw, fh, stored))
        self.start()
        self.expect_outer_size("the next start of the frame made as small as it goes", (fw, fh))
        self.close_by_box()
        if self.stored() != stored:
            raise Failure("the next start of the frame made as small as it goes stored %s, not %s" % (
                self.stored(), stored))
        self.opened.append("stored at %d x %d, the next start came up at that size and kept it" % (fw, fh))
        return self.opened


class TinyRestoredWalk(TinyFrameWalk):
    MAXIMISED = True


class TinyHeldWalk(TinyFrameWalk):
    HELD = True


class ToolkitLinesWalk(Walk):
    def run(self):
        self.p.use_drawing(self.drawing)
        config = os.path.join(self.p.env["XDG_CONFIG_HOME"], "gtk-3.0")
        os.makedirs(config, exist_ok=True)
        sheet = os.path.join(config, "gtk.css")
        before = dict(self.p.env)
        try:
            with open(sheet, "w") as out:
                out.write("label { colour-of-nothing: 3; }\n")
            self.p.env["GTK_MODULES"] = "canberra-gtk-module"
            self.start()
            self.p.settle()
            name = self.p.stderr_name
            text = open(name, encoding="utf-8", errors="replace").read()
            # Read here: the toolkit's warning is what this walk provokes.
            self.p.stderr_name = None
            self.p.stop_program()
        finally:
            os.remove(sheet)
            self.p.env.clear()
            self.p.env.update(before)
        lines = text.splitlines()
        raw = [line for line in lines if RAW_REPORT.search(line)]
        if raw:
            raise Failure("the toolkit reported in its own form: %s" % raw[0])
        told = [line for line in lines
                if line.startswith("morv9274: the window toolkit reports a fault in the style sheet ")]
        if not told or "colour-of-nothing" not in told[0] or "gtk.css" not in told[0]:
            raise Failure("the faulty style sheet is not told as a line of the program's: %s" % lines)
        self.opened.append("the faulty style sheet told once as the program's line: %s" % told[0])
        if len(told) != 1:
            raise Failure("the one fault of the style sheet is told %d times: %s" % (len(told), told))
        if any("canberra" in line for line in lines):
            raise Failure("the module the desktop names is a line: %s" % [line for line in lines if "canberra" in line])
        self.opened.append("the module the desktop names and that is not installed is no line")
        return self.opened


def main():
    def table():
        cases = pi.drawing_cases()
        circuit = next(c for c in cases if c[2] and c[2].split("$")[0] == "Heizkreisregler")
        first = next(c for c in cases if c[0] == "param")
        return {"firstfocus": (FirstFocusWalk, circuit), "tiny": (TinyFrameWalk, first),
                "tinyrestored": (TinyRestoredWalk, first), "tinyheld": (TinyHeldWalk, first),
                "toolkit": (ToolkitLinesWalk, first)}
    return pi.walk_main(pi.named_walks(table), walks="firstfocus,tiny,tinyrestored,tinyheld,toolkit")


if __name__ == "__main__":
    sys.exit(main())
