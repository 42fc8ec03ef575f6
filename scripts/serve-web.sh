#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the web site of scripts/build-web.sh on this machine only
# (127.0.0.1, a port the system picks free) and prints its address;
# Ctrl+C stops it. Files go out as their compressed copies where the browser
# accepts them (scripts/web/serve-site.py). BUILD_DIR as for scripts/build-web.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="${BUILD_DIR:-$root/build-web}/site"
[[ -f "$site/index.html" ]] || { echo "no site at $site: run scripts/build-web.sh first" >&2; exit 1; }

exec python3 -u "$root/scripts/web/serve-site.py" "$site"
