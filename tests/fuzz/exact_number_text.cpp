// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_number_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

using model::SoftExtended;

namespace {

// Every digit of a finite value's magnitude, trailing zeros dropped, and E
// such that the magnitude is 0.d1d2d3... x 10^E.
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};

// The digits of a whole number held in groups of nine, lowest first.
class WholeDecimal {
public:
    explicit WholeDecimal(std::uint64_t value)
    {
        for (; value != 0; value /= Group)
            groups_.push_back(value % Group);
    }

    // times base^power, for a base of 2 or 5
    void multiply(std::uint64_t base, int power)
    {
        // The largest power of the base below 2^32, so that no product of a
        // group and it, with the carry, passes 2^64.
        const int step = base == 2 ? 31 : 13;
        for (; power > 0; power -= step) {
            std::uint64_t factor = 1;
            for (int i = 0; i < std::min(power, step); ++i)
                factor *= base;
            std::uint64_t carry = 0;
            for (std::uint64_t &group : groups_) {
                const std::uint64_t product = group * factor + carry;
                group = product % Group;
                carry = product / Group;
            }
            for (; carry != 0; carry /= Group)
                groups_.push_back(carry % Group);
        }
    }

    std::string digits() const
    {
        std::string text = std::to_string(groups_.back());
        for (auto group = groups_.rbegin() + 1; group != groups_.rend(); ++group) {
            const std::string nine = std::to_string(*group);
            text.append(9 - nine.size(), '0') += nine;
        }
        return text;
    }

private:
    static constexpr std::uint64_t Group = 1'000'000'000;
    std::vector<std::uint64_t> groups_;
};

ExactDecimal exactDecimal(SoftExtended value)
{
    // The value is significand x 2^power; significand x 2^-n is significand
    // x 5^n / 10^n: a whole number's digits with the point n places from
    // their end.
    const int power = std::max(value.signExponent() & 0x7FFF, 1) - 16383 - 63;
    WholeDecimal whole(value.significand());
    whole.multiply(power >= 0 ? 2 : 5, std::abs(power));
    ExactDecimal exact{whole.digits(), 0};
    exact.exponent = static_cast<int>(exact.digits.size()) + std::min(power, 0);
    exact.digits.erase(exact.digits.find_last_not_of('0') + 1);
    return exact;
}

} // namespace

std::string exactNumberText(SoftExtended value, char separator)
{
    if (value.significand() == 0)
        return "0";
    const ExactDecimal exact = exactDecimal(value);

    // Fifteen digits as a number, one unit up when the 16th is 5 or more.
    std::uint64_t kept
        = std::stoull(exact.digits.substr(0, 15).append(15 - std::min<std::size_t>(exact.digits.size(), 15), '0'));
    int exponent = exact.exponent;
    if (exact.digits.size() > 15 && exact.digits[15] >= '5' && ++kept == 1'000'000'000'000'000) {
        kept /= 10;
        ++exponent;
    }
    std::string digits = std::to_string(kept);
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = value.signExponent() & 0x8000 ? "-" : "";
    if (exponent > 15 || exponent < -3) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += separator + digits.substr(1);
        return text + "E" + std::to_string(exponent - 1);
    }
    // The digits with zeros before or after them as needed, and the point
    // after the first max(E, 1) of them.
    const auto count = static_cast<int>(digits.size());
    const std::string all = std::string(static_cast<std::size_t>(std::max(1 - exponent, 0)), '0') + digits
                            + std::string(static_cast<std::size_t>(std::max(exponent - count, 0)), '0');
    const auto point = static_cast<std::size_t>(std::max(exponent, 1));
    text += all.substr(0, point);
    if (all.size() > point)
        text += separator + all.substr(point);
    return text;
}
