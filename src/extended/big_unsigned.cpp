// SPDX-License-Identifier: GPL-3.0-or-later
#include "big_unsigned.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace model {

BigUnsigned::BigUnsigned(UInt128 value)
{
    for (; value != 0; value >>= 32)
        limbs_.push_back(static_cast<std::uint32_t>(value));
}

BigUnsigned BigUnsigned::fromDecimal(std::string_view digits)
{
    // Nine digits at a time: 10^9 fits a limb.
    BigUnsigned number;
    for (std::size_t i = 0; i < digits.size(); i += 9) {
        const std::string_view chunk = digits.substr(i, 9);
        std::uint32_t value = 0;
        std::uint64_t scale = 1;
        for (const char c : chunk) {
            value = value * 10 + static_cast<std::uint32_t>(c - '0');
            scale *= 10;
        }
        number *= scale;
        std::uint64_t carry = value;
        for (std::size_t k = 0; carry != 0; ++k) {
            if (k == number.limbs_.size())
                number.limbs_.push_back(0);
            carry += number.limbs_[k];
            number.limbs_[k] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
    }
    return number;
}

BigUnsigned BigUnsigned::powerOfFive(std::uint32_t exponent)
{
    constexpr std::uint64_t fiveTo27 = 7450580596923828125; // the largest power of five below 2^63
    BigUnsigned power(1);
    for (; exponent >= 27; exponent -= 27)
        power *= fiveTo27;
    std::uint64_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 5;
    power *= rest;
    return power;
}

int BigUnsigned::bitLength() const
{
    if (limbs_.empty())
        return 0;
    return static_cast<int>(32 * (limbs_.size() - 1) + std::bit_width(limbs_.back()));
}

BigUnsigned &BigUnsigned::operator*=(std::uint64_t factor)
{
    UInt128 carry = 0;
    for (std::uint32_t &limb : limbs_) {
        carry += UInt128{limb} * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    for (; carry != 0; carry >>= 32)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    trim();
    return *this;
}

BigUnsigned &BigUnsigned::operator*=(const BigUnsigned &factor)
{
    std::vector<std::uint32_t> product(limbs_.size() + factor.limbs_.size(), 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < factor.limbs_.size(); ++j) {
            carry += std::uint64_t{limbs_[i]} * factor.limbs_[j] + product[i + j];
            product[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        product[i + factor.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    limbs_ = std::move(product);
    trim();
    return *this;
}

BigUnsigned &BigUnsigned::operator<<=(int bits)
{
    if (limbs_.empty() || bits == 0)
        return *this;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = bits % 32;
    limbs_.insert(limbs_.begin(), whole, 0);
    if (part != 0) {
        std::uint32_t carry = 0;
        for (std::size_t k = whole; k < limbs_.size(); ++k) {
            const std::uint32_t limb = limbs_[k];
            limbs_[k] = limb << part | carry;
            carry = limb >> (32 - part);
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    return *this;
}

BigUnsigned &BigUnsigned::operator>>=(int bits)
{
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = bits % 32;
    if (whole >= limbs_.size()) {
        limbs_.clear();
        return *this;
    }
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
    if (part != 0) {
        for (std::size_t k = 0; k < limbs_.size(); ++k) {
            const std::uint32_t next = k + 1 < limbs_.size() ? limbs_[k + 1] : 0;
            limbs_[k] = limbs_[k] >> part | next << (32 - part);
        }
    }
    trim();
    return *this;
}

BigUnsigned &BigUnsigned::operator-=(const BigUnsigned &smaller)
{
    std::int64_t borrow = 0;
    for (std::size_t k = 0; k < limbs_.size(); ++k) {
        std::int64_t difference
            = std::int64_t{limbs_[k]} - borrow - (k < smaller.limbs_.size() ? smaller.limbs_[k] : 0);
        borrow = difference < 0 ? 1 : 0;
        limbs_[k] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    assert(borrow == 0);
    trim();
    return *this;
}

bool operator<(const BigUnsigned &a, const BigUnsigned &b)
{
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size();
    return std::lexicographical_compare(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin(), b.limbs_.rend());
}

BigUnsigned::Top BigUnsigned::top128() const
{
    Top top;
    const int shift = std::max(bitLength() - 128, 0);
    const auto first = static_cast<std::size_t>(shift / 32);
    const int part = shift % 32;
    const auto limbAt = [this](std::size_t k) -> std::uint64_t { return k < limbs_.size() ? limbs_[k] : 0; };
    for (std::size_t word = 0; word < 4; ++word) {
        const std::uint64_t pair = limbAt(first + word + 1) << 32 | limbAt(first + word);
        top.bits |= UInt128{static_cast<std::uint32_t>(pair >> part)} << (32 * word);
    }
    top.exponent = shift;
    top.sticky
        = (limbAt(first) & ((std::uint64_t{1} << part) - 1)) != 0
          || std::any_of(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(std::min(first, limbs_.size())),
                         [](std::uint32_t limb) { return limb != 0; });
    return top;
}

std::string BigUnsigned::decimal() const
{
    if (limbs_.empty())
        return "0";
    // Nine digits at a time, from the lowest.
    std::vector<std::uint32_t> groups;
    std::vector<std::uint32_t> rest = limbs_;
    while (!rest.empty()) {
        std::uint64_t remainder = 0;
        for (std::size_t k = rest.size(); k-- > 0;) {
            const std::uint64_t value = remainder << 32 | rest[k];
            rest[k] = static_cast<std::uint32_t>(value / 1'000'000'000);
            remainder = value % 1'000'000'000;
        }
        groups.push_back(static_cast<std::uint32_t>(remainder));
        while (!rest.empty() && rest.back() == 0)
            rest.pop_back();
    }
    std::string text = std::to_string(groups.back());
    for (std::size_t k = groups.size() - 1; k-- > 0;) {
        const std::string group = std::to_string(groups[k]);
        text.append(9 - group.size(), '0');
        text += group;
    }
    return text;
}

void BigUnsigned::trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

SmallQuotient divideToSmallQuotient(BigUnsigned numerator, const BigUnsigned &denominator)
{
    SmallQuotient result;
    const int shift = numerator.bitLength() - denominator.bitLength();
    assert(shift < 128);
    if (shift < 0) {
        result.remainder = !numerator.isZero();
        return result;
    }
    // Long division, one quotient bit at a time.
    BigUnsigned subtrahend = denominator;
    subtrahend <<= shift;
    for (int bit = shift; bit >= 0; --bit) {
        result.quotient <<= 1;
        if (!(numerator < subtrahend)) {
            numerator -= subtrahend;
            result.quotient |= 1;
        }
        subtrahend >>= 1;
    }
    result.remainder = !numerator.isZero();
    return result;
}

} // namespace model
