// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the C library writes "\r\n" for every "\n" on its standard
// streams. model-trace's lines end in a bare "\n" there too, so that its
// output can be compared byte for byte with the Linux build's.

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace {

const bool binaryStandardStreams = [] {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return true;
}();

} // namespace
