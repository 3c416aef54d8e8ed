#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with. Asks apt only when something is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libacl1-dev acl libxerces-c-dev libwxgtk3.2-dev libgtk-3-dev libx11-dev libxtst-dev fonts-dejavu-core fonts-dejavu-extra
  clang libclang-rt-14-dev xvfb xauth xdotool x11-apps x11-utils netpbm python3 dbus-daemon dconf-service openbox
  weston
  locales
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
# The locales the tests run the program in besides C (scripts/test.sh, the person tests): made only when missing.
locales=(de_DE.UTF-8 it_IT.UTF-8)
wanted=()
for l in "${locales[@]}"; do
  # locale -a names them in its own spelling: de_DE.utf8.
  locale -a | grep -qix "${l%%.*}.utf-\?8" || wanted+=("$l")
done
if [ ${#wanted[@]} -gt 0 ]; then
  echo "Making locales: ${wanted[*]}"
  for l in "${wanted[@]}"; do
    if grep -qx "# *$l UTF-8" /etc/locale.gen; then
      $SUDO sed -i "s/^# *$l UTF-8\$/$l UTF-8/" /etc/locale.gen
    elif ! grep -qx "$l UTF-8" /etc/locale.gen; then
      echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
  done
  $SUDO locale-gen
fi
