#!/usr/bin/env python3
"""A person presses Return in the real program's dialogs under Xvfb with a window manager and a session bus, with real
X input (XTest): Return presses the push button that has the keyboard focus, and the default button only where the
focus is on no push button, as the desktop's own dialogs do.

  service       the boiler cascade's service dialog: the person changes the hour-difference list with Down, moves
                the focus with Tab and presses Return on OK, on Annullare, on the list and in an operating-hour field
                after typing into it. Return on Annullare ends the dialog and drops the change; anywhere else it ends
                it as OK and keeps it. After every key the program holds the values the person sees (every control of
                the dialog read back), and opened again the dialog shows what was kept. A save then stores the set:
                unchanged after Annullare, changed after OK.
  designations  the designations dialog: a click on a designation, a new text typed, Tab to Sostituisci and Return
                replace the designation and leave the dialog up; Tab to Annullare and Return end it, and opened again
                it shows the designations as they were.
  file          the documentation export's save dialog: the path typed into its name field and Return right after it
                (no pause) choose that target, which the form shows; the export then writes it.

A click before keys is delivered first (the window manager holds a click back while keys go on at once), and two
clicks are farther apart than a double click. A click on the frame waits until the frame takes input again: a change
sent to the drawing tool shows the transfer's dialog for a moment after the dialog that made it, and the frame refuses
clicks while it is up; the walk's drawing tool acknowledges each change 300 ms late, so that it is up every time.

usage: person_return.py --build BUILD_DIR [--walks service,designations,file] [--keep]
"""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import person_input as pi  # noqa: E402
from person_input import Failure, Walk  # noqa: E402

IDOK, IDCANCEL = 1, 2
SERVICE = pi.IDS["IDC_KASK_SERVICE"]
DESIGNATIONS = pi.IDS["IDC_BEZ_VERWALTEN"]
TARGET_CHOOSE = pi.IDS["IDC_TARGET_CHOOSE"]
TARGET_PATH = pi.IDS["IDC_TARGET_PATH"]
EXPORT_RUN = pi.IDS["IDC_EXPORT_RUN"]
SHOW_EXPORT = pi.IDS["ID_SHOW_EXPORT"]
IDS = {}
for header in ("ControlIdsHeatingSolar.h", "ResourceIds.h"):
    with open(os.path.join(pi.SOURCE, "resources", header), encoding="utf-8") as text:
        IDS.update((m.group(1), int(m.group(2))) for m in re.finditer(r"#define (\w+) (\d+)", text.read()))
DIFF = IDS["IDC_KASK_SERVICE_DIFF"]
HOURS = IDS["IDC_KASK_SERVICE_HOURS_A"]
LIST = IDS["IDC_DESIGNATIONS_LIST"]
EDIT = IDS["IDC_DESIGNATIONS_EDIT"]
REPLACE = IDS["IDC_DESIGNATIONS_REPLACE"]
DESIGNATIONS_OK = IDS["IDC_DESIGNATIONS_OK"]
GROUP = IDS["IDC_BEZ_GRUPPE"]


def click(person, rect, opens_list=False):
    """A person's click in the middle of the rectangle (at a person's pace, delivered before what follows). One that
    opens a drop-down list is through once the list is on the screen."""
    person.click_at(rect)
    if opens_list:
        person.wait_for(lambda: person.x("xdotool", "search", "--onlyvisible", "--name", "^morv9274$").split(),
                        10, "the click on the list at %s opened no list" % (rect,))


def click_frame(person, control, opens_list=False):
    """A person's click on a control of the frame, once the frame takes input again (Person.frame_takes_input): a
    click while a dialog of the program is up, the transfer's among them, is refused, as on the desktop."""
    person.frame_takes_input()
    click(person, person.place_of(control, "frame"), opens_list)


def values(person, window="active"):
    """Every control of the window as the program holds it: its line of the tree (text, selection, check, state) and
    for a list box its items."""
    status, tree = person.drive("--wait", "2000", "--window", window, "tree")
    if status != 0:
        raise Failure("the %s window cannot be read: %s" % (window, tree.strip()))
    held = {}
    for line in tree.splitlines()[1:]:
        parts = line.split()
        key = "%s %s" % (parts[0], parts[1])
        held[key] = line.strip()
        if parts[0] == "ListBox":
            held[key] += " items=" + person.drive("--wait", "2000", "--window", window, "items", parts[1])[1]
    return held


def differences(before, after):
    return {key: (before.get(key), after.get(key)) for key in set(before) | set(after)
            if before.get(key) != after.get(key)}


class ReturnWalk(Walk):
    """One program run on the boiler cascade: the dialogs its forms open, answered with Return."""

    def __init__(self, person, case):
        super().__init__(person, case)

    def reach(self, button):
        """Shows the form that has the button, with a click on its toolbar button where the first form has none."""
        if self.p.where(button, "frame"):
            return
        for command in pi.FORM_COMMANDS:
            if self.p.where(command, "frame"):
                click_frame(self.p, command)
                self.ensure_frame_answers("after the form switch %d" % command)
                if self.p.where(button, "frame"):
                    return
        raise Failure("%s: no form shows button %d" % (self.label, button))

    def open_dialog(self, button, what):
        click_frame(self.p, button)
        deadline = time.monotonic() + pi.scaled(10)
        while time.monotonic() < deadline:
            caption = self.p.active_caption()
            if caption and self.p.caption_becomes(caption):
                return caption
            time.sleep(0.1)
        raise Failure("%s: a click on button %d showed no dialog" % (what, button))

    def key(self, name, expected, held, what):
        """Presses the key; the program then holds exactly the values expected to change (a dict of changes)."""
        self.p.key(name)
        now = values(self.p)
        changed = differences(held, now)
        if set(changed) != set(expected) or any(not check(changed[k][1]) for k, check in expected.items()):
            raise Failure("%s: after %s the dialog's controls changed %s" % (what, name, changed))
        return now

    def tab_to(self, control, held, what):
        """Tab until the control has the focus (in the program and the toolkit); Tab changes no value."""
        for _ in range(40):
            if self.control_of(self.focus("active")) == control and \
                    "keys-elsewhere" not in (self.focus("active") or ""):
                return held
            held = self.key("Tab", {}, held, what)
        raise Failure("%s: Tab never reached %s (the focus is on %s)" % (what, control, self.focus("active")))

    def ends(self, caption, what):
        if not self.p.caption_becomes(None):
            raise Failure("%s: the dialog %r is still up (%r)" % (what, caption, self.p.active_caption()))


class ServiceWalk(ReturnWalk):
    # (what, the control Return is pressed on, whether the dialog keeps the change)
    CASES = [("Return on Annullare", "Button %d" % IDCANCEL, False),
             ("Return on OK", "Button %d" % IDOK, True),
             ("Return on the list", "ComboBox %d" % DIFF, True),
             ("Return in an operating-hour field", "Edit %d" % HOURS, True)]

    def run(self):
        self.p.use_drawing(self.drawing)
        committed = self.p.path(os.path.join("para", "para.par"))
        # The first save stores what the program makes of a new set; after it a save of an unchanged set changes
        # no byte.
        for cases, stored_changes in (([], None), (self.CASES[:1], False), (self.CASES[1:], True)):
            self.start()
            self.reach(SERVICE)
            for what, target, keeps in cases:
                self.one_case(what, target, keeps)
            before = pi.set_image(committed)
            self.save()
            after = pi.set_image(committed)
            if stored_changes is None:
                continue
            if (after != before) != stored_changes:
                raise Failure("the save after %s %s the stored set" % (
                    ", ".join(c[0] for c in cases), "changed" if after != before else "did not change"))
            self.opened.append("the save after %s %s the stored set" % (
                ", ".join(c[0] for c in cases), "changed" if stored_changes else "left"))
        return self.opened

    def one_case(self, what, target, keeps):
        caption = self.open_dialog(SERVICE, what)
        shown = values(self.p)
        held = self.tab_to("ComboBox %d" % DIFF, shown, what)
        sel = int(re.search(r"sel=(\d+)", held["ComboBox %d" % DIFF]).group(1))
        held = self.key("Down", {"ComboBox %d" % DIFF: lambda line: "sel=%d " % (sel + 1) in line + " "}, held, what)
        if target.startswith("Edit"):
            held = self.tab_to(target, held, what)
            held = self.key("7", {target: lambda line: line.split()[2] == '"7"'}, held, what)
        held = self.tab_to(target, held, what)
        self.p.key("Return")
        self.ends(caption, what)
        again = self.open_dialog(SERVICE, what)
        reopened = values(self.p)
        expected = held if keeps else shown
        if differences(expected, reopened):
            raise Failure("%s: opened again, the dialog shows %s" % (what, differences(expected, reopened)))
        self.p.key("Escape")
        self.ends(again, what)
        self.opened.append("%s: the dialog ended and %s the change" % (what, "kept" if keeps else "dropped"))

    def save(self):
        self.p.frame_takes_input()
        save = next((rect for rect in (self.p.where(c, "frame") for c in pi.SAVE_COMMANDS) if rect), None)
        if save is None:
            raise Failure("%s: the toolbar shows no save button" % self.label)
        click(self.p, save)
        self.p.wait_for(lambda: not self.p.running(), 30, "%s: the save did not end the run" % self.label)
        self.p.stop_program()


class DesignationsWalk(ReturnWalk):
    def run(self):
        self.p.use_drawing(self.drawing)
        self.start()
        self.reach(DESIGNATIONS)
        what = "the designations dialog"
        # The designations are managed for a group of them: the person picks the last group first.
        if "disabled" in values(self.p, "frame").get("Button %d" % DESIGNATIONS, ""):
            click_frame(self.p, GROUP, opens_list=True)
            self.p.key("End")
            self.p.key("Return")
            if "disabled" in values(self.p, "frame").get("Button %d" % DESIGNATIONS, ""):
                raise Failure("%s: the button stays disabled after a pick of the last group" % what)
        caption = self.open_dialog(DESIGNATIONS, what)
        shown = values(self.p)
        items = shown["ListBox %d" % LIST]
        # A click on the first designation: the program puts the focus into the field of the new text.
        click(self.p, self.p.place_of(LIST))
        clicked = values(self.p)
        new = "Zona nord"
        self.p.hands.type(new, delay=60)
        self.p.settle()
        typed = values(self.p)
        if new not in typed["Edit %d" % EDIT]:
            raise Failure("%s: the typed text is not in the field: %s" % (what, typed["Edit %d" % EDIT]))
        held = self.tab_to("Button %d" % REPLACE, typed, what)
        self.p.key("Return")
        if self.p.active_caption() != caption:
            raise Failure("%s: Return on Sostituisci ended the dialog" % what)
        replaced = values(self.p)
        changed = differences(held, replaced)
        if list(changed) != ["ListBox %d" % LIST] or new not in changed["ListBox %d" % LIST][1]:
            raise Failure("%s: Return on Sostituisci changed %s" % (what, changed))
        row = re.search(r"sel=(\d+)", clicked["ListBox %d" % LIST])
        self.opened.append("%s: Return on Sostituisci replaced designation %s with %r, the dialog stays" % (
            what, int(row.group(1)) + 1 if row else "?", new))
        self.tab_to("Button %d" % IDCANCEL, replaced, what)
        self.p.key("Return")
        self.ends(caption, what)
        again = self.open_dialog(DESIGNATIONS, what)
        if values(self.p)["ListBox %d" % LIST] != items:
            raise Failure("%s: after Return on Annullare the designations are %s" % (
                what, values(self.p)["ListBox %d" % LIST]))
        self.p.key("Escape")
        self.ends(again, what)
        self.opened.append("%s: Return on Annullare ended it and kept the designations as they were" % what)
        self.p.stop_program()
        return self.opened


class FileWalk(ReturnWalk):
    def run(self):
        self.p.use_drawing(self.drawing)
        self.start()
        # The export form, the second of the command's forms (the first, the compile's, has a target of its own).
        click_frame(self.p, SHOW_EXPORT)
        self.ensure_frame_answers("after the switch to the export form")
        # Beside a file whose name begins as the typed one does: the name field completes the name as it is typed.
        target = os.path.join(self.p.home, "chosen", "doc-by-return.txt")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(os.path.join(self.p.home, "chosen", "doc-by-return-old.txt"), "w") as old:
            old.write("an older export\n")
        # First the whole path; then, with the dialog in that folder, a name alone, which its completion lists
        # the files that begin like it for until the last letter.
        self.choose_by_return(target, target)
        second = os.path.join(os.path.dirname(target), "doc-by-return-2.txt")
        self.choose_by_return("doc-by-return-2.txt", second)
        target = second
        click_frame(self.p, EXPORT_RUN)
        self.p.wait_for(lambda: os.path.exists(target), 60, "the export wrote no %s" % target)
        self.opened.append("the export wrote the chosen target (%d bytes)" % os.path.getsize(target))
        self.p.stop_program()
        return self.opened

    def choose_by_return(self, typed, expected):
        """Opens the save dialog with the form's button, types over its name field and presses Return right after
        the last letter: the dialog ends at once and the form shows the target."""
        click_frame(self.p, TARGET_CHOOSE)
        self.p.wait_for(self.p.file_dialog_shown, 10, "no file dialog came up")
        window = None
        deadline = time.monotonic() + pi.scaled(10)
        while window is None and time.monotonic() < deadline:
            window = next((w for w, name in self.p.window_names().items() if "Salva" in name), None)
            time.sleep(0.1)
        if window is None:
            raise Failure("the save dialog did not come on the screen: %s" % self.p.window_names())
        self.p.wait_for(lambda: self.p.focused_title() == self.p.window_names().get(window), 10,
                        "the save dialog did not take the keyboard")
        # Its name field has the focus with the name (without its extension) selected: the person selects all of it,
        # types over it and presses Return right after the last letter.
        self.p.hands.keys("ctrl+a")
        self.p.hands.type(typed, delay=20)
        self.p.hands.keys("Return")
        self.p.settle()
        try:
            self.p.wait_for(lambda: not self.p.file_dialog_shown(), 5, "")
        except Failure:
            raise Failure("Return right after typing %r left the save dialog up" % typed)
        shown = pi.value_of(self.p, "frame", TARGET_PATH)
        if shown != expected:
            raise Failure("after %r typed the form shows the target %r, not %r" % (typed, shown, expected))
        self.opened.append("the save dialog took Return right after %r: the form shows %s" % (typed, shown))


def main():
    def table():
        cases = pi.drawing_cases()
        cascade = next(c for c in cases if c[2] and c[2].split("$")[0] == "Kesselkaskade")
        parser_case = next(c for c in cases if c[0] == "parser")
        return {"service": (ServiceWalk, cascade), "designations": (DesignationsWalk, cascade),
                "file": (FileWalk, parser_case)}
    # The drawing tool acknowledges a change a moment late, as a busy one does: the transfer's dialog then stands every
    # time the walk comes back to the frame, not only where the machine is slow.
    return pi.walk_main(pi.named_walks(table), walks="service,designations,file", standin=("--ack-delay", "300"))


if __name__ == "__main__":
    sys.exit(main())
