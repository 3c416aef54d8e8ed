#!/bin/sh
# Each program loads the system's shared C++ runtime and carries no runtime of its own: its dynamic section needs
# libstdc++.so.6, and neither its dynamic nor its full symbol table defines a part of the runtime (the throw and
# catch of an exception, std::terminate and its handler, the unwinder, the std::__throw_ helpers), nor does it hold
# the runtime's terminate message. A program with a copy of the runtime linked in fails, whether that copy is exported
# or kept to itself, and whether or not the program was stripped.
# Usage: one-runtime.sh PROGRAM...
set -eu
[ $# -gt 0 ] || { echo "usage: one-runtime.sh PROGRAM..." >&2; exit 2; }
# The runtime's own definitions, by their symbol names.
runtime='^(__cxa_(throw|rethrow|begin_catch|end_catch|allocate_exception|free_exception|call_terminate|current_exception_type)|__gxx_personality_v0|_Unwind_(RaiseException|Resume|Resume_or_Rethrow|ForcedUnwind|Find_FDE|GetIP)|_ZSt9terminatev|_ZSt13set_terminate|_ZN9__gnu_cxx27__verbose_terminate_handlerEv|_ZSt[0-9]+__throw_[a-z_]+)(@.*)?$'
status=0
for program in "$@"; do
    name=$(basename "$program")
    bad=0
    if [ ! -f "$program" ]; then
        echo "one-runtime: $program: no such file"
        status=1
        continue
    fi
    if ! readelf -d "$program" | grep -q 'NEEDED.*\[libstdc++\.so\.6\]'; then
        echo "one-runtime: $name does not load libstdc++.so.6"
        bad=1
    fi
    # Defined symbols of both tables (nm reads the full one; a stripped program has the dynamic one only).
    defined=$( { nm --defined-only "$program" 2>/dev/null || true; nm -D --defined-only "$program" 2>/dev/null || true; } |
        awk 'NF >= 3 { print $3 }' | grep -E "$runtime" | sort -u || true)
    if [ -n "$defined" ]; then
        echo "one-runtime: $name defines $(echo "$defined" | wc -l) symbols of the C++ runtime itself, e.g.:"
        echo "$defined" | head -5 | sed 's/^/    /'
        bad=1
    fi
    if grep -q 'terminate called after throwing an instance of' "$program"; then
        echo "one-runtime: $name carries the C++ runtime's terminate handler"
        bad=1
    fi
    if [ $bad -ne 0 ]; then
        status=1
        continue
    fi
    echo "one-runtime: $name loads the shared C++ runtime and defines none of its own"
done
exit $status
