#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the 64-bit ARM program, its tests and its package
# (scripts/build-arm64.sh), then runs them under qemu's user-mode emulator:
#   - the package next to this machine's: the same files, the same Depends;
#   - the window on a virtual X display beside this machine's build, after a
#     flight (screenshots in build-arm64/screenshots/);
#   - through CTest: the model's tests (also sanitized), the picture
#     decoders' tests, model-trace against this machine's build byte for
#     byte, and the window's tests offscreen.
# Ends with CTest's summary.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-arm64}"
BUILD_DIR="$build" bash "$root/scripts/build-arm64.sh" all

source "$root/scripts/lib/stage.sh"

# The program for this machine, to compare the arm64 window and package with.
linux_program() {
    cmake -S "$root" -B "$build/linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZUMBELAT_BUILD_TESTS=OFF -DZUMBELAT_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$build/linux" --target zumbelat zumbelat_changelog zumbelat_man_page -j"$(nproc)" >/dev/null
    rm -rf "$build/linux/package"
    cpack --config "$build/linux/CPackConfig.cmake" -B "$build/linux/package" >/dev/null
}
stage "the program for this machine" linux_program

stage "the package next to this machine's" bash "$root/tests/packaging/cross-package-check.sh" \
    "$build/linux/package"/zumbelat_*_amd64.deb "$build/package"/zumbelat_*_arm64.deb

emulator=(qemu-aarch64 -L /)
stage "the window after a flight" bash "$root/tests/app/flight-on-xvfb.sh" "$build/screenshots" \
    "$build/linux/src/app/zumbelat" "${emulator[@]}" "$build/src/app/zumbelat"

start=$SECONDS
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
echo "== tests under qemu: $((SECONDS - start)) s" >&2
