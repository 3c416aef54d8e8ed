#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR); BUILD_TARGETS names the targets to build when not all
# of them are wanted. Extra arguments go to cmake's configure step. "--configure" first only configures; "--build"
# first only builds a folder configured before (the build runs cmake again itself when a CMakeLists.txt changed).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
steps=both
case "${1:-}" in
  --configure) steps=configure; shift ;;
  --build) steps=build; shift ;;
esac
if [ "$steps" != build ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja "$@" >/dev/null
fi
if [ "$steps" != configure ]; then
  # shellcheck disable=SC2086 # the targets are a list of words
  cmake --build "$BUILD_DIR" -j"$(nproc)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
fi
