// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_jpeg_encoder.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace pictures::test_support {

// Compresses a packed RGB picture into a complete JPEG stream in memory, feeding libjpeg one row
// at a time.
std::vector<std::uint8_t> encodeTestJpeg(const RgbImage &image, JpegEncoding encoding)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors); // inputs here are always valid
    jpeg_create_compress(&info);

    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. Quality, greyscale and
    // progression come afterwards, since this call would reset them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (encoding.greyscale)
        jpeg_set_colorspace(&info, JCS_GRAYSCALE);
    if (encoding.progressive)
        jpeg_simple_progression(&info);

    jpeg_start_compress(&info, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, but compression only reads the samples.
        auto *row = const_cast<JSAMPLE *>(image.pixels.data() + info.next_scanline * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Finishing flushes the stream and sets the final buffer and size, so both are read only
    // afterwards.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    // The memory destination allocated this with malloc and leaves freeing it to the caller.
    std::free(buffer);
    return bytes;
}

} // namespace pictures::test_support
