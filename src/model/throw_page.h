// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The throw page's handlers. The angle lives in the field's text and is read
// back from there each time.

#include "mouse_readout.h"
#include "num_text.h"
#include "throw_page_view.h"

namespace model {

inline constexpr int MinAngle = 20;
inline constexpr int MaxAngle = 89;

// Sets the field to 60 through the track bar, whose change draws a curve,
// then leaves the drawing blank.
void activateThrowPage(ThrowPageView &page);

// The field lost the focus (Edit2Exit): the angle is kept within 20 to 89;
// a value inside the range stays as typed, fraction included.
void leaveAngleField(ThrowPageView &page, const NumText &num);

// ">" and "<" (BitBtn6Click, BitBtn5Click): one degree up or down, no redraw.
void stepAngleUp(ThrowPageView &page, const NumText &num);
void stepAngleDown(ThrowPageView &page, const NumText &num);

// The start button (BitBtn3Click): adds the curve to what is drawn.
void throwBody(ThrowPageView &page, const NumText &num);

// The clear button (BitBtn4Click).
void clearThrowArea(ThrowPageView &page);

// The angle track bar moved (TrackBar2Change): the field follows it and the
// drawing shows that one curve.
void changeAngleTrack(ThrowPageView &page, const NumText &num);

// The check box (CheckBox1Click) turns the live track bar on and off.
void toggleLiveAngle(ThrowPageView &page);

// Image4MouseMove: X and Y relative to the drawing area's top-left corner.
MouseReadout throwAreaReadout(int x, int y);

} // namespace model
