#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows the real window of another build (64-bit ARM under qemu, say) on a
# virtual X display beside this machine's own build, and checks that it is the
# same window: 726 × 529 pixels as X sees it (no window manager, so no frame),
# and after a whole flight at speed 2 (the speed arrow clicked once, then
# START) the same picture to the pixel: the aircraft's and the load's
# readouts, the curve, the fonts, the pictures. This machine's window tests own
# what the readouts say; this check owns that the other build shows the same.
#
# usage: flight-on-xvfb.sh OUTPUT_DIR LINUX_PROGRAM OTHER_COMMAND...
#        (OTHER_COMMAND: the emulator and its arguments, then the program)
# Writes OUTPUT_DIR/{linux,other}-after-flight.png, and prints how long each
# window took to appear and its flight to end.
set -uo pipefail
output="$1"
linux="$2"
shift 2
other=("$@")
readonly caption="Рух тіл під дією сили тяжіння"
readonly expected_size="726x529"

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$repo_root/scripts/lib/xvfb.sh"
source "$repo_root/scripts/lib/window-shots.sh"
# Points of the window (x y): speed_right, the speed arrow that steps up, and
# drop_start.
source "$repo_root/tests/support/window-points.sh"
mkdir -p "$output"
work="$(mktemp -d)"
xvfb_on_exit "rm -rf '$work'"
start_xvfb || exit 1

failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

# Runs one build's window through the flight. NAME names its screenshot.
fly() { # NAME COMMAND...
    local name="$1"
    shift
    local started=$SECONDS
    if ! open_window "$caption" 120 "$work/$name.log" "$@"; then
        fail "$name: no window '$caption' within 120 s"
        sed 's/^/      /' "$work/$name.log"
        kill "$program_pid" 2>/dev/null
        return
    fi
    local pid=$program_pid
    echo "$name: the window appeared after $((SECONDS - started)) s"

    local size
    size="$(xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')"
    [ "$size" = "$expected_size" ] || fail "$name: the window is $size, not $expected_size"
    # The pointer leaves the window after each click, so that the status bar
    # shows no hint; the first picture waits for the window's first paint.
    click_at() {
        xdotool mousemove $((X + $1)) $((Y + $2)) click 1 mousemove $((X + WIDTH + 20)) $((Y + 20))
    }
    xdotool mousemove $((X + WIDTH + 20)) $((Y + 20))
    wait_until_still /dev/null "$work/$name-start.png" 60
    click_at $speed_right
    wait_until_still "$work/$name-start.png" "$work/$name-speed.png" 60
    started=$SECONDS
    click_at $drop_start
    if wait_until_still "$work/$name-speed.png" "$output/$name-after-flight.png" 120; then
        echo "$name: the flight ended after $((SECONDS - started)) s"
    else
        fail "$name: the flight did not end within 120 s"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

fly linux "$linux"
fly other "${other[@]}"

if [ -f "$output/linux-after-flight.png" ] && [ -f "$output/other-after-flight.png" ]; then
    differing="$(/usr/bin/compare -metric AE "$output/linux-after-flight.png" "$output/other-after-flight.png" \
        null: 2>&1)"
    if [ "$differing" = 0 ]; then
        echo "same: the windows after the flight are the same to the pixel"
    else
        fail "the windows after the flight differ in $differing pixels"
        /usr/bin/compare "$output/linux-after-flight.png" "$output/other-after-flight.png" \
            "$output/difference.png" 2>/dev/null
        echo "      the difference: $output/difference.png"
    fi
fi
echo "screenshots: $output"
[ "$failures" -eq 0 ]
