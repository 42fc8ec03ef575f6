#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program, its tests and its installer
# (scripts/build-windows.sh), then runs the tests under Wine on a virtual
# display: the model's and the decoder's tests, model-trace against the Linux
# build, the window's tests, and the installer. Ends with CTest's summary.
# Arguments go to CTest: scripts/test-windows.sh -R '^(model|extended)\.' --repeat until-fail:20
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-windows}"
BUILD_DIR="$build" bash "$root/scripts/build-windows.sh"

source "$root/scripts/lib/xvfb.sh"
start_xvfb
export WINEPREFIX="$build/wine"
source "$root/scripts/windows/wine-env.sh"
# Wine's own processes in this prefix end before the display does, also when
# the run is interrupted: the session's server would otherwise stay.
xvfb_on_exit stop_wine_session
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

start=$SECONDS
prepare_wine_prefix
echo "== Wine prefix: $((SECONDS - start)) s" >&2
# All the tests' programs run in one Wine session; the server and Wine's
# services write to build-windows/wine-session.log.
session_log="$build/wine-session.log"
: >"$session_log"
start_wine_session "$session_log"

ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
