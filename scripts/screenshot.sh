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
source "$repo_root/scripts/lib/window-shots.sh"
# Points of the window (x y): drop_start, throw_tab, throw_start, angle_field.
source "$repo_root/tests/support/window-points.sh"
start_xvfb
opened=true
open_window "$caption" 20 /dev/null "$program" || opened=false
xvfb_on_exit "kill $program_pid 2>/dev/null"
$opened || { echo "the window did not appear" >&2; exit 1; }
sleep 0.5

shoot_page() { shoot "$out_dir/$1"; echo "$out_dir/$1"; }
# Clicks at a point of the window, then moves the pointer off it, so that the
# status bar shows no hint.
click_at() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1 mousemove $((X + WIDTH + 20)) $((Y + 20))
    sleep 0.3
}

xdotool mousemove $((X + WIDTH + 20)) $((Y + 20))
sleep 0.3
if $in_use; then
    click_at $drop_start
    sleep 3.2 # the aircraft about halfway across
fi
shoot_page drop-page.png
click_at $throw_tab
if $in_use; then
    click_at $throw_start # at the starting 60 degrees
    for angle in 45 30; do
        xdotool mousemove $((X + ${angle_field% *})) $((Y + ${angle_field#* })) click --repeat 3 1
        xdotool key ctrl+a type "$angle"
        click_at $throw_start
    done
fi
sleep 0.2
shoot_page throw-page.png
