#!/usr/bin/env bash
# scripts/gallery.sh on a build folder without the layout check (GALLERY_NO_BUILD=1, as a developer runs it on a
# build of the program alone): each mode names the missing program and stops with a failure, before any run. A factor
# of the deadlines that is not a number stops it first, with the one line scripts/test.sh gives for it.
#   gallery-without-check.sh <source folder>
set -uo pipefail
source_dir=$1
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
failed=0
for mode in "" --twice; do
  out=$(cd "$source_dir" && GALLERY_NO_BUILD=1 BUILD_DIR="$build" bash scripts/gallery.sh $mode 2>&1)
  status=$?
  expected="gallery.sh: the layout check $build/tests/wxbackend/layout_check_tests is missing; build it (cmake --build $build --target layout_check_tests), or run without GALLERY_NO_BUILD so that this script builds it"
  if [ "$status" != 1 ] || [ "$out" != "$expected" ]; then
    echo "gallery.sh ${mode:-(one run)}: status $status, output:"
    echo "$out"
    echo "expected status 1 and:"
    echo "$expected"
    failed=1
  fi
done
for factor in abc 3,5; do
  out=$(cd "$source_dir" && MORV_TEST_TIME_SCALE=$factor GALLERY_NO_BUILD=1 BUILD_DIR="$build" bash scripts/gallery.sh 2>&1)
  status=$?
  expected="MORV_TEST_TIME_SCALE=$factor is not a number of at least 1: the factor of the tests' deadlines is one such as 2 or 3.5"
  if [ "$status" != 2 ] || [ "$out" != "$expected" ]; then
    echo "gallery.sh with MORV_TEST_TIME_SCALE=$factor: status $status, output:"
    echo "$out"
    echo "expected status 2 and:"
    echo "$expected"
    failed=1
  fi
done
exit $failed
