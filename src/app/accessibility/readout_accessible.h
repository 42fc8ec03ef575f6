// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a readout, and a track bar whose effect a readout shows, are read by a
// screen reader (see accessibility.h).

class QAccessibleInterface;
class ReadoutLabel;
class TrackBar;

// Caption and number as the name, the number as value and as text where it
// is drawn.
QAccessibleInterface *readoutInterface(ReadoutLabel &readout);

// A slider whose value is the readout's number, with the range and step of
// the numbers the track bar's positions give.
QAccessibleInterface *readoutTrackBarInterface(TrackBar &trackBar, const ReadoutLabel &readout);
