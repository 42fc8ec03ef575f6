#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds model-trace for WebAssembly, to run under Node, in the browser
# build's folder and configuration (scripts/web/build-targets.sh; the first
# run builds the static Qt for WebAssembly), but only the model and the tool:
#
#   build-web/src/trace/model-trace        the launcher: same arguments, output and exit status
#   build-web/src/trace/model-trace.js, .wasm
#
# build-web/linux-trace/ holds model-trace built for this machine, which the
# check compares the WebAssembly one with. BUILD_DIR overrides build-web/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-web}"

source "$root/scripts/lib/stage.sh"

stage "packages" bash "$root/scripts/install-deps.sh" web
stage "model-trace for this machine" bash "$root/scripts/build-model-trace.sh" "$build/linux-trace"

web_build() {
    bash "$root/scripts/web/build-targets.sh" "$build" model-trace
    ls -l "$build/src/trace/model-trace" "$build/src/trace/model-trace.js" "$build/src/trace/model-trace.wasm"
}
stage "model-trace for WebAssembly" web_build
