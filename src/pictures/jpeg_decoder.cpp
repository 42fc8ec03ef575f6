// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/jpeg_decoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace pictures {
namespace {

// libjpeg reports fatal errors by calling error_exit, which must not return.
// We jump back to a plain, destructor-free frame (see the step functions
// below) and turn the stored message into an exception from there, so no C++
// object is ever skipped by longjmp.
struct JumpingErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jumpBack{};
    char message[JMSG_LENGTH_MAX]{};
};

JumpingErrorManager &managerOf(j_common_ptr info)
{
    // base is the first member, so the library's pointer is also ours.
    return *reinterpret_cast<JumpingErrorManager *>(info->err);
}

[[noreturn]] void failAndJumpBack(j_common_ptr info)
{
    JumpingErrorManager &manager = managerOf(info);
    (*info->err->format_message)(info, manager.message);
    std::longjmp(manager.jumpBack, 1);
}

// A truncated stream only earns a warning from libjpeg, which then pads the
// rest of the picture with grey. A picture with a grey hole is not a picture
// we want to show, so every warning is treated as fatal. Trace messages
// (level 0 and above) are ignored.
void failOnWarning(j_common_ptr info, int msgLevel)
{
    if (msgLevel < 0)
        failAndJumpBack(info);
}

// Each step below calls setjmp itself and holds nothing with a destructor,
// so a longjmp from inside libjpeg lands here safely. They return false when
// libjpeg gave up; the message is then in the error manager.

bool createDecompressor(jpeg_decompress_struct *info, JumpingErrorManager *manager)
{
    if (setjmp(manager->jumpBack) != 0)
        return false;
    jpeg_create_decompress(info);
    return true;
}

bool readHeader(jpeg_decompress_struct *info, JumpingErrorManager *manager, const unsigned char *bytes,
                unsigned long byteCount)
{
    if (setjmp(manager->jumpBack) != 0)
        return false;
    jpeg_mem_src(info, bytes, byteCount);
    jpeg_read_header(info, TRUE);
    return true;
}

bool startRgbDecompression(jpeg_decompress_struct *info, JumpingErrorManager *manager)
{
    if (setjmp(manager->jumpBack) != 0)
        return false;
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    return true;
}

bool readAllRows(jpeg_decompress_struct *info, JumpingErrorManager *manager, unsigned char *pixels,
                 std::size_t rowBytes)
{
    if (setjmp(manager->jumpBack) != 0)
        return false;
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = pixels + info->output_scanline * rowBytes;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

// Owns the libjpeg decompressor for the lifetime of one decode, so it is
// destroyed on every path out, including exceptions.
class Decompressor {
public:
    Decompressor()
    {
        info_.err = jpeg_std_error(&manager_.base);
        manager_.base.error_exit = failAndJumpBack;
        manager_.base.emit_message = failOnWarning;
        if (!createDecompressor(&info_, &manager_)) {
            // The destructor will not run for a half-built object.
            jpeg_destroy_decompress(&info_);
            throwLibraryError();
        }
    }
    ~Decompressor() { jpeg_destroy_decompress(&info_); }

    Decompressor(const Decompressor &) = delete;
    Decompressor &operator=(const Decompressor &) = delete;

    jpeg_decompress_struct *info() { return &info_; }
    JumpingErrorManager *manager() { return &manager_; }

    [[noreturn]] void throwLibraryError() const
    {
        throw PictureError(std::string("damaged or unsupported JPEG picture: ") + manager_.message);
    }

private:
    JumpingErrorManager manager_;
    jpeg_decompress_struct info_{};
};

bool isSensibleSide(JDIMENSION side)
{
    return side > 0 && side <= static_cast<JDIMENSION>(MaxPictureSide);
}

} // namespace

RgbImage decodeJpeg(std::span<const std::uint8_t> data)
{
    if (data.empty())
        throw PictureError("empty JPEG picture: there are no bytes to decode");

    Decompressor decompressor;
    jpeg_decompress_struct *info = decompressor.info();

    if (!readHeader(info, decompressor.manager(), data.data(), static_cast<unsigned long>(data.size())))
        decompressor.throwLibraryError();
    if (!isSensibleSide(info->image_width) || !isSensibleSide(info->image_height)) {
        throw PictureError("damaged JPEG picture: declared size " + std::to_string(info->image_width) + " x "
                           + std::to_string(info->image_height) + " is out of range");
    }
    if (!startRgbDecompression(info, decompressor.manager()))
        decompressor.throwLibraryError();
    if (info->output_components != 3)
        throw PictureError("unsupported JPEG picture: cannot be converted to RGB");

    RgbImage image;
    image.width = static_cast<int>(info->output_width);
    image.height = static_cast<int>(info->output_height);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    image.pixels.resize(rowBytes * static_cast<std::size_t>(image.height));

    if (!readAllRows(info, decompressor.manager(), image.pixels.data(), rowBytes))
        decompressor.throwLibraryError();
    return image;
}

} // namespace pictures
