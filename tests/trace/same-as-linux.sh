#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a table of throws and flights through model-trace of the Linux build
# and of the Windows build (under Wine) and compares what they print, byte for
# byte, and how they exit.
# usage: same-as-linux.sh LINUX_MODEL_TRACE WINDOWS_COMMAND...
#        (WINDOWS_COMMAND: the Wine runner and its arguments, then model-trace.exe)
set -uo pipefail
linux="$1"
shift
windows=("$@")
if [ ! -x "$linux" ]; then
    echo "FAIL: no Linux model-trace at '$linux' (configure with -DZUMBELAT_LINUX_MODEL_TRACE=...)"
    exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
bytes=0

same() { # model-trace's arguments
    "$linux" "$@" >"$work/linux.out" 2>"$work/linux.err"
    local linux_code=$?
    "${windows[@]}" "$@" >"$work/windows.out" 2>"$work/windows.err"
    local windows_code=$?
    if [ "$linux_code" -ne "$windows_code" ]; then
        echo "FAIL: '$*' exits $linux_code on Linux, $windows_code on Windows"
        failures=$((failures + 1))
    elif ! cmp -s "$work/linux.out" "$work/windows.out" || ! cmp -s "$work/linux.err" "$work/windows.err"; then
        echo "FAIL: '$*' prints differently; first difference:"
        cmp "$work/linux.out" "$work/windows.out"
        diff "$work/linux.out" "$work/windows.out" | head -n 4
        diff "$work/linux.err" "$work/windows.err" | head -n 4
        failures=$((failures + 1))
    else
        local size
        size=$(($(wc -c <"$work/linux.out") + $(wc -c <"$work/linux.err")))
        bytes=$((bytes + size))
        echo "same: '$*' ($size bytes, exit $linux_code)"
    fi
}

for angle in 20 21 30 33 45 52 60 67 75 88 89 " 45" +60 37.5 abc 1e9999; do
    same throw "$angle"
done
for position in 0 37 100; do
    for speed in -2 0 2; do
        same flight --pos "$position" --speed "$speed"
    done
done
same flight --pos 50 --speed 0 --width 900
same flight --pos 0 --speed 2 --left 45
same flight --pos 0 --speed " 2"
same flight --pos 0 --speed x --ticks 2
same flight --pos 0 --speed 0 --bogus 1

echo "$bytes bytes compared"
[ "$failures" -eq 0 ]
