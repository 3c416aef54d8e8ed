#!/usr/bin/env python3
"""A person meets a box of the documentation export in the real program under Xvfb with a window manager and a session
bus, with real X input (XTest): the box belongs to the frame it came from, which it holds while it waits, and gives
back once it is answered.

The person shows the export form, whose target exists, and clicks its run button: the box asking whether to overwrite
the target comes up transient for the frame, the program holds the frame disabled, and a click on the form's button
that chooses the target opens nothing. The person answers the box with a click on its first button (the target is
overwritten): the frame takes input again, takes the size its corner is dragged to, and its close box ends the run.

usage: person_boxes.py --build BUILD_DIR [--keep]
"""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import person_input as pi  # noqa: E402
from person_input import Failure, FrameWalk  # noqa: E402

TARGET_CHOOSE = pi.IDS["IDC_TARGET_CHOOSE"]
TARGET_PATH = pi.IDS["IDC_TARGET_PATH"]
EXPORT_RUN = pi.IDS["IDC_EXPORT_RUN"]
SHOW_EXPORT = pi.IDS["ID_SHOW_EXPORT"]


def frame_disabled(person):
    status, tree = person.drive("--wait", "2000", "--window", "frame", "tree")
    if status != 0:
        raise Failure("the frame cannot be read: %s" % tree.strip())
    return " disabled" in tree.splitlines()[0]


def transient_for(person, window):
    """The window the window manager is told the window belongs to, or None."""
    m = re.search(r"window id # (0x[0-9a-f]+)", person.x("xprop", "-id", window, "WM_TRANSIENT_FOR"))
    return int(m.group(1), 16) if m else None


class OwnedBoxWalk(FrameWalk):
    def run(self):
        self.p.use_drawing(self.drawing)
        self.start()
        self.p.click_at(self.p.place_of(SHOW_EXPORT, "frame"))
        self.ensure_frame_answers("after the switch to the export form")
        target = pi.value_of(self.p, "frame", TARGET_PATH)
        if not target:
            raise Failure("the export form shows no target")
        with open(target, "w") as old:
            old.write("an older export\n")
        frame = int(self.frame_window())
        before = set(self.p.shown_windows())
        self.p.click_at(self.p.place_of(EXPORT_RUN, "frame"))
        box = self.new_window(before, "the export's run button")
        if not self.is_box_name(self.p.window_names().get(box, "")):
            raise Failure("the run button showed %r, not the overwrite box" % self.p.window_names().get(box))
        if not self.p.drawn(box, "box"):
            raise Failure("the overwrite box was never drawn")
        owner = transient_for(self.p, box)
        if owner != frame:
            raise Failure("the overwrite box is transient for %s, not for the frame %s" % (
                hex(owner) if owner else "no window", hex(frame)))
        self.opened.append("the overwrite box is transient for the frame")
        if not frame_disabled(self.p):
            raise Failure("the frame takes input while the overwrite box waits")
        # A click on the form meanwhile is refused: the button that chooses the target opens no file dialog.
        self.p.hands.click(*pi.centre(self.p.place_of(TARGET_CHOOSE, "frame")))
        self.p.hands.delivered()
        self.p.settle()
        if self.p.file_dialog_shown() or set(self.p.shown_windows()) != before | {box}:
            raise Failure("a click on the form opened %s while the box waited" % (
                "a file dialog" if self.p.file_dialog_shown() else set(self.p.shown_windows()) - before - {box}))
        self.opened.append("the frame is disabled while the box waits, and a click on its form opens nothing")
        self.click_box_button(box)
        self.p.wait_for(lambda: box not in self.p.shown_windows(), 5, "the overwrite box stayed after its answer")
        self.p.wait_for(lambda: not frame_disabled(self.p), 10, "the frame stayed disabled after the box's answer")
        self.p.wait_for(lambda: open(target, "rb").read() != b"an older export\n", 60,
                        "the export did not overwrite its target after the box's Yes")
        self.opened.append("answered, the box gives the frame back and the export overwrites its target")
        # The frame is the person's again: it takes a new size from its corner, in the program too, and its close
        # box ends the run.
        width, height = self.drag_corner(-120, -70)
        self.p.wait_for(lambda: self.placed_size() == (width, height), 10,
                        "the program's frame did not take the size %d x %d (it holds %s)" % (
                            width, height, self.placed_size()))
        self.opened.append("the frame then takes the size %d x %d dragged from its corner" % (width, height))
        self.close_by_box()
        self.opened.append("its close box ends the run")
        return self.opened

    def placed_size(self):
        """The frame's size with its edges as the program holds it (its placement, which the run stores)."""
        status, report = self.p.drive("--wait", "2000", "--window", "frame", "layout")
        m = re.match(r"top Frame \d+ -?\d+ -?\d+ (\d+) (\d+)", report)
        return (int(m.group(1)), int(m.group(2))) if status == 0 and m else None


def main():
    def walk_all(args, person, failures):
        parser_case = next(c for c in pi.drawing_cases() if c[0] == "parser")
        with person() as one:
            checks = pi.walk_lines(OwnedBoxWalk(one, parser_case), one, failures)
        return "1 walk, %d checks, %d failures" % (checks, len(failures))
    return pi.walk_main(walk_all)


if __name__ == "__main__":
    sys.exit(main())
