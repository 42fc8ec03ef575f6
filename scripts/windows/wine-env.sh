# SPDX-License-Identifier: GPL-3.0-or-later
# What running the Windows programs under Debian's 64-bit Wine needs. Source
# it after setting WINEPREFIX (the build's own: build-windows/wine); a virtual
# display (scripts/lib/xvfb.sh) must be up for anything that opens a window.
#
#   prepare_wine_prefix     creates the prefix once (about 15 s); later calls
#                           return at once, and parallel callers wait for it
#   start_wine_session LOG  one Wine server for the prefix until stop_wine_session,
#                           with Wine's own services started; they and the server
#                           write to LOG only (wine_session_pid: the server's id)
#   stop_wine_session       ends every Wine program of the prefix, then the server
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
# Debian's wineserver script passes -p0 (end as soon as the last program
# ends); a -p given after it wins.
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

# Left to itself, the server of a prefix ends with the last program, and the
# next program then starts a new one (and Wine's services again): under CTest,
# where every test is a program of its own, the server ended and began again
# between tests whenever no test happened to be running. A test that came at
# that moment waited two seconds for the old server to go, or, when it had
# reached the old server just as it stopped taking programs, failed at once
# ("recvmsg: Connection reset by peer"). One server for the whole run has no
# such moments. Its output, and that of the services that the first program
# starts (they live as long as the server), must not be a test's: CTest waits
# for a test's output to close, so it would wait for the server's end.
start_wine_session() {
    local log="$1" _
    # A server an earlier run left behind (one that was killed) ends first.
    "$wineserver" -k 2>/dev/null || true
    # In a session of its own, as a server that starts itself would be: an
    # interrupt of the run reaches the caller, which then stops the server
    # with everything in it, and not the server alone (its programs would
    # stay without it).
    setsid "$wineserver" --foreground --persistent >>"$log" 2>&1 &
    wine_session_pid=$!
    # Programs find the server once it holds the prefix's lock.
    for _ in $(seq 100); do
        "$wineserver" -k0 2>/dev/null && break
        sleep 0.1
    done
    if ! "$wineserver" -k0 2>/dev/null; then
        echo "the Wine server did not start; see $log" >&2
        return 1
    fi
    # The first program starts Wine's services (wineboot, plug and play,
    # the device drivers, RPC), which keep its output.
    "${wine_command[@]}" cmd /c exit >>"$log" 2>&1
}

stop_wine_session() {
    if [ -z "${wine_session_pid:-}" ]; then
        "$wineserver" -k 2>/dev/null || true
        return 0
    fi
    # An interrupt is what wineserver -k sends: every program ends, then the
    # server, within a few seconds (it holds the prefix's lock until it has
    # gone); one that hangs is killed after 30.
    kill -INT "$wine_session_pid" 2>/dev/null || true
    local _
    for _ in $(seq 300); do
        "$wineserver" -k0 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$wine_session_pid" 2>/dev/null || true
    wait "$wine_session_pid" 2>/dev/null || true
    wine_session_pid=""
}
