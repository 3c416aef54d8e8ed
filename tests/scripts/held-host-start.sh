#!/usr/bin/env bash
# A case whose host is held up at its start (WXHOST_STOP_AT_START, as a stalled machine holds it) with the window
# manager held up too: the case ends with its failure, which tells how the host, the X server and the window manager
# stand and what the host wrote on its standard error, and the next case of the run goes on and ends the same way.
# ctest's limit is the bound: before, the first case waited for good on the window manager it left held up.
#   held-host-start.sh <wxbackend_tests>
set -uo pipefail
tests=$1
held=WxBackendTest.AFormFilledInBeforeTheWindowManagerShowsTheFrameKeepsTheKeysOnItsFocus
next=WxBackendTest.ASizeTheFramePassesOnItsWayIsNotTakenForThePersons
out=$(WXHOST_STOP_AT_START=1 "$tests" --gtest_filter="$held:$next" 2>&1)
status=$?
if grep -q '^\[  SKIPPED \]' <<<"$out"; then
  echo "skipped: $(grep -m1 -A1 'Skipped' <<<"$out" | tail -1)"
  exit 77
fi
failed=0
expect() {
  if ! grep -qE -- "$1" <<<"$out"; then
    echo "missing: $2"
    failed=1
  fi
}
[ "$status" = "1" ] || { echo "status $status, not 1"; failed=1; }
expect "^\[  FAILED  \] $held \(" "the case with the window manager held ends with its failure"
expect "^\[ RUN      \] $next\$" "the next case runs"
expect "^\[  FAILED  \] $next \(" "the next case ends with its failure too"
expect "the host \(pid [0-9]+\) stopped, the X server \(pid [0-9]+\) running.*, the window manager \(pid [0-9]+\) stopped, held up by the test; the host's standard error:" \
  "the states of the host, the server and the held window manager"
expect "^wxhost: stopped at its start \(WXHOST_STOP_AT_START\)$" "the host's standard error"
if [ "$failed" != "0" ]; then
  echo "the run's output:"
  echo "$out"
fi
exit $failed
