"""The factor of every deadline the walks give an event (a window to show, the program to take a key, a tool to end):
the suite sets it from how busy the machine is, 1 on a quiet one. A factor set where the tests are run from
(MORV_TEST_TIME_SCALE) wins over the one the build configured (MORV_TEST_TIME_SCALE_CONFIGURED). A factor that is not
a number (digits, a point and more digits after it) stops the walk at once with one line that says so."""

import os
import re
import sys
import time

NUMBER = re.compile(r"[0-9]+(\.[0-9]+)?")


def chosen(environ):
    """The factor the environment gives, at least 1; None, with the line to print, when it is not a number."""
    for name in ("MORV_TEST_TIME_SCALE", "MORV_TEST_TIME_SCALE_CONFIGURED"):
        text = environ.get(name) or ""
        if not text:
            continue
        if not NUMBER.fullmatch(text):
            return None, ("%s=%s is not a number: the factor of the tests' deadlines is a number of at least 1, such "
                          "as 2 or 3.5" % (name, text))
        return max(1.0, float(text)), None
    return 1.0, None


def factor():
    """The factor of this process's environment; ends the process with the line when it is not a number."""
    value, problem = chosen(os.environ)
    if value is None:
        print(problem, flush=True)
        sys.exit(2)
    return value


def machine_factor(floor, probe=0.25):
    """How much longer than on an idle machine one thread's work takes here now, as scripts/stages.sh measures it (a
    short busy loop's wall-clock time over the processor time it got, and the load average per processor, whichever
    is higher), never below `floor`; `probe` is the busy loop's length in seconds (0: the load only)."""
    share = 1.0
    if probe:
        start, cpu = time.monotonic(), time.thread_time()
        while time.monotonic() - start < probe:
            pass
        share = (time.monotonic() - start) / max(time.thread_time() - cpu, 1e-3)
    return max(floor, share, os.getloadavg()[0] / (os.cpu_count() or 1))
