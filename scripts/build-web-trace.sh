#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds model-trace for WebAssembly with Debian's emscripten, to run under
# Node: installs what it needs, then builds the model and the tool alone (no
# Qt, no tests):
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

# emscripten's JavaScript tools take acorn from Debian's node-acorn, which
# Node does not look for by itself.
export NODE_PATH=/usr/share/nodejs

web_build() {
    # -O2 as in the Linux build, without its debugging information.
    emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DZUMBELAT_MODEL_ONLY=ON >/dev/null
    cmake --build "$build" --target model-trace -j"$(nproc)"
    ls -l "$build/src/trace/model-trace" "$build/src/trace/model-trace.js" "$build/src/trace/model-trace.wasm"
}
stage "model-trace for WebAssembly" web_build
