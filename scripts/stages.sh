# Set-up in stages, sourced by the scripts that install, build and run (demo.sh, test.sh, gallery.sh): each stage
# prints one line on the terminal ("== <stage> ... <result> (<seconds> s)"), its whole output goes to one log file,
# and a stage that fails prints the log's last lines and ends the script with the stage's status.
#   stages_log <name>              makes the log (/tmp/morv9274-<name>.XXXXXX.log) and prints its path
#   stage <what> <command...>      runs one stage
#   stage_packages                 the packages the project needs (scripts/install-deps.sh)
#   stage_configure <cmake args>   configures the build folder ($BUILD_DIR, build/ by default)
#   stage_build <what> <args>      builds it (BUILD_TARGETS as scripts/build.sh takes them) and counts the steps
# STAGE_TAIL (40 by default) is the number of the log's lines a failure prints.

stages_log() {
  STAGE_LOG=$(mktemp "/tmp/morv9274-$1.XXXXXX.log")
  echo "== full output of every stage: $STAGE_LOG"
}

# The log's last lines, indented, with its path.
stage_tail() {
  echo "-- the last ${STAGE_TAIL:-40} lines of $STAGE_LOG:"
  tail -n "${STAGE_TAIL:-40}" "$STAGE_LOG" | sed 's/^/   /'
}

# What a stage printed into the log (its output since its own head line).
stage_output() {
  tail -c +"$((STAGE_MARK + 1))" "$STAGE_LOG"
}

# Runs a command as a stage; STAGE_SUMMARY, when set, names a function that prints the stage's result from its
# output (stage_output), "done" otherwise. A failing stage prints the log's last lines (or calls the function
# STAGE_ON_FAILURE names instead) and ends the script with the command's status.
stage() {
  local what=$1
  shift
  local start=$SECONDS status=0 result
  printf '== %s ... ' "$what"
  printf '\n== %s: %s\n' "$what" "$*" >>"$STAGE_LOG"
  STAGE_MARK=$(stat -c %s "$STAGE_LOG")
  "$@" </dev/null >>"$STAGE_LOG" 2>&1 || status=$?
  if [ "$status" != "0" ]; then
    echo "failed with status $status after $((SECONDS - start)) s"
    "${STAGE_ON_FAILURE:-stage_tail}"
    exit "$status"
  fi
  result=done
  if [ -n "${STAGE_SUMMARY:-}" ]; then result=$("$STAGE_SUMMARY"); fi
  echo "$result ($((SECONDS - start)) s)"
}

packages_summary() {
  local installing locales
  installing=$(stage_output | sed -n 's/^Installing: //p' | head -n1)
  locales=$(stage_output | sed -n 's/^Making locales: //p' | head -n1)
  if [ -n "$installing" ]; then
    echo "installed $(wc -w <<<"$installing"): $installing${locales:+; made locales: $locales}"
  elif [ -n "$locales" ]; then
    echo "made locales: $locales"
  else
    echo "all present"
  fi
}

stage_packages() {
  STAGE_SUMMARY=packages_summary stage packages scripts/install-deps.sh
}

stage_configure() {
  stage "configure ${BUILD_DIR:-build}/" scripts/build.sh --configure "$@"
}

# "<n> steps" from ninja's last "[n/n]" line, or "up to date".
build_summary() {
  local steps
  steps=$(stage_output | sed -n 's/^\[[0-9]*\/\([0-9]*\)\] .*/\1/p' | tail -n1)
  if [ -n "$steps" ]; then echo "$steps steps"; else echo "up to date"; fi
}

stage_build() {
  local what=$1
  shift
  STAGE_SUMMARY=build_summary stage "$what" scripts/build.sh --build "$@"
}

# The one reader of the factor of the tests' deadlines (MORV_TEST_TIME_SCALE), which the tests ask too.
TIME_FACTOR=$(dirname "${BASH_SOURCE[0]}")/../tests/support/time_factor.py

# Stops the script with the reader's one line when the factor set in the environment (MORV_TEST_TIME_SCALE) is not
# one: a number of at least 1.
check_time_scale() {
  local told
  told=$(env -u MORV_TEST_TIME_SCALE_CONFIGURED python3 "$TIME_FACTOR") || {
    echo "$told"
    exit 2
  }
}

# The load average of the last minute per processor, to a tenth.
load_per_core() {
  awk -v cores="$(nproc)" '{ printf "%.1f\n", $1 / cores }' /proc/loadavg
}

# The factor by which the tests stretch every deadline they give an event (MORV_TEST_TIME_SCALE): how much longer
# than on an idle machine the work of one thread takes here now, from two seconds of a busy loop (the wall-clock time
# it took over the processor time it got) and from the load average per processor, whichever is higher; at least 1,
# rounded up to a tenth. A value in the environment is taken as the reader gives it (check_time_scale has
# refused one that is not a factor).
time_scale() {
  if [ -n "${MORV_TEST_TIME_SCALE:-}" ]; then
    env -u MORV_TEST_TIME_SCALE_CONFIGURED python3 "$TIME_FACTOR"
    return
  fi
  python3 - <<'PY'
import math, os, time
start, cpu = time.monotonic(), time.thread_time()
while time.monotonic() - start < 2:
    pass
share = (time.monotonic() - start) / max(time.thread_time() - cpu, 1e-3)
load = os.getloadavg()[0] / (os.cpu_count() or 1)
print(math.ceil(max(1.0, share, load) * 10) / 10)
PY
}
