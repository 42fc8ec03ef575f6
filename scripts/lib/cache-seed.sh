# SPDX-License-Identifier: GPL-3.0-or-later
# Ready archives of the keyed dependency prefixes. A dependency script that
# misses a prefix first looks for <prefix folder name>.tar.zst, holding that
# one folder with its .complete marker, in the seed folder: ZUMBELAT_CACHE_SEED,
# or by default shared/cache beside the clone when it exists. The key in the
# name says which inputs the prefix was built from, so an archive of other
# inputs never applies. scripts/cache-archive.sh writes such archives.
#
#   unpack_seed PREFIX      unpacks PREFIX from its archive; fails when there is none

_cache_seed_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

cache_seed_folder() {
    if [ -n "${ZUMBELAT_CACHE_SEED:-}" ]; then
        echo "$ZUMBELAT_CACHE_SEED"
    elif [ -d "$_cache_seed_root/../shared/cache" ]; then
        echo "$_cache_seed_root/../shared/cache"
    fi
}

unpack_seed() { # prefix
    local prefix="$1" folder archive
    folder="$(cache_seed_folder)"
    archive="$folder/$(basename "$prefix").tar.zst"
    [ -n "$folder" ] && [ -f "$archive" ] || return 1
    echo "Unpacking $(basename "$prefix") from $archive..." >&2
    rm -rf "$prefix"
    mkdir -p "$(dirname "$prefix")"
    tar --zstd -xf "$archive" -C "$(dirname "$prefix")" && [ -f "$prefix/.complete" ]
}
