# SPDX-License-Identifier: GPL-3.0-or-later
# This machine's desktop window on a private virtual X display (no window
# manager, so a grab is the window's 726 × 529 pixels and nothing else), for
# the scripts that grab it in the states the page checks compare the page
# with. Source it with `output` (the folder for the grabs) and `program` set:
# it starts the display and the program, waits for the window, grabs it as
# it first appears (start.png) and leaves:
#   X Y WIDTH HEIGHT      the window's place on the display
#   away                  moves the pointer off the window
#   click X Y             clicks the window's point
#   settle NAME SECONDS   waits until the window has changed and settled,
#                         and keeps the grab as NAME.png
#   finish                removes the working picture
# and the window's points as shell variables (tests/support/window-points.sh).
readonly caption="Рух тіл під дією сили тяжіння"

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$repo_root/scripts/lib/xvfb.sh"
source "$repo_root/scripts/lib/window-shots.sh"
source "$repo_root/tests/support/window-points.sh"
mkdir -p "$output"
log="$(mktemp)"
xvfb_on_exit "rm -f '$log'"
start_xvfb || exit 1

opened=true
open_window "$caption" 60 "$log" "$program" || opened=false
xvfb_on_exit "kill $program_pid 2>/dev/null"
if ! $opened; then
    echo "no window '$caption' within 60 s" >&2
    cat "$log" >&2
    exit 1
fi

away() { xdotool mousemove $((X + WIDTH + 20)) $((Y + 20)); }
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
settle() {
    wait_until_still "$output/.last.png" "$output/$1.png" "$2" || { echo "the window did not settle: $1" >&2; exit 1; }
    cp "$output/$1.png" "$output/.last.png"
}
finish() { rm -f "$output/.last.png"; }

away
wait_until_still /dev/null "$output/start.png" 60 || { echo "the window did not settle" >&2; exit 1; }
cp "$output/start.png" "$output/.last.png"
