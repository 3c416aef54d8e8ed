#!/usr/bin/env python3
"""The walks' hands (person_input.Hands) against what the X server received: a window of the test's own (xev, on the
walks' desktop with its window manager) records every press and release with the server's time stamp while the hands
click and type on it as the walks do, and the recording shows the pace the walks keep by rule:
  apart    two clicks sent one right after the other reach the window at least the double-click time apart (else
           the toolkit counts the second into a series); the three clicks of a triple click come within it;
  in order with the window manager held up (it holds a click on a window in its grab of the button until it has
           seen it, while keys go on at once), a key typed after a click reaches the window after the click's
           release;
  pause    a letter meant to begin a list's prefix of its own (person_focus.pause_after_letter) comes the lists'
           type-ahead pause after the one before.
usage: person_hands.py --build BUILD_DIR [--keep]"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import person_focus  # noqa: E402
import person_input as pi  # noqa: E402
from person_input import Failure  # noqa: E402

EVENT = re.compile(r"^(ButtonPress|ButtonRelease|KeyPress|KeyRelease) event, .*\n.*\btime (\d+),", re.M)


class Recording:
    """xev's window on the display, and the presses and releases it received: (kind, the server's time in ms)."""

    def __init__(self, person):
        self.person = person
        self.path = os.path.join(person.root, "xev.txt")
        self.out = open(self.path, "w")
        self.xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-geometry", "400x300+200+200", "-name", "hands-record",
                                     "-event", "mouse", "-event", "keyboard"], env=person.env, stdout=self.out,
                                    stderr=subprocess.DEVNULL, preexec_fn=pi.ends_with_the_walk)
        window = person.x("xdotool", "search", "--sync", "--onlyvisible", "--name", "^hands-record$").split()
        if not window:
            raise Failure("xev's window did not show")
        shape = dict(line.split("=", 1) for line in
                     person.x("xdotool", "getwindowgeometry", "--shell", window[0]).split())
        self.centre = (int(shape["X"]) + int(shape["WIDTH"]) // 2, int(shape["Y"]) + int(shape["HEIGHT"]) // 2)

    def events(self, kinds=None, count=0, seconds=5):
        """The events so far (of `kinds`), waited for until there are `count` of them."""
        deadline = time.monotonic() + pi.scaled(seconds)
        while True:
            with open(self.path) as f:
                found = [(kind, int(stamp)) for kind, stamp in EVENT.findall(f.read()) if not kinds or kind in kinds]
            if len(found) >= count or time.monotonic() > deadline:
                return found
            time.sleep(0.05)

    def close(self):
        self.xev.kill()
        self.xev.wait()
        self.out.close()


def clicks_apart(person, record):
    """Single clicks one after the other come the double-click time apart; a triple click's three come within it."""
    double_ms = pi.double_click_time(person) * 1000
    x, y = record.centre
    before = len(record.events(("ButtonPress",)))
    for count in (1, 1, 3, 1):
        person.hands.click(x, y, count)
    person.hands.delivered()
    presses = [stamp for kind, stamp in record.events(("ButtonPress",), before + 6)[before:]]
    if len(presses) != 6:
        raise Failure("apart: %d presses recorded, 6 sent" % len(presses))
    gaps = [b - a for a, b in zip(presses, presses[1:])]
    # Gaps between the clicks: single to single, single to the series, within the series (twice), series to single.
    for at in (0, 1, 4):
        if gaps[at] < double_ms:
            raise Failure("apart: clicks %d ms apart, the double-click time is %d ms (gaps %s)"
                          % (gaps[at], double_ms, gaps))
    for at in (2, 3):
        if gaps[at] >= double_ms:
            raise Failure("apart: a triple click's presses %d ms apart, beyond the double-click time %d ms (gaps %s)"
                          % (gaps[at], double_ms, gaps))
    return "clicks %s ms apart (double-click time %d ms)" % (gaps, double_ms)


def keys_after_clicks(person, record):
    """With the window manager held up a second, a key typed after a click reaches the window after the click."""
    x, y = record.centre
    before = len(record.events())
    with person.window_manager_held(1.0):
        person.hands.click(x, y)
        person.hands.keys("a")
    kinds = [kind for kind, _ in record.events(None, before + 4)[before:]]
    wanted = ["ButtonPress", "ButtonRelease", "KeyPress", "KeyRelease"]
    if kinds[:4] != wanted:
        raise Failure("in order: the window received %s, not %s" % (kinds, wanted))
    return "a click and a key in order with the window manager held up"


def letters_apart(person, record):
    """A letter after the person's pause comes the type-ahead pause after the letter before."""
    before = len(record.events(("KeyPress",)))
    person.hands.keys("b")
    person_focus.pause_after_letter(time.monotonic())
    person.hands.keys("c")
    presses = [stamp for _, stamp in record.events(("KeyPress",), before + 2)[before:]]
    pause_ms = person_focus.TYPE_AHEAD_PAUSE * 1000
    if len(presses) != 2 or presses[1] - presses[0] < pause_ms:
        raise Failure("pause: letters pressed at %s ms, the type-ahead pause is %d ms" % (presses, pause_ms))
    return "letters %d ms apart (type-ahead pause %d ms)" % (presses[1] - presses[0], pause_ms)


def main():
    def walk_all(args, person, failures):
        with person() as one:
            record = Recording(one)
            try:
                for check in (clicks_apart, keys_after_clicks, letters_apart):
                    try:
                        print("ok  ", check(one, record), flush=True)
                    except Failure as failure:
                        failures.append(str(failure))
                        print("FAIL", failure, flush=True)
            finally:
                record.close()
    return pi.walk_main(walk_all, tools=pi.TOOLS + ("xev", "stdbuf"))


if __name__ == "__main__":
    sys.exit(main())
