#!/usr/bin/env python3
"""The include-circle check on small folders of its own: each case writes its files, runs include_cycles.py over
the folder and compares the verdict and the circles it names.

    include_cycles_test.py <include_cycles.py>
"""
import os
import subprocess
import sys
import tempfile

# name, files of folder "lib" (name: the headers of "lib" it includes), circles the check must name (none: passes)
CASES = [
    ("a header and a source that include each other's components",
     {"A.h": [], "A.cpp": ["B.h"], "B.h": [], "B.cpp": ["A.h"]},
     ["lib: include circle A -> B -> A (among A, B)"]),
    ("a circle through three components",
     {"A.h": ["B.h"], "B.h": ["C.h"], "C.h": [], "C.cpp": ["A.h"]},
     ["lib: include circle A -> B -> C -> A (among A, B, C)"]),
    ("a source without a header of its own belongs to the header its name begins with",
     {"Frame.h": [], "Frame.cpp": [], "FrameMessages.cpp": ["Form.h"], "Form.h": [], "Form.cpp": ["Frame.h"]},
     ["lib: include circle Form -> Frame -> Form (among Form, Frame)"]),
    ("the longest header a source's name begins with owns it",
     {"Form.h": [], "FormTable.h": [], "FormTableRows.cpp": ["Form.h"], "Form.cpp": ["FormTable.h"]},
     ["lib: include circle Form -> FormTable -> Form (among Form, FormTable)"]),
    ("dependencies that only point down",
     {"Low.h": [], "Low.cpp": [], "Mid.h": ["Low.h"], "Mid.cpp": ["Low.h"], "Top.h": ["Mid.h"], "Top.cpp": ["Low.h"]},
     []),
    ("an interface below that the higher component implements",
     {"Owner.h": [], "Frame.h": ["Owner.h"], "Frame.cpp": [], "App.h": ["Owner.h"], "App.cpp": ["Frame.h"]},
     []),
    ("a header of another folder with the same name is no dependency",
     {"A.h": [], "A.cpp": ["B.h"], "B.h": [], "B.cpp": ["other/A.h"]},
     []),
]


def write(folder, files):
    os.makedirs(folder)
    for name, includes in files.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            for header in includes:
                f.write('#include "%s"\n' % (header if "/" in header else "lib/" + header))


def main():
    script = sys.argv[1]
    failed = False
    for name, files, expected in CASES:
        with tempfile.TemporaryDirectory() as root:
            write(os.path.join(root, "lib"), files)
            run = subprocess.run([sys.executable, script, root, "lib"], capture_output=True, text=True)
        named = [line for line in run.stdout.splitlines() if ": include circle " in line]
        verdict = run.returncode != 0
        if named != expected or verdict != bool(expected):
            print("%s: expected %s, got exit %d with %s" % (name, expected or "no circle", run.returncode, named))
            failed = True
    if failed:
        sys.exit(1)
    print("%d cases" % len(CASES))


if __name__ == "__main__":
    main()
