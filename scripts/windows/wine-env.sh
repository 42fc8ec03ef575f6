# SPDX-License-Identifier: GPL-3.0-or-later
# What running the Windows programs under Debian's 64-bit Wine needs. Source
# it after setting WINEPREFIX (the build's own: build-windows/wine); a virtual
# display (scripts/lib/xvfb.sh) must be up for anything that opens a window.
#
#   prepare_wine_prefix     creates the prefix once (about 15 s); later calls
#                           return at once, and parallel callers wait for it
#
# Programs run as "${wine_command[@]}" PROGRAM [ARGUMENTS...].

: "${WINEPREFIX:?set WINEPREFIX before sourcing wine-env.sh}"
export WINEPREFIX
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
# No network here: Wine must not offer to download Mono or Gecko.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# A program under Wine has no console, so Qt would send its messages (and Qt
# Test its results) to the debugger channel; this sends them to stderr.
export WINEQT_FORCE_STDERR_LOGGING=1

# Only 64-bit Wine is installed; /usr/bin/wine asks for the 32-bit one.
# Debian's Wine has no preloader, so its loader (a program at the fixed address
# 0x7d000000) gets its heap wherever the kernel's randomisation puts it, in the
# gigabyte above. About one start in 8,000 that heap covers 0x7ffe0000, the
# page Windows' shared system data must have: the program then ends at once
# with status 1, saying why only when WINEDEBUG lets errors through ("failed
# to map the shared user data"). Without address randomisation the heap
# always starts right after the loader.
wine_command=(setarch x86_64 --addr-no-randomize /usr/lib/wine/wine64)
wineserver=/usr/lib/wine/wineserver

prepare_wine_prefix() {
    [ -f "$WINEPREFIX/.prepared" ] && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        [ -f "$WINEPREFIX/.prepared" ] && exit 0
        rm -rf "$WINEPREFIX"
        "${wine_command[@]}" wineboot --init >/dev/null 2>&1
        # A Windows computer has its interface fonts; Wine has none of them
        # and would fall back to a serif. Dialogs and system fonts are drawn
        # in DejaVu Sans instead, as on the Linux desktop.
        local family
        for family in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "Segoe UI"; do
            "${wine_command[@]}" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$family" /t REG_SZ \
                /d "DejaVu Sans" /f >/dev/null 2>&1
        done
        "$wineserver" -w
        touch "$WINEPREFIX/.prepared"
    ) 9>"$WINEPREFIX.lock"
}
