#!/usr/bin/env bash
# Photographs every form and dialog of the program as a person sees them at the frame's default size, under Xvfb:
# the layout check (tests/wxbackend/LayoutCheckTest) walks every window command and object kind of the form table on
# the sample drawing with every object kind, shows each form and each dialog its buttons open, and here photographs
# each one into docs/gallery/, with the states its lists and buttons reach that a person needs to see, the
# drawing-evaluation dialog and the transfer dialog. docs/gallery.md lists the pictures by command and object kind.
# The check's findings, if any, are printed at the end.
#
# The program folder is /tmp/morv9274-gallery in every run, so that the forms that show it come out the same. A run
# has that folder to itself: where the system allows it (root), each run mounts a folder of its own there, seen by
# no other process; elsewhere a run waits until the run that uses the folder has ended. Each run photographs into a
# folder of its own and puts the pictures in place only at its end.
#
#   scripts/gallery.sh           one run
#   scripts/gallery.sh --twice   two runs at once, whose pictures must be the same to the byte: the gallery's own
#                                check that it reproduces and that two runs never meet; the first run's pictures are
#                                put in place only when they are, and when there are any
#   scripts/gallery.sh --list    the layout check's cases a run photographs, one a line, without a run (the suite's
#                                check that the gallery's selection has cases: tests/scripts/gallery-selection.sh)
#   scripts/gallery.sh --help    this text
#
# A run that waits for the folder holds the lock file beside it, /tmp/morv9274-gallery.lock (the program locks its
# folder itself); with a mount of its own a run locks a file of its own there instead.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/stages.sh
. scripts/stages.sh
twice=""
list=""
case "${1:-}" in
  --twice) twice=1 ;;
  --list) list=1 ;;
  -h|--help)
    # The text is the comment at the head of this file.
    sed -n '2,/^set -euo pipefail$/p' "$0" | sed -e '$d' -e 's/^# \{0,1\}//'
    exit 0
    ;;
  "") ;;
  *) echo "usage: scripts/gallery.sh [--twice | --list | --help]" >&2; exit 2 ;;
esac
# A factor of the deadlines that is not a number stops the script before anything is done.
check_time_scale
BUILD_DIR=${BUILD_DIR:-build}
# GALLERY_NO_BUILD=1 takes the build as it is.
if [ -z "${GALLERY_NO_BUILD:-}" ] && [ -z "$list" ]; then
  stages_log gallery
  stage_packages
  stage_configure
  BUILD_TARGETS=layout_check_tests stage_build "build the layout check and the program"
fi
# The layout check's deadlines for its windows grow with the load found here (scripts/stages.sh).
MORV_TEST_TIME_SCALE=$(time_scale)
export MORV_TEST_TIME_SCALE
case "$BUILD_DIR" in
  /*) check="$BUILD_DIR/tests/wxbackend/layout_check_tests" ;;
  *) check="$PWD/$BUILD_DIR/tests/wxbackend/layout_check_tests" ;;
esac
# Without the layout check no run can take a picture: say so, rather than compare two runs that never started.
if [ ! -x "$check" ]; then
  echo "gallery.sh: the layout check $check is missing; build it (cmake --build $BUILD_DIR --target" \
    "layout_check_tests), or run without GALLERY_NO_BUILD so that this script builds it" >&2
  exit 1
fi
# The gallery photographs the forms and dialogs of every window command at the usual text scale, the cases of the
# layout check's one suite that it instantiates in a gallery's run; the check's other suites (the small screens, a
# busy desktop) have no case there, and GoogleTest fails a run that selects a suite without cases.
selection='EveryWindowCommand/LayoutCheckTest.*'
if [ -n "$list" ]; then
  # The cases as GoogleTest names them, "<suite>.<case>".
  MORV9274_GALLERY=/nonexistent/morv9274-gallery-list "$check" --gtest_list_tests --gtest_filter="$selection" |
    awk '/^[^ ]/ { suite = $1; next } { print suite $1 }'
  exit "${PIPESTATUS[0]}"
fi
home=/tmp/morv9274-gallery
work=$(mktemp -d /tmp/morv9274-gallery-run.XXXXXX)
trap 'rm -rf "$work"' EXIT

# Whether a run can have a mount of its own at the program folder's path.
own_mounts=""
if unshare --mount --propagation private true 2>/dev/null; then
  own_mounts=1
fi

# One run of the layout check, photographing into the folder $1; its output goes to $1.log.
photograph() {
  mkdir -p "$1"
  if [ -n "$own_mounts" ]; then
    mkdir -p "$home"
    chmod 700 "$home"
    touch "$home.lock" "$1.lock"
    # The mounts are the run's alone and end with it: the folder, and the lock file beside it, which the other run
    # need not wait for.
    MORV9274_GALLERY="$1" unshare --mount --propagation private \
      sh -c 'mount -t tmpfs -o mode=0700 morv9274-gallery "$0" && mount --bind "$2" "$0.lock" && exec "$1" "$3"' \
      "$home" "$check" "$1.lock" --gtest_filter="$selection" >"$1.log" 2>&1
  else
    MORV9274_GALLERY="$1" "$check" --gtest_filter="$selection" >"$1.log" 2>&1
  fi
}

status=0
if [ -n "$twice" ]; then
  echo "== two gallery runs at once$([ -n "$own_mounts" ] || echo " (without mounts of their own: one waits for the other)") ..."
  first=0
  second=0
  photograph "$work/first" &
  one=$!
  photograph "$work/second" &
  two=$!
  wait "$one" || first=$?
  wait "$two" || second=$?
  status=$((first != 0 ? first : second))
  # A picture only one run took is a case that failed in the other (its log says why); one that both took must be
  # the same to the byte.
  differ=()
  while IFS= read -r name; do
    if [ ! -f "$work/first/$name" ]; then
      differ+=("only in the second run: $name")
    elif [ ! -f "$work/second/$name" ]; then
      differ+=("only in the first run: $name")
    elif ! cmp -s "$work/first/$name" "$work/second/$name"; then
      differ+=("different: $name")
    fi
  done < <( (cd "$work/first" && find . -name '*.png'; cd "$work/second" && find . -name '*.png') | sort -u)
  pictures=$(find "$work/first" "$work/second" -name '*.png' -printf '%f\n' | sort -u | wc -l)
  # Two runs that took no picture agree on nothing.
  if [ "$pictures" = "0" ]; then
    differ+=("no picture in either run")
  fi
  if [ ${#differ[@]} -gt 0 ] || [ "$status" != "0" ]; then
    echo "== the two runs differ in ${#differ[@]} of $pictures pictures (status $first and $second):"
    printf '   %s\n' "${differ[@]}"
    for run in first second; do
      rm -rf "$work.$run" "$work.$run.log"
      mv "$work/$run" "$work.$run"
      mv "$work/$run.log" "$work.$run.log"
      grep -E "^\[  FAILED  \]|layout findings|windows checked" "$work.$run.log" | sed "s/^/   $run: /" || true
    done
    echo "   (each run's pictures and output are kept in $work.first, $work.second and their .log)"
    exit 1
  fi
  echo "== the two runs gave the same $pictures pictures, byte for byte"
else
  photograph "$work/first" || status=$?
fi

out=docs/gallery
shots="$work/first"
# A run that took no picture leaves the gallery as it is.
if [ ! -s "$shots/index.txt" ]; then
  echo "== the run took no picture (status $status); its output:"
  grep -E "^\[  FAILED  \]|layout findings|windows checked|waiting" "$shots.log" | sed 's/^/   /' || true
  echo "   (the whole output: $shots.log)"
  trap - EXIT
  exit 1
fi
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
  done < "$shots/index.txt"
} > "$work/gallery.md"
rm "$shots/index.txt"
# The pictures go in place together; runs of this checkout that end at once take turns here.
(
  flock 9
  rm -rf "$out"
  mv -T "$shots" "$out"
  mv "$work/gallery.md" docs/gallery.md
) 9>"$BUILD_DIR/gallery.lock"
echo "docs/gallery.md: $(grep -c '^!\[' docs/gallery.md) pictures in $out"
grep -E "layout findings|windows checked" "$shots.log" || true
exit $status
