#!/usr/bin/env python3
"""Every reader of the factor of the tests' deadlines gives one answer for one text: the set-up scripts
(scripts/stages.sh), the configuring of the tests (tests/support/TimeFactor.cmake), ctest's limits (tests/limits), a
test program (tests/support/TimeScale.h) and the walks (tests/person/time_scale.py). A text that is no number of at
least 1 is refused by each with the same one line; a factor stretches each reader's deadlines alike.

    time-factor-readers.py <ctest> <build folder> <source folder> <time_scale_tests>
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

REFUSED = "MORV_TEST_TIME_SCALE=%s is not a number of at least 1: the factor of the tests' deadlines is one such as 2 " \
          "or 3.5"
# Each text, and the factor it is: None where it is refused.
CASES = [("0.5", None), ("0", None), ("abc", None), ("2", 2.0)]


# A quiet machine's load, standing in for this one's: a test program's deadlines grow with a load that has risen above
# the factor, and here only the factor is compared.
QUIET_LOAD = os.path.join(tempfile.mkdtemp(prefix="morv-readers-"), "loadavg")


def run(command, factor, cwd=None):
    env = {k: v for k, v in os.environ.items() if not k.startswith("MORV_TEST_TIME_SCALE")}
    env["MORV_TEST_TIME_SCALE"] = factor
    env["MORV_TEST_LOADAVG"] = QUIET_LOAD
    for name in ("GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "MORV_SHARD_SECONDS", "MORV_TEST_LIMIT"):
        env.pop(name, None)
    done = subprocess.run(command, cwd=cwd, env=env, capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def ctest_limits(ctest, build, factor):
    """ctest's limit of each test with a time of its own, or the refusal's text."""
    status, out, err = run([ctest, "--show-only=json-v1"], factor, cwd=build)
    if status != 0:
        return None, " ".join(err.split())
    limits = {}
    for test in json.loads(out)["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        if any(e.startswith("MORV_TEST_LIMIT=set:") for e in properties.get("ENVIRONMENT_MODIFICATION", [])):
            limits[test["name"]] = float(properties["TIMEOUT"])
    return limits, ""


def main():
    ctest, build, source, program = sys.argv[1:5]
    with open(QUIET_LOAD, "w") as stand:
        stand.write("0.00 0.00 0.00 1/100 1\n")
    at_one, _ = ctest_limits(ctest, build, "1")
    # Each reader: what it gives for a text, as (the factor, or None where refused; all it said).
    readers = {
        "scripts/stages.sh": lambda f: answer(run(["bash", "-c", "source scripts/stages.sh && check_time_scale && "
                                                   "time_scale"], f, cwd=source), float),
        "the configuring": lambda f: answer(run(["cmake", "-DMORV_TEST_TIME_SCALE=" + f, "-P",
                                                 os.path.join(source, "tests", "support",
                                                              "time-factor-configured.cmake")], f), float),
        "ctest's limits": lambda f: limits_answer(ctest_limits(ctest, build, f), at_one),
        "a test program": lambda f: answer(run([program, "--gtest_also_run_disabled_tests",
                                                "--gtest_filter=TimeScaleTest.DISABLED_ShowTheStretchedBound"], f),
                                           lambda out: float(out.split("bound ")[1].split(" ms")[0]) / 20000),
        "the walks": lambda f: answer(run([sys.executable, "-c", "import time_scale; print(time_scale.factor())"], f,
                                          cwd=os.path.join(source, "tests", "person")), float),
    }
    problems = []
    if not at_one:
        problems.append("ctest lists no test with a time of its own")
    for text, factor in CASES:
        for name, reader in readers.items():
            got, said = reader(text)
            if factor is None:
                if got is not None or (REFUSED % text) not in said:
                    problems.append("%s took %r for %s: %r" % (name, text, got, said[-400:]))
            elif got != factor:
                problems.append("%s gave %s for %r, not %s: %r" % (name, got, text, factor, said[-400:]))
    for problem in problems:
        print("FAIL", problem)
    print("%d readers, %d texts, %d problems" % (len(readers), len(CASES), len(problems)))
    return 1 if problems else 0


def answer(done, parse):
    status, out, err = done
    said = " ".join((out + err).split())
    if status != 0:
        return None, said
    try:
        return parse(out.strip().splitlines()[-1] if parse is float else out), said
    except (ValueError, IndexError):
        return "unreadable", said


def limits_answer(found, at_one):
    limits, said = found
    if limits is None:
        return None, said
    ratios = {limits[name] / limit for name, limit in (at_one or {}).items() if name in limits and limit}
    return (ratios.pop() if len(ratios) == 1 else "ratios %s" % sorted(ratios)), said


if __name__ == "__main__":
    try:
        sys.exit(main())
    finally:
        shutil.rmtree(os.path.dirname(QUIET_LOAD), ignore_errors=True)
