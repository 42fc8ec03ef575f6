#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the flight soak (flight_soak.cpp) on a private virtual X display, at a
# lower priority than the rest of the machine. A thousand flights take about
# fifty minutes; Ctrl+C ends it after the flight under way, with the figures
# of the flights done.
#
# usage: run-flight-soak.sh BUILD_DIR [FLIGHTS] [OUTPUT_DIR]
#        (defaults: 1000 flights, BUILD_DIR/soak)
# Writes OUTPUT_DIR/memory.png (resident memory per flight), memory.csv and
# report.txt (what it printed).
set -uo pipefail
build="$1"
flights="${2:-1000}"
output="${3:-$build/soak}"

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$repo_root/scripts/lib/xvfb.sh"
mkdir -p "$output"
start_xvfb || exit 1

QT_QPA_PLATFORM=xcb nice -n 10 "$build/bench/soak/flight_soak" "$flights" "$output/memory.png" \
    "$output/memory.csv" 2>&1 | tee -i "$output/report.txt"
exit "${PIPESTATUS[0]}"
