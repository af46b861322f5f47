#!/bin/sh
# Checks the export table of the 32-bit Rokudll2.dll, which cannot run here:
# "Getroku" by its plain name (no stdcall @8 decoration), and no dependence on
# MinGW runtime DLLs (the runtime is linked in statically).
set -eu
dll="$1"
dump=$(i686-w64-mingw32-objdump -p "$dll")
fail() { echo "$dll: $1"; exit 1; }
echo "$dump" | grep -q 'file format pei-i386' || fail "not a 32-bit DLL"
exports=$(echo "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p')
echo "$exports" | grep -Eq '\] Getroku$' || fail "no export named Getroku"
if echo "$exports" | grep -q 'Getroku@'; then fail "decorated export name"; fi
if echo "$dump" | grep -Eiq 'DLL Name: (libgcc|libstdc|libwinpthread)'; then fail "needs a MinGW runtime DLL"; fi
echo "$dll exports Getroku"
