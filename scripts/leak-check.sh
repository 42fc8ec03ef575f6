#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The leak and memory check: runs the whole program offscreen through its
# scripted session (tests/leak) under valgrind's memcheck.
#
# The rule: the check fails on any memory error (invalid read or write, use
# of an uninitialised value, bad free) and on any block lost at exit, whether
# definitely, indirectly or possibly lost. Only blocks still reachable at exit
# (what the toolkit keeps until the process ends) are not counted.
#
# Usage: scripts/leak-check.sh BUILD_DIR
#   BUILD_DIR  a CMake build folder of this project with the target
#              scripted_session built
# memcheck's full report is written to BUILD_DIR/tests/leak/memcheck.log and
# printed when the check fails. Needs valgrind (Debian package valgrind).
set -uo pipefail

if [ $# -ne 1 ] || [ ! -f "$1/CMakeCache.txt" ]; then
    echo "usage: $0 BUILD_DIR   (a configured CMake build folder)" >&2
    exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$(cd "$1" && pwd)"
session="$build_dir/tests/leak/scripted_session"
log="$build_dir/tests/leak/memcheck.log"

if [ ! -x "$session" ]; then
    echo "FAIL: $session is missing; build it: cmake --build '$build_dir' --target scripted_session" >&2
    exit 2
fi
if ! command -v valgrind > /dev/null; then
    echo "FAIL: valgrind is not installed (scripts/install-deps.sh test installs it)" >&2
    exit 2
fi

# memcheck's own verdict gets a status of its own, so it is told apart from
# the session's (1: a step went wrong, 3: out of time).
readonly memcheck_errors=97

started=$SECONDS
QT_QPA_PLATFORM=offscreen valgrind \
    --tool=memcheck \
    --leak-check=full \
    --show-leak-kinds=definite,indirect,possible \
    --errors-for-leak-kinds=definite,indirect,possible \
    --error-exitcode=$memcheck_errors \
    --suppressions="$root/tests/leak/qt.supp" \
    --gen-suppressions=all \
    --num-callers=40 \
    --log-file="$log" \
    "$session"
status=$?
elapsed=$((SECONDS - started))

grep -E "definitely lost:|indirectly lost:|possibly lost:|ERROR SUMMARY:" "$log" | sed 's/^==[0-9]*== *//'
case $status in
    0)
        echo "PASS: no memory error, nothing lost (${elapsed} s)"
        exit 0 ;;
    "$memcheck_errors")
        echo "FAIL: memcheck found errors or lost blocks; its report follows (${elapsed} s)" ;;
    *)
        echo "FAIL: the scripted session ended with status $status (${elapsed} s)" ;;
esac
cat "$log"
exit 1
