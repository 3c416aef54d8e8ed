#!/usr/bin/env bash
# The set-up scripts' stages: scripts/test.sh (what CI runs) is run for real, with ctest, in a copy of the scripts
# folder whose package, build and fuzz scripts print as much as the real ones and fail on request, and each run's
# terminal output is checked: one line a stage, the failing stage's evidence (a failing test's own output, the last
# lines of a build's log), a status that fails with it, and the summary as the last line. The settings of a run
# that started this one (its build folder, its passes) are not passed on.
#   setup-stages.sh <source folder> <ctest>
set -uo pipefail
source_dir=$1
ctest_dir=$(dirname "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts"
cp "$source_dir/scripts/test.sh" "$source_dir/scripts/stages.sh" "$work/scripts/"
mkdir -p "$work/tests/support"
cp "$source_dir/tests/support/time_factor.py" "$work/tests/support/"
cat >"$work/scripts/install-deps.sh" <<'EOF'
#!/usr/bin/env bash
for i in $(seq 300); do echo "Get:$i http://deb.example/debian bookworm/main package-$i"; done
[ -z "${STUB_MISSING:-}" ] || echo "Installing: ${STUB_MISSING//+/ }"
EOF
# A build prints a line a step and leaves a ctest folder of 21 tests, one of which ("bad") fails in the folder
# STUB_FAIL_TEST names.
cat >"$work/scripts/build.sh" <<'EOF'
#!/usr/bin/env bash
BUILD_DIR=${BUILD_DIR:-build}
case "${1:-}" in --configure) echo "-- Configuring done"; exit 0 ;; esac
for i in $(seq 600); do echo "[$i/600] Building CXX object step$i.o"; done
if [ "$BUILD_DIR" = "${STUB_FAIL_BUILD:-}" ]; then echo "step.cpp:3:1: error: broken in $BUILD_DIR"; exit 1; fi
mkdir -p "$BUILD_DIR"
fail=0
[ "$BUILD_DIR" != "${STUB_FAIL_TEST:-}" ] || fail=1
{
  for i in $(seq 20); do echo "add_test(t$i sh -c \"echo out of t$i\")"; done
  echo "add_test(bad sh -c \"echo the output of bad; exit $fail\")"
} >"$BUILD_DIR/CTestTestfile.cmake"
EOF
cat >"$work/scripts/fuzz.sh" <<'EOF'
#!/usr/bin/env bash
if [ "${FUZZ_RUN:-1}" = 0 ]; then
  for i in $(seq 40); do echo "[$i/40] Building CXX object fuzz$i.o"; done
  [ -z "${STUB_FAIL_FUZZ_BUILD:-}" ] || { echo "fuzz.cpp:1:1: error: broken fuzz build"; exit 1; }
  exit 0
fi
for t in one two three; do echo "== fuzz_$t (10 s)"; echo "Done 1000 runs in 10 second(s)"; done
[ -z "${STUB_FAIL_FUZZ:-}" ] || { echo "ERROR: AddressSanitizer: heap-use-after-free"; echo "fuzz target fuzz_two failed"; exit 1; }
EOF
chmod +x "$work/scripts/"*.sh

failures=0
# name | environment | expected status | the last line | lines the output must hold (separated by ';'), or "alone"
# for a run that prints its last line only, before any stage
cases=(
  "all pass||0|tests: 42 passed, 0 failed|== packages ... all present;== build ... 600 steps;== tests (;== fuzz targets (10 s each) ... 3 targets passed"
  "packages installed|STUB_MISSING=xvfb+openbox|0|tests: 42 passed, 0 failed|== packages ... installed 2: xvfb openbox"
  "build fails|STUB_FAIL_BUILD=build|1|tests: 0 passed, 1 failed|== build ... failed with status 1;error: broken in build"
  "a test fails|STUB_FAIL_TEST=build|1|tests: 20 passed, 1 failed|***Failed;the output of bad;1 - bad (Failed)"
  "sanitizer build fails|STUB_FAIL_BUILD=build-asan|1|tests: 21 passed, 1 failed|== sanitizer build (started beside the tests) ... failed;error: broken in build-asan;the sanitizer build failed"
  "a sanitizer test fails|STUB_FAIL_TEST=build-asan|1|tests: 41 passed, 1 failed|the output of bad"
  "fuzz build fails|STUB_FAIL_FUZZ_BUILD=1|1|tests: 42 passed, 1 failed|error: broken fuzz build;the fuzz build failed"
  "a fuzz target fails|STUB_FAIL_FUZZ=1|1|tests: 42 passed, 1 failed|heap-use-after-free;fuzz target fuzz_two failed"
  "plain pass only|SANITIZE=0 FUZZ=0|0|tests: 21 passed, 0 failed|== tests ("
  "a factor of letters|MORV_TEST_TIME_SCALE=abc|2|MORV_TEST_TIME_SCALE=abc is not a number of at least 1: the factor of the tests' deadlines is one such as 2 or 3.5|alone"
  "a factor with a comma|MORV_TEST_TIME_SCALE=3,5|2|MORV_TEST_TIME_SCALE=3,5 is not a number of at least 1: the factor of the tests' deadlines is one such as 2 or 3.5|alone"
  "a factor set|MORV_TEST_TIME_SCALE=3.5 SANITIZE=0 FUZZ=0|0|tests: 21 passed, 0 failed|== deadlines of the tests times 3.5 ("
)
for row in "${cases[@]}"; do
  IFS='|' read -r name environment status last holds <<<"$row"
  read -ra assignments <<<"$environment"
  output=$(cd "$work" && rm -rf build build-asan &&
    env -u BUILD_DIR -u SANITIZE -u FUZZ -u FUZZ_SECONDS -u STAGE_TAIL -u MORV_TEST_TIME_SCALE PATH="$ctest_dir:$PATH" \
      "${assignments[@]}" \
      bash scripts/test.sh 2>&1)
  got=$?
  problems=()
  [ "$got" = "$status" ] || problems+=("status $got, expected $status")
  [ "$(tail -n1 <<<"$output")" = "$last" ] || problems+=("last line \"$(tail -n1 <<<"$output")\", expected \"$last\"")
  if [ "$holds" = alone ]; then
    [ "$output" = "$last" ] || problems+=("more than the one line")
    if [ ${#problems[@]} -gt 0 ]; then
      failures=$((failures + 1))
      echo "FAILED: $name: ${problems[*]}"
      sed 's/^/    /' <<<"$output"
    else
      echo "ok: $name (1 line)"
    fi
    continue
  fi
  IFS=';' read -ra wanted <<<"$holds"
  for line in "${wanted[@]}"; do
    grep -qF -- "$line" <<<"$output" || problems+=("no \"$line\"")
  done
  # One line a stage, and a failure's last 40 lines of its log: the 300 lines of the packages and the 600 of each
  # build stay in the log.
  lines=$(wc -l <<<"$output")
  [ "$lines" -le 60 ] || problems+=("$lines lines on the terminal")
  log=$(sed -n 's/^== full output of every stage in \(.*\)\/ (.*/\1/p' <<<"$output")
  if [ -z "$log" ] || ! grep -q "Building CXX object step600.o" "$log/test.log" 2>/dev/null; then
    problems+=("the build's output is not in the log the first line names")
  fi
  [ -z "$log" ] || rm -rf "$log"
  if [ ${#problems[@]} -gt 0 ]; then
    failures=$((failures + 1))
    echo "FAILED: $name: ${problems[*]}"
    sed 's/^/    /' <<<"$output"
  else
    echo "ok: $name ($lines lines)"
  fi
done
[ "$failures" = 0 ]
