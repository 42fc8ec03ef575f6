#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds model-trace alone (the model and the tool, no Qt) for this machine,
# as the one that the other builds' model-trace is compared with.
# usage: scripts/build-model-trace.sh BUILD_FOLDER   -> BUILD_FOLDER/src/trace/model-trace
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUMBELAT_MODEL_ONLY=ON >/dev/null
cmake --build "$build" --target model-trace -j"$(nproc)" >/dev/null
