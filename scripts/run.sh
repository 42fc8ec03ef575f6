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
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

"$program" &
program_pid=$!
timeout 20 xdotool search --sync --onlyvisible --name "Рух тіл під дією сили тяжіння" >/dev/null
sleep 1
shot="$build/zumbelat-screenshot.png"
/usr/bin/import -window root "$shot"
echo "The program started; a screenshot of its window is saved at: $shot"
