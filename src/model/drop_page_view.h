// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of the drop page that the flight model and the page's handlers
// read and write. The window implements it with its real controls; the tests
// and the trace tool implement it with plain values.

#include <string>
#include <string_view>

#include "canvas.h"

namespace model {

class DropPageView {
public:
    virtual ~DropPageView() = default;

    // lblAirplane
    virtual int airplaneLeft() const = 0;
    virtual void setAirplaneLeft(int left) = 0;
    virtual void setAirplaneTop(int top) = 0;

    // TrackBar1: its position (0 at the top to 100) and its height in pixels.
    virtual int heightTrackPosition() const = 0;
    virtual int heightTrackHeight() const = 0;

    // Edit1
    virtual std::string speedText() const = 0;

    // The readouts' texts: the aircraft's position (Label1) and height
    // (Label4), the load's height (Label2) and position (Label5).
    virtual std::string airplanePositionText() const = 0;
    virtual void setAirplanePositionText(std::string_view text) = 0;
    virtual void setLoadHeightText(std::string_view text) = 0;
    virtual std::string airplaneHeightText() const = 0;
    virtual void setAirplaneHeightText(std::string_view text) = 0;
    virtual std::string loadPositionText() const = 0;
    virtual void setLoadPositionText(std::string_view text) = 0;

    // TrackBar1, BitBtn1 (start), BitBtn2 (clear), UpDown1
    virtual void setHeightTrackEnabled(bool enabled) = 0;
    virtual void setStartEnabled(bool enabled) = 0;
    virtual void setClearEnabled(bool enabled) = 0;
    virtual void setSpeedSpinnerEnabled(bool enabled) = 0;

    // Timer1
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual int timerInterval() const = 0;
    virtual void setTimerInterval(int milliseconds) = 0;

    // The drop page's PlotSurface.
    virtual Canvas &surface() = 0;

    // W: the outer width of the main window in pixels.
    virtual int outerWidth() const = 0;
};

} // namespace model
