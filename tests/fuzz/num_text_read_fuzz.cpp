// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the number-text readers, built on the x87 and on the
// software type: any text must either parse or raise the conversion error
// naming it, never crash or read past it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/num_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A private copy of exactly `size` bytes, so reading past it is caught.
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::string_view view(text);
    for (const char separator : {',', '.'}) {
        const model::NumText num(separator);
        try {
            const model::Extended value = num.parseFloat(view);
            // What was read must read back to the same value once written.
            const std::string written = num.formatFloat(value);
            if (num.formatFloat(num.parseFloat(written)) != written)
                std::abort();
        } catch (const model::ConvertError &e) {
            // what() stops at a NUL byte, so only NUL-free texts can be found in it.
            if (view.find('\0') == std::string_view::npos
                && std::string_view(e.what()) != "'" + text + "' is not a valid floating point value")
                std::abort();
        }
    }
    try {
        const std::int32_t value = model::NumText::parseInt(view);
        if (model::NumText::parseInt(model::NumText::formatInt(value)) != value)
            std::abort();
    } catch (const model::ConvertError &) {
    }
    return 0;
}
