#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static Qt and libjpeg-turbo for WebAssembly that the browser
# page links, from Debian's own sources with Debian's emscripten, into a
# cache folder outside the clone. It is keyed by everything that goes into it (source
# version, configure options, emscripten's version), so a second run finds it
# and builds nothing; a ready archive of the same key in the seed folder
# (scripts/lib/cache-seed.sh) is unpacked instead of building. Prints the
# prefixes as shell assignments: QT_PREFIX=... JPEG_PREFIX=...
# usage: scripts/web/build-deps.sh   (after scripts/install-deps.sh web)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export ZUMBELAT_WEB_CACHE="${ZUMBELAT_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zumbelat-web}"
cache="$ZUMBELAT_WEB_CACHE"
jobs="${JOBS:-$(nproc)}"
source "$root/scripts/web/emsdk-env.sh"
source "$root/scripts/lib/keyed-prefix.sh"

qt_source_version="6.4.2+dfsg-10"
jpeg_source_version="1:2.1.5-2"

# The smallest Qt the page needs: Core, Gui and Widgets, the wasm platform
# (which draws through WebGL) and FreeType for the fonts the page carries;
# the same trims as the Windows Qt. No threads: a threaded page would need
# cross-origin isolation headers from its web server.
qt_options=(-release -static -xplatform wasm-emscripten -qt-host-path /usr
    -nomake examples -nomake tests -no-warnings-are-errors
    -no-dbus -no-icu -no-zstd -no-libjpeg -no-feature-thread
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-vulkan
    -no-feature-tabletevent -no-feature-androiddeployqt -no-feature-testlib)

# No SIMD: WebAssembly's is not libjpeg-turbo's. The sizes of size_t and
# long are given: emscripten's CMake measures them by running a program,
# which fails here.
jpeg_options=(-DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON
    -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
    -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4)

# sed reads to the end: with head, emcc could fail writing into the closed pipe.
emscripten_id="$(emcc --version | sed -n 1p)"
key_of() {
    { printf '%s\n' "$@"; echo "$emscripten_id"; } | sha256sum | cut -c1-16
}
qt_key="$(key_of "$qt_source_version" "${qt_options[@]}")"
qt_prefix="$cache/qt-wasm-$qt_key"
jpeg_prefix="$cache/libjpeg-turbo-wasm-$(key_of "$jpeg_source_version" "${jpeg_options[@]}")"

configure_cmake=(emcmake cmake)
if ! prefix_ready "$qt_prefix"; then
    src="$(fetch_source "qt6-base=$qt_source_version" qt6-base-6.4.2+dfsg)"
    build_qt "static Qt for WebAssembly" "$qt_prefix" "$src" "${qt_options[@]}" --
fi
if ! prefix_ready "$jpeg_prefix"; then
    src="$(fetch_source "libjpeg-turbo=$jpeg_source_version" libjpeg-turbo-2.1.5)"
    build_cmake_project "libjpeg-turbo for WebAssembly" "$jpeg_prefix" "$src" "${jpeg_options[@]}"
fi

echo "QT_PREFIX=$qt_prefix"
echo "JPEG_PREFIX=$jpeg_prefix"
