#!/usr/bin/env bash
# The whole set-up and test run on a fresh Debian machine: packages, build, every test (in a German locale); then the
# same tests once more, in the caller's locale, built with the address and undefined-behaviour sanitizers (SANITIZE=0
# skips that pass); then every fuzz target briefly from its seeds (FUZZ=0 skips that). Both g++ builds treat warnings as
# errors. Each stage prints one line; the whole output of every stage goes to log files in one folder whose path is
# printed first. A failing stage prints what tells its failure (the failing tests' output, the last lines of a build's
# log). The last line sums up the test runs: "tests: N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/stages.sh
. scripts/stages.sh
# A factor of the deadlines that is not a number stops the script before anything is done.
check_time_scale
passed=0
failed=0
# The last line of a run that failed: a failure counts even where no test did.
fail_summary() {
  echo "tests: $passed passed, $((failed > 0 ? failed : 1)) failed"
}
build_failed() {
  stage_tail
  fail_summary
}
# CI builds go without a compiler cache: their debug information is line tables only, all that a sanitizer's or a
# crash's stack trace reads (g++ generates the same code at every level; full debug information costs about a fifth
# of the compile time). They compile each target's sources in batches (MORV_UNITY): a fresh build parses each shared
# header once per batch instead of once per file.
build_options=(-DMORV_WERROR=ON -DMORV_UNITY=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
# Each step's end is stamped with the seconds since the start, so that a slow step shows in its log.
stamp() { echo "== $1 done after ${SECONDS} s"; }
# The sanitizer and fuzz builds, run in the background at the lowest priority while the plain tests run: those mostly
# wait for a display, a program or a person's pace, so the builds take the cores the tests leave idle. Each build's
# output and status go to files of their own in the given folder: the sanitizer tests start as soon as their build is
# done, while the fuzz build still takes what cores those tests leave.
later_builds() {
  local status
  if [ "${SANITIZE:-1}" != "0" ]; then
    status=0
    BUILD_DIR="${BUILD_DIR:-build}-asan" scripts/build.sh -DMORV_SANITIZE=ON -DMORV_BENCH=OFF "${build_options[@]}" \
      "-DMORV_TEST_TIME_SCALE=${MORV_TEST_TIME_SCALE:-1}" \
      >"$1/sanitizer.log" 2>&1 || status=$?
    stamp "sanitizer build" >>"$1/sanitizer.log"
    echo "$status" >"$1/sanitizer.status"
  fi
  if [ "${FUZZ:-1}" != "0" ]; then
    status=0
    FUZZ_RUN=0 scripts/fuzz.sh >"$1/fuzz.log" 2>&1 || status=$?
    stamp "fuzz build" >>"$1/fuzz.log"
    echo "$status" >"$1/fuzz.status"
  fi
}
if [ "${1:-}" = "--later-builds" ]; then
  SECONDS=${3:-0}
  later_builds "$2"
  exit 0
fi

# The logs: test.log for the stages of this script, sanitizer.log and fuzz.log for the builds in the background.
logs=$(mktemp -d /tmp/morv9274-test.XXXXXX)
STAGE_LOG="$logs/test.log"
: >"$STAGE_LOG"
echo "== full output of every stage in $logs/ (test.log; sanitizer.log and fuzz.log of the builds in the background)"
STAGE_ON_FAILURE=build_failed
stage_packages
# Every deadline the tests give an event grows with the load found here (tests/CMakeLists.txt): a busy machine
# stretches them, not the checks of what the code did. The tests look at the machine again while they run, so that a
# load that rises later stretches them further (tests/support/TimeScale.h, ShardBudget.cpp,
# tests/person/time_scale.py).
MORV_TEST_TIME_SCALE=$(time_scale)
export MORV_TEST_TIME_SCALE
start_load=$(load_per_core)
echo "== deadlines of the tests times $MORV_TEST_TIME_SCALE (the machine's load per processor $start_load)"
stage_configure "${build_options[@]}" "-DMORV_TEST_TIME_SCALE=$MORV_TEST_TIME_SCALE"
stage_build build
# In a session of its own, so that a failed run ends the whole build with it.
setsid nice -n 19 bash "$PWD/scripts/test.sh" --later-builds "$logs" "$SECONDS" </dev/null >/dev/null 2>&1 &
later=$!
trap 'kill -- -"$later" 2>/dev/null || true; rm -f "$logs"/*.status' EXIT

# Waits for a build in the background (sanitizer, fuzz) and prints its line; a build that failed or never ended
# shows the last lines of its log and fails the run.
wait_for_build() {
  local start=$SECONDS steps
  printf '== %s build (started beside the tests) ... ' "$1"
  while [ ! -s "$logs/$1.status" ] && kill -0 "$later" 2>/dev/null; do
    sleep 1
  done
  if [ "$(cat "$logs/$1.status" 2>/dev/null)" != "0" ]; then
    echo "failed"
    STAGE_LOG="$logs/$1.log" stage_tail
    echo "the $1 build failed"
    fail_summary
    exit 1
  fi
  steps=$(sed -n 's/^\[[0-9]*\/\([0-9]*\)\] .*/\1/p' "$logs/$1.log" | tail -n1)
  echo "${steps:-no} steps, waited for $((SECONDS - start)) s"
}

# The output of each test that did not pass, as ctest --output-on-failure printed it after the test's line.
failed_tests_output() {
  stage_output | awk '
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { show = ($0 !~ / Passed +[0-9.]+ sec$/ && $0 !~ /Skipped +[0-9.]+ sec$/) }
    /^ *Start +[0-9]+: / { show = 0 }
    /^[0-9]+% tests passed/ { show = 0 }
    show'
}
# Runs ctest in a build folder with the given number of tests at once and adds its counts to the summary; a fourth
# argument names a locale to run every test in (LANG, with LC_ALL, LC_MESSAGES and LANGUAGE unset), else they run in
# this script's. A failure prints the failing tests' output and ctest's list of them, and fails the script.
run_ctest() {
  local start=$SECONDS status=0 total bad in=() locale=""
  if [ -n "${4:-}" ]; then
    in=(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE "LANG=$4")
    locale=", in $4"
  fi
  printf '== %s (%s at once%s) ... ' "$3" "$2" "$locale"
  printf '\n== %s: ctest in %s%s\n' "$3" "$1" "$locale" >>"$STAGE_LOG"
  STAGE_MARK=$(stat -c %s "$STAGE_LOG")
  (cd "$1" && "${in[@]}" ctest --output-on-failure -j"$2") </dev/null >>"$STAGE_LOG" 2>&1 || status=$?
  total=$(stage_output | sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\2/p' | tail -n1)
  bad=$(stage_output | sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1/p' | tail -n1)
  passed=$((passed + ${total:-0} - ${bad:-0}))
  failed=$((failed + ${bad:-0}))
  if [ "$status" != "0" ] || [ -z "${total:-}" ]; then
    echo "$((${total:-0} - ${bad:-0})) passed, ${bad:-?} failed, ctest's status $status ($((SECONDS - start)) s)"
    failed_tests_output
    stage_output | sed -n '/^[0-9]*% tests passed/,$p'
    echo "-- the whole output: $STAGE_LOG"
    fail_summary
    exit 1
  fi
  echo "$((total - bad)) passed ($((SECONDS - start)) s)"
}

# Twice as many plain tests as cores run at once, eight at the most: the longest of them (the person at the real
# program, the layout check, the end-to-end runs) mostly wait for a display, a program or a person's pace; one keeps
# about half a core busy. Beyond eight the X servers and programs of the display suites crowd each other (sixteen on
# eight cores took longer than eight, and timed out a frame's start). Under the sanitizers the programs themselves
# take the cores: one test per core.
# The plain tests run in a German locale (scripts/install-deps.sh makes it), the sanitizer tests in this script's: what
# the tests compare as text holds in either, whatever the C library and the tools translate.
cores=$(nproc)
plain_jobs=$((2 * cores < 8 ? 2 * cores : (cores > 8 ? cores : 8)))
run_ctest "${BUILD_DIR:-build}" "$plain_jobs" tests de_DE.UTF-8
if [ "${SANITIZE:-1}" != "0" ]; then
  wait_for_build sanitizer
  run_ctest "${BUILD_DIR:-build}-asan" "$(nproc)" "sanitizer tests"
fi
fuzz_summary() {
  echo "$(stage_output | grep -c '^== fuzz_') targets passed"
}
fuzz_failed() {
  stage_output | sed 's/^/   /'
  fail_summary
}
if [ "${FUZZ:-1}" != "0" ]; then
  wait_for_build fuzz
  STAGE_SUMMARY=fuzz_summary STAGE_ON_FAILURE=fuzz_failed stage "fuzz targets (${FUZZ_SECONDS:-10} s each)" \
    env FUZZ_BUILD=0 scripts/fuzz.sh
fi
echo "== $SECONDS s in all; load per processor $start_load at the start, $(load_per_core) at the end; deadlines times $MORV_TEST_TIME_SCALE and the load as the tests ran"
echo "tests: $passed passed, $failed failed"
