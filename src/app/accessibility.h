// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the window's own kinds of controls show themselves to a screen reader.
// Qt names its standard controls well (a button by its caption, a field by
// the name the description gives it); what it cannot say by itself is said
// here:
//
// - A readout is a number with a caption beside it. It is named by that
//   caption and reads the number as its value, so a screen reader says
//   "Висота літака, 400"; naming a plain label would hide its text.
//   ReadoutLabels are readouts, and so is every QLabel whose accessible name
//   the description sets apart from its text.
// - The speed spinner is one spin box that can be stepped up and down; its
//   two arrow buttons, which never take the focus, are not shown apart.

class QString;
class QWidget;

// Makes Qt ask for these interfaces. Call once before the window is built
// (later calls do nothing): Qt keeps the first interface it made for a control.
void installWindowAccessibility();

// Sets a readout's text and tells a listening screen reader its value changed.
void setReadoutText(QWidget &readout, const QString &text);

// Tells a listening screen reader that a readout's value changed.
void announceReadoutValue(QWidget &readout);
