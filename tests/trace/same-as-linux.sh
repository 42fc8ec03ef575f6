#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a table of throws and flights through model-trace of the Linux x86-64
# build and of another build (Windows under Wine, 64-bit ARM under qemu,
# WebAssembly under Node) and compares what they print, byte for byte, and how
# they exit.
# usage: same-as-linux.sh LINUX_MODEL_TRACE OTHER_COMMAND...
#        (OTHER_COMMAND: the emulator or launcher and its arguments, if any,
#        then the other build's model-trace)
set -uo pipefail
linux="$1"
shift
other=("$@")
if [ ! -x "$linux" ]; then
    echo "FAIL: no Linux model-trace at '$linux' (configure with -DZUMBELAT_LINUX_MODEL_TRACE=...)"
    exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
passes=0
bytes=0

same() { # model-trace's arguments
    "$linux" "$@" >"$work/linux.out" 2>"$work/linux.err"
    local linux_code=$?
    "${other[@]}" "$@" >"$work/other.out" 2>"$work/other.err"
    local other_code=$?
    if [ "$linux_code" -ne "$other_code" ]; then
        echo "FAIL: '$*' exits $linux_code on Linux, $other_code in the other build"
        failures=$((failures + 1))
    elif ! cmp -s "$work/linux.out" "$work/other.out" || ! cmp -s "$work/linux.err" "$work/other.err"; then
        echo "FAIL: '$*' prints differently; first difference:"
        cmp "$work/linux.out" "$work/other.out"
        diff "$work/linux.out" "$work/other.out" | head -n 4
        diff "$work/linux.err" "$work/other.err" | head -n 4
        failures=$((failures + 1))
    else
        local size
        size=$(($(wc -c <"$work/linux.out") + $(wc -c <"$work/linux.err")))
        bytes=$((bytes + size))
        echo "same: '$*' ($size bytes, exit $linux_code)"
        passes=$((passes + 1))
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
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
