#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a virtual X display and saves a screenshot of each
# page: the drop page as it starts, then the throw page after a click on its
# tab. For looking at the window on a machine without a display.
#
# Usage: scripts/screenshot.sh [build-folder] [output-folder]
#        (defaults: build/ of the repo, /tmp/zumbelat-shots)
set -euo pipefail

repoRoot="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
buildDir="${1:-$repoRoot/build}"
outDir="${2:-/tmp/zumbelat-shots}"
program="$buildDir/src/app/zumbelat"
readonly display=":97"
readonly caption="Рух тіл під дією сили тяжіння"

[[ -x "$program" ]] || { echo "no program at $program: build it first" >&2; exit 1; }
mkdir -p "$outDir"

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfbPid=$!
programPid=""
cleanUp() {
    [[ -n "$programPid" ]] && kill "$programPid" 2>/dev/null || true
    kill "$xvfbPid" 2>/dev/null || true
}
trap cleanUp EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$program" >/dev/null 2>&1 &
programPid=$!
window=""
for _ in $(seq 50); do
    window="$(xdotool search --name "$caption" 2>/dev/null | head -n 1 || true)"
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || { echo "the window did not appear" >&2; exit 1; }
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$window")" # sets X, Y, WIDTH, HEIGHT
crop="${WIDTH}x${HEIGHT}+${X}+${Y}"
shoot() { /usr/bin/import -window root -crop "$crop" +repage "$outDir/$1"; echo "$outDir/$1"; }

xdotool mousemove $((X + WIDTH + 20)) $((Y + 20)) # off the window: an empty hint panel
sleep 0.3
shoot drop-page.png
xdotool mousemove $((X + 540)) $((Y + 10)) click 1 mousemove $((X + WIDTH + 20)) $((Y + 20))
sleep 0.5
shoot throw-page.png
