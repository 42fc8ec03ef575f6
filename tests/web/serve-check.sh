#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks scripts/serve-web.sh on a built site: every file comes back as it
# is, byte for byte, whichever encoding the browser accepts (brotli, gzip,
# none); a text file or the .wasm comes in the best encoding accepted, with
# its own content type; a picture always comes as it is. A compressed copy
# that no longer matches its file (a stale .br or .gz) fails here.
# usage: tests/web/serve-check.sh BUILD_DIR
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:?usage: tests/web/serve-check.sh BUILD_DIR}"
site="$build/site"
work="$(mktemp -d)"
BUILD_DIR="$build" bash "$root/scripts/serve-web.sh" >"$work/server.log" 2>&1 &
server=$!
trap 'kill $server; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    address="$(grep -o 'http://[^ ]*' "$work/server.log")" && break
    sleep 0.1
done
[ -n "$address" ] || { echo "FAIL: serve-web.sh named no address"; cat "$work/server.log"; exit 1; }

failures=0
checked=0
decode() { # encoding file
    case "$1" in
    br) brotli -d -c "$2" ;;
    gzip) gzip -d -c "$2" ;;
    *) cat "$2" ;;
    esac
}
while IFS= read -r file; do
    for accepted in "br, gzip" gzip identity; do
        curl -s -f -D "$work/head" -H "Accept-Encoding: $accepted" -o "$work/body" "$address$file"
        encoding="$(tr -d '\r' <"$work/head" | sed -n 's/^content-encoding: //Ip')"
        type="$(tr -d '\r' <"$work/head" | sed -n 's/^content-type: //Ip')"
        case "$file" in
        *.png) expected=identity ;;
        *) expected="${accepted%%,*}" ;;
        esac
        fault=""
        if [ "${encoding:-identity}" != "$expected" ]; then
            fault="sent as ${encoding:-identity}, expected $expected"
        elif ! decode "$expected" "$work/body" | cmp -s - "$site/$file"; then
            fault="what arrives differs from the file"
        elif [[ "$file" == *.wasm ]] && [ "$type" != application/wasm ]; then
            fault="sent as $type"
        fi
        if [ -n "$fault" ]; then
            echo "FAIL: $file with '$accepted': $fault"
            failures=$((failures + 1))
        fi
        checked=$((checked + 1))
    done
done < <(cd "$site" && find . -type f ! -name '*.br' ! -name '*.gz' | sed 's|^\./||' | sort)
echo "$((checked - failures)) of $checked served files passed"
[ "$failures" -eq 0 ]
