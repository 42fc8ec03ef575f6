#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the web site of scripts/build-web.sh on this machine only
# (127.0.0.1, a port the system picks free) and prints its address;
# Ctrl+C stops it. BUILD_DIR as for scripts/build-web.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="${BUILD_DIR:-$root/build-web}/site"
[[ -f "$site/index.html" ]] || { echo "no site at $site: run scripts/build-web.sh first" >&2; exit 1; }

# Port 0: the server takes a free port and names its address in its first line.
exec python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site"
