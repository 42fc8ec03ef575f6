# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of one window on the virtual display of scripts/lib/xvfb.sh,
# for scripts that drive the real window and compare what it shows.
# Source this file after xvfb.sh; set window_crop (WIDTHxHEIGHT+X+Y, the
# window's area on the display) before shooting.
#
#   shoot FILE                          the window's area, cropped
#   wait_until_still BEFORE FILE SECONDS
#       shoots until two pictures a second apart are the same, after the
#       picture has first moved away from BEFORE (/dev/null: any picture);
#       up to SECONDS. Leaves the last in FILE; fails if it never settled.

window_crop=""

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
