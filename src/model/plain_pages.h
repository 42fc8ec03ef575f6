// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages as plain values, to drive the model without a window: the trace
// tool, the tests and the benchmarks use them.

#include <string>

#include "drop_page_view.h"
#include "throw_page.h"
#include "throw_page_view.h"

namespace model {

class PlainDropPage : public DropPageView {
public:
    explicit PlainDropPage(Canvas &canvas) : canvas_(canvas) {}

    int airplaneLeft() const override { return left; }
    void setAirplaneLeft(int value) override { left = value; }
    void setAirplaneTop(int value) override { top = value; }
    int heightTrackPosition() const override { return trackPosition; }
    int heightTrackHeight() const override { return trackHeight; }
    std::string speedText() const override { return speed; }
    std::string airplanePositionText() const override { return airplanePosition; }
    void setAirplanePositionText(std::string_view t) override { airplanePosition = t; }
    void setLoadHeightText(std::string_view t) override { loadHeight = t; }
    std::string airplaneHeightText() const override { return airplaneHeight; }
    void setAirplaneHeightText(std::string_view t) override { airplaneHeight = t; }
    std::string loadPositionText() const override { return loadPosition; }
    void setLoadPositionText(std::string_view t) override { loadPosition = t; }
    void setHeightTrackEnabled(bool e) override { trackEnabled = e; }
    void setStartEnabled(bool e) override { startEnabled = e; }
    void setClearEnabled(bool e) override { clearEnabled = e; }
    void setSpeedSpinnerEnabled(bool e) override { spinnerEnabled = e; }
    void setTimerEnabled(bool e) override { timerEnabled = e; }
    int timerInterval() const override { return interval; }
    void setTimerInterval(int ms) override { interval = ms; }
    Canvas &surface() override { return canvas_; }
    int outerWidth() const override { return W; }

    // The stored layout: the aircraft at (45, 8), the track bar at the top,
    // speed "0", the timer off at 50 ms, a window 732 pixels wide.
    int left = 45;
    int top = 8;
    int trackPosition = 0;
    int trackHeight = 400;
    std::string speed = "0";
    // The readouts' texts, as stored: each label's own name.
    std::string airplanePosition = "Label1", loadHeight = "Label2", airplaneHeight = "Label4", loadPosition = "Label5";
    bool trackEnabled = true, startEnabled = true, clearEnabled = true, spinnerEnabled = true;
    bool timerEnabled = false;
    int interval = 50;
    int W = 732;

private:
    Canvas &canvas_;
};

class PlainThrowPage : public ThrowPageView {
public:
    PlainThrowPage(Canvas &canvas, const NumText &num) : canvas_(canvas), num_(num) {}

    std::string angleText() const override { return angle; }
    void setAngleText(std::string_view t) override { angle = t; }
    int angleTrackPosition() const override { return trackPosition; }
    void setAngleTrackPosition(int position) override
    {
        // Like the real track bar: a different position runs its change at once.
        if (position == trackPosition)
            return;
        trackPosition = position;
        changeAngleTrack(*this, num_);
    }
    void setAngleTrackEnabled(bool e) override { trackEnabled = e; }
    bool liveAngleChecked() const override { return checked; }
    Canvas &surface() override { return canvas_; }

    std::string angle = "0";
    int trackPosition = 20;
    bool trackEnabled = true;
    bool checked = false;

private:
    Canvas &canvas_;
    const NumText &num_;
};

} // namespace model
