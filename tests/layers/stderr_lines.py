#!/usr/bin/env python3
"""The program prints to standard error only through its catalogue of lines.

    stderr_lines.py <source root>

Every line the program prints for a person stands in one row of platform/UserLines.cpp, with its cause and the step the
person can take, and is printed from there; the only other place that writes to standard error is the echo of headless
message boxes and dialogs (platform/HeadlessPrompts.cpp). A scan of the sources, rather than a look at what the
end-to-end tests happen to provoke, also finds a line that no test provokes (a disc that fills, a display that fails).
The check fails naming each line of code outside those two files that reaches standard error.
"""
import os
import re
import sys

from cpp_scan import scan

# The places that may write to standard error.
ALLOWED = {"platform/UserLines.cpp", "platform/HeadlessPrompts.cpp"}
# Folders that are not the program: its tests and their peers, benchmarks, fuzz targets, samples and builds.
NOT_THE_PROGRAM = {"tests", "tools", "fuzz", "bench", "samples", "scripts", "docs", "Testing"}
# What reaches standard error: the stream by any name, its descriptor, and the calls that write there themselves.
REACHES = re.compile(r"\bstderr\b|\bstd::cerr\b|\bstd::clog\b|\bSTDERR_FILENO\b|\bperror\s*\(|\bpsignal\s*\(|"
                     r"\b(?:dprintf|write|writev)\s*\(\s*2\s*,|\bwarnx?\s*\(|\berrx?\s*\(")


def program_folders(root):
    for name in sorted(os.listdir(root)):
        path = os.path.join(root, name)
        if (os.path.isdir(path) and name not in NOT_THE_PROGRAM and not name.startswith((".", "build"))
                and os.path.exists(os.path.join(path, "CMakeLists.txt"))):
            yield name


def main(root):
    faults = []
    for folder in program_folders(root):
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h", ".c")):
                    continue
                path = os.path.join(base, name)
                relative = os.path.relpath(path, root)
                if relative in ALLOWED:
                    continue
                for number, code, _ in scan(path):
                    if REACHES.search(code):
                        faults.append(f"{relative}:{number}: {code.strip()}")
    for line in faults:
        print(line)
    if faults:
        print(f"{len(faults)} line(s) write to standard error outside the catalogue: give the line a row in "
              "platform/UserLines.cpp and print it with platform::Tell")
        return 1
    print("standard error is written only through the catalogue of lines and the headless prompts")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
