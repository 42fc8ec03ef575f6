#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop window's readouts after a flight at speed 2, as a PNG: the
# reference scripts/test-web.sh compares the page's readouts with. The same
# steps as the page check: the speed arrow clicked twice, START, and a wait
# until the readouts stop changing; the same rectangle of the window.
# usage: tests/web/desktop-readouts.sh DESKTOP_BUILD_DIR OUT.png
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="$1/src/app/zumbelat"
out="$2"
[[ -x "$program" ]] || { echo "no program at $program: build it first" >&2; exit 1; }

source "$root/scripts/lib/xvfb.sh"
start_xvfb
"$program" >/dev/null 2>&1 &
xvfb_on_exit "kill $! 2>/dev/null"
window="$(LC_ALL=C.UTF-8 wait_for_window "Рух тіл під дією сили тяжіння")"
[[ -n "$window" ]] || { echo "the window did not appear" >&2; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")" # sets X, Y
click_at() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }
click_at 340 492
click_at 340 492
click_at 47 471
xdotool mousemove $((X + 800)) $((Y + 5))

readouts="215x36+$((X + 505))+$((Y + 465))"
previous=""
still=0
for _ in $(seq 120); do
    sleep 0.5
    now="$(/usr/bin/import -window root -crop "$readouts" +repage rgb:- | sha256sum)"
    if [[ "$now" == "$previous" ]]; then still=$((still + 1)); else still=0; fi
    previous="$now"
    [[ $still -ge 6 ]] && break
done
/usr/bin/import -window root -crop "$readouts" +repage "$out"
echo "$out"
