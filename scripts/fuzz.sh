#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the number-text fuzzer (tests/fuzz, with clang's libFuzzer) and runs
# it for a while over a copy of the stored corpus.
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
mkdir -p "$work/corpus"
cp -n "$root"/tests/fuzz/corpus/* "$work/corpus/" 2>/dev/null || true
cmake -S "$root/tests/fuzz" -B "$work/build" -DCMAKE_CXX_COMPILER="$(command -v clang++)" >/dev/null
cmake --build "$work/build" >/dev/null
cd "$work" && ./build/num_text_fuzz -max_total_time="$seconds" -max_len=64 -print_final_stats=1 "$work/corpus" 2>&1 | tail -n 12
