"""The factor of every deadline the walks give an event (a window to show, the program to take a key, a tool to end):
the suite sets it from how busy the machine is, 1 on a quiet one. Which text is a factor, and which of the one set
where the tests are run from (MORV_TEST_TIME_SCALE) and the one the build configured (MORV_TEST_TIME_SCALE_CONFIGURED)
counts, the one reader of the factor says (tests/support/time_factor.py); one it refuses stops the walk at once with
its line."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import time_factor  # noqa: E402

# A number as the factor is written (digits, a point and more digits after it), for the other numbers the walks are
# given in their environment.
NUMBER = time_factor.NUMBER


def chosen(environ):
    """The factor the environment gives; None, with the line to print, when the reader refuses it."""
    text, problem = time_factor.chosen(environ)
    return (None, problem) if problem else (float(text), None)


# The reader's answer handed down to the tools the walks start again and again, keyed by the two variables it was
# given (tests/support/TimeScale.h): a tool whose variables are the same takes it as it stands.
ANSWERED = "MORV_TEST_TIME_FACTOR_ANSWERED"


def factor():
    """The factor of this process's environment; ends the process with the line when it is not a number."""
    value, problem = chosen(os.environ)
    if value is None:
        print(problem, flush=True)
        sys.exit(2)
    os.environ[ANSWERED] = "%s\n%s\n%r" % (os.environ.get(time_factor.NAMES[0], ""),
                                            os.environ.get(time_factor.NAMES[1], ""), value)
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
