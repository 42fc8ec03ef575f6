// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "model/extended.h"

using model::Extended;
using model::FloatError;

namespace {

TEST(ExtendedArithmetic, RoundTiesToEven)
{
    const struct {
        Extended value;
        std::int64_t rounded;
    } cases[] = {{0.5L, 0},       {1.5L, 2},       {2.5L, 2},   {3.5L, 4},
                 {-0.5L, 0},      {-1.5L, -2},     {-2.5L, -2}, {0.49999999999999999L, 0},
                 {163.569L, 164}, {-189.96L, -190}};
    for (const auto &c : cases)
        EXPECT_EQ(model::round(c.value), c.rounded) << static_cast<double>(c.value);
    EXPECT_THROW(model::round(1e19L), FloatError);
    EXPECT_THROW(model::round(std::numeric_limits<Extended>::quiet_NaN()), FloatError);
}

TEST(ExtendedArithmetic, HardwareSineAndDegrees)
{
    EXPECT_EQ(model::sin(0), 0);
    EXPECT_EQ(model::sin(model::Pi / 2), 1);
    EXPECT_NEAR(static_cast<double>(model::sin(model::degreesToRadians(30))), 0.5, 1e-18);
    EXPECT_EQ(model::sin(9223372036854775808.0L), 0);
    EXPECT_EQ(model::sin(-1e30L), 0);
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
    EXPECT_EQ(message([] { model::stored(1e400L); }), "Floating point overflow");
    EXPECT_EQ(model::quotient(1, 4), 0.25L);
}

} // namespace
