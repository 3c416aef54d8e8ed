#!/usr/bin/env bash
# Photographs every form and dialog of the program as a person sees them at the frame's default size, under Xvfb:
# the layout check (tests/wxbackend/LayoutCheckTest) walks every window command and object kind of the form table on
# the sample drawing with every object kind, shows each form and each dialog its buttons open, and here photographs
# each one into docs/gallery/, with the states its lists and buttons reach that a person needs to see, the
# drawing-evaluation dialog and the transfer dialog. docs/gallery.md lists the pictures by command and object kind.
# The check's findings, if any, are printed at the end. The program folder is /tmp/morv9274-gallery in every run,
# so that running the script twice gives the same pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
# GALLERY_NO_BUILD=1 takes the build as it is.
if [ -z "${GALLERY_NO_BUILD:-}" ]; then
  scripts/install-deps.sh
  scripts/build.sh
fi
BUILD_DIR=${BUILD_DIR:-build}
# One gallery run at a time on this machine: they share the program folder's fixed path.
exec 9> /tmp/morv9274-gallery.lock
flock 9
out=docs/gallery
rm -rf "$out"
mkdir -p "$out"
status=0
MORV9274_GALLERY="$PWD/$out" "$BUILD_DIR/tests/wxbackend/layout_check_tests" > "$out/check.log" 2>&1 || status=$?
{
  echo "# Gallery"
  echo
  echo "Every form and dialog of morv9274 at the frame's default size (749 x 603), as scripts/gallery.sh photographs"
  echo "them under Xvfb on the sample drawing samples/drawings/alle_objekte.xml: the forms of each window command and"
  echo "object kind in the order of their toolbar, each followed by the dialogs its buttons open and the states its"
  echo "lists and buttons reach (\"list <id> item <n>\": the list at that item, \"button <id>\": that button chosen);"
  echo "at the end the dialogs that come up by themselves while the program works."
  heading=""
  while IFS=$'\t' read -r file section what; do
    if [ "$section" != "$heading" ]; then
      heading=$section
      printf '\n## %s\n' "$heading"
    fi
    printf '\n%s\n\n![%s](gallery/%s)\n' "$what" "$section $what" "$file"
  done < "$out/index.txt"
} > docs/gallery.md
rm "$out/index.txt"
echo "docs/gallery.md: $(grep -c '^!\[' docs/gallery.md) pictures in $out"
grep -E "layout findings|windows checked" "$out/check.log" || true
rm "$out/check.log"
exit $status
