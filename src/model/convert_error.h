// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error of reading a number out of a text, with the message that the
// error box shows to the user.

#include <stdexcept>
#include <string>
#include <string_view>

namespace model {

// A text that is not a number of the asked kind; the message quotes the whole
// text, blanks included.
class ConvertError : public std::runtime_error {
public:
    enum class Kind { Integer, Float };

    ConvertError(Kind kind, std::string_view text)
        : std::runtime_error("'" + std::string(text) + "' is not a valid "
                             + (kind == Kind::Integer ? "integer" : "floating point") + " value")
    {
    }
};

} // namespace model
