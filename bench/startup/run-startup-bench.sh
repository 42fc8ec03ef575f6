#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time to the first painted frame and peak memory of the program,
# side by side with a one-line reference window, under Xvfb. Runs both several
# times, alternating, and prints medians and the ratios.
# usage: bench/startup/run-startup-bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
runs="${2:-21}"
probe="$build/bench/startup/startup_probe"
reference="$build/bench/startup/startup_reference"
[ -x /usr/bin/time ] || { echo "no /usr/bin/time: run scripts/install-deps.sh test" >&2; exit 1; }

# The measurements go to a folder of this run's own, removed at exit.
work="$(mktemp -d)"
source "$root/scripts/lib/xvfb.sh"
# Also installs the clean-up as the EXIT trap when the display starts.
xvfb_on_exit "rm -rf '$work'"
trap "rm -rf '$work'" EXIT
start_xvfb

# One run: prints "milliseconds peak-KiB".
measure() {
    local out start paint
    start=$(date +%s%N)
    out=$(/usr/bin/time -f "peak-kib %M" "$1" 2>&1)
    paint=$(awk '/first-paint-ns/ {print $2}' <<<"$out")
    awk -v s="$start" -v p="$paint" -v m="$(awk '/peak-kib/ {print $2}' <<<"$out")" \
        'BEGIN { printf "%.2f %d\n", (p - s) / 1e6, m }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/probe.txt"
: >"$work/reference.txt"
measure "$probe" >/dev/null; measure "$reference" >/dev/null # warm the caches
for _ in $(seq "$runs"); do
    measure "$probe" >>"$work/probe.txt"
    measure "$reference" >>"$work/reference.txt"
done

probe_ms=$(cut -d' ' -f1 "$work/probe.txt" | median)
probe_kib=$(cut -d' ' -f2 "$work/probe.txt" | median)
reference_ms=$(cut -d' ' -f1 "$work/reference.txt" | median)
reference_kib=$(cut -d' ' -f2 "$work/reference.txt" | median)
printf "%-22s %12s %14s\n" "" "first paint" "peak memory"
printf "%-22s %9.2f ms %10.0f KiB\n" "program" "$probe_ms" "$probe_kib"
printf "%-22s %9.2f ms %10.0f KiB\n" "one-line reference" "$reference_ms" "$reference_kib"
awk -v a="$probe_ms" -v b="$reference_ms" -v c="$probe_kib" -v d="$reference_kib" \
    'BEGIN { printf "%-22s %11.2fx %13.2fx\n", "ratio", a / b, c / d }'
echo "($runs runs each, alternating; medians)"
