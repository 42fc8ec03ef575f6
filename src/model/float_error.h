// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors of the arithmetic and of reading numbers out of texts. Each carries
// the message that the error box shows to the user.

#include <stdexcept>
#include <string>
#include <string_view>

namespace model {

class FloatError : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit FloatError(Kind kind) : std::runtime_error(messageFor(kind)), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    static const char *messageFor(Kind kind)
    {
        switch (kind) {
        case Kind::DivisionByZero:
            return "Floating point division by zero";
        case Kind::InvalidOperation:
            return "Invalid floating point operation";
        case Kind::Overflow:
            return "Floating point overflow";
        }
        return "Invalid floating point operation";
    }

    Kind kind_;
};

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
