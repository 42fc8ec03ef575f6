#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for the browser and gathers the web site: one folder of
# static files, build-web/site, that any web server can serve
# (scripts/serve-web.sh serves it here), with the compressed copies of its
# files that a server sends in their place (scripts/web/precompress.sh).
# BUILD_DIR moves the build; further arguments go to CMake. The first run
# builds the static Qt for WebAssembly (scripts/web/build-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-web}"

bash "$root/scripts/web/build-targets.sh" "$build" web_site -- "$@"
bash "$root/scripts/web/precompress.sh" "$build/site"
echo "The site: $build/site"
