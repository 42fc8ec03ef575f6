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
mkdir -p "$cache/src"
source "$root/scripts/web/emsdk-env.sh"
source "$root/scripts/lib/cache-seed.sh"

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

fetch_source() { # package=version folder
    if [ ! -d "$cache/src/$2" ]; then
        (cd "$cache/src" && apt-get source -qq "$1" >/dev/null)
    fi
    echo "$cache/src/$2"
}

if [ ! -f "$qt_prefix/.complete" ] && ! unpack_seed "$qt_prefix"; then
    echo "Building static Qt for WebAssembly into $qt_prefix (about half an hour)..." >&2
    src="$(fetch_source "qt6-base=$qt_source_version" qt6-base-6.4.2+dfsg)"
    work="$cache/build-qt-wasm-$qt_key"
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work"
    log="$cache/qt-wasm-$qt_key.log"
    (cd "$work" && "$src/configure" -prefix "$qt_prefix" "${qt_options[@]}" -- -G Ninja \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$log" 2>&1 \
        || { tail -n 40 "$log" >&2; echo "Qt configure failed; log: $log" >&2; exit 1; }
    cmake --build "$work" --parallel "$jobs" >>"$log" 2>&1 \
        || { tail -n 40 "$log" >&2; echo "Qt build failed; log: $log" >&2; exit 1; }
    cmake --install "$work" >>"$log" 2>&1
    rm -rf "$work"
    touch "$qt_prefix/.complete"
fi

if [ ! -f "$jpeg_prefix/.complete" ] && ! unpack_seed "$jpeg_prefix"; then
    echo "Building libjpeg-turbo for WebAssembly into $jpeg_prefix..." >&2
    src="$(fetch_source "libjpeg-turbo=$jpeg_source_version" libjpeg-turbo-2.1.5)"
    work="$jpeg_prefix.build"
    log="$jpeg_prefix.log"
    rm -rf "$work" "$jpeg_prefix"
    emcmake cmake -G Ninja -S "$src" -B "$work" -DCMAKE_INSTALL_PREFIX="$jpeg_prefix" "${jpeg_options[@]}" \
        >"$log" 2>&1 \
        && cmake --build "$work" --parallel "$jobs" >>"$log" 2>&1 \
        && cmake --install "$work" >>"$log" 2>&1 \
        || { tail -n 40 "$log" >&2; echo "libjpeg-turbo build failed; log: $log" >&2; exit 1; }
    rm -rf "$work"
    touch "$jpeg_prefix/.complete"
fi

echo "QT_PREFIX=$qt_prefix"
echo "JPEG_PREFIX=$jpeg_prefix"
