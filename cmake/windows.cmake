# SPDX-License-Identifier: GPL-3.0-or-later
# Settings of the Windows build (mingw-w64 against the static Qt that
# scripts/windows/build-deps.sh makes; see scripts/build-windows.sh).

# One self-contained .exe per program: the C and C++ run-time libraries are
# linked in as well (Qt's -static-runtime alone still leaves
# libgcc_s_seh-1.dll imported). Release builds are stripped.
add_link_options(-static $<$<CONFIG:Release>:-s>)

# The programs carry their icon, version information and manifest as Windows
# resources.
enable_language(RC)

if(CMAKE_CROSSCOMPILING)
    # CTest runs the test programs under Wine, in a Wine prefix of this
    # build's own.
    set(CMAKE_CROSSCOMPILING_EMULATOR bash ${PROJECT_SOURCE_DIR}/scripts/windows/wine-run.sh
                                      ${CMAKE_BINARY_DIR}/wine)
    # GoogleTest programs are asked for their tests when CTest runs, under
    # Wine, rather than while building.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()
