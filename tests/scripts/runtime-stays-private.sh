#!/bin/sh
# The program exports none of the C++ runtime's own definitions: where the runtime is linked into the program, a
# module that loads the shared runtime must not find parts of the program's copy in its place.
# Usage: runtime-stays-private.sh PROGRAM. Exits 77 (skipped) for a program that loads the shared runtime itself.
set -eu
program=$1
if readelf -d "$program" | grep -q 'NEEDED.*\[libstdc++'; then
    echo "runtime-stays-private: the program loads the shared runtime"
    exit 77
fi
runtime=""
for lib in libstdc++.so.6 libgcc_s.so.1; do
    path=$(/sbin/ldconfig -p | awk -v lib="$lib" '$1 == lib && /x86-64|x86_64/ { print $NF; exit }')
    [ -n "$path" ] || path=$(/sbin/ldconfig -p | awk -v lib="$lib" '$1 == lib { print $NF; exit }')
    [ -n "$path" ] || { echo "runtime-stays-private: $lib not found"; exit 1; }
    runtime="$runtime $path"
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# What the runtime libraries define and export.
for lib in $runtime; do
    nm -D --defined-only "$lib" | awk '{ print $3 }'
done | sed 's/@.*//' | sort -u >"$tmp/runtime"
# What the program defines and exports as its own (template instances it makes itself are weak and the same code).
nm -D --defined-only "$program" | awk '$2 ~ /^[TDBR]$/ { print $3 }' | sed 's/@.*//' | sort -u >"$tmp/program"
comm -12 "$tmp/runtime" "$tmp/program" >"$tmp/both"
if [ -s "$tmp/both" ]; then
    echo "runtime-stays-private: the program exports $(wc -l <"$tmp/both") definitions of the C++ runtime, e.g.:"
    head -5 "$tmp/both"
    exit 1
fi
echo "runtime-stays-private: none of the runtime's $(wc -l <"$tmp/runtime") definitions is exported by the program"
