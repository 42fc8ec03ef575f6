// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/decimal_separator.h"

#include <QLocale>

// Narrows the locale's decimal point to one byte; U+066B, being above 0x7F, gives "." instead of a
// truncated code.
char decimalSeparatorOf(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    if (point.size() != 1 || point.at(0).unicode() >= 0x80 || !point.at(0).isPrint())
        return '.';
    return static_cast<char>(point.at(0).unicode());
}
