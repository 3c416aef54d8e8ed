"""A C++ source line by line as the layer checks read it: the code without its comments, and its string literals."""
import os
import re

CHARACTER = re.compile(r"'(\\.|[^'\\])*'")
STRING = re.compile(r'"((?:\\.|[^"\\])*)"')


def scan(path):
    """(line number, code, strings) of each line of a file: the code with comments left out and every character or
    string literal emptied ('' or ""), and the texts of the line's string literals."""
    lines = []
    in_block = False
    with open(path, encoding="latin-1") as f:
        for number, line in enumerate(f, 1):
            out = []
            strings = []
            i = 0
            while i < len(line):
                if in_block:
                    end = line.find("*/", i)
                    if end < 0:
                        break
                    in_block = False
                    i = end + 2
                elif line.startswith("//", i):
                    break
                elif line.startswith("/*", i):
                    in_block = True
                    i += 2
                elif line[i] in "\"'":
                    match = (STRING if line[i] == '"' else CHARACTER).match(line, i)
                    if not match:
                        # No literal closes on this line: a string runs to its end, a lone ' is a digit separator.
                        if line[i] == '"':
                            out.append('""')
                            break
                        out.append(line[i])
                        i += 1
                        continue
                    if line[i] == '"':
                        strings.append(match.group(1))
                    out.append(line[i] * 2)
                    i = match.end()
                else:
                    out.append(line[i])
                    i += 1
            lines.append((number, "".join(out), strings))
    return lines


# Folders that are not the program: its tests and their peers, benchmarks, fuzz targets, samples and builds.
NOT_THE_PROGRAM = {"tests", "tools", "fuzz", "bench", "samples", "scripts", "docs", "Testing"}


def program_sources(root, endings):
    """(path, path relative to root) of each file of the program's own folders (those with a CMakeLists.txt, not
    NOT_THE_PROGRAM) whose name ends with one of endings, in a fixed order."""
    for folder in sorted(os.listdir(root)):
        top = os.path.join(root, folder)
        if (not os.path.isdir(top) or folder in NOT_THE_PROGRAM or folder.startswith((".", "build"))
                or not os.path.exists(os.path.join(top, "CMakeLists.txt"))):
            continue
        for base, folders, files in os.walk(top):
            folders.sort()
            for name in sorted(files):
                if name.endswith(endings):
                    path = os.path.join(base, name)
                    yield path, os.path.relpath(path, root)
