#!/usr/bin/env python3
"""A person at the real program under Xvfb with a window manager and a session bus, with real X input (XTest): where
the keyboard focus is after the person switches forms and after a dialog ends while the machine is slow, and how a
stored frame larger than the screen comes up.

  switch    every form family (each case of person_input.py): the first form the command shows has the focus on its
            first stop, in the program and in the toolkit, and the first keys act there (Down on a list changes it,
            Tab goes on to the next stop); on each form the toolbar reaches, the person clicks a control, switches to
            another form with the toolbar and back; the control has the focus again, in the program and in the
            toolkit, and Tab goes on to the next stop. The person clicks only a control the frame's client area shows:
            one it does not show stops the walk, which names the client area.
  unseen    the switch walk on a frame the person made narrow: it stops at the first control out of sight.
  late      a dialog ended by a click on its Cancel while the program is held up (stopped for a moment, so that the
            click and a Tab typed right after it wait in its queue), while the window manager is (the frame's
            activation comes late), while both are (the window manager's grab holds the click back for half a
            second, and the Tab waits for it) and while the X server is: the button that opened the dialog has the
            focus again and the Tab goes on to the stop after it.
  ahead     keys typed ahead: with the program held up, a dialog is ended (a click on its Cancel, or Escape) and a
            key typed right after: Space presses the button the focus goes back to (its dialog opens again), Down
            and a letter change the list the focus goes back to (after the about box), as typed on an idle program:
            a letter the list's type-ahead pause after the one before, or two letters in quick succession, which
            select what the lists' prefix rule gives for them.
  oversize  a WINDOW.ini larger than a 1024 x 768 screen (1200 x 1000), run after run: the frame comes up at the
            stored size with its top left corner on the screen every time, and closing it changes no byte of the file.

The input of a held-up program is sent through XTest over the walk's own connection (the person's hands,
person_input.Hands), and the walk makes sure the X server has taken it (a round trip) and let the click go on
before the program goes on.

usage: person_focus.py --build BUILD_DIR [--walks switch,unseen,late,ahead,oversize] [--shard I/N] [--keep]
"""
import os
import re
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import person_input as pi  # noqa: E402
from person_input import Failure  # noqa: E402


def held_up(person, process, keys, at=None, server=False, manager=None):
    """A click at `at` (none where None) and `keys` sent while `process` is held up (stopped); they reach the X server,
    and the click the window under the pointer, before the process goes on. Where the X server itself is held up, it
    takes the click once it goes on, and the keys after it. `manager` (the window manager) is stopped too, from just
    before the click for half a second: its grab of the button holds the click back meanwhile, and the keys wait until
    it lets the click go (the person's hands, pi.Hands, wait for that), not for a time of the machine's."""
    hands = person.hands
    if at:
        hands.delivered()
        hands.pace()
    os.kill(process.pid, signal.SIGSTOP)
    timer = None
    try:
        if manager:
            os.kill(manager.pid, signal.SIGSTOP)
            timer = threading.Timer(0.5, os.kill, (manager.pid, signal.SIGCONT))
            timer.start()
        if at:
            hands.click(*at, handed=not server)
        if server:
            time.sleep(0.3)
            os.kill(process.pid, signal.SIGCONT)
        if at:
            hands.released()
        hands.press(*keys)
        hands.sync()
    finally:
        if timer:
            timer.join()
            os.kill(manager.pid, signal.SIGCONT)
        os.kill(process.pid, signal.SIGCONT)


class SwitchWalk(pi.Walk):
    """One case: each form reached with its toolbar button, a control clicked, another form and back."""

    @staticmethod
    def applies(case):
        return True

    def run(self):
        self.p.use_drawing(self.drawing)
        self.start()
        self.first_keys()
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
            self.p.click_at(self.in_sight(form, chosen))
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
            self.p.hands.keys("Tab")
            now = self.focus_becomes("frame", expected)
            if self.control_of(now) != expected or "keys-elsewhere" in (now or ""):
                raise Failure("%s, Tab: the focus is on %s, not on the next stop %s" % (what, now, expected))
            self.opened.append("%s: the focus back on %s, Tab to %s" % (what, chosen, expected))
        self.p.stop_program()
        return self.opened

    def first_keys(self):
        """The first form shown has the focus on its first stop, where the first key acts: Down changes a list,
        and Tab goes on to the next stop."""
        stops = self.stops()
        form = self.shown_form().strip()
        if not stops:
            return
        first = stops[0]
        now = self.focus_becomes("frame", first)
        if self.control_of(now) != first or "keys-elsewhere" in (now or ""):
            raise Failure("%s: the first form %s came up with the focus on %s, not on its first stop %s"
                          % (self.label, form, now, first))
        what = "%s: the first form %s, first stop %s" % (self.label, form, first)
        if first.startswith("ComboBox "):
            control = int(first.split()[1])
            at = pi.selection_of(self.p, "frame", control)
            count = len(self.p.drive("--wait", "2000", "--window", "frame", "items", str(control))[1].split("\n")) - 1
            self.p.key("Down")
            self.clear_boxes(what)
            held = pi.selection_of(self.p, "frame", control)
            if at + 1 < count and held != at + 1:
                raise Failure("%s: the first Down left the list at item %d, not %d" % (what, held, at + 1))
            what += ", Down to item %d" % held
            stops = self.stops()
        if first in stops and len(stops) > 1:
            expected = stops[(stops.index(first) + 1) % len(stops)]
            self.p.key("Tab")
            now = self.focus_becomes("frame", expected)
            if self.control_of(now) != expected or "keys-elsewhere" in (now or ""):
                raise Failure("%s: the first Tab put the focus on %s, not on the next stop %s" % (what, now, expected))
            what += ", Tab to %s" % expected
        self.opened.append(what)

    def in_sight(self, form, stop):
        """Where the control of a tab stop stands on the screen, the frame's client area showing it whole: the person
        clicks only a control they see. Where the client area does not show it (the frame smaller than the form), the
        walk stops and says so, with the client area, rather than clicking at whatever lies at its place."""
        place = self.p.place_of(int(stop.split()[1]), "frame")
        seen = pi.Layout(self.p, "frame")
        if not seen.inside(place):
            raise Failure("%s: form %s: %s stands at %s, not in sight in the frame's client area %s"
                          % (self.label, form, stop, place, seen.client))
        return place

    def stops(self):
        out = self.p.drive("--wait", "2000", "--window", "frame", "taborder")[1]
        return [self.control_of(line) for line in out.splitlines() if line.strip()]

    def shows_other_form(self, command, form):
        """Switches with the toolbar's `command`; whether another form than `form` is shown now."""
        self.show_form(command)
        return self.shown_form().strip() != form


class UnseenWalk(SwitchWalk, pi.FrameWalk):
    """The switch walk on a frame the person made narrow with the window manager's corner grip, as narrow as a busy
    start once left it: the walk clicks no control the frame does not show, it stops at the first one and names the
    frame's client area."""

    ONCE = True
    CASE = "Funktionskontrolle"
    WIDTH = 240  # the frame's outer width: the toolbar and a strip of the form

    @classmethod
    def applies(cls, case):
        return (case[2] or "").startswith(cls.CASE)

    def start(self):
        SwitchWalk.start(self)
        (x, y, w, h), top = self.title_bar()
        self.narrower = w - self.WIDTH
        self.drag_corner(-self.narrower, 0)

    def run(self):
        try:
            SwitchWalk.run(self)
        except Failure as failure:
            if "not in sight in the frame's client area" not in str(failure):
                raise Failure("%s: on the frame made narrower the walk stopped with: %s" % (self.label, failure))
            self.p.stop_program()
            return ["the frame made %d pixels narrower: %s" % (self.narrower, failure)]
        raise Failure("%s: the frame made narrower showed every control the walk clicked" % self.label)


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
        for held in ("program", "window manager", "program and window manager", "X server"):
            for turn in range(self.ROUNDS):
                what = "%s: the dialog of %s cancelled, then Tab, the %s held up (%d)" % (self.label, button, held,
                                                                                          turn + 1)
                self.p.frame_takes_input()
                self.p.click_at(self.p.place_of(self.BUTTON, "frame"))
                caption = self.p.dialog_comes()
                if caption is None:
                    raise Failure("%s: a click on %s opened no dialog" % (self.label, button))
                cancel = pi.centre(self.p.place_of(pi.IDCANCEL))
                process = {"window manager": self.p.window_manager, "X server": self.p.xvfb}.get(held,
                                                                                                 self.p.program)
                if held == "window manager":
                    # The window manager takes the click (its grab holds the pointer until it lets it go on), then
                    # stops for a moment: the frame's activation after the dialog comes late. The person presses Tab
                    # once the frame is active again.
                    self.p.hands.click(*cancel)
                    self.p.hands.released()
                    os.kill(process.pid, signal.SIGSTOP)
                    time.sleep(0.6)
                    os.kill(process.pid, signal.SIGCONT)
                    typed = ["Tab"]
                else:
                    # The click and the Tab are sent while the process is stopped: they wait in its queue (or the
                    # server's), and the Tab reaches the dialog's window before the program has ended the dialog.
                    # With the window manager stopped as well as the click comes, its grab holds the click back
                    # for a while: the Tab waits until it lets the click go.
                    held_up(self.p, process, ["Tab"], at=cancel, server=held == "X server",
                            manager=self.p.window_manager if "window manager" in held else None)
                    typed = []
                if not self.p.caption_becomes(None):
                    raise Failure("%s: the dialog %r stayed" % (what, caption))
                if typed:
                    self.p.hands.keys(*typed)
                now = self.focus_becomes("frame", expected, 10)
                if self.control_of(now) != expected or "keys-elsewhere" in (now or ""):
                    shown = self.p.drive("--wait", "2000", "--window", "frame", "focus")
                    raise Failure("%s: the focus is on %s, not on %s, the stop after the button (asked again: %s)"
                                  % (what, now, expected, shown))
                self.p.hands.keys("shift+Tab")
                back = self.focus_becomes("frame", button, 10)
                if self.control_of(back) != button or "keys-elsewhere" in (back or ""):
                    raise Failure("%s, Shift+Tab: the focus is on %s, not back on %s" % (what, back, button))
                self.opened.append("%s: the focus went on to %s and back" % (what, expected))
        self.p.stop_program()
        return self.opened


class AheadWalk(LateWalk):
    """Keys typed ahead: a dialog ended and a key typed right after it while the program is held up; the key acts on
    the control the focus goes back to, as typed on an idle program. A letter typed into a list begins a prefix of its
    own once the list's type-ahead pause has passed since the letter before, which the person leaves; every other
    round the person types two letters ahead in quick succession, and the list selects what the prefix rule gives
    for them."""

    ROUNDS = 10
    ABOUT = "ctrl+alt+v"  # the frame's key for the about box, which leaves the form's focus where it is
    last_letter = -float("inf")

    def run(self):
        self.p.use_drawing(self.drawing)
        self.start()
        lists = [self.control_of(line) for line in
                 self.p.drive("--wait", "2000", "--window", "frame", "taborder")[1].splitlines()
                 if line.startswith("ComboBox")]
        listed = [(int(c.split()[1]), self.items(int(c.split()[1]))) for c in lists]
        control, items = next(((c, i) for c, i in listed if len(i) >= 3 and self.letters(i, 0)), (None, None))
        if control is None:
            raise Failure("%s: the form has no list of three items or more to type into" % self.label)
        for turn in range(self.ROUNDS):
            # Ended by a click on its Cancel, then by Escape, in turn.
            by_escape = turn % 2 == 1
            self.space_on_button(turn, by_escape)
            self.list_key(turn, by_escape, control, items, "Down")
            self.list_key(turn, by_escape, control, items, "letters" if turn % 4 >= 2 else "letter")
        self.p.stop_program()
        return self.opened

    def items(self, control):
        return self.p.drive("--wait", "2000", "--window", "frame", "items", str(control))[1].split("\n")[:-1]

    @staticmethod
    def letters(items, at):
        """Letters typed into the list at item `at` that select another item: {letter: the item's index}."""
        found = {}
        for item in items:
            letter = item.lstrip(" ")[:1].lower()
            if letter.isalnum() and letter.isascii() and letter not in found:
                index = pi.next_beginning_with(items, at, letter)
                if index is not None and index != at:
                    found[letter] = index
        return found

    def space_on_button(self, turn, by_escape):
        button = "Button %d" % self.BUTTON
        what = "%s: the dialog of %s %s, Space typed ahead (%d)" % (
            self.label, button, "ended with Escape" if by_escape else "cancelled", turn + 1)
        self.p.frame_takes_input()
        self.p.click_at(self.p.place_of(self.BUTTON, "frame"))
        caption = self.p.dialog_comes()
        if caption is None:
            raise Failure("%s: a click on %s opened no dialog" % (self.label, button))
        if not self.p.caption_becomes(caption):
            raise Failure("%s: the dialog %r did not come up" % (what, caption))
        held_up(self.p, self.p.program, ["Escape", "space"] if by_escape else ["space"],
                at=None if by_escape else pi.centre(self.p.place_of(pi.IDCANCEL)))
        # Space on the button the focus went back to presses it: its dialog opens again.
        if not self.p.caption_becomes(caption, 10):
            raise Failure("%s: the dialog did not open again (shown: %r, focus on %s)"
                          % (what, self.p.active_caption(), self.focus("frame")))
        self.p.click_at(self.p.place_of(pi.IDCANCEL))
        if not self.p.caption_becomes(None):
            raise Failure("%s: the dialog %r opened again stayed after a click on its Cancel" % (what, caption))
        now = self.focus_becomes("frame", button)
        if self.control_of(now) != button or "keys-elsewhere" in (now or ""):
            raise Failure("%s: the focus is on %s, not back on %s" % (what, now, button))
        self.opened.append("%s: the dialog opened again" % what)

    def list_key(self, turn, by_escape, control, items, kind):
        p = self.p
        name = "ComboBox %d" % control
        at = pi.selection_of(p, "frame", control)
        if kind == "Down" and at >= len(items) - 1 or not self.letters(items, at):
            p.drive("--wait", "2000", "--window", "frame", "pick", str(control), "0")
            at = pi.selection_of(p, "frame", control)
        letter, index = sorted(self.letters(items, at).items())[turn % len(self.letters(items, at))]
        fast = prefix_typed_fast(items, at) if kind == "letters" else None
        if kind == "Down":
            keys, expected = ["Down"], at + 1
        elif fast:
            keys, expected = list(fast[0]), fast[1]
        else:
            keys, expected = [letter], index
        what = "%s: list %d at %r, the about box %s, %r typed ahead (%d)" % (
            self.label, control, items[at], "ended with Escape" if by_escape else "closed with its button",
            "".join(keys) if kind != "Down" else "Down", turn + 1)
        # The list takes the focus with a click (and Escape, which closes it again once it is open); the about box
        # comes over it.
        pi.open_list(self, p.place_of(control, "frame"))
        p.key("Escape")
        now = self.focus_becomes("frame", name)
        if self.control_of(now) != name or "keys-elsewhere" in (now or ""):
            raise Failure("%s: a click on the list gave the focus to %s" % (what, now))
        p.key(self.ABOUT)
        caption = p.dialog_comes()
        if caption is None or not p.caption_becomes(caption):
            raise Failure("%s: %s opened no about box" % (what, self.ABOUT))
        if kind != "Down":
            # A person's pause: the letters begin a prefix of their own.
            pause_after_letter(self.last_letter)
        if not by_escape:
            # Its only button.
            buttons = [line.split()[1] for line in p.drive("--wait", "2000", "tree")[1].splitlines()
                       if line.strip().startswith("Button")]
            held_up(p, p.program, keys, at=pi.centre(p.place_of(int(buttons[0]))))
        else:
            held_up(p, p.program, ["Escape"] + keys)
        if not p.caption_becomes(None):
            raise Failure("%s: the about box %r stayed" % (what, caption))
        p.settle()
        if kind != "Down":
            self.last_letter = time.monotonic()
        held = pi.selection_of(p, "frame", control)
        now = self.focus_becomes("frame", name)
        if held != expected:
            raise Failure("%s: the list holds item %d %r, not item %d %r (focus on %s)"
                          % (what, held, items[held] if 0 <= held < len(items) else None, expected, items[expected],
                             now))
        if self.control_of(now) != name or "keys-elsewhere" in (now or ""):
            raise Failure("%s: the focus is on %s, not back on the list" % (what, now))
        self.opened.append("%s: the list holds %r" % (what, items[expected]))
        if fast:
            # Back where it stood for the next rounds, as the single letters move it: a form may keep a list from its
            # last items (Down at the boiler cascade's "80" stays there).
            p.drive("--wait", "2000", "--window", "frame", "pick", str(control), str(at))
            if pi.selection_of(p, "frame", control) != at:
                raise Failure("%s: the list cannot be put back at item %d" % (what, at))


def type_ahead_pause():
    """The lists' type-ahead pause in seconds, as the program's lists keep it (ListItems::TypeAhead): a letter typed
    within it of the one before goes on with the same prefix."""
    with open(os.path.join(pi.SOURCE, "platform", "ListItems.cpp"), encoding="utf-8") as source:
        m = re.search(r"std::chrono::(seconds|milliseconds) kPause\((\d+)\)", source.read())
    if not m:
        raise Failure("the lists' type-ahead pause is not in platform/ListItems.cpp")
    return int(m.group(2)) / (1 if m.group(1) == "seconds" else 1000)


TYPE_AHEAD_PAUSE = type_ahead_pause()


def pause_after_letter(last_letter):
    """A person's pause before a letter that begins a prefix of its own: until the lists' type-ahead pause has passed
    since the letter before (`last_letter`, a time of time.monotonic() once it was handled)."""
    left = last_letter + TYPE_AHEAD_PAUSE + 0.1 - time.monotonic()
    if left > 0:
        time.sleep(left)


def type_ahead(items, selection, typed):
    """The item a list selects from item `selection` for the letters `typed` within its type-ahead pause, by the
    lists' prefix rule: a first letter goes on to the next item that begins with it; the letters so far make one
    prefix, looked for from the selected item on; the same letter again where no item begins with the repeated one
    goes on to the next item that begins with it. An item's leading blanks are passed over; no item found leaves
    the selection."""
    def find(first, prefix):
        for k in range(len(items)):
            i = (first + k) % len(items)
            if items[i].lstrip(" ").lower().startswith(prefix.lower()):
                return i
        return -1

    for k in range(1, len(typed) + 1):
        so_far, on = typed[:k], (selection + 1) % len(items) if selection >= 0 else 0
        found = find(on, so_far) if k == 1 else find(max(selection, 0), so_far)
        if found < 0 and k > 1 and so_far == so_far[0] * k:
            found = find(on, so_far[0])
        if found >= 0:
            selection = found
    return selection


def prefix_typed_fast(items, at):
    """Two letters that begin an item, for the list at item `at`, and the item the prefix rule selects for them typed
    in quick succession: one the list selects otherwise typed apart (each letter a prefix of its own) where there is
    such a pair, the first such item of the list; None where no pair selects another item."""
    pairs = {item.lstrip(" ")[:2].lower() for item in items}
    found = []
    for pair in pairs:
        if len(pair) < 2 or not (pair.isalnum() and pair.isascii()):
            continue
        together = type_ahead(items, at, pair)
        apart = type_ahead(items, type_ahead(items, at, pair[0]), pair[1])
        if together != at:
            found.append((together == apart, together, pair))
    return (min(found)[2], min(found)[1]) if found else None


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
    def walk_all(args, person, failures):
        index, count = (int(v) for v in args.shard.split("/"))
        cases = [c for i, c in enumerate(pi.drawing_cases()) if i % count == index]
        walks = [{"switch": SwitchWalk, "unseen": UnseenWalk, "late": LateWalk, "ahead": AheadWalk,
                  "oversize": OversizeWalk}[name]
                 for name in args.walks.split(",")]
        checked = 0
        for kind in walks:
            with person(getattr(kind, "SCREEN", pi.SCREEN)) as one:
                for case in cases:
                    if not kind.applies(case):
                        continue
                    walk = kind(one, case)
                    started = time.monotonic()
                    found = pi.run_walk(walk, one, failures)
                    if found is None:
                        continue
                    checked += len(found)
                    if found:
                        print("ok   %-40s %-8s %3d checks, %.1f s" % (walk.label, kind.__name__[:-4].lower(),
                                                                     len(found), time.monotonic() - started),
                              flush=True)
                        for line in found:
                            print("       " + line)
                    if getattr(kind, "ONCE", False):
                        break
        return "%d cases, %d checks, %d failures" % (len(cases), checked, len(failures))
    return pi.walk_main(walk_all, walks="switch,late", options=(("--shard", "0/1"),))


if __name__ == "__main__":
    sys.exit(main())
