#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program with no display at all and checks what it answers on
# its command line: --help and --version on standard output with status 0, and
# a start without a display refused with one line on standard error. Where the
# user gave a display or chose a platform the program goes on to Qt, which is
# seen here by Qt's own failure on a display or platform that does not exist.
#
# Usage: command-line-test.sh PROGRAM VERSION
set -uo pipefail

program="$1"
version="$2"
# Qt aborts on a platform it cannot load; no core files from that.
ulimit -c 0

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $1"
    sed 's/^/      /' "$work/out" "$work/err"
    failures=$((failures + 1))
}

# run [NAME=VALUE...] -- ARGUMENTS...: runs the program with none of the
# variables that give Qt a display or a platform, plus the given ones.
run() {
    local assignments=()
    while [ "$1" != -- ]; do
        assignments+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM "${assignments[@]}" \
        timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

# ---- help and version ----
run -- --version
[ $status -eq 0 ] && [ "$(cat "$work/out")" = "zumbelat $version" ] && [ ! -s "$work/err" ] \
    || fail "--version: status $status, expected 'zumbelat $version' alone on standard output"

run -- -v
[ $status -eq 0 ] && [ "$(cat "$work/out")" = "zumbelat $version" ] || fail "-v: status $status"

run -- --help
cp "$work/out" "$work/help"
[ $status -eq 0 ] && [ ! -s "$work/err" ] \
    && grep -q '^Використання: zumbelat' "$work/out" \
    && grep -Eq '^  -h, --help +[^ ]' "$work/out" \
    && grep -Eq '^  -v, --version +[^ ]' "$work/out" \
    || fail "--help: status $status, expected a usage line and both options on standard output"

run -- -h
[ $status -eq 0 ] && cmp -s "$work/out" "$work/help" || fail "-h: status $status, not the same help as --help"

# Qt's own options before ours do not hide them.
run -- -platform offscreen -style fusion --version
[ $status -eq 0 ] && [ "$(cat "$work/out")" = "zumbelat $version" ] \
    || fail "-platform offscreen -style fusion --version: status $status"

# ---- no display: refused with one line ----
# check_refused LABEL: the last run ended with the one-line refusal.
check_refused() {
    if [ $status -ne 0 ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] \
        && grep -q 'графічний робочий стіл.*xvfb-run zumbelat$' "$work/err"; then
        return
    fi
    fail "$1: status $status, expected one line on standard error naming xvfb-run"
}
run -- ; check_refused "no arguments"
run DISPLAY= WAYLAND_DISPLAY= -- ; check_refused "empty DISPLAY and WAYLAND_DISPLAY"
# One dash and a word: Qt's -reverse, not -r -e -v (-v would print the version).
run -- -reverse ; check_refused "-reverse"
# Qt takes no platform from a -platform with nothing after it.
run -- -platform ; check_refused "-platform without a name"

# ---- a display or a platform given: left to Qt ----
# check_left_to_qt LABEL WORD: the last run failed in Qt, whose message names WORD.
check_left_to_qt() {
    if [ $status -ne 0 ] && ! grep -q 'xvfb-run' "$work/err" && grep -q "$2" "$work/err"; then
        return
    fi
    fail "$1: status $status, expected Qt's own failure naming '$2' and no refusal"
}
run -- -platform nosuchplatform ; check_left_to_qt "-platform nosuchplatform" nosuchplatform
run -- --platform nosuchplatform ; check_left_to_qt "--platform nosuchplatform" nosuchplatform
run QT_QPA_PLATFORM=nosuchplatform -- ; check_left_to_qt "QT_QPA_PLATFORM=nosuchplatform" nosuchplatform
run DISPLAY=:nosuchdisplay -- ; check_left_to_qt "DISPLAY=:nosuchdisplay" nosuchdisplay
# Wayland first, then X11: without a Wayland plugin or an X display Qt fails on xcb.
run WAYLAND_DISPLAY=nosuchdisplay -- ; check_left_to_qt "WAYLAND_DISPLAY=nosuchdisplay" xcb
run XDG_SESSION_TYPE=wayland -- ; check_left_to_qt "XDG_SESSION_TYPE=wayland" xcb

if [ $failures -ne 0 ]; then
    echo "command line: $failures case(s) failed"
    exit 1
fi
echo "command line: all cases passed"
