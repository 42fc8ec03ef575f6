// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace pictures {

// Raised when a picture cannot be turned into pixels: damaged, truncated,
// empty or of an unsupported kind. The message is meant for people.
class PictureError : public std::runtime_error {
public:
    explicit PictureError(const std::string &message) : std::runtime_error(message) {}
};

} // namespace pictures
