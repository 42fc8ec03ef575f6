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

in_use=false
if [[ "${1:-}" == --in-use ]]; then
    in_use=true
    shift
fi
repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$repo_root/build}"
out_dir="${2:-/tmp/zumbelat-shots}"
program="$build_dir/src/app/zumbelat"
readonly caption="Рух тіл під дією сили тяжіння"

[[ -x "$program" ]] || { echo "no program at $program: build it first" >&2; exit 1; }
mkdir -p "$out_dir"

source "$repo_root/scripts/lib/xvfb.sh"
start_xvfb
"$program" >/dev/null 2>&1 &
xvfb_on_exit "kill $! 2>/dev/null"
# xdotool matches the Cyrillic caption only in a UTF-8 locale.
window="$(LC_ALL=C.UTF-8 wait_for_window "$caption")"
[[ -n "$window" ]] || { echo "the window did not appear" >&2; exit 1; }
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$window")" # sets X, Y, WIDTH, HEIGHT
crop="${WIDTH}x${HEIGHT}+${X}+${Y}"
shoot() { /usr/bin/import -window root -crop "$crop" +repage "$out_dir/$1"; echo "$out_dir/$1"; }
# Clicks at a point of the window, then moves the pointer off it, so that the
# status bar shows no hint.
click_at() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1 mousemove $((X + WIDTH + 20)) $((Y + 20))
    sleep 0.3
}
readonly start_button="47 471" throw_tab="540 10" angle_field="322 490"

xdotool mousemove $((X + WIDTH + 20)) $((Y + 20))
sleep 0.3
if $in_use; then
    click_at $start_button
    sleep 3.2 # the aircraft about halfway across
fi
shoot drop-page.png
click_at $throw_tab
if $in_use; then
    click_at $start_button # at the starting 60 degrees
    for angle in 45 30; do
        xdotool mousemove $((X + ${angle_field% *})) $((Y + ${angle_field#* })) click --repeat 3 1
        xdotool key ctrl+a type "$angle"
        click_at $start_button
    done
fi
sleep 0.2
shoot throw-page.png
