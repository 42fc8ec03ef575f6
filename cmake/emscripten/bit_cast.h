// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Debian's emscripten (3.1.6) ships libc++ 13, which has no std::bit_cast
// yet; its clang has the builtin that later libc++ implements it with. Every
// file of the WebAssembly build includes this first (CMakeLists.txt), so the
// model's C++20 reads the same there.

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {

// The builtin itself refuses types of different sizes or that are not
// trivially copyable, as std::bit_cast does.
template <class To, class From>
constexpr To bit_cast(const From &from) noexcept
{
    return __builtin_bit_cast(To, from);
}

} // namespace std
#endif
