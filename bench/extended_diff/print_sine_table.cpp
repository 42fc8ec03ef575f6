// SPDX-License-Identifier: GPL-3.0-or-later
// Prints src/extended/x87_sine_table.cpp: the x87's sine of every argument the
// window can produce, taken from this processor's own fsin. Run on x86:
//   build/bench/extended_diff/print_sine_table > src/extended/x87_sine_table.cpp
// The table was recorded once and is the program's from then on: x87s of
// other makers round a few of these sines one unit apart, so a table printed
// on another processor may differ from it.

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "model/num_text.h"
#include "model/throw_page.h"
#include "extended/x87_hardware.h"

namespace {

struct Argument {
    model::SoftExtended radians;
    std::string origin;
};

bool contains(const std::vector<Argument> &arguments, model::SoftExtended radians)
{
    for (const Argument &a : arguments) {
        if (a.radians.signExponent() == radians.signExponent() && a.radians.significand() == radians.significand())
            return true;
    }
    return false;
}

} // namespace

int main()
{
    // The angle field holds a whole number of degrees from MinAngle to
    // MaxAngle; PlotThrow takes the sine of twice it and of it.
    const model::NumText num;
    std::vector<Argument> arguments;
    for (int angle = model::MinAngle; angle <= model::MaxAngle; ++angle) {
        const std::string text = std::to_string(angle);
        const long double twice = model::degreesToRadians(num.parseFloat(text) * 2.0f);
        const long double once = model::degreesToRadians(model::NumText::parseInt(text));
        for (const auto &[radians, origin] : {std::pair{twice, "2 x " + text}, std::pair{once, text}}) {
            if (!contains(arguments, model::toSoft(radians)))
                arguments.push_back({model::toSoft(radians), origin});
        }
    }

    std::printf("// SPDX-License-Identifier: GPL-3.0-or-later\n"
                "// Printed by bench/extended_diff/print_sine_table.cpp from the x87's fsin.\n"
                "#include \"x87_sine_table.h\"\n\n"
                "namespace model {\n\n"
                "namespace {\n\n"
                "// Each argument is the angle noted beside it, in degrees, turned into radians.\n"
                "constexpr RecordedSine sines[] = {\n");
    for (const Argument &a : arguments) {
        const model::SoftExtended sine = model::toSoft(model::x87Sine(model::toHardware(a.radians)));
        std::printf("    {0x%04X, 0x%016" PRIX64 ", 0x%04X, 0x%016" PRIX64 "}, // %s\n", a.radians.signExponent(),
                    a.radians.significand(), sine.signExponent(), sine.significand(), a.origin.c_str());
    }
    std::printf("};\n\n"
                "} // namespace\n\n"
                "std::span<const RecordedSine> recordedSines()\n"
                "{\n"
                "    return sines;\n"
                "}\n\n"
                "} // namespace model\n");
    return 0;
}
