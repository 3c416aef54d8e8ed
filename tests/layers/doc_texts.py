#!/usr/bin/env python3
"""The documentation states no text a form states.

    doc_texts.py <source root>

A label or word the documentation export shares with a form is read from the form's text table
(resources/*Texts.h, the units of resources/Units.h and the list words of resources/ValueWords.cpp), so that the two
cannot drift apart. The check fails naming each string literal in the code of
production/Doc*.cpp that repeats, byte for byte, a literal of those tables (texts of two letters or more; formats
such as "%d" are no text).
"""
import glob
import os
import re
import sys

from cpp_scan import scan

LETTERS = re.compile(r"[A-Za-z][A-Za-z]")


def literals(path):
    """(line number, text) of each string literal in the code of a file: comments and includes left out."""
    return [(number, text) for number, code, strings in scan(path) if not code.lstrip().startswith("#include")
            for text in strings]


def main(root):
    stated = {}
    tables = sorted(glob.glob(os.path.join(root, "resources", "*Texts.h")))
    tables += [os.path.join(root, "resources", name) for name in ("Units.h", "ValueWords.cpp")]
    for table in tables:
        for _, text in literals(table):
            stated.setdefault(text, os.path.relpath(table, root))
    repeats = []
    for source in sorted(glob.glob(os.path.join(root, "production", "Doc*.cpp"))):
        for number, text in literals(source):
            if LETTERS.search(text) and text in stated:
                repeats.append(f'{os.path.relpath(source, root)}:{number}: "{text}" is stated in {stated[text]}')
    for line in repeats:
        print(line)
    if repeats:
        print(f"{len(repeats)} documentation text(s) repeat a form's text: read the form's constant instead")
        return 1
    print("no documentation text repeats a form's text")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
