# SPDX-License-Identifier: GPL-3.0-or-later
# A private virtual X display for scripts that show the real window.
# Source this file, then call start_xvfb; it exports DISPLAY and stops the
# display when the script exits (chain your own clean-up with
# xvfb_on_exit "command"). Xvfb picks a free display number itself, so
# several scripts can run at once.
#
#   start_xvfb [WIDTHxHEIGHTxDEPTH] [DPI]     (defaults: 1280x1024x24, 96)
#   wait_for_window CAPTION [SECONDS]        prints the window id
#
# xvfb_pid holds the server's process id.

xvfb_pid=""
_xvfb_exit_commands=()

_xvfb_clean_up() {
    local command
    for command in "${_xvfb_exit_commands[@]}"; do
        eval "$command" || true
    done
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    [ -n "${_xvfb_display_file:-}" ] && rm -f "$_xvfb_display_file"
}

# Runs COMMAND (a shell string) when the script exits, before the display stops.
xvfb_on_exit() {
    _xvfb_exit_commands+=("$1")
}

start_xvfb() {
    local _xvfb_screen="${1:-1280x1024x24}" _xvfb_dpi="${2:-96}"
    _xvfb_display_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$_xvfb_screen" -dpi "$_xvfb_dpi" -nolisten tcp \
        3>"$_xvfb_display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    trap _xvfb_clean_up EXIT
    local _
    for _ in $(seq 100); do
        [ -s "$_xvfb_display_file" ] && break
        sleep 0.1
    done
    [ -s "$_xvfb_display_file" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(tr -d '[:space:]' <"$_xvfb_display_file")"
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb on $DISPLAY does not answer" >&2
    return 1
}

wait_for_window() {
    local _xvfb_caption="$1" _xvfb_seconds="${2:-20}"
    timeout "$_xvfb_seconds" xdotool search --sync --onlyvisible --name "$_xvfb_caption" 2>/dev/null | head -n 1
}
