#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Size and speed of the web site of scripts/build-web.sh, against their goals:
#
#   - the bytes a first visit transfers: each file the page and its service
#     worker fetch, compressed as a static server sends it: on the fly with
#     gzip -9, or the site's compressed copies (.gz, .br; pictures go as they
#     are). Goal: under 6 MB.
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

# What a static server sends for each file: compressed on the fly with
# gzip -9, or the compressed copies that scripts/build-web.sh leaves beside
# it (scripts/web/precompress.sh: .gz by zopfli, .br by brotli -q 11).
# Pictures are compressed already and go as they are.
sent() { # file gzip|.gz|.br
    if [[ "$1" == *.png ]]; then
        wc -c <"$1"
    elif [ "$2" = gzip ]; then
        gzip -9 -n -c "$1" | wc -c
    elif [ -f "$1$2" ]; then
        wc -c <"$1$2"
    fi
}

printf "%-34s %11s %11s %11s %11s\n" "first visit fetches" "bytes" "gzip -9" ".gz zopfli" ".br"
declare -A total=([raw]=0 [gzip]=0 [.gz]=0 [.br]=0)
while read -r file; do
    raw=$(wc -c <"$site/$file")
    total[raw]=$((total[raw] + raw))
    line="$(printf "%-34s %11d" "$file" "$raw")"
    for kind in gzip .gz .br; do
        bytes="$(sent "$site/$file" "$kind")"
        if [ -n "$bytes" ] && [ "${total[$kind]}" != - ]; then
            total[$kind]=$((total[$kind] + bytes))
        else
            total[$kind]=-
        fi
        line+="$(printf " %11s" "${bytes:--}")"
    done
    echo "$line"
done < <(sed -n 's/^fetched //p' <<<"$out")
printf "%-34s %11d %11s %11s %11s   (goal: under %d)\n" "total" "${total[raw]}" "${total[gzip]}" \
    "${total[.gz]}" "${total[.br]}" "$size_goal"

paints="$(sed -n 's/^first-paint //p' <<<"$out")"
median="$(sort -n <<<"$paints" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')"
echo
echo "first painted window, ms from navigation: $(tr '\n' ' ' <<<"$paints")"
echo "median $median ms over $runs cold loads (goal: under $paint_goal_ms)"
