// SPDX-License-Identifier: GPL-3.0-or-later
// The long differential check of the software extended type against the x87,
// on x86: random operands, with ties, subnormals, overflow, huge and tiny
// exponents, infinities and NaNs mixed in, through every operation the model
// uses; any difference in the bits is printed and counted.
//
// usage: extended_diff [CASES_PER_OPERATION [SEED [OPERATION...]]]
//        (default 10,000,000 cases and seed 1, every operation; the
//        operations are named as in the output: add, "to double", parse, ...)
// Exit status 0 when every operation agreed everywhere. The sine is compared
// too, for the record only: away from the recorded arguments the software
// sine may differ from the x87 by one unit in the last place.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "support/extended_bits.h"
#include "extended/big_unsigned.h"
#include "model/num_text.h"
#include "extended/soft_decimal.h"
#include "extended/soft_sine.h"
#include "extended/x87_hardware.h"

namespace {

using model::SoftExtended;

// Every random choice in the program draws from this one generator, which main seeds once. The
// cases an operation sees therefore depend on the seed and on how many draws were made before it:
// running "divide" alone gives it other operands than running it after "add". An extra draw
// anywhere shifts all later cases.
std::mt19937_64 random64;

// Returns count random low bits. 64 is handled apart because shifting a 64-bit one by 64 is
// undefined; a count of 0 gives an empty mask and so 0, but still uses up a draw.
std::uint64_t bits(int count)
{
    return count >= 64 ? random64() : random64() & ((std::uint64_t{1} << count) - 1);
}

// Both ends are included: uniform(0, 7) takes the remainder by 8. high must not be below low,
// since high = low - 1 would divide by zero.
int uniform(int low, int high)
{
    return low + static_cast<int>(random64() % static_cast<std::uint64_t>(high - low + 1));
}

bool chance(int percent)
{
    return static_cast<int>(random64() % 100) < percent;
}

// Significands that make ties and carries likely: few bits, runs of ones,
// the extremes.
std::uint64_t significand()
{
    // Each case below leaves bit 63 set, as the format requires of a normal number, so the result
    // can go with any exponent field from 1 to 0x7FFE.
    constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
    switch (uniform(0, 7)) {
    case 0:
        // At most eight bits shifted by at most 55 reach bit 62, so the pattern never runs into
        // the integer bit or out of the word.
        return integerBit | bits(uniform(0, 8)) << uniform(0, 55);
    case 1:
        return ~std::uint64_t{0} << uniform(0, 63);
    case 2:
        // The shift binds tighter than the or: a run of ones at the bottom under the integer bit.
        // Shifting by 1 gives all ones, where any rounding up carries into the exponent; shifting
        // by 63 leaves just the last bit.
        return integerBit | ~std::uint64_t{0} >> uniform(1, 63);
    case 3:
        // Keeps between 1 and 63 random top bits and clears the rest, so that products and sums
        // often end exactly on a rounding position.
        return integerBit | (bits(64) & ~(~std::uint64_t{0} >> uniform(1, 63)));
    default:
        return integerBit | bits(64);
    }
}

std::uint16_t sign()
{
    return chance(50) ? 0x8000 : 0;
}

// A finite value, mostly normal near one, often at the ends of the range.
SoftExtended finite()
{
    // One draw from 0 to 99 sets the shares: 50 % within 70 binary places of one, 20 % any normal
    // exponent, 10 % at each end of the range, 7 % subnormal and 3 % zero.
    const int kind = uniform(0, 99);
    int exponent;
    if (kind < 50)
        exponent = 0x3FFF + uniform(-70, 70);
    else if (kind < 70)
        exponent = uniform(1, 0x7FFE);
    else if (kind < 80)
        exponent = uniform(1, 70);
    else if (kind < 90)
        exponent = uniform(0x7FFE - 70, 0x7FFE);
    else if (kind < 97) // subnormal
        return SoftExtended::fromBits(sign(), bits(uniform(1, 63)));
    else
        return SoftExtended::fromBits(sign(), 0);
    // The exponent is between 1 and 0x7FFE here, so it fits below the sign bit and the or joins
    // the two without overlap.
    return SoftExtended::fromBits(static_cast<std::uint16_t>(sign() | exponent), significand());
}

SoftExtended special()
{
    constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
    switch (uniform(0, 3)) {
    case 0:
        return SoftExtended::fromBits(sign() | 0x7FFF, integerBit); // infinity
    case 1:
        // A quiet NaN has bit 62 set. The random payload has at most 62 bits and so stays below
        // it.
        return SoftExtended::fromBits(sign() | 0x7FFF, integerBit | std::uint64_t{1} << 62 | bits(uniform(0, 62)));
    case 2: // signalling
        // Bit 62 stays clear, which makes the NaN signalling. The or with 1 keeps the fraction
        // from being zero, which would turn the value into an infinity.
        return SoftExtended::fromBits(sign() | 0x7FFF, integerBit | (bits(uniform(1, 62)) | 1));
    default:
        return model::DefaultNaN;
    }
}

SoftExtended operand()
{
    // Special values are kept to 2 % because nearly all of them take short paths; at millions of
    // cases they still turn up in large numbers.
    return chance(2) ? special() : finite();
}

// A second operand near the first: the same exponent, or one whose leading
// bit falls on the first's rounding position (ties), or a few exponents off.
SoftExtended partner(SoftExtended a)
{
    // Zeros, subnormals, infinities and NaNs have no normal exponent to measure a distance from,
    // so they get an independent operand. So do 40 % of the others.
    const int exponent = a.signExponent() & 0x7FFF;
    if (exponent == 0 || exponent == 0x7FFF || chance(40))
        return operand();
    int distance;
    switch (uniform(0, 2)) {
    case 0:
        distance = 0;
        break;
    case 1:
        // The significand has 64 bits, so a number 64 exponents lower has its leading bit worth
        // half a unit in the first's last place: an exact tie if its other bits are zero. One
        // exponent either side tests the neighbouring positions.
        distance = 64 + uniform(-1, 1);
        break;
    default:
        distance = uniform(-70, 70);
        break;
    }
    const int other = exponent - distance;
    // Near the ends of the range the wanted exponent may not be that of a normal number; an
    // ordinary operand is drawn instead.
    if (other < 1 || other > 0x7FFE)
        return operand();
    return SoftExtended::fromBits(static_cast<std::uint16_t>(sign() | other), significand());
}

// Compares the representation, not the value: +0 and -0 differ, and a NaN equals itself only with
// the same sign and payload. The == of the type could show neither.
bool same(SoftExtended a, SoftExtended b)
{
    return a.signExponent() == b.signExponent() && a.significand() == b.significand();
}

// Counts for one operation. The kinds show whether the random operands really reached the rare
// results, such as subnormals and infinities.
struct Tally {
    const char *name;
    long cases = 0;
    long differences = 0;
    std::map<std::string, long> results; // how many results of each kind

    // describe is a callable rather than a string, so the text is built only for the first ten
    // differences and costs the agreeing cases nothing. Later differences are still counted, just
    // not printed.
    void check(bool agree, const char *kind, const auto &describe)
    {
        ++cases;
        ++results[kind];
        if (!agree && ++differences <= 10)
            std::printf("DIFFERENT %s: %s\n", name, describe().c_str());
    }
};

const char *kindOf(SoftExtended a)
{
    const int exponent = a.signExponent() & 0x7FFF;
    // With the top exponent, only a fraction of exactly zero under the integer bit is an infinity;
    // anything else counts as a NaN.
    if (exponent == 0x7FFF)
        return a.significand() == std::uint64_t{1} << 63 ? "infinity" : "NaN";
    if (exponent == 0)
        return a.significand() == 0 ? "zero" : "subnormal";
    return "normal";
}

const char *kindOf(double d)
{
    switch (std::fpclassify(d)) {
    case FP_ZERO:
        return "zero";
    case FP_SUBNORMAL:
        return "subnormal";
    case FP_INFINITE:
        return "infinity";
    case FP_NAN:
        return "NaN";
    default:
        return "normal";
    }
}

// Runs both implementations on the same operands. The x87's result is the reference and also names
// the kind under which the case is counted. Half of the second operands come from partner, since
// two independent ones seldom meet in a tie or a cancellation.
void binary(Tally &tally, long count, SoftExtended (*soft)(SoftExtended, SoftExtended),
            long double (*x87)(long double, long double))
{
    for (long i = 0; i < count; ++i) {
        const SoftExtended a = operand();
        const SoftExtended b = chance(50) ? partner(a) : operand();
        const SoftExtended expected = model::toSoft(x87(model::onX87(a), model::onX87(b)));
        const SoftExtended got = soft(a, b);
        tally.check(same(expected, got), kindOf(expected), [&] {
            return model::bitsText(a) + " " + model::bitsText(b) + " x87 " + model::bitsText(expected) + " soft "
                   + model::bitsText(got);
        });
    }
}

void comparing(Tally &tally, long count)
{
    for (long i = 0; i < count; ++i) {
        const SoftExtended a = operand();
        // Independent operands are almost never equal, so 30 % of the cases compare a value with
        // itself. That also covers a NaN against itself, which must come out unordered.
        const SoftExtended b = chance(30) ? a : chance(50) ? partner(a) : operand();
        const long double x = model::onX87(a), y = model::onX87(b);
        // Packs all six comparisons into one number, so a single check covers them and their
        // consistency. Less gives 1 + 2 + 8 = 11, equal 2 + 4 + 16 = 22, greater 8 + 16 + 32 = 56,
        // and unordered 8, as only != holds with a NaN.
        const int expected = (x < y) | (x <= y) << 1 | (x == y) << 2 | (x != y) << 3 | (x >= y) << 4 | (x > y) << 5;
        const int got = (a < b) | (a <= b) << 1 | (a == b) << 2 | (a != b) << 3 | (a >= b) << 4 | (a > b) << 5;
        tally.check(expected == got,
                    x < y    ? "less"
                    : x == y ? "equal"
                    : x > y  ? "greater"
                             : "unordered",
                    [&] {
                        return model::bitsText(a) + " " + model::bitsText(b) + " x87 " + std::to_string(expected)
                               + " soft " + std::to_string(got);
                    });
    }
}

// Values whose bits below a double's (or an integer's) last place are a
// tie, or just off one, at every scale.
SoftExtended nearRoundingPosition(int exponentLow, int exponentHigh, int keptBits)
{
    const int exponent = uniform(exponentLow, exponentHigh);
    std::uint64_t s = significand();
    const int below = 64 - keptBits;
    // With no bits to drop, or none to keep, there is no tie to build inside the significand, and
    // the shifts below would be out of range; the random significand then stays as it is.
    if (below > 0 && below < 64 && chance(60)) {
        // For a double, 53 of 64 bits are kept and 11 dropped, so half is 0x400: the low eleven
        // bits become 0x400, the exact tie, and one step either side makes them 0x401 or 0x3FF,
        // which must round in opposite directions.
        const std::uint64_t half = std::uint64_t{1} << (below - 1);
        s = (s & ~((half << 1) - 1)) | half;
        if (chance(50))
            s += chance(50) ? 1 : -1;
    }
    return SoftExtended::fromBits(static_cast<std::uint16_t>(sign() | exponent), s);
}

void narrowing(Tally &tally, long count)
{
    for (long i = 0; i < count; ++i) {
        SoftExtended a;
        const int kind = uniform(0, 9);
        if (kind < 3) {
            a = operand();
        } else if (kind < 6) { // normal doubles
            a = nearRoundingPosition(0x3FFF - 1022, 0x3FFF + 1023, 53);
        } else if (kind < 8) { // subnormal doubles: fewer bits kept
            // Each exponent below the smallest normal double, 2^-1022, costs one bit of precision:
            // one step down keeps 52 bits, 52 steps down keep 1, and at 53 or 54 none are left,
            // where the result is zero or the smallest subnormal.
            const int exponent = 0x3FFF - 1022 - uniform(1, 54);
            a = nearRoundingPosition(exponent, exponent, 53 - (0x3FFF - 1022 - exponent));
        } else { // at the double's overflow
            // The exponents run from 2^1022 to 2^1024. The middle one holds the largest doubles,
            // where rounding up can carry into infinity; at the last, every value is already too
            // large.
            a = nearRoundingPosition(0x3FFF + 1022, 0x3FFF + 1024, 53);
        }
        const double expected = static_cast<double>(model::onX87(a));
        const double got = static_cast<double>(a);
        // The bits are compared instead of the doubles, so that the sign of a zero counts and
        // equal NaNs agree.
        const auto e = model::bitCast<std::uint64_t>(expected), g = model::bitCast<std::uint64_t>(got);
        tally.check(e == g, kindOf(expected), [&] {
            char what[64];
            std::snprintf(what, sizeof what, " x87 %016" PRIX64 " soft %016" PRIX64, e, g);
            return model::bitsText(a) + what;
        });
    }
}

void rounding(Tally &tally, long count)
{
    for (long i = 0; i < count; ++i) {
        SoftExtended a;
        if (chance(10)) {
            a = operand();
        } else {
            // A number with exponent n has n + 1 bits before the binary point, so keeping that
            // many puts the tie at one half: for n = 0 the significand becomes 1.5. The range
            // reaches from fractions below one half to beyond what 64 bits can hold.
            const int integerBits = uniform(-2, 65);
            a = nearRoundingPosition(0x3FFF + integerBits, 0x3FFF + integerBits, integerBits + 1);
        }
        const std::int64_t expected = model::x87NearestInt64(model::onX87(a));
        const std::int64_t got = a.nearestInt64();
        // The lowest int64 is what the x87 stores when the value does not fit or is a NaN. A true
        // -2^63 gives the same number and is counted under the same name.
        tally.check(
            expected == got, expected == std::numeric_limits<std::int64_t>::min() ? "indefinite" : "integer",
            [&] { return model::bitsText(a) + " x87 " + std::to_string(expected) + " soft " + std::to_string(got); });
    }
}

void loading(Tally &tally, long count)
{
    for (long i = 0; i < count; ++i) {
        // Any 64 bits form a double, so NaNs, infinities and subnormals come up by themselves,
        // about once in 2048 draws for each of the two extreme exponents.
        const std::uint64_t pattern = bits(64);
        const double d = model::bitCast<double>(pattern);
        // Volatile makes the compiler read the value from memory when converting it, so the
        // conversion is done at run time and not folded away.
        volatile double loaded = d;
        // Drawing the width first spreads the numbers over all magnitudes. Only the full 64 bits
        // can set the sign, so negative numbers come from that width alone.
        const auto n = static_cast<std::int64_t>(bits(uniform(1, 64)));
        volatile std::int64_t loadedN = n;
        tally.check(same(model::toSoft(static_cast<long double>(loaded)), SoftExtended(d)), kindOf(d),
                    [&] { return "double " + model::bitsText(d); });
        // A second check in the same pass: this operation reports twice as many cases as were
        // asked for.
        tally.check(same(model::toSoft(static_cast<long double>(loadedN)), SoftExtended(n)), "int64",
                    [&] { return std::to_string(n); });
    }
}

// The exact decimal digits of mantissa x 2^exponent and their power of ten:
// for a negative exponent, mantissa x 5^-exponent times 10^exponent.
std::pair<std::string, std::int64_t> exactDecimal(model::UInt128 mantissa, int exponent)
{
    model::BigUnsigned whole(mantissa);
    if (exponent >= 0) {
        whole <<= exponent;
        return {whole.decimal(), 0};
    }
    // Dividing by 2^n is multiplying by 5^n and dividing by 10^n, which keeps every digit exact: 3
    // x 2^-2 gives 3 x 25 = 75 with the power -2, or 0.75.
    model::BigUnsigned product = model::BigUnsigned::powerOfFive(static_cast<std::uint32_t>(-exponent));
    product *= whole;
    return {product.decimal(), exponent};
}

std::string randomDigits(int count)
{
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + uniform(0, 9));
    return digits;
}

void parsing(Tally &tally, long count)
{
    const model::NumText point('.');
    while (tally.cases < count) { // the cases passed over are not counted
        std::string digits;
        std::int64_t power;
        const int source = uniform(0, 99);
        if (source < 45) {
            // Mostly up to 30 digits, somewhat more than the 64-bit significand can hold; one in
            // twenty may have up to 400, so that digits far behind the rounding position are read
            // too.
            digits = randomDigits(uniform(1, chance(5) ? 400 : 30));
            power = uniform(-60, 40);
        } else if (source < 55) { // at the ends of the range
            digits = randomDigits(uniform(1, 40));
            // The largest extended value is near 1.2e4932 and the smallest subnormal near
            // 3.6e-4951. Together with up to 40 digits these powers fall on both sides of each
            // limit.
            power = chance(50) ? uniform(4890, 4935) : uniform(-4990, -4900);
        } else if (source < 60) {
            digits = randomDigits(uniform(1, 25));
            power = uniform(-5000, 5000);
        } else { // a value or the midpoint above it, written exactly, or just off
            SoftExtended a = chance(95) ? nearRoundingPosition(0x3FFF - 70, 0x3FFF + 70, 64) : finite();
            const int exponent = a.signExponent() & 0x7FFF;
            if (exponent == 0x7FFF)
                continue;
            // The value s 2^e is 2 s 2^(e - 1), the midpoint above it (2 s + 1) 2^(e - 1).
            const int midpoint = chance(70) ? 1 : 0;
            // A subnormal has the exponent field 0 but the scale of field 1, hence the max. For
            // 1.0 the significand is 2^63 and the power of two 16383 - 16383 - 64 = -64: doubled,
            // it is 2^64 x 2^-64 = 1, and with the midpoint's extra one 1 + 2^-64, half a unit
            // above.
            std::tie(digits, power)
                = exactDecimal(model::UInt128{a.significand()} * 2 + midpoint, std::max(exponent, 1) - 16383 - 63 - 1);
            if (chance(30))
                digits += chance(50) ? "0000000000000000000001" : "000";
            else if (chance(30))
                digits.back() = static_cast<char>(digits.back() == '0' ? '1' : digits.back() - 1);
        }
        const bool negative = chance(50);
        const std::string canonical = (negative ? "-" : "") + digits + "e" + std::to_string(power);
        // Both results are kept as text, so that a failed conversion can be compared in the same
        // way as a value.
        std::string expected;
        const char *kind;
        try {
            const SoftExtended value = model::toSoft(point.parseFloat(canonical));
            expected = model::bitsText(value);
            kind = kindOf(value);
        } catch (const model::ConvertError &) {
            expected = "error";
            kind = "overflow";
        }
        const model::SoftDecimalReading reading = model::softReadDecimal(negative, digits, power);
        // Puts the software reading into the same terms: an overflow matches the exception caught
        // above, and an underflow stands for positive zero, even when the number was negative.
        const std::string got = reading.range == model::DecimalRange::Overflow    ? "error"
                                : reading.range == model::DecimalRange::Underflow ? model::bitsText(SoftExtended(0))
                                                                                  : model::bitsText(reading.value);
        tally.check(expected == got, kind,
                    [&] { return canonical.substr(0, 80) + " x87 " + expected + " soft " + got; });
    }
}

void formatting(Tally &tally, long count)
{
    constexpr int digits = 21;
    while (tally.cases < count) { // zeros, which have no digits, are passed over

        SoftExtended a;
        const bool tie = chance(20);
        if (tie) {
            // n + k/8 with 19 whole digits: 22 digits, a tie at the 21st.
            const std::uint64_t n = 1'000'000'000'000'000'000 + bits(60) % 1'300'000'000'000'000'000;
            // n lies between 2^59 and 2^61, where the last place is worth at most 1/8, so the sum
            // is exact. An odd k gives three decimals, as in .125, which lies halfway between .12
            // and .13; an even k ends within the 21 digits.
            a = SoftExtended(n) + SoftExtended(static_cast<double>(uniform(1, 7)) / 8);
        } else {
            a = finite();
            if (a.significand() == 0)
                continue;
        }
        // Only the magnitude is compared: the text rebuilt below from the digits and the exponent
        // has no place for a sign.
        a = SoftExtended::fromBits(a.signExponent() & 0x7FFF, a.significand());
        char buffer[64];
        // The precision counts the digits after the point, so one less than the 21 significant
        // digits is asked for.
        const auto result
            = std::to_chars(buffer, buffer + sizeof buffer, model::onX87(a), std::chars_format::scientific, digits - 1);
        const std::string expected(buffer, result.ptr);
        const model::DecimalDigits d = model::softDecimalDigits(a, digits);
        // Rebuilds the form to_chars writes, with a signed exponent of at least two digits: the
        // digits 125... with exponent -3 become 1.25...e-03.
        const std::string got = d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + (d.exponent < 0 ? "-" : "+")
                                + (std::abs(d.exponent) < 10 ? "0" : "") + std::to_string(std::abs(d.exponent));
        tally.check(expected == got, tie ? "tie at the 22nd digit" : kindOf(a),
                    [&] { return model::bitsText(a) + " x87 " + expected + " soft " + got; });
    }
}

// For the record: how often the computed sine is the x87's, and how far off.
void sines(long count)
{
    long equal = 0, oneUnit = 0, further = 0;
    for (long i = 0; i < count; ++i) {
        // The largest exponent keeps the argument below 2^63, the limit up to which fsin computes
        // a result.
        const int exponent = 0x3FFF + uniform(-40, 62);
        const SoftExtended a = SoftExtended::fromBits(static_cast<std::uint16_t>(sign() | exponent), significand());
        const SoftExtended expected = model::toSoft(model::x87Sine(model::onX87(a)));
        const SoftExtended got = model::computedSine(a);
        // The exclusive or of the two sign and exponent words is below 0x8000 only if the signs
        // are the same, so unitsApart is asked only about results on the same side of zero.
        if (same(expected, got))
            ++equal;
        else if ((expected.signExponent() ^ got.signExponent()) < 0x8000 && model::unitsApart(expected, got) == 1)
            ++oneUnit;
        else if (++further <= 10)
            std::printf("sine further off: %s x87 %s soft %s\n", model::bitsText(a).c_str(),
                        model::bitsText(expected).c_str(), model::bitsText(got).c_str());
    }
    std::printf("%-12s %11ld cases %11ld the same, %ld one unit off, %ld further (for the record)\n", "sine", count,
                equal, oneUnit, further);
}

} // namespace

int main(int argc, char **argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 10'000'000;
    random64.seed(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);

    std::vector<Tally> tallies;
    // With fewer than three arguments the range starts at its own end, the list is empty and every
    // operation runs.
    const std::vector<std::string> chosen(argv + std::min(argc, 3), argv + argc);
    // Runs one operation under its name, prints its line and its kinds of result, and keeps the
    // tally for the exit status. The body gets a fresh tally, so counts never mix between
    // operations.
    const auto run = [&](const char *name, auto &&body) {
        if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), name) == chosen.end())
            return;
        const auto started = std::chrono::steady_clock::now();
        Tally tally{name, 0, 0, {}};
        body(tally);
        std::printf("%-12s %11ld cases %11ld different  (%.0f s)\n", name, tally.cases, tally.differences,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        for (const auto &[kind, number] : tally.results)
            std::printf("%24s %11ld %s\n", "", number, kind.c_str());
        // Output to a file or pipe is buffered, and a full run is long; flushing shows each
        // operation as soon as it is done.
        std::fflush(stdout);
        tallies.push_back(tally);
    };
    run("add", [&](Tally &t) {
        binary(
            t, count, [](SoftExtended a, SoftExtended b) { return a + b; },
            [](long double a, long double b) { return a + b; });
    });
    run("subtract", [&](Tally &t) {
        binary(
            t, count, [](SoftExtended a, SoftExtended b) { return a - b; },
            [](long double a, long double b) { return a - b; });
    });
    run("multiply", [&](Tally &t) {
        binary(
            t, count, [](SoftExtended a, SoftExtended b) { return a * b; },
            [](long double a, long double b) { return a * b; });
    });
    run("divide", [&](Tally &t) {
        binary(
            t, count, [](SoftExtended a, SoftExtended b) { return a / b; },
            [](long double a, long double b) { return a / b; });
    });
    run("compare", [&](Tally &t) { comparing(t, count); });
    run("to double", [&](Tally &t) { narrowing(t, count); });
    run("to int64", [&](Tally &t) { rounding(t, count); });
    run("from d/int", [&](Tally &t) { loading(t, count); });
    run("parse", [&](Tally &t) { parsing(t, count); });
    run("format", [&](Tally &t) { formatting(t, count); });
    // The sine has no Tally and is not passed to run, so its differences cannot reach the sum
    // below. It gets a tenth of the cases.
    if (chosen.empty() || std::find(chosen.begin(), chosen.end(), "sine") != chosen.end())
        sines(count / 10);

    long differences = 0;
    for (const Tally &t : tallies)
        differences += t.differences;
    std::printf("%s\n", differences == 0 ? "all the same" : "DIFFERENCES FOUND");
    return differences == 0 ? 0 : 1;
}
