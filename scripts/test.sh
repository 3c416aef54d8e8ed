#!/usr/bin/env bash
# The whole set-up and test run on a fresh Debian machine: packages, build, every test; then the same tests once more
# built with the address and undefined-behaviour sanitizers (SANITIZE=0 skips that pass); then every fuzz target
# briefly from its seeds (FUZZ=0 skips that). Both g++ builds treat warnings as errors. The last line sums up the
# test runs: "tests: N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/.."
passed=0
failed=0
# Runs ctest in a build folder with the given number of tests at once and adds its counts to the summary; a failure
# still fails the script.
run_ctest() {
  local log
  log=$(mktemp)
  local status=0
  (cd "$1" && ctest --output-on-failure -j"$2") 2>&1 | tee "$log" || status=$?
  local total bad
  total=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\2/p' "$log" | tail -n1)
  bad=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n1)
  rm -f "$log"
  passed=$((passed + ${total:-0} - ${bad:-0}))
  failed=$((failed + ${bad:-0}))
  if [ "$status" != "0" ] || [ -z "${total:-}" ]; then
    echo "tests: $passed passed, $((failed > 0 ? failed : 1)) failed"
    exit 1
  fi
}
# Each step's end is stamped with the seconds since the start, so that a slow step shows in the log.
stamp() { echo "== $1 done after ${SECONDS} s"; }
# CI builds go without a compiler cache: their debug information is line tables only, all that a sanitizer's or a
# crash's stack trace reads (g++ generates the same code at every level; full debug information costs about a fifth
# of the compile time). They compile each target's sources in batches (MORV_UNITY): a fresh build parses each shared
# header once per batch instead of once per file.
build_options=(-DMORV_WERROR=ON -DMORV_UNITY=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
# The sanitizer and fuzz builds, run in the background at the lowest priority while the plain tests run: those mostly
# wait for a display, a program or a person's pace, so the builds take the cores the tests leave idle. Each build's
# output and status go to files of their own in the given folder: the sanitizer tests start as soon as their build is
# done, while the fuzz build still takes what cores those tests leave.
later_builds() {
  local status
  if [ "${SANITIZE:-1}" != "0" ]; then
    status=0
    BUILD_DIR="${BUILD_DIR:-build}-asan" scripts/build.sh -DMORV_SANITIZE=ON -DMORV_BENCH=OFF "${build_options[@]}" \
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
scripts/install-deps.sh
stamp "install"
scripts/build.sh "${build_options[@]}"
stamp "build"
# In a session of its own, so that a failed run ends the whole build with it.
later_dir=$(mktemp -d)
setsid nice -n 19 bash "$PWD/scripts/test.sh" --later-builds "$later_dir" "$SECONDS" </dev/null >/dev/null 2>&1 &
later=$!
trap 'kill -- -"$later" 2>/dev/null || true; rm -rf "$later_dir"' EXIT
# Waits for a later build (sanitizer, fuzz), shows its output and fails the run when the build failed or never ended.
wait_for_build() {
  while [ ! -s "$later_dir/$1.status" ] && kill -0 "$later" 2>/dev/null; do
    sleep 1
  done
  cat "$later_dir/$1.log" 2>/dev/null || true
  if [ "$(cat "$later_dir/$1.status" 2>/dev/null)" != "0" ]; then
    echo "the $1 build failed"
    echo "tests: $passed passed, $((failed > 0 ? failed : 1)) failed"
    exit 1
  fi
}
# Twice as many plain tests as cores run at once, eight at the most: the longest of them (the person at the real
# program, the layout check, the end-to-end runs) mostly wait for a display, a program or a person's pace; one keeps
# about half a core busy. Beyond eight the X servers and programs of the display suites crowd each other (sixteen on
# eight cores took longer than eight, and timed out a frame's start). Under the sanitizers the programs themselves
# take the cores: one test per core.
cores=$(nproc)
plain_jobs=$((2 * cores < 8 ? 2 * cores : (cores > 8 ? cores : 8)))
run_ctest "${BUILD_DIR:-build}" "$plain_jobs"
stamp "tests"
if [ "${SANITIZE:-1}" != "0" ]; then
  wait_for_build sanitizer
  run_ctest "${BUILD_DIR:-build}-asan" "$(nproc)"
  stamp "sanitizer tests"
fi
if [ "${FUZZ:-1}" != "0" ]; then
  wait_for_build fuzz
  FUZZ_BUILD=0 scripts/fuzz.sh
  stamp "fuzz"
fi
echo "tests: $passed passed, $failed failed"
