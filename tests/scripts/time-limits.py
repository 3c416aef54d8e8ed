#!/usr/bin/env python3
"""ctest's own limits of the tests follow the factor of the deadlines set where ctest runs (MORV_TEST_TIME_SCALE),
as the tests' deadlines do: ctest's reading of the tests (tests/limits) gives every test with a time of its own a
limit of that time times the factor, rounded up, times four, and tells the test its limit (MORV_TEST_LIMIT) so that
the test can end itself before it. A factor that is not a number stops ctest before any test runs, saying so, and a
walk at the real program at its start, with one line.
    time-limits.py <ctest> <build folder> <source folder>"""

import json
import os
import subprocess
import sys


def ctest(command, build, factor):
    env = {k: v for k, v in os.environ.items() if k != "MORV_TEST_TIME_SCALE"}
    if factor is not None:
        env["MORV_TEST_TIME_SCALE"] = factor
    return subprocess.run([command, "--show-only=json-v1"], cwd=build, env=env, capture_output=True, text=True)


def limits(command, build, factor):
    """Each test with a time of its own: (ctest's limit, the limit the test is told)."""
    run = ctest(command, build, factor)
    if run.returncode != 0:
        raise SystemExit("ctest with the factor %s failed: %s" % (factor, run.stderr.strip()))
    found = {}
    for test in json.loads(run.stdout)["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        told = [e.split("=set:", 1)[1] for e in properties.get("ENVIRONMENT_MODIFICATION", [])
                if e.startswith("MORV_TEST_LIMIT=set:")]
        if told:
            # The last one counts: ctest applies the changes in order.
            found[test["name"]] = (float(properties.get("TIMEOUT", 0)), float(told[-1]))
    return found


def main():
    command, build, source = sys.argv[1:4]
    problems = []
    at_one = limits(command, build, "1")
    if not at_one:
        problems.append("no test has a time of its own")
    for factor, whole in (("7", 7), ("2.5", 3), ("1.0", 1)):
        scaled = limits(command, build, factor)
        for name, (limit, told) in sorted(at_one.items()):
            got = scaled.get(name)
            if got != (limit * whole, limit * whole):
                problems.append("%s at the factor %s: ctest's limit and the one told %s, expected %g (%g at 1)"
                                % (name, factor, got, limit * whole, limit))
    for bad in ("abc", "3,5"):
        run = ctest(command, build, bad)
        message = "MORV_TEST_TIME_SCALE=%s is not a number of at least 1" % bad
        if run.returncode == 0 or message not in run.stderr or '"tests"' in run.stdout:
            problems.append("ctest with the factor %r: status %d, %r" % (bad, run.returncode, run.stderr[-300:]))
        walk = subprocess.run([sys.executable, os.path.join(source, "tests", "person", "person_input.py"), "--build",
                               build], env=dict(os.environ, MORV_TEST_TIME_SCALE=bad), capture_output=True, text=True)
        line = "%s is not a number of at least 1: the factor of the tests' deadlines is one such as 2 or 3.5\n" \
            % ("MORV_TEST_TIME_SCALE=" + bad)
        if walk.returncode != 2 or walk.stdout != line or walk.stderr:
            problems.append("a walk with the factor %r: status %d, %r, %r"
                            % (bad, walk.returncode, walk.stdout[-300:], walk.stderr[-300:]))
    for problem in problems[:20]:
        print("FAIL", problem)
    print("%d tests with a time of their own, %d problems" % (len(at_one), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
