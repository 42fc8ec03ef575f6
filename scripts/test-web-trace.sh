#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds model-trace for WebAssembly (scripts/build-web-trace.sh), then runs
# it under Node against this machine's build on the table of throws and
# flights that every other build is compared on: the same output, byte for
# byte, and the same exit status.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-web}"
BUILD_DIR="$build" bash "$root/scripts/build-web-trace.sh"

start=$SECONDS
bash "$root/tests/trace/same-as-linux.sh" "$build/linux-trace/src/trace/model-trace" "$build/src/trace/model-trace"
echo "== model-trace under Node against this machine's: $((SECONDS - start)) s" >&2
