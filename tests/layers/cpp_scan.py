"""A C++ source line by line as the layer checks read it: the code without its comments, and its string literals."""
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
