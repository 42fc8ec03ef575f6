#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows installer under Wine as a school's technician would use
# it: a silent install (/S) puts the program, its licence texts, the
# Start-menu shortcut and the uninstaller's entry in place; the program
# started from the shortcut shows its 726 x 529 window, flies and throws, and
# closes when asked; the silent uninstall removes all of it again.
# Screenshots of both pages go to BUILD/screenshots/.
#
# usage: scripts/windows/installer-check.sh BUILD   (after scripts/build-windows.sh;
#        run by scripts/test-windows.sh, which provides the display and WINEPREFIX)
set -uo pipefail
build="$(cd "$1" && pwd)"
root="$(cd "$(dirname "$0")/../.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$build/wine}"
source "$root/scripts/windows/wine-env.sh"
source "$root/scripts/lib/xvfb.sh" # wait_for_window
readonly caption="Рух тіл під дією сили тяжіння"
readonly key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZUMBELAT'
readonly folder="$WINEPREFIX/drive_c/Program Files/ZUMBELAT"
readonly shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$caption.lnk"
shots="$build/screenshots"
failures=0
check() { # description, command...
    local what="$1"
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAIL: $what"
        failures=$((failures + 1))
    fi
}

[ -n "${DISPLAY:-}" ] || { echo "FAIL: no display (run scripts/test-windows.sh)"; exit 1; }
shopt -s nullglob
installers=("$build"/package/*.exe)
[ ${#installers[@]} -eq 1 ] || { echo "FAIL: expected one installer in $build/package"; exit 1; }
prepare_wine_prefix
mkdir -p "$shots"

# What the uninstaller's entry says, as UTF-8 (reg export writes UTF-16).
uninstall_entry() {
    local file="$WINEPREFIX/drive_c/uninstall-entry.reg"
    rm -f "$file"
    "${wine_command[@]}" reg export "$key" 'C:\uninstall-entry.reg' >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
    rm -f "$file"
}
# The NSIS uninstaller runs on from a copy of itself: wait for its work.
wait_until_gone() { # path, seconds
    local _
    for _ in $(seq $(($2 * 10))); do
        [ -e "$1" ] || return 0
        sleep 0.1
    done
    return 1
}

# Left over from an earlier run that stopped half-way.
if [ -e "$folder/Uninstall.exe" ]; then
    "${wine_command[@]}" 'C:\Program Files\ZUMBELAT\Uninstall.exe' /S
    wait_until_gone "$folder" 30
fi

"${wine_command[@]}" "${installers[0]}" /S
check "the installer succeeds" [ $? -eq 0 ]
for file in zumbelat.exe Uninstall.exe licenses/zumbelat-GPL-3.0-or-later.txt licenses/Qt/LGPL-3.0-only.txt \
    licenses/Qt/3rdparty/freetype/LICENSE.txt licenses/zstd/LICENSE.txt licenses/libjpeg-turbo/LICENSE.txt \
    licenses/libjpeg-turbo/README.ijg.txt licenses/DejaVu-fonts/copyright.txt; do
    check "installed: $file" [ -s "$folder/$file" ]
done
check "the Start-menu shortcut" [ -s "$shortcut" ]
entry="$(uninstall_entry)"
check "the uninstaller's entry is named after the program" grep -qxF "\"DisplayName\"=\"$caption\"" <<<"$entry"
check "the uninstaller's entry runs the uninstaller" \
    grep -qxF '"UninstallString"="\"C:\\Program Files\\ZUMBELAT\\Uninstall.exe\""' <<<"$entry"

# Started as a user starts it: through the shortcut. C.UTF-8 lets Wine read
# the Cyrillic file name.
LC_ALL=C.UTF-8 "${wine_command[@]}" start /unix "$shortcut"
window="$(wait_for_window "$caption" 30)"
check "the installed program shows its window" [ -n "$window" ]
if [ -n "$window" ]; then
    eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
    check "the window is 726 x 529 (${WIDTH}x$HEIGHT)" [ "${WIDTH}x$HEIGHT" = 726x529 ]
    sleep 1
    shoot() { /usr/bin/import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$shots/$1"; }
    # Pixels of one colour inside the given part of a screenshot.
    count_colour() { # file, colour, geometry
        /usr/bin/convert "$1" -crop "$3" +repage -fill black +opaque "$2" -fill white -opaque "$2" \
            -format '%[fx:round(mean*w*h)]' info:
    }
    # The drop page: a flight at the speed it starts with, until it stops.
    xdotool mousemove $((X + 46)) $((Y + 470)) click 1 mousemove $((X + WIDTH + 20)) $((Y + 20))
    sleep 8
    shoot drop-page-after-flight.png
    check "the flight drew the load's red path" \
        [ "$(count_colour "$shots/drop-page-after-flight.png" red 697x425+16+31)" -gt 100 ]
    # The throw page: a throw at the angle it starts with.
    xdotool mousemove $((X + 540)) $((Y + 10)) click 1
    sleep 1
    xdotool mousemove $((X + 46)) $((Y + 470)) click 1 mousemove $((X + WIDTH + 20)) $((Y + 20))
    sleep 2
    shoot throw-page-after-throw.png
    check "the throw drew the blue curve" \
        [ "$(count_colour "$shots/throw-page-after-throw.png" blue 675x420+40+24)" -gt 100 ]
    echo "screenshots: $shots"

    # Closed as by its close box: Windows' WM_CLOSE.
    "${wine_command[@]}" taskkill /IM zumbelat.exe >/dev/null 2>&1
    closed=no
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$caption" >/dev/null 2>&1 || { closed=yes; break; }
        sleep 0.1
    done
    check "the program closes when asked" [ "$closed" = yes ]
fi

"${wine_command[@]}" 'C:\Program Files\ZUMBELAT\Uninstall.exe' /S
check "the uninstaller removes the program's folder" wait_until_gone "$folder" 30
check "the uninstaller removes the shortcut" [ ! -e "$shortcut" ]
check "the uninstaller removes its entry" [ -z "$(uninstall_entry)" ]

[ "$failures" -eq 0 ]
