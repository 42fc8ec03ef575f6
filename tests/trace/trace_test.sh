#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks model-trace's output lines against the worked flight and throws.
# usage: trace_test.sh PATH_TO_MODEL_TRACE
set -uo pipefail
trace="$1"
failures=0

expect_line() { # description, command output, exact line
    if grep -qxF -- "$3" <<<"$2"; then
        echo "ok: $1"
    else
        echo "FAIL: $1: no line '$3'"
        failures=$((failures + 1))
    fi
}

flight0=$("$trace" flight --pos 0 --speed 0)
expect_line "calibration" "$flight0" \
    "calibration StartX=50 CurveMin=-399423.99999945855 CurveMax=-2500 ScaleX=1.0859106529209621 ScaleY=0.0010077495943821629 sweeps=58201"
expect_line "speed 0, tick 1" "$flight0" \
    "tick 1 left=50 Label1=50 Label2=397 Label5=31 interval=40 timer=on points=B(35,25) R(31,25)"
expect_line "speed 0, tick 95" "$flight0" \
    "tick 95 left=520 Label1=520 Label2=128 Label5=464 interval=40 timer=on points=B(505,25) R(464,294)"
expect_line "speed 0, stop" "$flight0" \
    "tick 129 left=685 Label1=685 Label2=0 Label5=565 interval=40 timer=off points="

flight2=$("$trace" flight --pos 0 --speed 2)
expect_line "speed 2, tail pass" "$flight2" \
    "tick 128 left=685 Label1=685 Label2=164 Label5=616 interval=20 timer=on points=B(670,25) R(616,258) R(616,259) R(621,263) R(625,268) R(630,272) R(634,278) R(639,282) R(644,286) R(648,291) R(653,296) R(657,301) R(662,305) R(667,310) R(671,315) R(676,319) R(680,325)"

bad=$("$trace" flight --pos 0 --speed x --ticks 2)
expect_line "failing tick" "$bad" \
    "tick 1 left=50 Label1=50 Label2=400 Label5=0 interval=50 timer=on points=B(35,25) error='x' is not a valid integer value"

throw45=$("$trace" throw 45)
expect_line "throw 45 range" "$throw45" "range 280"
expect_line "throw 45 calls" "$throw45" "calls 56001"
expect_line "throw 45 landed" "$throw45" "landed 5579"
expect_line "throw 45 apex first" "$(sed -n 5p <<<"$throw45")" "130 315"
pixels=$(tail -n +5 <<<"$throw45" | wc -l)
[ "$pixels" -eq 468 ] && echo "ok: throw 45 pixel lines" || { echo "FAIL: throw 45 has $pixels pixel lines"; failures=$((failures + 1)); }

for args in "" "flight --speed 0" "flight --pos x --speed 0" "flight --pos 0 --speed 0 --bogus 1" "throw"; do
    # shellcheck disable=SC2086
    "$trace" $args >/dev/null 2>/tmp/trace-usage.txt
    code=$?
    if [ "$code" -eq 2 ] && grep -q usage /tmp/trace-usage.txt; then
        echo "ok: usage for '$args'"
    else
        echo "FAIL: '$args' exited $code"
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ]
