#!/usr/bin/env python3
"""A person at the real program under Xvfb with a window manager and a session bus, with real X input (XTest): where
the keyboard focus is after the person switches forms and after a dialog ends while the machine is slow, and how a
stored frame larger than the screen comes up.

  switch    every form family (each case of person_input.py): on each form the toolbar reaches, the person clicks a
            control, switches to another form with the toolbar and back; the control has the focus again, in the
            program and in the toolkit, and Tab goes on to the next stop.
  late      a dialog ended by a click on its Cancel while the program is held up (stopped for a moment, so that the
            click and a Tab typed right after it wait in its queue), while the window manager is (the frame's
            activation comes late) and while the X server is: the button that opened the dialog has the focus again
            and the Tab goes on to the stop after it.
  oversize  a WINDOW.ini larger than a 1024 x 768 screen (1200 x 1000), run after run: the frame comes up at the
            stored size with its top left corner on the screen every time, and closing it changes no byte of the file.

usage: person_focus.py --build BUILD_DIR [--walks switch,late,oversize] [--shard I/N] [--keep]
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import person_input as pi  # noqa: E402
from person_input import Failure  # noqa: E402


class SwitchWalk(pi.Walk):
    """One case: each form reached with its toolbar button, a control clicked, another form and back."""

    @staticmethod
    def applies(case):
        return True

    def run(self):
        self.p.use_drawing(self.drawing)
        self.start()
        commands = [c for c in pi.FORM_COMMANDS if self.p.where(c, "frame") is not None]
        seen = set()
        # Twice round: a button shows its form where it changes the form shown (one that shows no form of this
        # command stays disabled), so the start form's own button counts on the second round.
        for command in commands + commands:
            before = self.shown_form().strip()
            self.show_form(command)
            form = self.shown_form().strip()
            stops = self.stops()
            if form == before or form in seen or len(stops) < 2:
                continue
            seen.add(form)
            # A stop other than the first, which a form switched in for the first time gives the focus to; no
            # button, which a click would press.
            others = [stop for stop in stops[1:] if not stop.startswith("Button ")]
            if not others:
                continue
            chosen = others[len(others) // 2]
            self.p.click_at(self.p.place_of(int(chosen.split()[1]), "frame"))
            self.p.close_popups()
            now = self.focus_becomes("frame", chosen)
            if self.control_of(now) != chosen:
                raise Failure("%s: form %s: a click on %s gave the focus to %s" % (self.label, form, chosen, now))
            other = next(c for c in commands if c != command and self.shows_other_form(c, form))
            what = "%s: form %s, %s clicked, the toolbar's %d and %d" % (self.label, form, chosen, other, command)
            self.show_form(command)
            now = self.focus_becomes("frame", chosen)
            if self.control_of(now) != chosen or "keys-elsewhere" in (now or ""):
                raise Failure("%s: the focus is on %s, not back on %s" % (what, now, chosen))
            expected = stops[(stops.index(chosen) + 1) % len(stops)]
            self.p.x("xdotool", "key", "Tab")
            now = self.focus_becomes("frame", expected)
            if self.control_of(now) != expected or "keys-elsewhere" in (now or ""):
                raise Failure("%s, Tab: the focus is on %s, not on the next stop %s" % (what, now, expected))
            self.opened.append("%s: the focus back on %s, Tab to %s" % (what, chosen, expected))
        self.p.stop_program()
        return self.opened

    def stops(self):
        out = self.p.drive("--wait", "2000", "--window", "frame", "taborder")[1]
        return [self.control_of(line) for line in out.splitlines() if line.strip()]

    def shows_other_form(self, command, form):
        """Switches with the toolbar's `command`; whether another form than `form` is shown now."""
        self.show_form(command)
        return self.shown_form().strip() != form


class LateWalk(pi.Walk):
    """A dialog of the boiler cascade's form ended while the program, the window manager or the X server is held up."""

    ONCE = True
    CASE = "Kesselkaskade"
    BUTTON = 1064  # MENU SERVIZ.
    ROUNDS = 3

    @classmethod
    def applies(cls, case):
        return (case[2] or "").startswith(cls.CASE)

    def run(self):
        self.p.use_drawing(self.drawing)
        self.start()
        stops = [self.control_of(line) for line in
                 self.p.drive("--wait", "2000", "--window", "frame", "taborder")[1].splitlines() if line.strip()]
        button = "Button %d" % self.BUTTON
        if button not in stops:
            raise Failure("%s: %s is no Tab stop of the form" % (self.label, button))
        expected = stops[(stops.index(button) + 1) % len(stops)]
        for held in ("program", "window manager", "X server"):
            for turn in range(self.ROUNDS):
                what = "%s: the dialog of %s cancelled, then Tab, the %s held up (%d)" % (self.label, button, held,
                                                                                          turn + 1)
                self.p.click_at(self.p.place_of(self.BUTTON, "frame"))
                caption = self.p.active_caption()
                if caption is None:
                    raise Failure("%s: a click on %s opened no dialog" % (self.label, button))
                x, y, w, h = self.p.place_of(pi.IDCANCEL)
                self.p.x("xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2))
                process = {"program": self.p.program, "window manager": self.p.window_manager,
                           "X server": self.p.xvfb}[held]
                if held == "window manager":
                    # The window manager takes the click (its grab holds the pointer until it lets it go on), then
                    # stops for a moment: the frame's activation after the dialog comes late. The person presses Tab
                    # once the frame is active again.
                    self.p.x("xdotool", "click", "1")
                    os.kill(process.pid, signal.SIGSTOP)
                    time.sleep(0.6)
                    os.kill(process.pid, signal.SIGCONT)
                    typed = ["key", "Tab"]
                else:
                    # The click and the Tab are sent while the process is stopped: they wait in its queue (or the
                    # server's), and the Tab reaches the dialog's window before the program has ended the dialog.
                    # (xdotool is not waited for, where the X server itself is stopped.)
                    os.kill(process.pid, signal.SIGSTOP)
                    try:
                        typing = subprocess.Popen(["xdotool", "click", "1", "sleep", "0.1", "key", "Tab"],
                                                  env=self.p.env)
                        time.sleep(0.6)
                    finally:
                        os.kill(process.pid, signal.SIGCONT)
                    typing.wait(30)
                    typed = []
                if not self.p.caption_becomes(None):
                    raise Failure("%s: the dialog %r stayed" % (what, caption))
                if typed:
                    self.p.x("xdotool", *typed)
                now = self.focus_becomes("frame", expected, 10)
                if self.control_of(now) != expected or "keys-elsewhere" in (now or ""):
                    shown = self.p.drive("--wait", "2000", "--window", "frame", "focus")
                    raise Failure("%s: the focus is on %s, not on %s, the stop after the button (asked again: %s)"
                                  % (what, now, expected, shown))
                self.p.x("xdotool", "key", "shift+Tab")
                back = self.focus_becomes("frame", button, 10)
                if self.control_of(back) != button or "keys-elsewhere" in (back or ""):
                    raise Failure("%s, Shift+Tab: the focus is on %s, not back on %s" % (what, back, button))
                self.opened.append("%s: the focus went on to %s and back" % (what, expected))
        self.p.stop_program()
        return self.opened


class OversizeWalk(pi.FrameWalk):
    """A stored frame larger than the screen, run after run."""

    SCREEN = (1024, 768)
    STORED = (1, 30, 20, 1200, 1000)
    RUNS = 9

    @staticmethod
    def applies(case):
        return case[0] == "param"

    def run(self):
        self.p.use_drawing(self.drawing)
        ini = self.p.path("WINDOW.ini")
        stored = b"".join(b"%5d\r\n" % v for v in self.STORED)
        with open(ini, "wb") as out:
            out.write(stored)
        places = []
        for run in range(self.RUNS):
            self.start()
            # Once the window manager has framed it and the program has handled what it heard of that.
            self.p.wait_for(lambda: self.title_bar()[1] > 0, 10, "the window manager drew no title bar on the frame")
            self.p.settle()
            time.sleep(0.5)
            (x, y, w, h), top = self.title_bar()
            places.append((x, y, w, h))
            if (x, y, w, h) != (0, 0) + self.STORED[3:]:
                raise Failure("run %d: the frame of WINDOW.ini's %d x %d on a %d x %d screen stands at %s (runs "
                              "before: %s)" % (run + 1, self.STORED[3], self.STORED[4], self.SCREEN[0],
                                               self.SCREEN[1], (x, y, w, h), places[:-1]))
            # The close box may lie beyond the screen: the window manager's close, as its close box sends it.
            self.p.x(self.p.tool("tests/wxbackend/xtool"), "close", self.frame_window())
            try:
                self.p.program.wait(30)
            except subprocess.TimeoutExpired:
                raise Failure("run %d: the window manager's close did not end the run" % (run + 1))
            self.p.stop_program()
            if open(ini, "rb").read() != stored:
                raise Failure("run %d: closing the frame nobody moved or resized changed WINDOW.ini to %s"
                              % (run + 1, self.stored()))
        self.opened.append("%d runs, each at %s, WINDOW.ini unchanged" % (self.RUNS, places[0]))
        return self.opened


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--shard", default="0/1")
    parser.add_argument("--walks", default="switch,late")
    parser.add_argument("--keep", action="store_true")
    args = parser.parse_args()
    for program in ("Xvfb", "xdotool", "dbus-daemon", "openbox", "xprop", "xwininfo", "localedef"):
        if shutil.which(program) is None:
            print("%s is not installed (scripts/install-deps.sh installs it)" % program)
            return 77
    index, count = (int(v) for v in args.shard.split("/"))
    cases = [c for i, c in enumerate(pi.drawing_cases()) if i % count == index]
    walks = [{"switch": SwitchWalk, "late": LateWalk, "oversize": OversizeWalk}[name]
             for name in args.walks.split(",")]
    failures, checked = [], 0
    for kind in walks:
        screen = getattr(kind, "SCREEN", pi.SCREEN)
        try:
            person = pi.Person(os.path.abspath(args.build), args.keep, screen=screen)
        except Failure as failure:
            # What the set-up started ends with this process.
            print("FAIL the set-up: %s" % failure, flush=True)
            return 1
        try:
            for case in cases:
                if not kind.applies(case):
                    continue
                walk = kind(person, case)
                started = time.monotonic()
                found = pi.run_walk(walk, person, failures)
                if found is None:
                    continue
                checked += len(found)
                if found:
                    print("ok   %-40s %-8s %3d checks, %.1f s" % (walk.label, kind.__name__[:-4].lower(), len(found),
                                                                 time.monotonic() - started), flush=True)
                    for line in found:
                        print("       " + line)
                if getattr(kind, "ONCE", False):
                    break
        finally:
            person.close()
    print("%d cases, %d checks, %d failures" % (len(cases), checked, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
