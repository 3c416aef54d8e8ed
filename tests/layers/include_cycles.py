#!/usr/bin/env python3
"""Include circles inside a folder of the program.

    include_cycles.py <source root> <folder>...

A component is a header and the sources of its name: X.h, X.cpp and the sources named X<more>.cpp that have no
header of their own (CWndMessages.cpp belongs to CWnd, CParaDatenHeizung.cpp to CParaDaten). A component depends on
another of the same folder when one of its files includes that one's header ("folder/Y.h"). The dependencies of a
folder must form no circle: the check fails naming each circle it finds.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def components(folder_path):
    files = sorted(f for f in os.listdir(folder_path) if f.endswith((".h", ".cpp")))
    headers = {f[:-2] for f in files if f.endswith(".h")}

    def component(name):
        base = os.path.splitext(name)[0]
        if base in headers:
            return base
        owners = [h for h in headers if base.startswith(h)]
        return max(owners, key=len) if owners else base

    return files, component


def graph(root, folder):
    path = os.path.join(root, folder)
    files, component = components(path)
    deps = {}
    for name in files:
        here = component(name)
        deps.setdefault(here, set())
        with open(os.path.join(path, name), encoding="latin-1") as f:
            for include in INCLUDE.findall(f.read()):
                if not include.startswith(folder + "/"):
                    continue
                target = include[len(folder) + 1:]
                if "/" in target or target not in files:
                    continue
                other = component(target)
                if other != here:
                    deps[here].add(other)
    return deps


def circles(deps):
    """The strongly connected parts of more than one component, each with one circle through it."""
    index, low, stack, on, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(deps.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for v in sorted(deps):
        if v not in index:
            visit(v)
    return [(part, circle_through(deps, set(part))) for part in found]


def circle_through(deps, part):
    """A shortest circle from the first component of the part back to it."""
    start = min(part)
    paths = {start: [start]}
    queue = [start]
    while queue:
        v = queue.pop(0)
        for w in sorted(deps.get(v, ())):
            if w == start:
                return paths[v] + [start]
            if w in part and w not in paths:
                paths[w] = paths[v] + [w]
                queue.append(w)
    return [start]


def main():
    root, folders = sys.argv[1], sys.argv[2:]
    failed = False
    for folder in folders:
        for part, circle in circles(graph(root, folder)):
            print("%s: include circle %s (among %s)" % (folder, " -> ".join(circle), ", ".join(part)))
            failed = True
    if failed:
        sys.exit(1)
    print("no include circles in %d folders" % len(folders))


if __name__ == "__main__":
    main()
