#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static Qt and libjpeg-turbo that the Windows program links, from
# Debian's own sources, into a cache folder outside the clone. Each is keyed
# by everything that goes into it (source version, patch, configure options,
# compiler, toolchain file), so a second run finds it and builds nothing.
# Prints the two prefixes as shell assignments: QT_PREFIX=... JPEG_PREFIX=...
# usage: scripts/windows/build-deps.sh   (after scripts/install-deps.sh windows)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cache="${ZUMBELAT_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zumbelat-windows}"
jobs="${JOBS:-$(nproc)}"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
mkdir -p "$cache/src"

qt_source_version="6.4.2+dfsg-10"
jpeg_source_version="1:2.1.5-2"

# The smallest Qt the program and its tests need: Core, Gui, Widgets and
# Test, the windows and offscreen platforms (the latter needs FreeType).
qt_options=(-release -static -static-runtime -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-zstd -no-libjpeg
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-vulkan
    -no-feature-tabletevent -no-feature-direct2d -no-feature-androiddeployqt)
jpeg_options=(-DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON
    -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON -DREQUIRE_SIMD=ON)

compiler_id="$(x86_64-w64-mingw32-g++-posix --version | head -n 1)"
key_of() {
    { printf '%s\n' "$@"; echo "$compiler_id"; cat "$toolchain"; } | sha256sum | cut -c1-16
}
qt_key="$(key_of "$qt_source_version" "${qt_options[@]}" "$(cat "$root/scripts/windows/qt-no-direct2d.patch")")"
jpeg_key="$(key_of "$jpeg_source_version" "${jpeg_options[@]}")"
qt_prefix="$cache/qt-$qt_key"
jpeg_prefix="$cache/libjpeg-turbo-$jpeg_key"

fetch_source() { # package=version folder
    if [ ! -d "$cache/src/$2" ]; then
        (cd "$cache/src" && apt-get source -qq "$1" >/dev/null)
    fi
    echo "$cache/src/$2"
}

if [ ! -f "$qt_prefix/.complete" ]; then
    echo "Building static Qt for Windows into $qt_prefix (about half an hour)..." >&2
    src="$(fetch_source "qt6-base=$qt_source_version" qt6-base-6.4.2+dfsg)"
    if ! grep -q 'QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)' \
            "$src/src/plugins/platforms/windows/qwindowsintegration.cpp"; then
        patch -d "$src" -p1 -s < "$root/scripts/windows/qt-no-direct2d.patch"
    fi
    work="$cache/build-qt-$qt_key"
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work"
    log="$cache/qt-$qt_key.log"
    (cd "$work" && "$src/configure" -prefix "$qt_prefix" "${qt_options[@]}" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$log" 2>&1 \
        || { tail -n 40 "$log" >&2; echo "Qt configure failed; log: $log" >&2; exit 1; }
    cmake --build "$work" --parallel "$jobs" >>"$log" 2>&1 \
        || { tail -n 40 "$log" >&2; echo "Qt build failed; log: $log" >&2; exit 1; }
    cmake --install "$work" >>"$log" 2>&1
    rm -rf "$work"
    touch "$qt_prefix/.complete"
fi

if [ ! -f "$jpeg_prefix/.complete" ]; then
    echo "Building static libjpeg-turbo for Windows into $jpeg_prefix..." >&2
    src="$(fetch_source "libjpeg-turbo=$jpeg_source_version" libjpeg-turbo-2.1.5)"
    work="$cache/build-jpeg-$jpeg_key"
    rm -rf "$work" "$jpeg_prefix"
    log="$cache/libjpeg-turbo-$jpeg_key.log"
    cmake -G Ninja -S "$src" -B "$work" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$jpeg_prefix" "${jpeg_options[@]}" >"$log" 2>&1 \
        && cmake --build "$work" --parallel "$jobs" >>"$log" 2>&1 \
        && cmake --install "$work" >>"$log" 2>&1 \
        || { tail -n 40 "$log" >&2; echo "libjpeg-turbo build failed; log: $log" >&2; exit 1; }
    rm -rf "$work"
    touch "$jpeg_prefix/.complete"
fi

echo "QT_PREFIX=$qt_prefix"
echo "JPEG_PREFIX=$jpeg_prefix"
