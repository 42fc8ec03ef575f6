#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static Qt, zstd and libjpeg-turbo that the Windows program links, from
# Debian's own sources, and GoogleTest for its tests, from the sources that
# Debian's libgtest-dev ships, into a cache folder outside the clone. Each is
# keyed by everything that goes into it (source version, patch, configure
# options, compiler, toolchain file), so a second run finds it and builds
# nothing; a ready archive of the same key in the seed folder
# (scripts/lib/cache-seed.sh) is unpacked instead of building. Prints the
# prefixes as shell assignments:
# qt_prefix=... zstd_prefix=... jpeg_prefix=... gtest_prefix=...
# usage: scripts/windows/build-deps.sh   (after scripts/install-deps.sh windows)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cache="${ZUMBELAT_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zumbelat-windows}"
jobs="${JOBS:-$(nproc)}"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"

qt_source_version="6.4.2+dfsg-10"
jpeg_source_version="1:2.1.5-2"
zstd_source_version="1.5.4+dfsg2-5"

# The smallest Qt the program and its tests need: Core, Gui, Widgets and
# Test, the windows and offscreen platforms (the latter needs FreeType), with
# the size trims the web page's Qt shares (scripts/lib/qt-size-trims.sh).
# With zstd (the static library built below) Qt reads the resources that rcc
# stored zstd-compressed, the program's fonts; qt-zstd-static.patch lets Qt
# 6.4.2 link a zstd that has no shared library.
source "$root/scripts/lib/qt-size-trims.sh"
qt_options=(-release -static -static-runtime -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -zstd -no-libjpeg
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-vulkan
    -no-feature-tabletevent -no-feature-direct2d -no-feature-androiddeployqt
    "${qt_size_trims[@]}")
# Only the static library, no programs, no multithreaded compression, no
# formats older than 0.8. Qt only decompresses; of the decoder's variants, one
# Huffman decoder and one sequence decoder are kept (it reads every zstd frame
# all the same): 58 kB less in the program, and under Wine no slower.
zstd_options=(-DCMAKE_BUILD_TYPE=Release -DZSTD_BUILD_STATIC=ON -DZSTD_BUILD_SHARED=OFF
    -DZSTD_BUILD_PROGRAMS=OFF -DZSTD_BUILD_TESTS=OFF -DZSTD_MULTITHREAD_SUPPORT=OFF
    -DZSTD_LEGACY_SUPPORT=OFF
    "-DCMAKE_C_FLAGS=-DHUF_FORCE_DECOMPRESS_X1 -DZSTD_FORCE_DECOMPRESS_SEQUENCES_SHORT")
jpeg_options=(-DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON
    -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON -DREQUIRE_SIMD=ON)
gtest_source=/usr/src/googletest
gtest_source_version="$(dpkg-query -W -f='${Version}' googletest)"
gtest_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON)

compiler_id="$(x86_64-w64-mingw32-g++-posix --version | sed -n 1p)"
key_of() {
    { printf '%s\n' "$@"; echo "$compiler_id"; cat "$toolchain"; } | sha256sum | cut -c1-16
}
# Qt is keyed by the patches' text, not their folder.
qt_patches=("$root/scripts/windows/qt-no-direct2d.patch" "${qt_size_patches[@]}"
    "$root/scripts/windows/qt-zstd-static.patch")
zstd_key="$(key_of "$zstd_source_version" "${zstd_options[@]}")"
zstd_prefix="$cache/zstd-$zstd_key"
# Qt is keyed by the zstd it links too: another zstd builds another Qt. By
# zstd's key, not its folder, so that a cache elsewhere has the same keys.
qt_key="$(key_of "$qt_source_version" "${qt_options[@]}" "$(cat "${qt_patches[@]}")" "zstd-$zstd_key")"
jpeg_key="$(key_of "$jpeg_source_version" "${jpeg_options[@]}")"
qt_prefix="$cache/qt-$qt_key"
jpeg_prefix="$cache/libjpeg-turbo-$jpeg_key"
gtest_key="$(key_of "$gtest_source_version" "${gtest_options[@]}")"
gtest_prefix="$cache/googletest-$gtest_key"

source "$root/scripts/lib/keyed-prefix.sh"
configure_cmake=(cmake -DCMAKE_TOOLCHAIN_FILE="$toolchain")

if ! prefix_ready "$zstd_prefix"; then
    src="$(fetch_source "libzstd=$zstd_source_version" libzstd-1.5.4+dfsg2)"
    build_cmake_project "zstd for Windows" "$zstd_prefix" "$src/build/cmake" "${zstd_options[@]}"
fi

if ! prefix_ready "$qt_prefix"; then
    src="$(fetch_source "qt6-base=$qt_source_version" qt6-base-6.4.2+dfsg)"
    apply_patches "$src" "${qt_patches[@]}"
    build_qt "static Qt for Windows" "$qt_prefix" "$src" "${qt_options[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$zstd_prefix"
fi

# The licence texts that go with the Windows program: Qt's own and those of
# the third-party code compiled into the Qt libraries it links.
qt_licenses="$qt_prefix/share/licenses"
qt_third_party=(freetype harfbuzz-ng libpng pcre2 zlib double-conversion md4c tinycbor easing
    rfc6234 blake2 sha3 icc)
if [ ! -f "$qt_licenses/.complete" ]; then
    src="$(fetch_source "qt6-base=$qt_source_version" qt6-base-6.4.2+dfsg)"
    rm -rf "$qt_licenses"
    mkdir -p "$qt_licenses"
    cp "$src/LICENSES/LGPL-3.0-only.txt" "$src/LICENSES/GPL-3.0-only.txt" "$qt_licenses/"
    for part in "${qt_third_party[@]}"; do
        mkdir -p "$qt_licenses/3rdparty/$part"
        sed -n 's/.*"LicenseFile": *"\([^"]*\)".*/\1/p' "$src/src/3rdparty/$part/qt_attribution.json" \
            | while read -r file; do cp "$src/src/3rdparty/$part/$file" "$qt_licenses/3rdparty/$part/"; done
    done
    touch "$qt_licenses/.complete"
fi

# zstd's own licence, which its build does not install.
zstd_license="$zstd_prefix/share/doc/zstd/LICENSE"
if [ ! -f "$zstd_license" ]; then
    src="$(fetch_source "libzstd=$zstd_source_version" libzstd-1.5.4+dfsg2)"
    mkdir -p "$(dirname "$zstd_license")"
    cp "$src/LICENSE" "$zstd_license"
fi

if ! prefix_ready "$jpeg_prefix"; then
    src="$(fetch_source "libjpeg-turbo=$jpeg_source_version" libjpeg-turbo-2.1.5)"
    build_cmake_project "libjpeg-turbo for Windows" "$jpeg_prefix" "$src" "${jpeg_options[@]}"
fi
prefix_ready "$gtest_prefix" || build_cmake_project "GoogleTest for Windows" "$gtest_prefix" \
    "$gtest_source" "${gtest_options[@]}"

echo "qt_prefix=$qt_prefix"
echo "zstd_prefix=$zstd_prefix"
echo "jpeg_prefix=$jpeg_prefix"
echo "gtest_prefix=$gtest_prefix"
