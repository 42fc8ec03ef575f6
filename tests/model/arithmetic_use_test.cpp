// SPDX-License-Identifier: GPL-3.0-or-later
// What the model asks of the extended arithmetic: its constants are the
// extended values nearest to their decimals, as reading their texts gives
// them, and the recorded sines cover every argument the throw page produces.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "extended/extended.h"
#include "extended/x87_sine_table.h"
#include "model/flight_model.h"
#include "model/num_text.h"
#include "model/throw_page.h"
#include "model/throw_trajectory.h"
#include "support/extended_bits.h"

using model::SoftExtended;

namespace {

using Key = std::pair<std::uint16_t, std::uint64_t>;

Key keyOf(SoftExtended value)
{
    return {value.signExponent(), value.significand()};
}

// Each decimal constant is the extended value nearest to its decimal, as
// reading its text gives it; on x86 also the compiler's long double literal.
TEST(ExtendedConstants, AreTheValuesNearestToTheirDecimals)
{
    const model::NumText point('.');
    EXPECT_EQ(model::ThrowStep, point.parseFloat("0.01"));
    EXPECT_EQ(model::TailRowStep, point.parseFloat("1.4"));
    EXPECT_EQ(model::Pi, point.parseFloat("3.14159265358979323846264338327950288"));
    EXPECT_EQ(model::TwoPower63, point.parseFloat("9223372036854775808"));
#if ZUMBELAT_TEST_HAS_X87
    using model::bitsText;
    long double fldpi;
    asm("fldpi" : "=t"(fldpi));
    EXPECT_EQ(bitsText(model::ThrowStep), bitsText(0.01L));
    EXPECT_EQ(bitsText(model::TailRowStep), bitsText(1.4L));
    EXPECT_EQ(bitsText(model::Pi), bitsText(fldpi));
    EXPECT_EQ(bitsText(model::TwoPower63), bitsText(9223372036854775808.0L));
#endif
}

// PlotThrow takes the sine of twice the angle and of the angle, for the
// whole numbers of degrees the angle field allows.
TEST(RecordedSines, CoverEveryArgumentOfTheThrowPage)
{
    const model::NumText num(',');
    std::set<Key> arguments;
    for (int angle = model::MinAngle; angle <= model::MaxAngle; ++angle) {
        const std::string text = std::to_string(angle);
        arguments.insert(keyOf(model::asSoft(model::degreesToRadians(num.parseFloat(text) * 2.0f))));
        arguments.insert(keyOf(model::asSoft(model::degreesToRadians(model::NumText::parseInt(text)))));
    }
    std::set<Key> recorded;
    for (const model::RecordedSine &r : model::recordedSines())
        recorded.insert(keyOf(r.argument()));
    EXPECT_EQ(recorded, arguments);
    EXPECT_EQ(recorded.size(), model::recordedSines().size()) << "an argument recorded twice";
}

} // namespace
