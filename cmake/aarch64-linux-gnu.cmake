# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit ARM Linux (Debian's arm64) with Debian's cross
# compiler, against Debian's own arm64 packages installed beside the amd64
# ones (multiarch: libraries in /usr/lib/aarch64-linux-gnu, headers in
# /usr/include and /usr/include/aarch64-linux-gnu). The amd64 moc, rcc and uic
# of qt6-base-dev-tools serve the arm64 Qt.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(arm64_triplet aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${arm64_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${arm64_triplet}-g++)
# Libraries and CMake packages are looked for in the arm64 multiarch folders
# only, never in the amd64 ones.
set(CMAKE_LIBRARY_ARCHITECTURE ${arm64_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${arm64_triplet}/pkgconfig:/usr/share/pkgconfig)

# Test programs run under qemu's user-mode emulator. The arm64 loader and
# libraries sit at their own paths in this machine's root, so the root is the
# emulator's library prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
