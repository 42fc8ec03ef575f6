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
readonly caption="Рух тіл під дією сили тяжіння"

[[ -x "$program" ]] || { echo "no program at $program: build it first" >&2; exit 1; }
mkdir -p "$outDir"

source "$repoRoot/scripts/lib/xvfb.sh"
start_xvfb
"$program" >/dev/null 2>&1 &
xvfb_on_exit "kill $! 2>/dev/null"
window="$(wait_for_window "$caption")"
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
