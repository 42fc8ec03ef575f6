// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace pictures::test_support {

// Reads one of the committed pictures from the assets folder, whole.
inline std::vector<std::uint8_t> readAssetBytes(const std::string &fileName)
{
    const std::string path = std::string(ZUMBELAT_ASSETS_DIR) + "/" + fileName;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace pictures::test_support
