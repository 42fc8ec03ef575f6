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

namespace model {

__extension__ typedef unsigned __int128 UInt128;

constexpr int countLeadingZeros(UInt128 value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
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
    explicit operator double() const;

    // The nearest integer, ties to even, as the x87 stores a 64-bit integer;
    // a NaN or a value beyond the 64-bit range gives the x87's integer
    // indefinite (the smallest int64).
    std::int64_t nearestInt64() const;

    friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return sum(a, b, false); }
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return sum(a, b, true); }
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator-(SoftExtended a)
    {
        return fromBits(static_cast<std::uint16_t>(a.signExponent_ ^ SignBit), a.significand_);
    }

    friend bool operator==(SoftExtended a, SoftExtended b)
    {
        if (a.unordered() || b.unordered())
            return false;
        return (a.isZero() && b.isZero()) || (a.signExponent_ == b.signExponent_ && a.significand_ == b.significand_);
    }
    friend bool operator<(SoftExtended a, SoftExtended b) { return ordered(a, b) && less(a, b); }
    friend bool operator>(SoftExtended a, SoftExtended b) { return ordered(a, b) && less(b, a); }
    friend bool operator<=(SoftExtended a, SoftExtended b) { return ordered(a, b) && !less(b, a); }
    friend bool operator>=(SoftExtended a, SoftExtended b) { return ordered(a, b) && !less(a, b); }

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
    static bool less(SoftExtended a, SoftExtended b)
    {
        // The x87's encodings order as (exponent, significand) in magnitude.
        const UInt128 magnitudeA = UInt128{static_cast<std::uint64_t>(a.exponentField())} << 64 | a.significand_;
        const UInt128 magnitudeB = UInt128{static_cast<std::uint64_t>(b.exponentField())} << 64 | b.significand_;
        if (a.negative() != b.negative())
            return a.negative() && (magnitudeA | magnitudeB) != 0;
        return a.negative() ? magnitudeB < magnitudeA : magnitudeA < magnitudeB;
    }

    static SoftExtended sum(SoftExtended a, SoftExtended b, bool subtract);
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
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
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

// The operations are inlined into the formulas, where the constant operands
// fold away: as calls they cost the throw's curve a tenth more.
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
    const bool half = (rest >> 63) != 0;
    const bool belowHalf = (rest << 1) != 0 || sticky;
    if (outcome)
        outcome->inexact = half || belowHalf;
    if (half && (belowHalf || (significand & 1) != 0)) {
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
    if (a.special() || b.special()) [[unlikely]]
        return specialSum(a, b, subtract);
    // The first term is the one with the larger exponent.
    bool negativeA = a.negative();
    bool negativeB = b.negative() != subtract;
    if (a.exponentField() < b.exponentField()) {
        std::swap(a, b);
        std::swap(negativeA, negativeB);
    }
    // 63 guard bits below each significand; what shifts out of the second
    // term beyond them only matters as a sticky bit.
    const UInt128 large = UInt128{a.significand_} << 63;
    const int distance = a.binaryExponent() - b.binaryExponent();
    UInt128 small;
    if (distance < 64) {
        small = UInt128{b.significand_} << (63 - distance);
    } else if (distance < 127) {
        const int shift = distance - 63;
        const bool lost = (b.significand_ << (64 - shift)) != 0;
        small = b.significand_ >> shift | (lost ? 1 : 0);
    } else {
        small = b.significand_ != 0 ? 1 : 0;
    }
    UInt128 mantissa;
    bool negative = negativeA;
    if (negativeA == negativeB) {
        mantissa = large + small;
    } else if (large >= small) {
        mantissa = large - small;
    } else {
        mantissa = small - large;
        negative = negativeB;
    }
    // An exact zero is +0, unless both terms were -0.
    if (mantissa == 0)
        negative = negativeA && negativeB;
    return rounded(negative, a.binaryExponent() - 63, mantissa, false);
}

[[gnu::always_inline]] inline SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    if (a.special() || b.special()) [[unlikely]]
        return SoftExtended::specialProduct(a, b);
    return SoftExtended::rounded(a.negative() != b.negative(), a.binaryExponent() + b.binaryExponent(),
                                 UInt128{a.significand_} * b.significand_, false);
}

[[gnu::always_inline]] inline SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    if (a.special() || b.special() || b.significand_ == 0 || a.significand_ == 0) [[unlikely]]
        return SoftExtended::specialQuotient(a, b);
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
    return SoftExtended::rounded(a.negative() != b.negative(),
                                 a.binaryExponent() - zerosA - (b.binaryExponent() - zerosB) - 65,
                                 quotient << 1 | (nextBit ? 1 : 0), sticky);
}

} // namespace model
