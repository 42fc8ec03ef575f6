#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for 64-bit ARM Linux (Debian 12, Raspberry Pi OS) on
# this Debian 12 x86-64 machine: installs what it needs (Debian's cross
# compiler and its arm64 Qt and libjpeg-turbo, beside the amd64 ones), then
# cross-compiles and packs:
#
#   build-arm64/src/app/zumbelat                  the program
#   build-arm64/src/trace/model-trace
#   build-arm64/tests/model/model_tests           the model's tests
#   build-arm64/package/zumbelat_<version>_arm64.deb
#
# build-arm64/linux-trace/ holds model-trace built for this machine, which the
# tests compare the arm64 one with. BUILD_DIR overrides build-arm64/; extra
# arguments name more targets to build (`all` for every test as well).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-arm64}"
jobs="$(nproc)"

source "$root/scripts/lib/stage.sh"

stage "packages" bash "$root/scripts/install-deps.sh" arm64
stage "model-trace for this machine" bash "$root/scripts/build-model-trace.sh" "$build/linux-trace"

arm64_build() {
    # The same build type as scripts/build.sh; cpack strips the program.
    # Packing builds only what the package holds, not every target
    # (CMAKE_SKIP_INSTALL_ALL_DEPENDENCY): the targets are named below.
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DZUMBELAT_BUILD_BENCHMARKS=OFF \
        -DZUMBELAT_LINUX_MODEL_TRACE="$build/linux-trace/src/trace/model-trace" >/dev/null
    # What the package installs besides the program is made by these targets.
    cmake --build "$build" -j"$jobs" --target zumbelat zumbelat_changelog zumbelat_man_page \
        model_tests model-trace "$@"
}
stage "program and tests for arm64" arm64_build "$@"

package() {
    rm -rf "$build/package"
    cpack --config "$build/CPackConfig.cmake" -B "$build/package" >/dev/null
    rm -rf "$build/package/_CPack_Packages"
    ls -l "$build/package"
}
stage "Debian package" package
