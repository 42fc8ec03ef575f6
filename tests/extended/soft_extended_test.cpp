// SPDX-License-Identifier: GPL-3.0-or-later
// The hard cases of the software extended type, each with the bits the x87
// gives: ties, subnormals, overflow, the ends of the exponent range, the
// traps of narrowing to a double, infinities and NaNs. On x86 the x87 itself
// is asked too, so the expected bits are its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/extended_bits.h"
#include "extended/soft_extended.h"

using model::SoftExtended;

namespace {

struct Bits {
    std::uint16_t signExponent;
    std::uint64_t significand;

    SoftExtended value() const { return SoftExtended::fromBits(signExponent, significand); }
};

constexpr std::uint64_t I = 0x8000000000000000; // the integer bit alone
constexpr Bits One{0x3FFF, I};
constexpr Bits Half{0x3FFE, I};
constexpr Bits Zero{0x0000, 0};
constexpr Bits NegativeZero{0x8000, 0};
constexpr Bits Infinity{0x7FFF, I};
constexpr Bits Largest{0x7FFE, 0xFFFFFFFFFFFFFFFF};
constexpr Bits SmallestNormal{0x0001, I};
constexpr Bits SmallestSubnormal{0x0000, 1};
constexpr Bits DefaultNaN{0xFFFF, 0xC000000000000000};

enum class Operation { Add, Subtract, Multiply, Divide };

template <typename T>
T apply(Operation operation, T a, T b)
{
    switch (operation) {
    case Operation::Add:
        return a + b;
    case Operation::Subtract:
        return a - b;
    case Operation::Multiply:
        return a * b;
    case Operation::Divide:
        return a / b;
    }
    return a;
}

TEST(SoftExtendedArithmetic, HardCasesGiveTheX87sBits)
{
    using enum Operation;
    const struct {
        const char *what;
        Operation operation;
        Bits a, b, result;
    } cases[] = {
        // Ties and the sticky bit.
        {"1 + 2^-64: a tie, to the even neighbour below", Add, One, {0x3FBF, I}, One},
        {"1 + 3 x 2^-64: a tie, to the even neighbour above", Add, One, {0x3FC0, 0xC000000000000000}, {0x3FFF, I + 2}},
        {"just above a tie: the sticky bit", Add, One, {0x3FBF, I + 1}, {0x3FFF, I + 1}},
        {"1 - 2^-65: a tie across the binade, up to 1", Subtract, One, {0x3FBE, I}, One},
        {"1 - just over 2^-64", Subtract, One, {0x3FBF, I + 1}, {0x3FFE, 0xFFFFFFFFFFFFFFFF}},
        {"1 - the smallest subnormal", Subtract, One, SmallestSubnormal, One},
        // Terms far apart, or the second one larger.
        {"2^-70 - 1 rounds to -1", Subtract, {0x3FB9, I}, One, {0xBFFF, I}},
        {"1 - 3", Subtract, One, {0x4000, 0xC000000000000000}, {0xC000, I}},
        {"0.25 - 3", Subtract, {0x3FFD, I}, {0x4000, 0xC000000000000000}, {0xC000, 0xB000000000000000}},
        {"-0.25 + 3", Add, {0xBFFD, I}, {0x4000, 0xC000000000000000}, {0x4000, 0xB000000000000000}},
        {"2^-70 + 1 rounds to 1", Add, {0x3FB9, I}, One, One},
        {"(1 + 2^-32)^2: a tie, to even",
         Multiply,
         {0x3FFF, 0x8000000080000000},
         {0x3FFF, 0x8000000080000000},
         {0x3FFF, 0x8000000100000000}},
        {"(1 + 2^-32)(1 + 3 x 2^-32): a tie, to even above",
         Multiply,
         {0x3FFF, 0x8000000080000000},
         {0x3FFF, 0x8000000180000000},
         {0x3FFF, 0x8000000200000002}},
        {"1/3 rounds up", Divide, One, {0x4000, 0xC000000000000000}, {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
        {"2/3 rounds up", Divide, {0x4000, I}, {0x4000, 0xC000000000000000}, {0x3FFE, 0xAAAAAAAAAAAAAAAB}},
        // Signed zeros.
        {"x - x is +0", Subtract, {0x4000, I}, {0x4000, I}, Zero},
        {"-0 + -0 is -0", Add, NegativeZero, NegativeZero, NegativeZero},
        {"-0 - +0 is -0", Subtract, NegativeZero, Zero, NegativeZero},
        {"-x + x is +0", Add, {0xC000, I}, {0x4000, I}, Zero},
        // Subnormals, and into and out of them.
        {"two subnormals make the smallest normal",
         Add,
         {0x0000, 0x4000000000000000},
         {0x0000, 0x4000000000000000},
         SmallestNormal},
        {"a difference of normals that is subnormal", Subtract, {0x0001, I + 1}, SmallestNormal, SmallestSubnormal},
        {"the smallest normal halved", Multiply, SmallestNormal, Half, {0x0000, 0x4000000000000000}},
        {"half the smallest subnormal: a tie, to 0", Multiply, SmallestSubnormal, Half, Zero},
        {"minus half the smallest subnormal: -0", Multiply, {0x8000, 1}, Half, NegativeZero},
        {"1.5 x the smallest subnormal: a tie, to 2",
         Multiply,
         SmallestSubnormal,
         {0x3FFF, 0xC000000000000000},
         {0x0000, 2}},
        {"the largest subnormal rounded up to the smallest normal",
         Multiply,
         {0x0000, 0x7FFFFFFFFFFFFFFF},
         {0x3FFF, I + 1},
         SmallestNormal},
        {"far below the subnormals: a signed zero", Multiply, SmallestNormal, {0x8001, I}, NegativeZero},
        {"3 subnormal units halved: a tie, to 2", Divide, {0x0000, 3}, {0x4000, I}, {0x0000, 2}},
        {"the smallest normal over the smallest subnormal is 2^63",
         Divide,
         SmallestNormal,
         SmallestSubnormal,
         {0x403E, I}},
        {"a subnormal times a huge value", Multiply, {0x0000, 3}, {0x7FFE, I}, {0x3FC2, 0xC000000000000000}},
        // Overflow.
        {"the largest value + half a unit: a tie, up to infinity", Add, Largest, {0x7FBE, I}, Infinity},
        {"the largest value + less than half a unit", Add, Largest, {0x7FBD, 0xFFFFFFFFFFFFFFFF}, Largest},
        {"the largest value x (1 + 2^-63)", Multiply, Largest, {0x3FFF, I + 1}, Infinity},
        {"the largest value / 0.5", Divide, {0x7FFE, I}, Half, Infinity},
        {"1 over the smallest subnormal", Divide, One, SmallestSubnormal, Infinity},
        {"-largest - largest", Subtract, {0xFFFE, 0xFFFFFFFFFFFFFFFF}, Largest, {0xFFFF, I}},
        // Infinities, division by zero, invalid operations.
        {"1/0 is an infinity", Divide, One, Zero, Infinity},
        {"-1/0 is minus infinity", Divide, {0xBFFF, I}, Zero, {0xFFFF, I}},
        {"1/-0 is minus infinity", Divide, One, NegativeZero, {0xFFFF, I}},
        {"0/0 is invalid", Divide, Zero, Zero, DefaultNaN},
        {"inf - inf is invalid", Subtract, Infinity, Infinity, DefaultNaN},
        {"inf + inf", Add, Infinity, Infinity, Infinity},
        {"0 x inf is invalid", Multiply, Zero, Infinity, DefaultNaN},
        {"inf / inf is invalid", Divide, Infinity, Infinity, DefaultNaN},
        {"1 / inf is 0", Divide, One, Infinity, Zero},
        {"x - inf is minus infinity", Subtract, One, Infinity, {0xFFFF, I}},
        // NaN operands.
        {"a quiet NaN wins over a signalling one",
         Add,
         {0x7FFF, I + 9},
         {0xFFFF, 0xC000000000000001},
         {0xFFFF, 0xC000000000000001}},
        {"of two signalling NaNs the larger significand, quieted",
         Multiply,
         {0xFFFF, I + 3},
         {0x7FFF, I + 5},
         {0x7FFF, 0xC000000000000005}},
        {"of equal significands the positive NaN",
         Subtract,
         {0xFFFF, 0xC000000000000002},
         {0x7FFF, 0xC000000000000002},
         {0x7FFF, 0xC000000000000002}},
        {"a NaN keeps its sign when subtracted",
         Subtract,
         One,
         {0xFFFF, 0xC000000000000002},
         {0xFFFF, 0xC000000000000002}},
        {"a signalling NaN comes out quieted", Divide, {0x7FFF, I + 1}, One, {0x7FFF, 0xC000000000000001}},
        {"an unnormal is an invalid operand", Add, {0x4000, 0x4000000000000000}, One, DefaultNaN},
        {"a pseudo-NaN is an invalid operand", Multiply, {0x7FFF, 0x4000000000000001}, One, DefaultNaN},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(model::bitsText(apply(c.operation, c.a.value(), c.b.value())), model::bitsText(c.result.value()))
            << c.what;
#if ZUMBELAT_TEST_HAS_X87
        EXPECT_EQ(model::bitsText(apply(c.operation, model::onX87(c.a.value()), model::onX87(c.b.value()))),
                  model::bitsText(c.result.value()))
            << c.what << ", on the x87";
#endif
    }
}

TEST(SoftExtendedArithmetic, NarrowingToDoubleRoundsOnce)
{
    const struct {
        const char *what;
        Bits value;
        std::uint64_t result;
    } cases[] = {
        {"1 + 2^-53: a tie, to even below", {0x3FFF, 0x8000000000000400}, 0x3FF0000000000000},
        {"1 + 3 x 2^-53: a tie, to even above", {0x3FFF, 0x8000000000000C00}, 0x3FF0000000000002},
        {"just above the tie", {0x3FFF, 0x8000000000000401}, 0x3FF0000000000001},
        {"just below the tie", {0x3FFF, 0x80000000000003FF}, 0x3FF0000000000000},
        {"1.5 x the smallest subnormal double: a tie, to 2", {0x3BCD, 0xC000000000000000}, 0x0000000000000002},
        {"half the smallest subnormal double: a tie, to 0", {0x3BCC, I}, 0x0000000000000000},
        {"just over half the smallest subnormal double", {0x3BCC, I + 1}, 0x0000000000000001},
        // Rounding first to 53 bits and then to the subnormal's fewer bits
        // would make these ties and round them down.
        {"half a subnormal unit and 2^-60 more: up", {0x3BCC, 0x8000000000000010}, 0x0000000000000001},
        {"2^51 + 0.5 + 2^-12 subnormal units: up", {0x3C00, 0x8000000000000801}, 0x0008000000000001},
        {"the largest subnormal + half a unit: up to the smallest normal",
         {0x3C00, 0xFFFFFFFFFFFFF800},
         0x0010000000000000},
        {"the largest double + half a unit: a tie, up to infinity", {0x43FE, 0xFFFFFFFFFFFFFC00}, 0x7FF0000000000000},
        {"just below that: the largest double", {0x43FE, 0xFFFFFFFFFFFFFBFF}, 0x7FEFFFFFFFFFFFFF},
        {"far beyond the doubles", {0xFFFE, I}, 0xFFF0000000000000},
        {"an extended subnormal: -0", {0x8000, 1}, 0x8000000000000000},
        {"infinity", Infinity, 0x7FF0000000000000},
        {"a NaN keeps the top of its payload, quieted", {0x7FFF, 0x8000000000000801}, 0x7FF8000000000001},
        {"an unnormal is invalid", {0x4000, 0x4000000000000000}, 0xFFF8000000000000},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(model::bitCast<std::uint64_t>(static_cast<double>(c.value.value())), c.result) << c.what;
#if ZUMBELAT_TEST_HAS_X87
        EXPECT_EQ(model::bitCast<std::uint64_t>(static_cast<double>(model::onX87(c.value.value()))), c.result)
            << c.what << ", on the x87";
#endif
    }
}

TEST(SoftExtendedArithmetic, NearestIntegerTiesToEven)
{
    constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    const struct {
        const char *what;
        Bits value;
        std::int64_t result;
    } cases[] = {
        {"0.5: a tie, to 0", Half, 0},
        {"-2.5: a tie, to -2", {0xC000, 0xA000000000000000}, -2},
        {"just below one half", {0x3FFD, 0xFFFFFFFFFFFFFFFF}, 0},
        {"just above one half", {0x3FFE, I + 1}, 1},
        {"2^62 + 0.5: a tie, to even below", {0x403D, I + 1}, 4611686018427387904},
        {"2^62 + 1.5: a tie, to even above", {0x403D, I + 3}, 4611686018427387906},
        {"2^63 - 0.5 rounds to 2^63: beyond the range", {0x403D, 0xFFFFFFFFFFFFFFFF}, indefinite},
        {"-2^63", {0xC03E, I}, indefinite},
        {"2^63", {0x403E, I}, indefinite},
        {"the largest below 2^63", {0x403D, 0xFFFFFFFFFFFFFFFE}, 9223372036854775807},
        {"the smallest subnormal", SmallestSubnormal, 0},
        {"infinity", Infinity, indefinite},
        {"a NaN", DefaultNaN, indefinite},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.value.value().nearestInt64(), c.result) << c.what;
#if ZUMBELAT_TEST_HAS_X87
        EXPECT_EQ(model::x87NearestInt64(model::onX87(c.value.value())), c.result) << c.what << ", on the x87";
#endif
    }
}

TEST(SoftExtendedArithmetic, LoadingIsExact)
{
    const struct {
        const char *what;
        SoftExtended loaded;
        Bits value;
    } cases[] = {
        {"the largest int64", SoftExtended(std::numeric_limits<std::int64_t>::max()), {0x403D, 0xFFFFFFFFFFFFFFFE}},
        {"the smallest int64", SoftExtended(std::numeric_limits<std::int64_t>::min()), {0xC03E, I}},
        {"the largest uint64", SoftExtended(std::numeric_limits<std::uint64_t>::max()), {0x403E, 0xFFFFFFFFFFFFFFFF}},
        {"int 0 is +0", SoftExtended(0), Zero},
        {"-0.0", SoftExtended(-0.0), NegativeZero},
        {"0.1 as a double", SoftExtended(0.1), {0x3FFB, 0xCCCCCCCCCCCCD000}},
        {"the smallest subnormal double", SoftExtended(std::numeric_limits<double>::denorm_min()), {0x3BCD, I}},
        {"the largest double", SoftExtended(std::numeric_limits<double>::max()), {0x43FE, 0xFFFFFFFFFFFFF800}},
        {"a float", SoftExtended(1.4f), {0x3FFF, 0xB333330000000000}},
        {"a signalling NaN double, quieted",
         SoftExtended(model::bitCast<double>(std::uint64_t{0x7FF0000000000001})),
         {0x7FFF, 0xC000000000000800}},
        {"an infinite double", SoftExtended(-std::numeric_limits<double>::infinity()), {0xFFFF, I}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(model::bitsText(c.loaded), model::bitsText(c.value.value())) << c.what;
#if ZUMBELAT_TEST_HAS_X87
    volatile std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
    volatile double signalling = model::bitCast<double>(std::uint64_t{0x7FF0000000000001});
    EXPECT_EQ(model::bitsText(static_cast<long double>(smallest)), model::bitsText(SoftExtended(smallest)));
    EXPECT_EQ(model::bitsText(static_cast<long double>(signalling)), model::bitsText(SoftExtended(signalling)));
#endif
}

TEST(SoftExtendedArithmetic, ComparisonsOrderAsTheX87)
{
    const struct {
        Bits a, b;
        bool less, equal, greater;
    } cases[] = {
        {NegativeZero, Zero, false, true, false},
        {SmallestSubnormal, SmallestNormal, true, false, false},
        {{0x8000, 1}, Zero, true, false, false},
        {{0xC000, I}, {0xBFFF, I}, true, false, false},
        {Largest, Infinity, true, false, false},
        {{0xFFFF, I}, {0xFFFE, 0xFFFFFFFFFFFFFFFF}, true, false, false},
        {DefaultNaN, DefaultNaN, false, false, false},
        {DefaultNaN, One, false, false, false},
        {One, {0x7FFF, 0xC000000000000000}, false, false, false},
    };
    for (const auto &c : cases) {
        const SoftExtended a = c.a.value(), b = c.b.value();
        const std::string what = model::bitsText(a) + " and " + model::bitsText(b);
        EXPECT_EQ(a < b, c.less) << what;
        EXPECT_EQ(b > a, c.less) << what;
        EXPECT_EQ(a <= b, c.less || c.equal) << what;
        EXPECT_EQ(a == b, c.equal) << what;
        EXPECT_EQ(a != b, !c.equal) << what;
        EXPECT_EQ(a > b, c.greater) << what;
        EXPECT_EQ(a >= b, c.greater || c.equal) << what;
#if ZUMBELAT_TEST_HAS_X87
        const long double x = model::onX87(a), y = model::onX87(b);
        EXPECT_EQ(x < y, c.less) << what << ", on the x87";
        EXPECT_EQ(x == y, c.equal) << what << ", on the x87";
        EXPECT_EQ(x > y, c.greater) << what << ", on the x87";
#endif
    }
    EXPECT_TRUE(isnan(DefaultNaN.value()));
    EXPECT_FALSE(isnan(Infinity.value()));
    EXPECT_TRUE(isinf(Infinity.value()));
    EXPECT_EQ(model::bitsText(fabs(DefaultNaN.value())), "7FFF C000000000000000");
    EXPECT_EQ(model::bitsText(-Zero.value()), model::bitsText(NegativeZero.value()));
}

} // namespace
