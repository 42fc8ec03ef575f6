#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the screen reader's mirror costs a page that no screen reader reads
# (bench/web/mirror-cost.mjs): the same session with and without it, in
# headless Chromium, the main thread's busy time of each.
# usage: bench/web/run-mirror-cost.sh [BUILD_DIR] [RUNS]   (default build-web, 5)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-web}"
[[ -f "$build/site/index.html" ]] || { echo "no site at $build/site: run scripts/build-web.sh first" >&2; exit 1; }
bash "$root/scripts/install-deps.sh" web >/dev/null
source "$root/scripts/web/puppeteer-env.sh"
NODE_MODULES="$puppeteer_dir/node_modules" exec node "$root/bench/web/mirror-cost.mjs" "$build/site" "${2:-5}"
