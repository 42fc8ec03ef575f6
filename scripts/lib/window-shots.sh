# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of one window on the virtual display of scripts/lib/xvfb.sh,
# for scripts that drive the real window and compare what it shows.
# Source this file after xvfb.sh.
#
#   open_window CAPTION SECONDS LOG COMMAND...
#       starts COMMAND in the background, its output in LOG, and waits up to
#       SECONDS for its window; sets program_pid, window, its place and size
#       X, Y, WIDTH, HEIGHT, and window_crop. Fails (leaving the program to
#       the caller) when no window appears.
#   shoot FILE                          the window's area, cropped
#   wait_until_still BEFORE FILE SECONDS
#       shoots until two pictures a second apart are the same, after the
#       picture has first moved away from BEFORE (/dev/null: any picture);
#       up to SECONDS. Leaves the last in FILE; fails if it never settled.

window_crop=""

open_window() {
    local _window_caption="$1" _window_seconds="$2" _window_log="$3"
    shift 3
    "$@" >"$_window_log" 2>&1 &
    program_pid=$!
    # xdotool matches the Cyrillic caption only in a UTF-8 locale.
    window="$(LC_ALL=C.UTF-8 wait_for_window "$_window_caption" "$_window_seconds")"
    [ -n "$window" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$window")" # sets X, Y, WIDTH, HEIGHT
    window_crop="${WIDTH}x${HEIGHT}+${X}+${Y}"
}

shoot() {
    /usr/bin/import -window root -crop "$window_crop" +repage "$1"
}

wait_until_still() {
    local before="$1" file="$2" deadline=$((SECONDS + $3)) moved=false
    local previous="$file.previous.png"
    shoot "$previous"
    while [ $SECONDS -lt "$deadline" ]; do
        sleep 1
        shoot "$file"
        if ! $moved; then
            cmp -s "$file" "$before" || moved=true
        elif cmp -s "$file" "$previous"; then
            rm -f "$previous"
            return 0
        fi
        cp "$file" "$previous"
    done
    rm -f "$previous"
    return 1
}
