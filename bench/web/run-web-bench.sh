#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Size and speed of the web site of scripts/build-web.sh, as a new visitor on
# a phone meets them, against their goals (bench/web/web-bench.mjs measures):
#
#   - the bytes a first visit transfers: each file the page and its service
#     worker fetch, compressed as a static server sends it: on the fly with
#     gzip -9, or the site's compressed copies (.gz, .br; pictures go as they
#     are); and what came over the wire, measured, from scripts/serve-web.sh's
#     server (brotli) and from the same to a browser that accepts gzip only.
#     Goals: at most 2.0 MB with brotli, 2.5 MB with gzip.
#   - the time from navigation to the first frame that shows the program's
#     window, in headless Chromium at a phone's size (412 x 915), the median
#     of several cold loads (a fresh profile each), under three profiles: no
#     throttling (the site served from this machine: the browser's own work,
#     compiling, starting, drawing); a phone (CPU 4 x slower, 9 Mbit/s down,
#     60 ms); slow 4G (CPU 4 x slower, 1.6 Mbit/s, 150 ms). Goals: 0.5 s,
#     2.5 s, 11 s. And when the download's progress bar was first visible;
#     goal on slow 4G: within 0.5 s.
#   - the live redraw of the throw page: the angle track bar stepped by its
#     arrow keys with the live check box ticked, the CPU 4 x slower, from the
#     key press to the end of the frame that shows the new curve. Goal: one
#     60 Hz frame, 16 ms.
#
# usage: bench/web/run-web-bench.sh [BUILD_DIR] [RUNS]   (default build-web, 5)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-web}"
runs="${2:-5}"
site="$build/site"
[[ -f "$site/index.html" ]] || { echo "no site at $site: run scripts/build-web.sh first" >&2; exit 1; }
brotli_goal=2000000
gzip_goal=2500000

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
printf "%-34s %11d %11s %11s %11s   (goals: .gz %d, .br %d)\n" "total" "${total[raw]}" "${total[gzip]}" \
    "${total[.gz]}" "${total[.br]}" "$gzip_goal" "$brotli_goal"

echo "the program's .wasm as it is: $(awk '$1 == "part" { printf "%s%s %d", sep, $2, $3; sep = ", " }' <<<"$out") bytes"

# The median of the numbers on stdin; "none" if any is "none".
median() {
    sort -n | awk '$1 == "none" { none = 1 } { v[NR] = $1 }
        END { if (none || !NR) print "none"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
column_of() { # profile field
    awk -v p="$1" -v f="$2" '$1 == "load" && $2 == p { print $f }' <<<"$out"
}

echo
printf "%-12s %18s %-28s %14s %14s\n" "cold loads" "first paint, ms" "(each load)" "progress, ms" "on the wire"
declare -A paint_goal=([unthrottled]=500 [phone]=2500 [slow-4g]=11000)
for profile in unthrottled phone slow-4g; do
    printf "%-12s %18s %-28s %14s %14s   (goal: paint %d ms)\n" "$profile" \
        "$(column_of "$profile" 3 | median)" "($(column_of "$profile" 3 | tr '\n' ' ' | sed 's/ $//'))" \
        "$(column_of "$profile" 4 | median)" "$(column_of "$profile" 5 | median)" "${paint_goal[$profile]}"
done
echo "on the wire with gzip only: $(sed -n 's/^wire-gzip //p' <<<"$out") bytes"
echo "progress: ms from navigation until #load-progress was first visible (goal on slow-4g: 500)"

redraws="$(sed -n 's/^redraw //p' <<<"$out")"
echo
echo "live redraw at 4 x CPU, ms per step: $(tr '\n' ' ' <<<"$redraws")"
echo "median $(median <<<"$redraws") ms, slowest $(sort -n <<<"$redraws" | tail -n 1) ms over $(wc -l <<<"$redraws") steps (goal: 16)"
