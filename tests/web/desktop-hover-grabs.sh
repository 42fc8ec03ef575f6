#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Grabs this machine's desktop window (desktop-window.sh) with the mouse
# resting on it, in the states that hint-check.mjs compares the page with:
# the status bar shows the hint of the control under the mouse. The same
# moves and clicks as hint-check.mjs makes in the page, in the same order,
# from the window as it first appears:
#   hover-start.png          the mouse on the drop page's START
#   hover-height-track.png   then on the height track bar
#   hover-sky.png            then on the sky
#   hover-caption-label.png  then on a caption label without a hint (none)
#   hover-aircraft.png       then on the aircraft at its start
#   flight-under-mouse.png   then START clicked and the mouse held still on
#                            the aircraft's path until the flight has ended
#   hover-live-box.png       then the throw page's tab clicked and the mouse
#                            on its live check box
# usage: desktop-hover-grabs.sh OUTPUT_DIR PROGRAM
set -uo pipefail
output="$1"
program="$2"
source "$(dirname "${BASH_SOURCE[0]}")/desktop-window.sh"

rest() { xdotool mousemove $((X + $1)) $((Y + $2)); }

rest $drop_start
settle hover-start 30
rest $height_track
settle hover-height-track 30
rest $sky
settle hover-sky 30
rest $caption_label
settle hover-caption-label 30
rest $aircraft
settle hover-aircraft 30
click $drop_start
rest $aircraft_path
settle flight-under-mouse 120
click $throw_tab
rest $live_box
settle hover-live-box 30
finish
echo "desktop hover grabs: $output"
