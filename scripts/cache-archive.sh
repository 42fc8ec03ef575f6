#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes ready archives of the dependency caches' finished prefixes, for a
# seed folder (scripts/lib/cache-seed.sh): one <prefix folder>.tar.zst each,
# holding that one folder with its .complete marker. The seed folder itself
# is kept outside the project.
# usage: scripts/cache-archive.sh OUT_FOLDER [PREFIX...]
#        (no PREFIX: every finished prefix of the Windows and browser caches)
set -euo pipefail
out="${1:?usage: scripts/cache-archive.sh OUT_FOLDER [PREFIX...]}"
shift
prefixes=("$@")
if [ ${#prefixes[@]} -eq 0 ]; then
    for cache in "${XDG_CACHE_HOME:-$HOME/.cache}"/zumbelat-windows "${XDG_CACHE_HOME:-$HOME/.cache}"/zumbelat-web; do
        for marker in "$cache"/*/.complete; do
            [ -f "$marker" ] && prefixes+=("$(dirname "$marker")")
        done
    done
fi
mkdir -p "$out"
for prefix in "${prefixes[@]}"; do
    [ -f "$prefix/.complete" ] || { echo "not a finished prefix: $prefix" >&2; exit 1; }
    name="$(basename "$prefix")"
    tar -C "$(dirname "$prefix")" -I 'zstd -19 -T0' -cf "$out/$name.tar.zst.part" "$name"
    mv "$out/$name.tar.zst.part" "$out/$name.tar.zst"
    echo "$out/$name.tar.zst $(du -h "$out/$name.tar.zst" | cut -f1)"
done
