#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Size and speed of the web site of scripts/build-web.sh, against their goals:
#
#   - the bytes a first visit transfers: each file the page and its service
#     worker fetch, compressed as a static server sends it (gzip -9, and
#     brotli -q 11; pictures go as they are). Goal: under 6 MB.
#   - the time from navigation to the first frame that shows the program's
#     window, in headless Chromium, the median of several cold loads (a fresh
#     profile each). Goal: under 3 s. The site is served from this machine,
#     so this is the browser's work (compiling, starting, drawing), with no
#     network time.
#
# usage: bench/web/run-web-bench.sh [BUILD_DIR] [RUNS]   (default build-web, 5)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-web}"
runs="${2:-5}"
site="$build/site"
[[ -f "$site/index.html" ]] || { echo "no site at $site: run scripts/build-web.sh first" >&2; exit 1; }
size_goal=6000000
paint_goal_ms=3000

bash "$root/scripts/install-deps.sh" web >/dev/null
source "$root/scripts/web/puppeteer-env.sh"
out="$(NODE_MODULES="$puppeteer_dir/node_modules" node "$root/bench/web/web-bench.mjs" "$site" "$runs")" \
    || { echo "$out"; exit 1; }

# Pictures are compressed already; a server sends them as they are.
compressed() { # tool-and-options file
    case "$2" in
    *.png) wc -c <"$2" ;;
    *) $1 -c "$2" | wc -c ;;
    esac
}
have_brotli=$(command -v brotli >/dev/null && echo yes || echo no)

printf "%-28s %11s %11s %11s\n" "first visit fetches" "bytes" "gzip -9" "brotli -q 11"
raw_total=0 gzip_total=0 brotli_total=0
while read -r file; do
    raw=$(wc -c <"$site/$file")
    gz=$(compressed "gzip -9 -n" "$site/$file")
    br=-
    if [ "$have_brotli" = yes ]; then
        br=$(compressed "brotli -q 11" "$site/$file")
        brotli_total=$((brotli_total + br))
    fi
    raw_total=$((raw_total + raw)) gzip_total=$((gzip_total + gz))
    printf "%-28s %11d %11d %11s\n" "$file" "$raw" "$gz" "$br"
done < <(sed -n 's/^fetched //p' <<<"$out")
[ "$have_brotli" = yes ] || brotli_total=-
printf "%-28s %11d %11d %11s   (goal: under %d)\n" "total" "$raw_total" "$gzip_total" "$brotli_total" "$size_goal"

paints="$(sed -n 's/^first-paint //p' <<<"$out")"
median="$(sort -n <<<"$paints" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')"
echo
echo "first painted window, ms from navigation: $(tr '\n' ' ' <<<"$paints")"
echo "median $median ms over $runs cold loads (goal: under $paint_goal_ms)"
