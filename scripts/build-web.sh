#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for the browser and gathers the web site: one folder of
# static files, build-web-site/site, that any web server can serve
# (scripts/serve-web.sh serves it here). BUILD_DIR moves the build.
# The first run builds the static Qt for WebAssembly (scripts/web/build-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-web-site}"

bash "$root/scripts/install-deps.sh" web
eval "$(bash "$root/scripts/web/build-deps.sh")" # sets QT_PREFIX and JPEG_PREFIX
export ZUMBELAT_WEB_CACHE="${ZUMBELAT_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zumbelat-web}"
source "$root/scripts/web/emsdk-env.sh"

"$QT_PREFIX/bin/qt-cmake" -G Ninja -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DZUMBELAT_BUILD_TESTS=OFF -DZUMBELAT_BUILD_BENCHMARKS=OFF -DCMAKE_FIND_ROOT_PATH="$JPEG_PREFIX" "$@"
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target web_site
echo "The site: $build/site"
