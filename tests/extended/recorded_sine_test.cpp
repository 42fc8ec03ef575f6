// SPDX-License-Identifier: GPL-3.0-or-later
// The recorded x87 sines: that they are the x87's own, and how close the
// computed sine comes to them. (That they cover every argument the throw
// page produces is the model's test.)
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/extended_bits.h"
#include "extended/extended.h"
#include "extended/soft_sine.h"
#include "extended/x87_sine_table.h"

using model::SoftExtended;

namespace {

TEST(RecordedSines, AreWhatTheSoftwareSineGives)
{
    for (const model::RecordedSine &r : model::recordedSines())
        EXPECT_EQ(model::bitsText(model::softSine(r.argument())), model::bitsText(r.sine()));
}

// The formulas take the recorded sines on every processor, whatever its own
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
