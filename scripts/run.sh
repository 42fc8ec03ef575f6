#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is needed, builds the program and starts it. Where there is
# no display, it runs the program on a virtual X display instead and saves a
# screenshot of the window after start-up.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh" run
BUILD_DIR="$build" bash "$root/scripts/build.sh" -DZUMBELAT_BUILD_TESTS=OFF -DZUMBELAT_BUILD_BENCHMARKS=OFF
program="$build/src/app/zumbelat"

if [ -n "${WAYLAND_DISPLAY:-}" ] || { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; }; then
    exec "$program"
fi

echo "No display found: running the program on a virtual X display (Xvfb) instead."
source "$root/scripts/lib/xvfb.sh"
start_xvfb
"$program" &
program_pid=$!
xvfb_on_exit "kill $program_pid 2>/dev/null"
wait_for_window "Рух тіл під дією сили тяжіння" >/dev/null
sleep 1
shot="$build/zumbelat-screenshot.png"
/usr/bin/import -window root "$shot"
echo "The program started; a screenshot of its window is saved at: $shot"
