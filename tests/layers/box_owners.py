#!/usr/bin/env python3
"""Every message box the program shows has the window it came from as its owner.

    box_owners.py <source root>

A box over no window is transient for none: the window manager may put it behind the form, and the form, not
disabled while the box waits, takes the person's clicks meanwhile. So a call that shows a box (messages::Show,
messages::ShowText, MessageBoxA, CWnd's MessageBox through ::MessageBox, AfxMessageBox) names its owner: the form's or
dialog's own window, the owner it was given, or, at the start-up before any window exists, the active window. The
check fails naming each call in the program's sources whose owner is null (nullptr, NULL, 0, an empty handle) or
that has no owner at all (AfxMessageBox).
"""
import re
import sys

from cpp_scan import program_sources, scan

# The calls that show a box with their owner first.
OWNED = re.compile(r"(?<![\w:])(?:messages::Show|messages::ShowText|::MessageBox|MessageBoxA)\s*\(")
# The calls that show a box without saying over which window.
UNOWNED = re.compile(r"\bAfxMessageBox\s*\(")
NULL_OWNER = re.compile(r"^\s*(?:nullptr|NULL|0|HWND\s*\(\s*\)|HWND\s*\{\s*\}|\{\s*\})\s*$")


def first_argument(code, start):
    """The text of the first argument of the call whose "(" ends at start, up to its "," or ")" at depth 0."""
    depth = 0
    for i in range(start, len(code)):
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return code[start:i]
            depth -= 1
        elif c == "," and depth == 0:
            return code[start:i]
    return code[start:]


def faults_in_code(code, line_of=lambda offset: 0):
    """What is wrong with the calls that show a box in the code: (line, text) for each null or missing owner."""
    faults = []
    for match in OWNED.finditer(code):
        owner = first_argument(code, match.end())
        if NULL_OWNER.match(owner):
            faults.append((line_of(match.start()), f"a box over no window: {match.group(0)}{owner.strip()}"))
    for match in UNOWNED.finditer(code):
        faults.append((line_of(match.start()), f"a box without an owner: {match.group(0)}"))
    return faults


def faults_in(path, relative):
    lines = scan(path)
    code = "\n".join(line for _, line, _ in lines)
    starts = [0]
    for _, line, _ in lines:
        starts.append(starts[-1] + len(line) + 1)

    def line_of(offset):
        return next(lines[i][0] for i in range(len(lines)) if starts[i + 1] > offset)

    return [f"{relative}:{number}: {what}" for number, what in faults_in_code(code, line_of)]


# Calls the check must name, and calls it must leave alone.
MUST_NAME = [
    "messages::Show(nullptr, messages::kExportExists, name);",
    "messages::ShowText(NULL, *message.row, message.text);",
    "messages::Show(\n    nullptr,\n    messages::kExportFailed, name);",
    "::MessageBox(0, text, caption, MB_OK);",
    "MessageBoxA(HWND(), text, caption, MB_OK);",
    "MessageBoxA({}, text, caption, MB_OK);",
    "AfxMessageBox(text);",
]
MUST_LEAVE = [
    "messages::Show(m_hWnd, messages::kExportExists, name);",
    "messages::ShowText(GetSafeHwnd(), *message.row, message.text);",
    "messages::Show(owner ? owner->m_hWnd : nullptr, messages::kImportFormat);",
    "messages::Show(Owner(nullptr), messages::kImportFormat);",
    "MessageBox(text, caption, MB_OK);",
    "m_box = MessageBoxOf(nullptr);",
]


def check_itself():
    wrong = [f"not named: {line}" for line in MUST_NAME if not faults_in_code(line)]
    wrong += [f"named: {line}" for line in MUST_LEAVE if faults_in_code(line)]
    return wrong


def main(root):
    wrong = check_itself()
    for line in wrong:
        print(f"the check misjudges a call of its own table, {line}")
    if wrong:
        return 1
    faults = []
    for path, relative in program_sources(root, (".cpp", ".h")):
        faults += faults_in(path, relative)
    for line in faults:
        print(line)
    if faults:
        print(f"{len(faults)} box(es) shown over no window: pass the window the box comes from (m_hWnd, the "
              "owner given to the dialog, or at the start-up the active window)")
        return 1
    print("every message box names the window it comes from as its owner")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
