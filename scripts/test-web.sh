#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the web site of scripts/build-web.sh in headless Chromium
# (tests/web/page-check.mjs): the window appears at a desktop's and a phone's
# size, clicks and touches land when the page is scaled, the page shows this
# machine's desktop window to the pixel after the same clicks, keys and drags,
# the error box works, a phone's on-screen keyboard types, and the page works
# offline after the first visit; that the first visit shows the download's
# progress and offers to retry a broken one (tests/web/progress-check.mjs);
# that a character the page's fonts lack draws as their missing-glyph box
# (tests/web/missing-glyph-check.mjs); that the status bar shows the hint
# under the mouse as the desktop's does (tests/web/hint-check.mjs); that
# the site updates whole, with two versions of it at one address, and that
# neither a server mixing old files with new nor a download cut off halfway
# leaves a mixed or half-kept program (tests/web/update-check.mjs); and what
# a screen reader finds in the page (tests/web/accessibility-check.mjs; what
# the tree says after each step in
# <build>/screenshots/accessibility-transcript.txt). The desktop window is
# built for this machine into <build>/linux and grabbed on a virtual display
# (tests/web/desktop-grabs.sh, desktop-hover-grabs.sh). First
# scripts/serve-web.sh is checked to send every file of the site, and its
# compressed copies, as they are (tests/web/serve-check.sh). Screenshots go
# to <build>/screenshots.
# usage: scripts/test-web.sh   (BUILD_DIR as for build-web.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-web}"
[[ -f "$build/site/index.html" ]] || { echo "no site at $build/site: run scripts/build-web.sh first" >&2; exit 1; }

bash "$root/scripts/install-deps.sh" web >/dev/null
# scripts/serve-web.sh and the site's compressed copies, then the page itself.
bash "$root/tests/web/serve-check.sh" "$build"
cmake -S "$root" -B "$build/linux" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZUMBELAT_BUILD_TESTS=OFF -DZUMBELAT_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build/linux" --target zumbelat -j"$(nproc)" >/dev/null
bash "$root/tests/web/desktop-grabs.sh" "$build/screenshots/desktop" "$build/linux/src/app/zumbelat"
bash "$root/tests/web/desktop-hover-grabs.sh" "$build/screenshots/desktop-hover" "$build/linux/src/app/zumbelat"

source "$root/scripts/web/puppeteer-env.sh"
export NODE_MODULES="$puppeteer_dir/node_modules"
status=0
node "$root/tests/web/page-check.mjs" "$build/site" "$build/screenshots" "$build/screenshots/desktop" || status=1
node "$root/tests/web/progress-check.mjs" "$build/site" "$build/screenshots" || status=1
node "$root/tests/web/missing-glyph-check.mjs" "$build/site" "$build/screenshots" "$build/screenshots/desktop" || status=1
node "$root/tests/web/hint-check.mjs" "$build/site" "$build/screenshots" "$build/screenshots/desktop-hover" || status=1
node "$root/tests/web/update-check.mjs" "$build" "$build/screenshots" || status=1
AXE_DIR="$axe_dir" node "$root/tests/web/accessibility-check.mjs" \
    "$build/site" "$build/screenshots/accessibility-transcript.txt" || status=1
exit "$status"
