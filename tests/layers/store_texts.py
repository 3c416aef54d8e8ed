#!/usr/bin/env python3
"""The store's headers include no user-interface text.

    store_texts.py <source root>

A record's list words and units reach the forms through the record's field rows, which name the words by their
declaration (resources/ValueWords.h) and the units by their row (store/FieldUnits.h); the labels of the forms, the
frame and the drawing stand in the text tables resources/*Texts.h, which a label edit recompiles with the files that
show it. The check fails naming each header of store/ that includes such a table, directly or through a header of
resources/ that does.
"""
import glob
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"(resources/[^"]+)"', re.M)
TABLE = re.compile(r"resources/\w*Texts\w*\.h$")


def includes(root, header):
    with open(os.path.join(root, header), encoding="latin-1") as f:
        return INCLUDE.findall(f.read())


def tables_through(root, header, seen):
    """The text tables a resources header brings in, with the chain to each."""
    found = []
    for included in includes(root, header):
        if included in seen or not os.path.exists(os.path.join(root, included)):
            continue
        seen.add(included)
        if TABLE.search(included):
            found.append([included])
        found += [[included] + chain for chain in tables_through(root, included, seen)]
    return found


def main(root):
    faults = []
    for header in sorted(glob.glob(os.path.join(root, "store", "*.h"))):
        name = os.path.relpath(header, root)
        for chain in tables_through(root, name, set()):
            faults.append(f"{name}: includes {' -> '.join(chain)}")
    for line in faults:
        print(line)
    if faults:
        print(f"{len(faults)} store header(s) include user-interface text: name the words or the unit through the row")
        return 1
    print("no store header includes a text table")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
