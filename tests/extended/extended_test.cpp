// SPDX-License-Identifier: GPL-3.0-or-later
// The rounding, the sine and the faults of the formulas' extended type, as
// the model uses them; both builds of the type (the x87 and the software
// one) pass the same tests.
#include <gtest/gtest.h>

#include <limits>

#include "support/extended_bits.h"
#include "extended/extended.h"

using model::Extended;
using model::FloatError;

namespace {

TEST(ExtendedArithmetic, RoundTiesToEven)
{
    const struct {
        Extended value;
        std::int64_t rounded;
    } cases[] = {{0.5, 0},       {1.5, 2},
                 {2.5, 2},       {3.5, 4},
                 {-0.5, 0},      {-1.5, -2},
                 {-2.5, -2},     {Extended(0.5) - Extended(0x1p-65), 0}, // the largest value below one half
                 {163.569, 164}, {-189.96, -190}};
    for (const auto &c : cases)
        EXPECT_EQ(model::round(c.value), c.rounded) << static_cast<double>(c.value);
    EXPECT_THROW(model::round(Extended(1e19)), FloatError);
    EXPECT_THROW(model::round(Extended(std::numeric_limits<double>::quiet_NaN())), FloatError);
    // The one value in range whose integer is the indefinite pattern itself.
    EXPECT_EQ(model::round(-model::TwoPower63), std::numeric_limits<std::int64_t>::min());
}

TEST(ExtendedArithmetic, HardwareSineAndDegrees)
{
    EXPECT_EQ(model::sin(0), 0);
    EXPECT_EQ(model::sin(model::Pi / 2), 1);
    EXPECT_NEAR(static_cast<double>(model::sin(model::degreesToRadians(30))), 0.5, 1e-18);
    EXPECT_EQ(model::sin(model::TwoPower63), 0);
    EXPECT_EQ(model::sin(Extended(-1e30)), 0);
    EXPECT_EQ(model::degreesToRadians(180), model::Pi);
}

TEST(ExtendedArithmetic, FloatingFaultsCarryTheirMessages)
{
    const auto message = [](auto f) {
        try {
            f();
        } catch (const FloatError &e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { model::quotient(1, 0); }), "Floating point division by zero");
    EXPECT_EQ(message([] { model::quotient(0, 0); }), "Invalid floating point operation");
    EXPECT_EQ(message([] { model::stored(Extended(1e300) * 1e300); }), "Floating point overflow");
    const Extended infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(message([&] { model::stored(infinity - infinity); }), "Invalid floating point operation");
    EXPECT_EQ(message([&] { model::round(-infinity); }), "Invalid floating point operation");
    const Extended notANumber = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(message([&] { model::quotient(infinity, 0); }), "Floating point division by zero");
    EXPECT_EQ(message([&] { model::quotient(notANumber, 0); }), "Invalid floating point operation");
    // An infinity or a NaN from a divisor that is not zero is no fault here.
    using std::isinf, std::isnan; // or the software type's own
    EXPECT_TRUE(isinf(model::quotient(infinity, 2)));
    EXPECT_TRUE(isnan(model::quotient(notANumber, 2)));
    EXPECT_EQ(model::quotient(1, 4), 0.25);
    EXPECT_EQ(model::stored(Extended(1) / 3), 1.0 / 3);
}

} // namespace
