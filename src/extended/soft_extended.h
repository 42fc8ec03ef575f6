// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The x87's 80-bit extended type in software, for processors without an x87
// (64-bit ARM, WebAssembly), giving the x87's results bit for bit.
//
// The layout is the x87's: a 64-bit significand with an explicit integer bit,
// a 15-bit exponent biased by 16383 and a sign. Every operation is rounded
// once to nearest, ties to even, at 64 bits, with the x87's default control
// word: all exceptions masked, so an overflow gives an infinity, an underflow
// a subnormal (or zero) rounded on its own coarser grid, an invalid operation
// the x87's default NaN (negative, quiet, significand C000...0), a NaN
// operand comes through quieted. The faults the program reports are raised
// around the arithmetic (extended.h), as on the x87.
//
// Values the x87 itself never produces (unnormals, pseudo-NaNs and
// pseudo-infinities) count as invalid operands, as on the x87; the model
// never makes them.

#include <bit>
#include <concepts>
#include <cstdint>
#include <utility>

#include "word_arithmetic.h"

namespace model {

__extension__ typedef unsigned __int128 UInt128;

// std::bit_cast, which the C++ library of some toolchains (Emscripten's)
// does not have yet.
template <typename To, typename From>
constexpr To bitCast(const From &from)
{
    return __builtin_bit_cast(To, from);
}

constexpr int countLeadingZeros(UInt128 value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
}

// 1 when what a rounding cuts off, `rest`, lies above `half` or exactly on
// it with `onTieUp` (an odd last kept bit, or bits below the rest): to
// nearest, ties to even. Worked out without branches: a rounding's
// direction follows no pattern, so a processor guessing it fails half the
// time.
constexpr std::uint64_t roundsUp(std::uint64_t rest, std::uint64_t half, bool onTieUp)
{
    return static_cast<std::uint64_t>((rest > half) | ((rest == half) & onTieUp));
}

template <typename T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

class SoftExtended {
public:
    // What a rounding lost, for the few callers that report it (reading a
    // number text does, as the C library's strtold does).
    struct RoundingOutcome {
        bool inexact = false;
        bool tiny = false; // below the smallest normal after rounding at 64 bits
    };

    constexpr SoftExtended() = default; // +0

    // Exact, as the x87 loads an integer or a double (a signalling NaN comes
    // in quieted). Implicit, as for the built-in type, so that integers and
    // doubles enter the formulas as they are.
    template <WholeNumber Integer>
    constexpr SoftExtended(Integer value)
    {
        const bool negative = value < 0;
        std::uint64_t magnitude = static_cast<std::uint64_t>(value);
        if (negative)
            magnitude = 0 - magnitude;
        if (magnitude != 0) {
            const int zeros = std::countl_zero(magnitude);
            significand_ = magnitude << zeros;
            signExponent_ = static_cast<std::uint16_t>(Bias + 63 - zeros);
        }
        if (negative)
            signExponent_ |= SignBit;
    }

    constexpr SoftExtended(double value);
    constexpr SoftExtended(float value) : SoftExtended(static_cast<double>(value)) {}

    // The value whose x87 memory image is these two fields.
    static constexpr SoftExtended fromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        SoftExtended v;
        v.signExponent_ = signExponent;
        v.significand_ = significand;
        return v;
    }
    constexpr std::uint16_t signExponent() const { return signExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }

    // mantissa x 2^exponent with `sticky` standing for nonzero bits below the
    // mantissa, rounded once to the extended type.
    static SoftExtended rounded(bool negative, int exponent, UInt128 mantissa, bool sticky,
                                RoundingOutcome *outcome = nullptr);

    // Rounded once to nearest, ties to even, on the double's grid, subnormal
    // doubles included, as the x87 stores a double.
    explicit operator double() const
    {
        // A normal double, the usual case, here; a carry out of the
        // significand runs on into the exponent, up to the infinity.
        const int exponent = exponentField();
        if (exponent >= Bias - 1022 && exponent <= Bias + 1023 && (significand_ & IntegerBit) != 0) [[likely]] {
            std::uint64_t kept = significand_ >> 11;
            const std::uint64_t rest = significand_ & 0x7FF;
            kept += roundsUp(rest, 0x400, (kept & 1) != 0);
            const auto sign = static_cast<std::uint64_t>(negative()) << 63;
            return bitCast<double>(sign | ((static_cast<std::uint64_t>(exponent - Bias + 1023 - 1) << 52) + kept));
        }
        return doubleOfAnyValue();
    }

    // The nearest integer, ties to even, as the x87 stores a 64-bit integer;
    // a NaN or a value beyond the 64-bit range gives the x87's integer
    // indefinite (the smallest int64).
    std::int64_t nearestInt64() const
    {
        // From 1 up to 2^62, the usual case, here.
        const int exponent = exponentField();
        if (exponent >= Bias && exponent <= Bias + 61 && (significand_ & IntegerBit) != 0) [[likely]] {
            const int shift = Bias + 63 - exponent;
            std::uint64_t whole = significand_ >> shift;
            const std::uint64_t rest = significand_ & ((std::uint64_t{1} << shift) - 1);
            const std::uint64_t half = std::uint64_t{1} << (shift - 1);
            whole += roundsUp(rest, half, (whole & 1) != 0);
            return negative() ? -static_cast<std::int64_t>(whole) : static_cast<std::int64_t>(whole);
        }
        return nearestInt64OfAnyValue();
    }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator-(SoftExtended a)
    {
        return fromBits(static_cast<std::uint16_t>(a.signExponent_ ^ SignBit), a.significand_);
    }

    friend bool operator==(SoftExtended a, SoftExtended b) { return ordered(a, b) && order(a, b) == 0; }
    friend bool operator<(SoftExtended a, SoftExtended b) { return ordered(a, b) && order(a, b) < 0; }
    friend bool operator>(SoftExtended a, SoftExtended b) { return ordered(a, b) && order(a, b) > 0; }
    friend bool operator<=(SoftExtended a, SoftExtended b) { return ordered(a, b) && order(a, b) <= 0; }
    friend bool operator>=(SoftExtended a, SoftExtended b) { return ordered(a, b) && order(a, b) >= 0; }

    // The same names as the standard library's for the built-in type, found
    // by argument-dependent lookup.
    friend bool isnan(SoftExtended a) { return a.unordered(); }
    friend bool isinf(SoftExtended a) { return a.exponentField() == MaxExponent && a.significand_ == IntegerBit; }
    friend constexpr SoftExtended fabs(SoftExtended a)
    {
        return fromBits(static_cast<std::uint16_t>(a.signExponent_ & ~SignBit), a.significand_);
    }
    friend constexpr SoftExtended abs(SoftExtended a) { return fabs(a); }

private:
    static constexpr int Bias = 16383;
    static constexpr int MaxExponent = 0x7FFF;
    static constexpr std::uint16_t SignBit = 0x8000;
    static constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

    constexpr int exponentField() const { return signExponent_ & MaxExponent; }
    constexpr bool negative() const { return (signExponent_ & SignBit) != 0; }
    constexpr bool isZero() const { return significand_ == 0 && exponentField() == 0; }
    // An infinity, a NaN or a form the x87 rejects: these take the slow road.
    constexpr bool special() const
    {
        return exponentField() == MaxExponent || (exponentField() != 0 && (significand_ & IntegerBit) == 0);
    }
    constexpr bool unordered() const
    {
        return special() && !(exponentField() == MaxExponent && significand_ == IntegerBit);
    }
    // value = significand x 2^binaryExponent; subnormals have the exponent of
    // the smallest normal and no integer bit.
    constexpr int binaryExponent() const { return (exponentField() == 0 ? 1 : exponentField()) - Bias - 63; }

    static bool ordered(SoftExtended a, SoftExtended b) { return !a.unordered() && !b.unordered(); }
    // -1, 0 or 1 as a lies below, at or above b (NaNs aside): the x87's
    // encodings order as (exponent, significand) in magnitude, and both
    // zeros are equal.
    static int order(SoftExtended a, SoftExtended b)
    {
        if (a.isZero() && b.isZero())
            return 0;
        if (a.negative() != b.negative())
            return a.negative() ? -1 : 1;
        int magnitude = 0;
        if (a.exponentField() != b.exponentField())
            magnitude = a.exponentField() < b.exponentField() ? -1 : 1;
        else if (a.significand_ != b.significand_)
            magnitude = a.significand_ < b.significand_ ? -1 : 1;
        return a.negative() ? -magnitude : magnitude;
    }

    double doubleOfAnyValue() const;
    std::int64_t nearestInt64OfAnyValue() const;
    // Both operands normal: the usual case, taken inline; the others go the
    // general road, out of line.
    static bool bothNormal(SoftExtended a, SoftExtended b)
    {
        const auto normal = [](SoftExtended v) {
            return static_cast<unsigned>(v.exponentField() - 1) < MaxExponent - 1 && (v.significand_ & IntegerBit) != 0;
        };
        return normal(a) && normal(b);
    }
    static SoftExtended sum(SoftExtended a, SoftExtended b, bool subtract);
    static SoftExtended closeDifference(SoftExtended a, SoftExtended b, bool negativeA, int distance);
    static SoftExtended sumInGeneral(SoftExtended a, SoftExtended b, bool subtract);
    static SoftExtended productInGeneral(SoftExtended a, SoftExtended b);
    static SoftExtended quotientInGeneral(SoftExtended a, SoftExtended b);
    // Finite operands (the divisor and the dividend not zero).
    static SoftExtended productOfFinite(SoftExtended a, SoftExtended b);
    static SoftExtended quotientOfFinite(SoftExtended a, SoftExtended b);
    // A normal significand with the word of bits below it (and a sticky bit
    // below those), rounded; exponent is the biased exponent field.
    static SoftExtended packRounded(bool negative, int exponent, std::uint64_t significand, std::uint64_t guard,
                                    bool sticky);
    // The results of operations with an infinity, a NaN or an invalid form.
    static SoftExtended specialSum(SoftExtended a, SoftExtended b, bool subtract);
    static SoftExtended specialProduct(SoftExtended a, SoftExtended b);
    static SoftExtended specialQuotient(SoftExtended a, SoftExtended b);
    static SoftExtended nanResult(SoftExtended a, SoftExtended b);

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

// The x87's default NaN, the result of every invalid operation.
inline constexpr SoftExtended DefaultNaN = SoftExtended::fromBits(0xFFFF, 0xC000000000000000);

constexpr SoftExtended::SoftExtended(double value)
{
    const std::uint64_t bits = bitCast<std::uint64_t>(value);
    const auto sign = static_cast<std::uint16_t>(bits >> 63 << 15);
    const int exponent = static_cast<int>(bits >> 52 & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
        // An infinity, or a NaN with its payload and the quiet bit set.
        significand_ = IntegerBit | (fraction != 0 ? std::uint64_t{1} << 62 : 0) | fraction << 11;
        signExponent_ = static_cast<std::uint16_t>(sign | MaxExponent);
    } else if (exponent == 0) {
        if (fraction != 0) {
            const int zeros = std::countl_zero(fraction);
            significand_ = fraction << zeros;
            signExponent_ = static_cast<std::uint16_t>(sign | (Bias - 1074 + 63 - zeros));
        } else {
            signExponent_ = sign;
        }
    } else {
        significand_ = (fraction | std::uint64_t{1} << 52) << 11;
        signExponent_ = static_cast<std::uint16_t>(sign | (exponent - 1023 + Bias));
    }
}

// The operations on normal operands are inlined into the formulas, in 64-bit
// words where they can be; zeros, subnormals, infinities and NaNs take the
// general road out of line (soft_extended.cpp). The throw's curve is about
// a third faster so than with every operation a call to the general road.
[[gnu::always_inline]] inline SoftExtended SoftExtended::rounded(bool negative, int exponent, UInt128 mantissa,
                                                                 bool sticky, RoundingOutcome *outcome)
{
    const auto sign = static_cast<std::uint16_t>(negative ? SignBit : 0);
    if (mantissa == 0)
        return fromBits(sign, 0);
    const int zeros = countLeadingZeros(mantissa);
    mantissa <<= zeros;
    // The top 64 bits of the mantissa become the significand.
    int biased = exponent - zeros + 64 + 63 + Bias;
    if (outcome) {
        // Rounding at the full 64 bits lifts the value to the smallest normal
        // only from all ones with the next bit set.
        const bool carriesOut = ~static_cast<std::uint64_t>(mantissa >> 64) == 0 && (mantissa >> 63 & 1) != 0;
        outcome->tiny = biased < 0 || (biased == 0 && !carriesOut);
    }
    if (biased <= 0) {
        // Subnormal: the significand keeps only the bits down to 2^-16445.
        const int shift = 1 - biased;
        if (shift >= 128) {
            sticky = true;
            mantissa = 0;
        } else {
            sticky = sticky || (mantissa << (128 - shift)) != 0;
            mantissa >>= shift;
        }
        biased = 0;
    }
    std::uint64_t significand = static_cast<std::uint64_t>(mantissa >> 64);
    const auto rest = static_cast<std::uint64_t>(mantissa);
    if (outcome)
        outcome->inexact = rest != 0 || sticky;
    if (roundsUp(rest, std::uint64_t{1} << 63, sticky || (significand & 1) != 0) != 0) {
        ++significand;
        if (significand == 0) {
            significand = IntegerBit;
            ++biased;
        } else if (biased == 0 && significand == IntegerBit) {
            biased = 1; // rounded up to the smallest normal
        }
    }
    if (biased >= MaxExponent)
        return fromBits(static_cast<std::uint16_t>(sign | MaxExponent), IntegerBit);
    return fromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

[[gnu::always_inline]] inline SoftExtended SoftExtended::sum(SoftExtended a, SoftExtended b, bool subtract)
{
    if (!bothNormal(a, b)) [[unlikely]]
        return sumInGeneral(a, b, subtract);
    const SoftExtended first = a, second = b;
    // The first term is the one with the larger exponent.
    bool negativeA = a.negative();
    bool negativeB = b.negative() != subtract;
    if (a.exponentField() < b.exponentField()) {
        std::swap(a, b);
        std::swap(negativeA, negativeB);
    }
    const int distance = a.exponentField() - b.exponentField();
    if (distance >= 64)
        return sumInGeneral(first, second, subtract);

    // The terms less than 64 places apart, in 64-bit words: the second
    // term's bits below the first's last place fall into a guard word, and
    // the result moves by one place at most.
    const std::uint64_t high = b.significand_ >> distance;
    const std::uint64_t guard = distance == 0 ? 0 : b.significand_ << (64 - distance);
    if (negativeA == negativeB) {
        std::uint64_t total;
        if (__builtin_add_overflow(a.significand_, high, &total))
            return packRounded(negativeA, a.exponentField() + 1, total >> 1 | IntegerBit, total << 63, guard != 0);
        return packRounded(negativeA, a.exponentField(), total, guard, false);
    }
    if (distance < 2) {
        const SoftExtended difference = closeDifference(a, b, negativeA, distance);
        if (difference.exponentField() != 0 || difference.significand_ == 0)
            return difference;
        return sumInGeneral(first, second, subtract); // below the normal range
    }
    if (a.exponentField() < 2)
        return sumInGeneral(first, second, subtract); // may become subnormal
    // At least half of the first term is left.
    std::uint64_t difference = a.significand_ - high - (guard != 0 ? 1 : 0);
    std::uint64_t lowDifference = 0 - guard;
    int exponent = a.exponentField();
    if ((difference & IntegerBit) == 0) {
        difference = difference << 1 | lowDifference >> 63;
        lowDifference <<= 1;
        --exponent;
    }
    return packRounded(negativeA, exponent, difference, lowDifference, false);
}

// a - b for terms of opposite signs at most one place apart, a's exponent
// the larger or the same: many leading bits may cancel, and the difference
// is exact unless it keeps all 65 bits. A result below the normal range
// comes back as a subnormal pattern (exponent field 0, significand not
// zero), for the caller to take the general road.
[[gnu::always_inline]] inline SoftExtended SoftExtended::closeDifference(SoftExtended a, SoftExtended b,
                                                                         bool negativeA, int distance)
{
    const auto normalised = [](bool negative, int exponent, std::uint64_t difference) {
        const int zeros = std::countl_zero(difference);
        const int biased = exponent - zeros;
        if (biased < 1)
            return fromBits(0, 1);
        return fromBits(static_cast<std::uint16_t>((negative ? SignBit : 0) | biased), difference << zeros);
    };
    if (distance == 0) {
        if (a.significand_ == b.significand_)
            return SoftExtended(); // x - x is +0
        const bool aLarger = a.significand_ > b.significand_;
        return normalised(aLarger ? negativeA : !negativeA, a.exponentField(),
                          aLarger ? a.significand_ - b.significand_ : b.significand_ - a.significand_);
    }
    // 2a - b, in 65 bits, at half a's last place: more than 2^63.
    const std::uint64_t low = (a.significand_ << 1) - b.significand_;
    const bool carries = (a.significand_ << 1) >= b.significand_; // the 65th bit stays
    if (carries)
        return packRounded(negativeA, a.exponentField(), IntegerBit | low >> 1, low << 63, false);
    return normalised(negativeA, a.exponentField() - 1, low);
}

[[gnu::always_inline]] inline SoftExtended
SoftExtended::packRounded(bool negative, int exponent, std::uint64_t significand, std::uint64_t guard, bool sticky)
{
    significand += roundsUp(guard, std::uint64_t{1} << 63, sticky || (significand & 1) != 0);
    if (significand == 0) [[unlikely]] { // carried out of the top bit
        significand = IntegerBit;
        ++exponent;
    }
    const auto sign = static_cast<std::uint16_t>(negative ? SignBit : 0);
    if (exponent >= MaxExponent)
        return fromBits(static_cast<std::uint16_t>(sign | MaxExponent), IntegerBit);
    return fromBits(static_cast<std::uint16_t>(sign | exponent), significand);
}

[[gnu::always_inline]] inline SoftExtended SoftExtended::productOfFinite(SoftExtended a, SoftExtended b)
{
    return rounded(a.negative() != b.negative(), a.binaryExponent() + b.binaryExponent(),
                   UInt128{a.significand_} * b.significand_, false);
}

[[gnu::always_inline]] inline SoftExtended SoftExtended::quotientOfFinite(SoftExtended a, SoftExtended b)
{
    // Subnormal operands are normalised first, so the quotient of the two
    // significands lies between 1/2 and 2.
    const int zerosA = std::countl_zero(a.significand_);
    const int zerosB = std::countl_zero(b.significand_);
    const std::uint64_t dividend = a.significand_ << zerosA;
    const std::uint64_t divisor = b.significand_ << zerosB;
    const UInt128 numerator = UInt128{dividend} << 64;
    const UInt128 quotient = numerator / divisor;
    // One more quotient bit from the remainder, and whether anything is left.
    const UInt128 twiceRemainder = (numerator - quotient * divisor) << 1;
    const bool nextBit = twiceRemainder >= divisor;
    const bool sticky = (nextBit ? twiceRemainder - divisor : twiceRemainder) != 0;
    return rounded(a.negative() != b.negative(), a.binaryExponent() - zerosA - (b.binaryExponent() - zerosB) - 65,
                   quotient << 1 | (nextBit ? 1 : 0), sticky);
}

[[gnu::always_inline]] inline SoftExtended operator+(SoftExtended a, SoftExtended b)
{
    return SoftExtended::sum(a, b, false);
}

[[gnu::always_inline]] inline SoftExtended operator-(SoftExtended a, SoftExtended b)
{
    return SoftExtended::sum(a, b, true);
}

[[gnu::always_inline]] inline SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    if (!SoftExtended::bothNormal(a, b)) [[unlikely]]
        return SoftExtended::productInGeneral(a, b);
    // The product of two normal significands has its leading bit at 127 or
    // 126; unless it leaves the normal range it is rounded here.
    auto [high, low] = wideProduct(a.significand_, b.significand_);
    int exponent = a.exponentField() + b.exponentField() - SoftExtended::Bias + 1;
    if ((high >> 63) == 0) {
        high = high << 1 | low >> 63;
        low <<= 1;
        --exponent;
    }
    if (exponent < 1) [[unlikely]]
        return SoftExtended::productOfFinite(a, b);
    return SoftExtended::packRounded(a.negative() != b.negative(), exponent, high, low, false);
}

[[gnu::always_inline]] inline SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    if (!SoftExtended::bothNormal(a, b)) [[unlikely]]
        return SoftExtended::quotientInGeneral(a, b);
    // Two normal significands: their quotient lies between 1/2 and 2. From
    // 1 up its integer bit is taken off first, so that what is left to
    // divide is below the divisor and the quotient's next 64 bits come from
    // one division of two words by one.
    const std::uint64_t dividend = a.significand_, divisor = b.significand_;
    const bool atLeastOne = dividend >= divisor;
    const auto [quotient, remainder] = wideQuotient(atLeastOne ? dividend - divisor : dividend, 0, divisor);
    const int exponent = a.exponentField() - b.exponentField() + SoftExtended::Bias - (atLeastOne ? 0 : 1);
    if (exponent < 1) [[unlikely]]
        return SoftExtended::quotientOfFinite(a, b); // subnormal
    // Only the word below the significand's last place counts for the
    // rounding, as more, exactly or less than half of it: from 1 up, the
    // quotient's last bit and a sticky bit for the remainder; below 1, the
    // remainder's share of the divisor against one half, without doubling
    // the remainder.
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    const std::uint64_t inexact = remainder != 0 ? 1 : 0;
    const std::uint64_t rest = divisor - remainder;
    const std::uint64_t guardBelowOne = remainder > rest ? half | 1 : remainder == rest ? half : inexact;
    return SoftExtended::packRounded(a.negative() != b.negative(), exponent,
                                     atLeastOne ? SoftExtended::IntegerBit | quotient >> 1 : quotient,
                                     atLeastOne ? quotient << 63 | inexact : guardBelowOne, false);
}

} // namespace model
