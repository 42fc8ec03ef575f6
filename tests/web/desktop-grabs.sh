#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Grabs this machine's desktop window (desktop-window.sh) in the states that
# page-check.mjs compares the page with. The same clicks, keys and drags as
# page-check.mjs makes in the page, in the same order:
#   start.png          the window as it first appears
#   flight-speed-2.png after the speed arrow once and START, the flight ended
#   throw-45.png       the throw page, 45 typed into the angle field, START
#   track-drag.png     then the live check box checked and the track bar's
#                      thumb dragged with the mouse
#   error-box.png      then "4x" typed into the angle field and START: the
#                      error box (its own window, without a frame here)
#   after-error.png    then the box closed with Enter, 45 typed and START
# The pointer leaves the window after each step, so the status bar shows no
# hint.
# usage: desktop-grabs.sh OUTPUT_DIR PROGRAM
set -uo pipefail
output="$1"
program="$2"
source "$(dirname "${BASH_SOURCE[0]}")/desktop-window.sh"

# Without a window manager the keyboard follows the pointer: keys are typed
# with the pointer on the window, and it leaves afterwards.
step() { # NAME SECONDS
    away
    settle "$@"
}

click $speed_right
step speed 30
click $drop_start
step flight-speed-2 120

click $throw_tab
step throw-page 30
click $angle_field
xdotool key ctrl+a type 45
click $throw_start
step throw-45 30

click $live_box
step live-box 30
xdotool mousemove $((X + ${track_drag_from% *})) $((Y + ${track_drag_from#* })) mousedown 1
for y in $track_drag_path; do
    xdotool mousemove $((X + ${track_drag_from% *})) $((Y + y))
    sleep 0.05
done
xdotool mouseup 1
step track-drag 30

click $angle_field
xdotool key ctrl+a type 4x
click $throw_start
box="$(wait_for_window '^ZUMBELAT$' 30)"
[ -n "$box" ] || { echo "no error box" >&2; exit 1; }
sleep 1
/usr/bin/import -window "$box" "$output/error-box.png"
eval "$(xdotool getwindowgeometry --shell --prefix box_ "$box")"
xdotool mousemove $((box_X + 10)) $((box_Y + 10)) key Return
step box-closed 30
click $angle_field
xdotool key ctrl+a type 45
click $throw_start
step after-error 30
finish
rm -f "$output"/{speed,throw-page,live-box,box-closed}.png
echo "desktop grabs: $output"
