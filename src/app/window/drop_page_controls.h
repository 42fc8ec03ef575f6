// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drop page's values as the flight model reads and writes them, kept in
// the page's real controls: positions in the aircraft picture, numbers in the
// texts of the readouts and the speed field, states in the controls' enabled
// flags, the timer in Timer1.

#include <array>

#include "model/drop_page_view.h"

class Announcer;
class QTimer;
class QWidget;
class ReadoutLabel;
namespace Ui {
class TF_main;
}
namespace model {
class PlotSurface;
}

class DropPageControls final : public model::DropPageView {
public:
    DropPageControls(QWidget &window, Ui::TF_main &form, QTimer &timer, model::PlotSurface &surface,
                     Announcer &announcer);

    int airplaneLeft() const override;
    void setAirplaneLeft(int left) override;
    void setAirplaneTop(int top) override;

    int heightTrackPosition() const override;
    int heightTrackHeight() const override;

    std::string speedText() const override;

    std::string airplanePositionText() const override;
    void setAirplanePositionText(std::string_view text) override;
    void setLoadHeightText(std::string_view text) override;
    std::string airplaneHeightText() const override;
    void setAirplaneHeightText(std::string_view text) override;
    std::string loadPositionText() const override;
    void setLoadPositionText(std::string_view text) override;

    void setHeightTrackEnabled(bool enabled) override;
    void setStartEnabled(bool enabled) override;
    void setClearEnabled(bool enabled) override;
    void setSpeedSpinnerEnabled(bool enabled) override;

    void setTimerEnabled(bool enabled) override;
    int timerInterval() const override;
    void setTimerInterval(int milliseconds) override;

    model::Canvas &surface() override;

    int outerWidth() const override;

private:
    void setControlEnabled(QWidget &control, bool enabled);
    // The flight's four readouts, in the order the keyboard reaches them.
    std::array<ReadoutLabel *, 4> flightReadouts() const;

    QWidget &window_;
    Ui::TF_main &form_;
    QTimer &timer_;
    model::PlotSurface &surface_;
    Announcer &announcer_;
};
