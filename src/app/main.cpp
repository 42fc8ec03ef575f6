// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include "app/app_main.h"
#include "app/command_line.h"

int main(int argc, char **argv)
{
    // --help, --version and a start without a display are answered before
    // Qt looks for a display at all.
    if (const std::optional<int> exitStatus = answerCommandLine(argc, argv))
        return *exitStatus;
    return runZumbelat(argc, argv);
}
