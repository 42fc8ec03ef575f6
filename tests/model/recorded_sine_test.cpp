// SPDX-License-Identifier: GPL-3.0-or-later
// The recorded x87 sines: that they cover every argument the throw page can
// produce, that they are the x87's own, and how close the computed sine
// comes to them.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "extended_bits.h"
#include "model/extended.h"
#include "model/num_text.h"
#include "model/soft_sine.h"
#include "model/throw_page.h"
#include "model/x87_sine_table.h"

using model::SoftExtended;

namespace {

using Key = std::pair<std::uint16_t, std::uint64_t>;

Key keyOf(SoftExtended value)
{
    return {value.signExponent(), value.significand()};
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

TEST(RecordedSines, AreWhatTheSoftwareSineGives)
{
    for (const model::RecordedSine &r : model::recordedSines())
        EXPECT_EQ(model::bitsText(model::softSine(r.argument())), model::bitsText(r.sine()));
}

// The model takes the recorded sines on every processor, whatever its own
// x87 (if any) would give.
TEST(RecordedSines, AreTheSinesTheModelTakes)
{
    for (const model::RecordedSine &r : model::recordedSines()) {
        const model::Extended radians = model::extendedFromBits(r.argumentSignExponent, r.argumentSignificand);
        EXPECT_EQ(model::bitsText(model::sine(radians)), model::bitsText(r.sine()))
            << "argument " << model::bitsText(r.argument());
    }
}

#if ZUMBELAT_TEST_HAS_X87
// They were taken from an x87's fsin. The x87s of different makers round
// a few arguments differently, one unit apart (an AMD EPYC's sine of 22
// degrees), so this processor's may differ from them by that much.
TEST(RecordedSines, AreAnX87s)
{
    int same = 0;
    for (const model::RecordedSine &r : model::recordedSines()) {
        const SoftExtended x87 = model::asSoft(model::x87Sine(model::onX87(r.argument())));
        EXPECT_LE(model::unitsApart(x87, r.sine()), 1u) << "argument " << model::bitsText(r.argument());
        same += model::bitsText(x87) == model::bitsText(r.sine()) ? 1 : 0;
    }
    EXPECT_GE(same, 100) << "of " << model::recordedSines().size();
}
#endif

// Where nothing is recorded the sine is computed; the x87 is not correctly
// rounded, so the two may differ by one unit in the last place.
TEST(ComputedSine, IsWithinOneUnitOfTheRecordedSines)
{
    int same = 0;
    for (const model::RecordedSine &r : model::recordedSines()) {
        const SoftExtended computed = model::computedSine(r.argument());
        EXPECT_LE(model::unitsApart(computed, r.sine()), 1u) << "argument " << model::bitsText(r.argument());
        same += model::bitsText(computed) == model::bitsText(r.sine()) ? 1 : 0;
    }
    EXPECT_GE(same, 100) << "of " << model::recordedSines().size();
}

TEST(ComputedSine, KeepsTheSignAndTheSmallestArguments)
{
    const struct {
        const char *what;
        SoftExtended argument, sine;
    } cases[] = {
        {"0", 0, 0},
        {"-0", -0.0, -0.0},
        {"a subnormal", SoftExtended::fromBits(0x0000, 5), SoftExtended::fromBits(0x0000, 5)},
        {"2^-40", 0x1p-40, 0x1p-40},
        {"pi/2", model::asSoft(model::Pi) / 2, 1},
        {"-pi/2", -model::asSoft(model::Pi) / 2, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(model::bitsText(model::computedSine(c.argument)), model::bitsText(c.sine)) << c.what;
}

#if ZUMBELAT_TEST_HAS_X87
TEST(ComputedSine, IsWithinOneUnitOfTheX87)
{
    // Arguments over the x87's whole range, spread by a fixed sequence.
    std::uint64_t state = 12345;
    for (int i = 0; i < 5000; ++i) {
        state = state * 6364136223846793005 + 1442695040888963407;
        const auto exponent = static_cast<std::uint16_t>(0x3FFF - 40 + static_cast<int>(state >> 57) % 103);
        const SoftExtended argument = SoftExtended::fromBits(exponent, state | std::uint64_t{1} << 63);
        const SoftExtended x87 = model::toSoft(model::x87Sine(model::onX87(argument)));
        const SoftExtended computed = model::computedSine(argument);
        EXPECT_EQ(x87.signExponent() >> 15, computed.signExponent() >> 15) << model::bitsText(argument);
        EXPECT_LE(model::unitsApart(computed, x87), 1u) << "argument " << model::bitsText(argument);
    }
}
#endif

} // namespace
