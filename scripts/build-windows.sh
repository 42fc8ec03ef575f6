#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for 64-bit Windows on Debian 12: installs what it needs,
# builds the static Qt, zstd, libjpeg-turbo and GoogleTest into the cache when they
# are missing (scripts/windows/build-deps.sh; about half an hour on two cores
# the first time), then the program, its tests and its installer:
#
#   build-windows/src/app/zumbelat.exe         the program, one self-contained file
#   build-windows/src/trace/model-trace.exe
#   build-windows/package/*.exe, *.zip         the installer and the portable .zip
#
# build-windows/linux-trace/ holds model-trace built for Linux, which the tests
# compare the Windows one with. BUILD_DIR overrides build-windows/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-windows}"
jobs="${JOBS:-$(nproc)}"

source "$root/scripts/lib/stage.sh"

stage "packages" bash "$root/scripts/install-deps.sh" windows
deps="$(mktemp)"
stage "static Qt, zstd, libjpeg-turbo, GoogleTest" bash "$root/scripts/windows/build-deps.sh" >"$deps"
# qt_prefix=, zstd_prefix=, jpeg_prefix=, gtest_prefix=
source "$deps"
rm -f "$deps"

stage "model-trace for Linux" bash "$root/scripts/build-model-trace.sh" "$build/linux-trace"

windows_build() {
    # A build folder configured with another Qt prefix (other Qt options)
    # would keep finding that one in its cache: configure it afresh.
    if [ -f "$build/CMakeCache.txt" ] &&
        ! grep -qxF "Qt6_DIR:PATH=$qt_prefix/lib/cmake/Qt6" "$build/CMakeCache.txt"; then
        rm -f "$build/CMakeCache.txt"
    fi
    # -O2 as in the Linux build. The cached Qt remembers the toolchain file of
    # the clone that built it: this clone's own is named instead.
    "$qt_prefix/bin/qt-cmake" -G Ninja -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_FIND_ROOT_PATH="$zstd_prefix;$jpeg_prefix;$gtest_prefix" \
        -DZUMBELAT_BUILD_BENCHMARKS=OFF \
        -DZUMBELAT_LINUX_MODEL_TRACE="$build/linux-trace/src/trace/model-trace" >/dev/null
    cmake --build "$build" -j"$jobs"
}
stage "program and tests for Windows" windows_build

packages() {
    rm -rf "$build/package"
    cpack --config "$build/CPackConfig.cmake" -B "$build/package" >/dev/null
    rm -rf "$build/package/_CPack_Packages"
    ls -l "$build/package"
}
stage "installer and .zip" packages
