#!/usr/bin/env bash
# The layout check's cases that scripts/gallery.sh photographs, listed as a gallery's run selects them: the list has
# cases, and none of them is GoogleTest's own failure of a selected suite that has no case in a gallery's run (such a
# run photographs the forms and then ends with status 1, and the gallery is left as it was).
#   gallery-selection.sh <source folder> <build folder>
set -uo pipefail
source_dir=$1
build_dir=$2
cases=$(cd "$source_dir" && GALLERY_NO_BUILD=1 BUILD_DIR="$build_dir" bash scripts/gallery.sh --list 2>&1)
status=$?
failed=0
if [ "$status" != "0" ]; then
  echo "gallery.sh --list: status $status"
  failed=1
fi
photographed=$(grep -c '^EveryWindowCommand/LayoutCheckTest\.' <<<"$cases")
if [ "$photographed" = "0" ]; then
  echo "gallery.sh --list: no case of the forms and dialogs of the window commands"
  failed=1
fi
if grep -q '^GoogleTestVerification\.' <<<"$cases"; then
  echo "gallery.sh --list: a suite the gallery selects has no case in a gallery's run:"
  grep '^GoogleTestVerification\.' <<<"$cases"
  failed=1
fi
if [ "$failed" != "0" ]; then
  echo "the whole list:"
  echo "$cases"
fi
exit $failed
