#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon from its SVG drawings into the PNG sizes that a
# desktop's hicolor icon theme looks for, and writes them into
# assets/icons/hicolor/<N>x<N>/apps/zumbelat.png.
#
#   assets/icons/zumbelat.svg     the icon, used for 32 px and up (and installed
#                                 as the scalable icon)
#   assets/icons/zumbelat-16.svg  the same picture laid on whole pixels, used
#                                 for 16 px, where the large drawing would blur
#
# A developer tool: the PNGs are kept in the repository, so building and CI do
# not need it. Needs (scripts/install-deps.sh assets installs them when
# missing; this script runs it):
#   librsvg2-bin  rsvg-convert, which draws the SVG at each size
#   imagemagick   /usr/bin/convert, which writes plain 8-bit RGBA PNGs without
#                 time stamps, so that rendering twice gives the same files
#
# Usage: scripts/make-icon.sh [output-folder]   (default: assets/icons/hicolor)
set -euo pipefail

readonly convert=/usr/bin/convert   # /usr/local/bin/convert is something else
readonly identify=/usr/bin/identify
readonly sizes=(16 32 48 64 128)

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
icon_dir="$repo_root/assets/icons"
out_dir="${1:-$icon_dir/hicolor}"

bash "$repo_root/scripts/install-deps.sh" assets

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for size in "${sizes[@]}"; do
    source="$icon_dir/zumbelat.svg"
    if [ "$size" -eq 16 ]; then
        source="$icon_dir/zumbelat-16.svg"
    fi
    target="$out_dir/${size}x${size}/apps/zumbelat.png"
    mkdir -p "$(dirname "$target")"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$work/raw.png" "$source"
    "$convert" "$work/raw.png" -strip -define png:exclude-chunks=date,time \
        "PNG32:$work/icon.png"
    got="$("$identify" -format '%wx%h' "$work/icon.png")"
    if [ "$got" != "${size}x${size}" ]; then
        echo "make-icon: $target came out $got, not ${size}x${size}" >&2
        exit 1
    fi
    mv "$work/icon.png" "$target"
    echo "wrote $target"
done
