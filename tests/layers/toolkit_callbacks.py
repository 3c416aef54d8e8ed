#!/usr/bin/env python3
"""Every function the window backend hands to the toolkit's C code to call back is noexcept.

    toolkit_callbacks.py <source root>

A GTK signal handler, an emission hook, the key snooper, GLib's log writer and Xlib's handler of a lost display are
called from C frames: an exception that left one would unwind through code that cannot pass it on, and the run would
go on in a state nobody knows. So each one is noexcept, and whatever throws inside it ends the run there, named by std::terminate's handler. (The wx
event handlers need no mark: the toolkit's dispatch catches at its edge and ends the run the same way, see
BackendApp::OnExceptionInMainLoop.) The check fails naming each callback of wxbackend/ that is not noexcept: a
lambda whose head lacks it, or a function whose definition does. A callback is whatever is handed to a function of
the toolkit's C libraries (GLib, GObject, GDK, GTK: g_..., gtk_..., gdk_... and G_CALLBACK): a lambda, or the name of
a function of wxbackend/, in any argument; a lambda made a plain function pointer (+[]) is one wherever it stands.
"""
import os
import re
import sys

# Where a callback is handed over, and which argument of the call it is (G_CALLBACK wraps exactly one): what stands
# there must be a callback the check can judge.
HANDED = [(re.compile(r"\bG_CALLBACK\s*\("), 0), (re.compile(r"\bg_signal_add_emission_hook\s*\("), 2),
          (re.compile(r"\bgtk_key_snooper_install\s*\("), 0), (re.compile(r"\bg_log_set_writer_func\s*\("), 0),
          (re.compile(r"\bXSetIOErrorHandler\s*\("), 0)]
# Any other call of the toolkit's C libraries: a lambda or a function of wxbackend/ among its arguments is a callback
# (a destroy notification, a filter, a function gtk_container_forall calls for each child, ...).
TOOLKIT_CALL = re.compile(r"(?<![\w:.>])(?:g|gtk|gdk)_\w+\s*\(")
# A lambda made a plain function pointer, which only C code needs.
PLAIN_LAMBDA = re.compile(r"\+\s*\[")


def arguments(code, start):
    """The arguments of the call whose "(" ends at start, as (text, offset) at depth 0."""
    found, depth, begin = [], 0, start
    for i in range(start, len(code)):
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                found.append((code[begin:i], begin))
                return found
            depth -= 1
        elif c == "," and depth == 0:
            found.append((code[begin:i], begin))
            begin = i + 1
    return found


def lambda_head(text):
    """The head of a lambda (from its capture to its body's "{"), or None when the text is no lambda."""
    m = re.match(r"\s*\+?\s*\[", text)
    if not m:
        return None
    brace = text.find("{")
    return text[:brace] if brace >= 0 else text


def defined_noexcept(sources, file, name):
    """Whether each definition of the function `name` (a plain or Class:: name) says noexcept: those in the file that
    hands it over, else those of the other sources (a function of the same name elsewhere is another one); None when
    there is none."""
    here = {file: sources[file]}
    return definitions_noexcept(here, name) if definitions_noexcept(here, name) is not None \
        else definitions_noexcept(sources, name)


def definitions_noexcept(sources, name):
    pattern = re.compile(r"(?:\b\w+::)?\b%s\s*\(" % re.escape(name.split("::")[-1]))
    verdicts = []
    for code in sources.values():
        for m in pattern.finditer(code):
            args = arguments(code, m.end())
            # A member's initialiser (": m_window(...) {") or a call is no definition.
            if not args or re.search(r"[:,(.>]\s*$", code[:m.start()]):
                continue
            end = args[-1][1] + len(args[-1][0]) + 1
            tail = re.match(r"[^;{}]*", code[end:]).group(0)
            # A definition: between its parameters and its body only the function's own qualifiers.
            if code[end + len(tail):end + len(tail) + 1] == "{" and \
                    re.fullmatch(r"\s*(const\s*)?(noexcept\s*)?(override\s*)?(->\s*\w+\s*)?", tail):
                verdicts.append("noexcept" in tail)
    return all(verdicts) if verdicts else None


def strip_comments(code):
    code = re.sub(r"//[^\n]*", "", code)
    return re.sub(r"/\*.*?\*/", "", code, flags=re.S)


def main():
    root = sys.argv[1]
    folder = os.path.join(root, "wxbackend")
    sources = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith((".cpp", ".h")):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                sources[name] = strip_comments(f.read())
    faults, seen = [], set()

    def judge(file, code, text, offset, strict):
        """Checks one argument handed over; strict where it must be a callback."""
        line = code.count("\n", 0, offset) + 1
        head = lambda_head(text)
        if head is not None:
            at = offset + len(text) - len(text.lstrip())
            if (file, at) in seen:
                return
            seen.add((file, at))
            if "noexcept" not in head:
                faults.append("wxbackend/%s:%d: a lambda handed to the toolkit is not noexcept" % (file, line))
            return
        # A function's address, or an instance of a function template: checked at the definition.
        name = re.sub(r"<.*>$", "", re.sub(r"^&\s*", "", text.strip()), flags=re.S)
        if not re.fullmatch(r"[\w:]+", name):
            if strict:
                faults.append("wxbackend/%s:%d: the callback %r cannot be checked" % (file, line, name))
            return
        verdict = defined_noexcept(sources, file, name)
        if verdict is None:
            # Outside the places that take a callback, a name without a definition here is a value, not a function.
            if strict:
                faults.append("wxbackend/%s:%d: no definition of %s in wxbackend/" % (file, line, name))
            return
        if (file, offset, name) in seen:
            return
        seen.add((file, offset, name))
        if not verdict:
            faults.append("wxbackend/%s:%d: %s is handed to the toolkit and not noexcept" % (file, line, name))

    for file, code in sources.items():
        for call, index in HANDED:
            for m in call.finditer(code):
                args = arguments(code, m.end())
                if len(args) > index:
                    judge(file, code, args[index][0], args[index][1], True)
        for m in TOOLKIT_CALL.finditer(code):
            for text, offset in arguments(code, m.end()):
                judge(file, code, text, offset, False)
        for m in PLAIN_LAMBDA.finditer(code):
            judge(file, code, code[m.start():code.find("{", m.end()) + 1], m.start(), False)
    count = len(seen)
    for fault in faults:
        print(fault)
    print("%d callbacks handed to the toolkit, %d not noexcept" % (count, len(faults)))
    if count == 0:
        print("no callback found: the scan is broken")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
