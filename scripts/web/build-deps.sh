#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static Qt and libjpeg-turbo for WebAssembly that the browser
# page links, from Debian's own sources with Debian's emscripten, into a
# cache folder outside the clone. It is keyed by everything that goes into it (source
# version, patches, configure options, emscripten's version), so a second run finds it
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
# and FreeType for the fonts the page carries. No OpenGL: the platform draws
# its screen with the canvas's 2D context (qt-wasm-canvas-2d.patch), which
# spares the page setting up WebGL, a long wait on the first frame where
# the browser has no GPU, and lets it run where there is no WebGL. No
# threads: a threaded page would need cross-origin isolation headers from
# its web server. With the size trims of the Windows Qt
# (scripts/lib/qt-size-trims.sh) but the file system model's, which broke
# the build while the web Qt had OpenGLWidgets (unused, it is not linked
# anyway). Further left out, as the page never
# reaches them: style sheets and their CSS parser (the page passes Qt no
# -stylesheet argument, the program sets none), the HTML parser (the program
# shows plain text only), QSettings (a page has no qt.conf), regular
# expressions (only name filters of directory listings and file dialogs use
# them), PNG (the program decodes its own pictures; the styles draw the
# window's icons from XPM) with the styles' PNG icons, painting into 64-bit
# and floating-point images; of FreeType every driver but TrueType's
# (qt-freetype-truetype-only.patch); of HarfBuzz what a TrueType face
# without variations, colour or Apple tables never uses.
# qt-wasm-fewer-features.patch lets Qt 6.4.2 compile that way;
# qt-wasm-oz.patch compiles for size with -Oz instead of -Os.
# Accessibility stays: the page reports the window to screen readers.
source "$root/scripts/lib/qt-size-trims.sh"
web_trims=()
for option in "${qt_size_trims[@]}"; do
    [ "$option" = -no-feature-filesystemmodel ] || web_trims+=("$option")
done
qt_options=(-release -static -xplatform wasm-emscripten -qt-host-path /usr
    -nomake examples -nomake tests -no-warnings-are-errors
    -no-dbus -no-icu -no-zstd -no-libjpeg -no-feature-thread
    -no-opengl -qt-zlib -qt-pcre -no-libpng -qt-freetype -qt-harfbuzz
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-vulkan
    -no-feature-tabletevent -no-feature-androiddeployqt -no-feature-testlib
    "${web_trims[@]}"
    -no-feature-style-stylesheet -no-feature-cssparser -no-feature-texthtmlparser
    -no-feature-settings -no-feature-regularexpression
    -no-feature-imageformat_png -no-feature-raster-64bit -no-feature-raster-fp
    -D HB_NO_AAT -D HB_NO_CFF -D HB_NO_COLOR -D HB_NO_MATH -D HB_NO_META -D HB_NO_BITMAP
    -D HB_NO_VAR -D HB_NO_STYLE -D HB_NO_BUFFER_SERIALIZE -D HB_NO_BUFFER_VERIFY
    -D HB_NO_BUFFER_MESSAGE)
qt_patches=("${qt_size_patches[@]}" "$root/scripts/web/qt-wasm-fewer-features.patch"
    "$root/scripts/web/qt-freetype-truetype-only.patch" "$root/scripts/web/qt-wasm-oz.patch"
    "$root/scripts/web/qt-wasm-canvas-2d.patch")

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
qt_key="$(key_of "$qt_source_version" "${qt_options[@]}" "$(cat "${qt_patches[@]}")")"
qt_prefix="$cache/qt-wasm-$qt_key"
jpeg_prefix="$cache/libjpeg-turbo-wasm-$(key_of "$jpeg_source_version" "${jpeg_options[@]}")"

configure_cmake=(emcmake cmake)
if ! prefix_ready "$qt_prefix"; then
    # Patched in a copy of its own: the source folder stays as Debian has it.
    src="$(fetch_source "qt6-base=$qt_source_version" qt6-base-6.4.2+dfsg)"
    rm -rf "$qt_prefix.src"
    cp -a "$src" "$qt_prefix.src"
    apply_patches "$qt_prefix.src" "${qt_patches[@]}"
    build_qt "static Qt for WebAssembly" "$qt_prefix" "$qt_prefix.src" "${qt_options[@]}" --
    rm -rf "$qt_prefix.src"
fi
if ! prefix_ready "$jpeg_prefix"; then
    src="$(fetch_source "libjpeg-turbo=$jpeg_source_version" libjpeg-turbo-2.1.5)"
    build_cmake_project "libjpeg-turbo for WebAssembly" "$jpeg_prefix" "$src" "${jpeg_options[@]}"
fi

echo "QT_PREFIX=$qt_prefix"
echo "JPEG_PREFIX=$jpeg_prefix"
