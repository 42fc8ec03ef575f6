#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a virtual X display and saves a screenshot of each
# page: the drop page, then the throw page after a click on its tab. For
# looking at the window on a machine without a display.
#
# With --in-use each page is shot in use rather than as it starts: the drop
# page in the middle of a flight, the throw page with the curves for 60, 45
# and 30 degrees. These are the AppStream screenshots in assets/screenshots:
#   scripts/screenshot.sh --in-use build assets/screenshots
#
# Usage: scripts/screenshot.sh [--in-use] [build-folder] [output-folder]
#        (defaults: build/ of the repo, /tmp/zumbelat-shots)
set -euo pipefail

inUse=false
if [[ "${1:-}" == --in-use ]]; then
    inUse=true
    shift
fi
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
# xdotool matches the Cyrillic caption only in a UTF-8 locale.
window="$(LC_ALL=C.UTF-8 wait_for_window "$caption")"
[[ -n "$window" ]] || { echo "the window did not appear" >&2; exit 1; }
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$window")" # sets X, Y, WIDTH, HEIGHT
crop="${WIDTH}x${HEIGHT}+${X}+${Y}"
shoot() { /usr/bin/import -window root -crop "$crop" +repage "$outDir/$1"; echo "$outDir/$1"; }
# Clicks at a point of the window, then moves the pointer off it, so that the
# status bar shows no hint.
clickAt() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1 mousemove $((X + WIDTH + 20)) $((Y + 20))
    sleep 0.3
}
readonly startButton="47 471" throwTab="540 10" angleField="322 490"

xdotool mousemove $((X + WIDTH + 20)) $((Y + 20))
sleep 0.3
if $inUse; then
    clickAt $startButton
    sleep 3.2 # the aircraft about halfway across
fi
shoot drop-page.png
clickAt $throwTab
if $inUse; then
    clickAt $startButton # at the starting 60 degrees
    for angle in 45 30; do
        xdotool mousemove $((X + ${angleField% *})) $((Y + ${angleField#* })) click --repeat 3 1
        xdotool key ctrl+a type "$angle"
        clickAt $startButton
    done
fi
sleep 0.2
shoot throw-page.png
