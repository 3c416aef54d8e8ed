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
missing="gallery.sh: the layout check $build/tests/wxbackend/layout_check_tests is missing; build it (cmake --build $build --target layout_check_tests), or run without GALLERY_NO_BUILD so that this script builds it"
not_a_number=" is not a number of at least 1: the factor of the tests' deadlines is one such as 2 or 3.5"
# Each case: what it is|the factor (empty: none)|the gallery's argument|the status expected|the one line expected.
cases=(
  "one run|||1|$missing"
  "--twice||--twice|1|$missing"
  "a factor of letters|abc||2|MORV_TEST_TIME_SCALE=abc$not_a_number"
  "a factor with a comma|3,5||2|MORV_TEST_TIME_SCALE=3,5$not_a_number"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r label factor mode expected_status expected <<<"$entry"
  out=$(cd "$source_dir" && MORV_TEST_TIME_SCALE=$factor GALLERY_NO_BUILD=1 BUILD_DIR="$build" \
    bash scripts/gallery.sh $mode 2>&1)
  status=$?
  if [ "$status" != "$expected_status" ] || [ "$out" != "$expected" ]; then
    echo "gallery.sh, $label: status $status, output:"
    echo "$out"
    echo "expected status $expected_status and:"
    echo "$expected"
    failed=1
  fi
done
exit $failed
