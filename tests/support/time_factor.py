#!/usr/bin/env python3
"""The one reader of the factor of the tests' deadlines, which every other one asks: the set-up scripts
(scripts/stages.sh), the configuring of the tests and ctest's limits (tests/CMakeLists.txt, tests/limits), the test
programs and the tools they start (tests/support/TimeScale.h) and the walks (tests/person/time_scale.py).

A factor is a number of at least 1, written as digits with perhaps a point and more digits ("2", "3.5"); anything
else, 0 and 0.5 among it, is refused with one line that names the variable it came from. The factor set where the
tests are run from (MORV_TEST_TIME_SCALE) wins over the one the build configured (MORV_TEST_TIME_SCALE_CONFIGURED);
neither set (or set empty) gives 1.

    time_factor.py [--whole]

prints the factor as it was written (--whole: rounded up to a whole number, for ctest's limits) and ends with status
0, or prints the line that refuses it and ends with status 2.
"""
import math
import os
import re
import sys

NAMES = ("MORV_TEST_TIME_SCALE", "MORV_TEST_TIME_SCALE_CONFIGURED")
NUMBER = re.compile(r"[0-9]+(\.[0-9]+)?")


def chosen(environ):
    """The factor an environment gives, as (its text, None), or (None, the line that refuses it)."""
    for name in NAMES:
        text = environ.get(name) or ""
        if not text:
            continue
        if not NUMBER.fullmatch(text) or float(text) < 1:
            return None, ("%s=%s is not a number of at least 1: the factor of the tests' deadlines is one such as 2 "
                          "or 3.5" % (name, text))
        return text, None
    return "1", None


def main(arguments):
    text, problem = chosen(os.environ)
    if problem:
        print(problem, flush=True)
        return 2
    print(math.ceil(float(text)) if arguments[1:] == ["--whole"] else text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
