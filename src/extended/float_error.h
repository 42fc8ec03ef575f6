// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic's faults, as the x87 reports them. Each carries the
// message that the error box shows to the user.

#include <stdexcept>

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

} // namespace model
