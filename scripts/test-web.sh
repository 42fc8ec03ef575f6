#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the web site of scripts/build-web.sh in headless Chromium
# (tests/web/page-check.mjs): the window appears at a desktop's and a phone's
# size, clicks and touches land when the page is scaled, a flight at speed 2
# ends with the readouts the desktop window shows, and the page works offline
# after the first visit. Screenshots go to <build>/screenshots.
# usage: scripts/test-web.sh [readouts-reference.png]   (BUILD_DIR as for build-web.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-web}"
[[ -f "$build/site/index.html" ]] || { echo "no site at $build/site: run scripts/build-web.sh first" >&2; exit 1; }

bash "$root/scripts/install-deps.sh" web >/dev/null
# scripts/serve-web.sh and the site's compressed copies, then the page itself.
bash "$root/tests/web/serve-check.sh" "$build"
source "$root/scripts/web/puppeteer-env.sh"
NODE_MODULES="$puppeteer_dir/node_modules" exec node "$root/tests/web/page-check.mjs" \
    "$build/site" "$build/screenshots" "$@"
