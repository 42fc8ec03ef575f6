#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the number-text fuzzers (tests/fuzz, with clang's libFuzzer) and runs
# them side by side for a while, each over a copy of its stored corpus: the
# readers' and the writer's, each on the x87 and on the software extended
# type. Prints how many inputs each took; fails if any found a fault.
# usage: scripts/fuzz.sh [--seconds N] [--work DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=60
work="$root/build/fuzz"
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --work) work="$2"; shift 2 ;;
        *) echo "usage: $0 [--seconds N] [--work DIR]" >&2; exit 2 ;;
    esac
done
for kind in read write; do
    mkdir -p "$work/corpus-$kind"
    cp -n "$root/tests/fuzz/corpus/$kind"/* "$work/corpus-$kind/" 2>/dev/null || true
done
cmake -S "$root/tests/fuzz" -B "$work/build" -DCMAKE_CXX_COMPILER="$(command -v clang++)" >/dev/null
cmake --build "$work/build" >/dev/null

# A writer's input is an extended value's ten bytes and one more.
declare -A max_len=([read]=64 [write]=16)
targets=(num_text_read_fuzz num_text_read_software_fuzz num_text_write_fuzz num_text_write_software_fuzz)
pids=()
for target in "${targets[@]}"; do
    kind="${target#num_text_}"
    kind="${kind%%_*}"
    (cd "$work" && "./build/$target" -max_total_time="$seconds" -max_len="${max_len[$kind]}" \
        -print_final_stats=1 "$work/corpus-$kind" >"$work/$target.log" 2>&1) &
    pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    if wait "${pids[$i]}"; then
        echo "$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log") inputs, no fault"
    else
        status=1
        echo "$target found a fault (its whole report: $work/$target.log):"
        grep -E 'exactly|ERROR|runtime error|SUMMARY|Test unit written' "$work/$target.log" | head -n 10
    fi
done
exit "$status"
