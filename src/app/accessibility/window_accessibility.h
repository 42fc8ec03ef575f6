// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the window's own kinds of controls show themselves to a screen reader.
// Qt describes its standard controls well (a button by its caption, a field
// by the name the form gives it); what it cannot say by itself is
// said here:
//
// - The window is a window, with its title, not a plain container.
// - The status bar is a status bar, read as the hint it shows.
// - A readout is read as its caption with its number ("Висота літака, 400"),
//   and a screen review of the window reads the number beside the caption.
// - The speed spinner is one spin box with a value, stepped up and down; its
//   two arrow buttons, which never take the focus, are not shown apart.
// - A track bar whose effect a readout shows (the aircraft's height) has the
//   readout's number as its value: the reader says 380, not a percentage.
// - An Announcer's message is a notification, read out wherever the focus is.

class QWidget;

// Makes Qt ask for these interfaces. Call once before the window is built
// (later calls do nothing): Qt keeps the first interface it made for a control.
void installWindowAccessibility();

// Gives every control of the window that has a hint and no description of
// its own the hint as its description, so a screen reader reads the hint
// that a mouse user sees in the status bar.
void describeControlsByTheirHints(QWidget &window);
