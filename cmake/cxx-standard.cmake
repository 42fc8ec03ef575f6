# SPDX-License-Identifier: GPL-3.0-or-later
# The C++ standard of all the project's code, set here once: the main build
# includes this, and so does the fuzzer's project of its own (tests/fuzz).
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
