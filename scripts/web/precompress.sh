#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the compressed copies of the web site's files that a static web
# server sends in their place (scripts/serve-web.sh does): FILE.br (brotli
# at its best) and FILE.gz (gzip's format, packed by zopfli, which any
# browser reads). Pictures are compressed already and keep no copies. A copy
# newer than its file is kept, so only what a build changed is packed again.
# usage: scripts/web/precompress.sh SITE_DIR   (after scripts/install-deps.sh web)
set -euo pipefail
site="${1:?usage: scripts/web/precompress.sh SITE_DIR}"

while IFS= read -r -d '' file; do
    [ "$file.br" -nt "$file" ] || brotli -q 11 -c "$file" >"$file.br"
    # One pass of zopfli's search: nearly all its gain over gzip -9, in a fraction of the time.
    [ "$file.gz" -nt "$file" ] || zopfli --i1 -c "$file" >"$file.gz"
done < <(find "$site" -type f \( -name '*.html' -o -name '*.js' -o -name '*.css' -o -name '*.wasm' \
                                -o -name '*.webmanifest' -o -name '*.svg' \) -print0)
