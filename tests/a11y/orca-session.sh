#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind pupil's session, checked with a real screen reader: Orca listens on
# a private AT-SPI bus of a private D-Bus session on a private virtual
# display, the program is driven by keyboard only (both pages: a flight,
# clear, the speed spinner, Ctrl+Tab, angles typed, "<", ">", the track
# bars, the check box, "where am I", the title, the status bar and flat
# review), and what Orca says, read from its debug log, must hold the
# readouts, values and names that matter after each key.
#
# usage: tests/a11y/orca-session.sh PROGRAM [TRANSCRIPT]
#
# TRANSCRIPT, when given, receives every step with Orca's utterances under
# it. The flight's figures come from the model, through model-trace: the one
# in MODEL_TRACE, or the one built beside PROGRAM. Only the processes this
# script starts are stopped, by their ids.
set -euo pipefail

if [ "${1:-}" = --inside ]; then
    inside=1
    shift
fi
program="$(realpath "$1")"
export MODEL_TRACE="${MODEL_TRACE:-$(dirname "$program")/../trace/model-trace}"
if [ ! -x "$MODEL_TRACE" ]; then
    echo "no model-trace at $MODEL_TRACE: name it in MODEL_TRACE" >&2
    exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

if [ -z "${inside:-}" ]; then
    transcript_copy="${2:-}"
    work="$(mktemp -d)"
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME/.config" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

    # Ukrainian, as the pupil hears it (scripts/install-deps.sh test makes
    # the locale).
    export LANG=uk_UA.UTF-8 LANGUAGE=uk LC_ALL=uk_UA.UTF-8 2>/dev/null

    # Speech goes to a null sound device: speech-dispatcher stalls Orca when
    # it cannot open one.
    cp -r /etc/speech-dispatcher "$HOME/.config/speech-dispatcher"
    printf '\nAudioOutputMethod "alsa"\n' >>"$HOME/.config/speech-dispatcher/speechd.conf"
    printf 'pcm.!default {\n    type null\n}\n' >"$HOME/.asoundrc"

    # shellcheck source=scripts/lib/xvfb.sh
    source "$root/scripts/lib/xvfb.sh"
    start_xvfb 1280x1024x24 96

    # The session runs in a process group of its own; should this script be
    # stopped early, that group goes with it (and the speech server, which
    # leaves the group, by the id it recorded).
    export ORCA_WORK="$work"
    session=""
    stop_session() {
        [ -n "$session" ] && kill -- "-$session" 2>/dev/null || true
        local speechd
        speechd="$(cat "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid 2>/dev/null || true)"
        [ -n "$speechd" ] && kill "$speechd" 2>/dev/null || true
    }
    xvfb_on_exit stop_session
    xvfb_on_exit 'rm -rf "$work"'
    setsid dbus-run-session -- bash "$0" --inside "$program" </dev/null &
    session=$!
    status=0
    wait "$session" || status=$?
    session=""
    cat "$work/transcript.txt" 2>/dev/null || true
    if [ -n "$transcript_copy" ]; then
        cp "$work/transcript.txt" "$transcript_copy" 2>/dev/null || true
        cp "$work/orca-debug.txt" "$transcript_copy.orca-debug" 2>/dev/null || true
    fi
    exit "$status"
fi

# ---- Inside the private session bus ----------------------------------------
work="$ORCA_WORK"
log="$work/orca-debug.txt"
marks="$work/marks.txt"
: >"$marks"
started=()

stop_started() {
    local pid child
    for pid in "${started[@]}"; do
        for child in $(pgrep -P "$pid" 2>/dev/null); do
            kill "$child" 2>/dev/null || true
        done
        kill "$pid" 2>/dev/null || true
    done
    # speech-dispatcher was started on Orca's behalf and left its id here.
    local speechd_pid
    speechd_pid="$(cat "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid 2>/dev/null || true)"
    [ -n "$speechd_pid" ] && kill "$speechd_pid" 2>/dev/null || true
    for pid in "${started[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}
trap stop_started EXIT

openbox >/dev/null 2>&1 &
started+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
started+=($!)
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
/usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
started+=($!)
sleep 1

# Orca's debug file is block-buffered; under script it is written line by line.
script -q -f -c "orca --debug-file=/dev/tty -u '$work/orca-prefs'" "$log" </dev/null >/dev/null 2>&1 &
started+=($!)

# Orca is ready once it has greeted ("Екранний читач увімкнено" or the like)
# and settled.
for _ in $(seq 300); do
    grep -q 'SPEECH OUTPUT' "$log" 2>/dev/null && break
    sleep 0.1
done
sleep 1

# ---- Steps, and what Orca said in each --------------------------------------
failures=0
step_time=""
step_label=""

now() { date +%H:%M:%S.%6N; }

# Utterances logged since the current step began, one a line.
said() {
    tr -d '\r' <"$log" | awk -v since="$step_time" '
        match($0, /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]+ - SPEECH OUTPUT: /) {
            t = substr($0, 1, 15)
            if (t < since) next
            text = substr($0, RLENGTH + 1)
            sub(/^'\''/, "", text)
            sub(/'\'' ?(\[?\{.*|voice=.*)?$/, "", text)
            print text
        }'
}

record_step() {
    if [ -n "$step_label" ]; then
        {
            echo "== $step_label ($step_time)"
            said | sed 's/^/   /'
        } >>"$work/transcript.txt"
    fi
}

# Begins a step: records the last one's utterances, then marks the time.
step() {
    settle
    record_step
    step_label="$1"
    step_time="$(now)"
}

# Waits until Orca has logged nothing new for 0.2 s (at most 10 s).
settle() {
    local last count=0 quiet=0
    last="$(wc -l <"$log")"
    while [ "$quiet" -lt 2 ] && [ "$count" -lt 100 ]; do
        sleep 0.1
        count=$((count + 1))
        local lines
        lines="$(wc -l <"$log")"
        if [ "$lines" = "$last" ]; then
            quiet=$((quiet + 1))
        else
            quiet=0
            last="$lines"
        fi
    done
}

# Waits for an utterance of this step that matches the extended regular
# expression; fails the check when none comes within the time.
expect() {
    local pattern="$1" seconds="${2:-6}" i
    for i in $(seq $((seconds * 10))); do
        if said | grep -Eq -- "$pattern"; then
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL [$step_label]: nothing said matched /$pattern/; Orca said:" >&2
    said | sed 's/^/    /' >&2
    failures=$((failures + 1))
}

# Fails the check when an utterance of this step, so far, matches.
expect_not() {
    local pattern="$1"
    if said | grep -Eq -- "$pattern"; then
        echo "FAIL [$step_label]: Orca said /$pattern/:" >&2
        said | grep -E -- "$pattern" | sed 's/^/    /' >&2
        failures=$((failures + 1))
    fi
}

# How many utterances of this step match.
count_said() {
    said | grep -Ec -- "$1" || true
}

key() {
    xdotool key --clearmodifiers --delay 60 "$@"
}

type_text() {
    xdotool type --clearmodifiers --delay 60 -- "$1"
}

# ---- The session --------------------------------------------------------------
step "the window opens"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" >/dev/null 2>&1 &
started+=($!)
window="$(timeout 20 xdotool search --sync --onlyvisible --name 'Рух тіл під дією сили тяжіння' 2>/dev/null | head -n 1)"
if [ -z "$window" ]; then
    echo "FAIL: the window did not appear" >&2
    exit 1
fi
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
# Keep the mouse off the window: the pupil does not use it.
xdotool mousemove 1270 1010
expect 'Рух вантажу, кинутого з літака'

step "read title (Insert+KP_Enter)"
key Insert+KP_Enter
expect 'Рух тіл під дією сили тяжіння'

step "Tab to the start button"
key Tab
expect 'СТАРТ'

step "Tab to the height track bar"
key Tab
expect 'Зміна висоти літака повзунок 400'

step "Down on the height track bar: the aircraft's height"
key Down
expect '^380\.?$'
expect_not 'відсот'

step "Up on the height track bar"
key Up
expect '^400\.?$'

step "Tab to the speed spinner"
key Tab
expect 'Зміна швидкості'
expect '(^| )0( |$)'

step "Right on the speed spinner"
key Right
expect '(^| )2( |$)'

step "where am I on the speed spinner"
key KP_Enter
expect 'Зміна швидкості.*2|2.*Зміна швидкості'

step "Tab to the speed field"
key Tab
expect 'Зміна швидкості'
expect '(^| )2( |$)'

step "Tab to the clear button"
key Tab
expect 'ОЧИСТИТИ'

step "Tab to the readouts"
key Tab
expect 'Висота літака 400'

step "Tab on through the readouts"
key Tab
expect 'Висота вантажу 380'
key Tab
expect 'Положення літака 0'
key Tab
expect 'Положення вантажу 0'

step "flat review of the drop page (Insert+KP_Home, KP_Page_Up ...)"
# Top line, then line by line down (each line is logged even when the next
# key cuts its speech short).
xdotool key --clearmodifiers --delay 250 Insert+KP_Home KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up
expect 'Висота літака 400 Висота вантажу 380'
expect 'Положення літака 0 Положення вантажу 0'
expect_not 'Висота літака Висота літака'
key KP_Subtract

step "Shift+Tab back to the start button"
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
expect 'СТАРТ'

step "a whole flight at speed 2 (Space on the start button)"
# The readouts of the flight's last tick, as the model computes them.
last_tick="$("$MODEL_TRACE" flight --pos 0 --speed 2 | grep '^tick ' | tail -n 1)"
readout() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$last_tick"; }
key space
expect "Положення вантажу $(readout Label5)" 30
expect 'Висота літака 400'
expect "Положення літака $(readout Label1)"
expect "Висота вантажу $(readout Label2)"
flight_utterances="$(said | wc -l)"
if [ "$flight_utterances" -gt 12 ]; then
    echo "FAIL [$step_label]: $flight_utterances utterances during one flight" >&2
    failures=$((failures + 1))
fi

step "where am I after the flight"
key KP_Enter
expect '[^ ]'
expect_not '^(панель|заповнювач)$'

step "Shift+Tab to the clear button, Space"
key shift+Tab
expect 'ОЧИСТИТИ'
key space

step "Ctrl+Tab to the throw page"
key ctrl+Tab
expect 'Рух тіла кинутого під кутом до горизонту'

step "Tab to the angle field: the whole angle"
key Tab
expect 'Кут кидання \(градуси\)'
expect '^60\.?$'
expect_not '^6\.?$'

step "type 45 into the angle field, Tab to the start button"
key ctrl+a
type_text 45
key Tab
expect 'СТАРТ'

step "a throw (Space on the start button)"
key space
expect 'Кут кидання \(градуси\) 45'

step "Tab to the clear button, Tab to <"
key Tab
expect 'ОЧИСТИТИ'
key Tab
expect 'Зменшити кут кидання'

step "Space on <: the new angle"
key space
expect 'Кут кидання \(градуси\) 44'

step "Tab to >, Space: the new angle"
key Tab
expect 'Збільшити кут кидання'
key space
expect 'Кут кидання \(градуси\) 45'

step "Tab to the angle track bar"
key Tab
expect 'Динамічна зміна кута кидання тіла повзунок 60'

step "Down on the angle track bar: the new angle"
key Down
expect '^61\.?$'
expect_not 'відсот'

step "Tab to the check box, Space twice"
key Tab
expect 'зміна кута'
key space
expect '^позначено'
key space
expect 'не позначено'

step "flat review of the throw page"
# Top line, then line by line down (each line is logged even when the next
# key cuts its speech short).
xdotool key --clearmodifiers --delay 250 Insert+KP_Home KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up
expect 'Кут кидання \(градуси\) .*61'
expect 'зміна кута'
expect 'повзунок'
key KP_Subtract

step "read status bar (Insert+KP_Enter twice) with the mouse over the drawing"
xdotool mousemove --window "$window" 300 200
sleep 0.5
key Insert+KP_Enter Insert+KP_Enter
expect 'Область кидання тіла'

step "end"
record_step
xdotool windowclose "$window" 2>/dev/null || true

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) of Orca's speech failed" >&2
    exit 1
fi
echo "Orca said what a pupil needs at every step."
