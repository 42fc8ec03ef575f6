#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The one browser build: configures BUILD with the static Qt for WebAssembly
# (scripts/web/build-deps.sh builds it on the first run) and builds the
# targets asked for. The web site (scripts/build-web.sh) and model-trace run
# with Node (scripts/build-web-trace.sh) come from this same configuration.
# usage: scripts/web/build-targets.sh BUILD TARGET... [-- CMAKE_ARGS...]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:?usage: scripts/web/build-targets.sh BUILD TARGET... [-- CMAKE_ARGS...]}"
shift
targets=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    targets+=("$1")
    shift
done
[ $# -gt 0 ] && shift # the --; the rest goes to CMake

bash "$root/scripts/install-deps.sh" web
prefixes="$(bash "$root/scripts/web/build-deps.sh")"
eval "$prefixes" # sets QT_PREFIX and JPEG_PREFIX
export ZUMBELAT_WEB_CACHE="${ZUMBELAT_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zumbelat-web}"
source "$root/scripts/web/emsdk-env.sh"

# A folder configured by an older script (model-trace alone, with Make)
# cannot be configured again with Ninja, and one configured with another
# Qt (its key changed) would go on finding that Qt's packages: its
# configuration starts afresh.
if [ -f "$build/CMakeCache.txt" ] && { ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$build/CMakeCache.txt" \
        || ! grep -qx "Qt6_DIR:PATH=$QT_PREFIX/lib/cmake/Qt6" "$build/CMakeCache.txt"; }; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
"$QT_PREFIX/bin/qt-cmake" -G Ninja -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DZUMBELAT_BUILD_TESTS=OFF -DZUMBELAT_BUILD_BENCHMARKS=OFF -DCMAKE_FIND_ROOT_PATH="$JPEG_PREFIX" "$@" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target "${targets[@]}"
