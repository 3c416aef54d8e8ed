#!/usr/bin/env bash
# A test program passes on a machine whose user database has no user 65534 (no "nobody"), as it does on one that
# has it: it runs in a mount namespace of its own, where /etc/passwd and /etc/group are copies without that number,
# and the name service reads those files only (systemd's module makes up user 65534 where the files lack it).
# Exit 77 (skipped) where no such namespace can be made (no root, no unshare).
#   without-user.sh <test program> [arguments]
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grep -v '^[^:]*:[^:]*:65534:' /etc/passwd >"$work/passwd"
grep -v '^[^:]*:[^:]*:65534:' /etc/group >"$work/group"
sed -E 's/^(passwd|group|shadow|gshadow):.*/\1: files/' /etc/nsswitch.conf >"$work/nsswitch.conf"
if ! unshare -m --propagation private true 2>/dev/null; then
  echo "no mount namespace can be made here: skipped"
  exit 77
fi
# shellcheck disable=SC2016
unshare -m --propagation private sh -c '
  for file in passwd group nsswitch.conf; do
    mount --bind "$1/$file" "/etc/$file" || { echo "/etc/$file cannot be replaced: skipped"; exit 77; }
  done
  if getent passwd 65534 >/dev/null || getent group 65534 >/dev/null; then
    echo "user or group 65534 is still known in the namespace (another source of names: $(grep "^passwd:" /etc/nsswitch.conf))"
    exit 1
  fi
  echo "user 65534: none in this namespace"
  shift
  exec "$@"' sh "$work" "$@"
