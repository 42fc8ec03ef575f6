// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decimal separator that the number texts use, from the user's locale.

class QLocale;

// The locale's decimal point when it is one ASCII character; "." otherwise
// (number texts are read and written a byte at a time).
char decimalSeparatorOf(const QLocale &locale);
