// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole number of any size, with just the operations that exact decimal
// conversion of the extended type needs.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "soft_extended.h"

namespace model {

class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(UInt128 value);
    // From decimal digits '0' to '9'.
    static BigUnsigned fromDecimal(std::string_view digits);
    static BigUnsigned powerOfFive(std::uint32_t exponent);

    bool isZero() const { return limbs_.empty(); }
    int bitLength() const;

    BigUnsigned &operator*=(std::uint64_t factor);
    BigUnsigned &operator*=(const BigUnsigned &factor);
    BigUnsigned &operator<<=(int bits);
    BigUnsigned &operator>>=(int bits);
    // The difference with a number not larger than this one.
    BigUnsigned &operator-=(const BigUnsigned &smaller);
    friend bool operator<(const BigUnsigned &a, const BigUnsigned &b);

    // The 128 bits from the top (the number is top x 2^exponent + rest), and
    // whether the rest is nonzero.
    struct Top {
        UInt128 bits = 0;
        int exponent = 0;
        bool sticky = false;
    };
    Top top128() const;

    std::string decimal() const;

private:
    void trim();

    std::vector<std::uint32_t> limbs_; // least significant first, no leading zero limbs
};

// floor(numerator / denominator), for a quotient below 2^128, and whether a
// remainder is left.
struct SmallQuotient {
    UInt128 quotient = 0;
    bool remainder = false;
};
SmallQuotient divideToSmallQuotient(BigUnsigned numerator, const BigUnsigned &denominator);

} // namespace model
