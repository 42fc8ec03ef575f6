// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/drop_page_controls.h"

#include <algorithm>
#include <cstdlib>

#include <QStringList>
#include <QTimer>

#include "app/accessibility/announcer.h"
#include "app/window/model_text.h"
#include "app/window/window_placement.h"
#include "model/drop_page.h"
#include "model/plot_surface.h"
#include "ui_f_main.h"

DropPageControls::DropPageControls(QWidget &window, Ui::TF_main &form, QTimer &timer, model::PlotSurface &surface,
                                   Announcer &announcer)
    : window_(window), form_(form), timer_(timer), surface_(surface), announcer_(announcer)
{
    // A screen reader shows the height track bar as the heights it sets
    // (readout_accessible.h): from the bottom position to the top one, and
    // the change of one key press.
    TrackBar &track = *form_.TrackBar1;
    const int bottom = model::airplaneHeightAt(track.height(), track.maximum());
    const int top = model::airplaneHeightAt(track.height(), track.minimum());
    track.setProperty("readoutMinimum", std::min(bottom, top));
    track.setProperty("readoutMaximum", std::max(bottom, top));
    track.setProperty("readoutStep", std::abs(model::airplaneHeightAt(track.height(), track.singleStep())
                                              - model::airplaneHeightAt(track.height(), 0)));
}

std::array<ReadoutLabel *, 4> DropPageControls::flightReadouts() const
{
    return {form_.Label4, form_.Label2, form_.Label1, form_.Label5};
}

int DropPageControls::airplaneLeft() const
{
    return form_.lblAirplane->x();
}

void DropPageControls::setAirplaneLeft(int left)
{
    form_.lblAirplane->move(left, form_.lblAirplane->y());
}

void DropPageControls::setAirplaneTop(int top)
{
    form_.lblAirplane->move(form_.lblAirplane->x(), top);
}

int DropPageControls::heightTrackPosition() const
{
    return form_.TrackBar1->value();
}

int DropPageControls::heightTrackHeight() const
{
    return form_.TrackBar1->height();
}

std::string DropPageControls::speedText() const
{
    return modelText(form_.Edit1->text());
}

std::string DropPageControls::airplanePositionText() const
{
    return modelText(form_.Label1->text());
}

void DropPageControls::setAirplanePositionText(std::string_view text)
{
    form_.Label1->setText(qtText(text));
}

void DropPageControls::setLoadHeightText(std::string_view text)
{
    form_.Label2->setText(qtText(text));
}

std::string DropPageControls::airplaneHeightText() const
{
    return modelText(form_.Label4->text());
}

void DropPageControls::setAirplaneHeightText(std::string_view text)
{
    form_.Label4->setText(qtText(text));
}

std::string DropPageControls::loadPositionText() const
{
    return modelText(form_.Label5->text());
}

void DropPageControls::setLoadPositionText(std::string_view text)
{
    form_.Label5->setText(qtText(text));
}

// A control disabled while it holds the keyboard focus hands it to the
// aircraft's height readout, the first readout of the page: Qt would pass it
// along the keyboard order into the speed field and select its text there,
// so the next key press during a flight would replace the speed. The readout
// has a name a screen reader can say, and keys do nothing there.
void DropPageControls::setControlEnabled(QWidget &control, bool enabled)
{
    if (!enabled && control.hasFocus())
        form_.Label4->setFocus(Qt::OtherFocusReason);
    control.setEnabled(enabled);
}

void DropPageControls::setHeightTrackEnabled(bool enabled)
{
    setControlEnabled(*form_.TrackBar1, enabled);
}

void DropPageControls::setStartEnabled(bool enabled)
{
    setControlEnabled(*form_.BitBtn1, enabled);
}

void DropPageControls::setClearEnabled(bool enabled)
{
    setControlEnabled(*form_.BitBtn2, enabled);
}

void DropPageControls::setSpeedSpinnerEnabled(bool enabled)
{
    setControlEnabled(*form_.UpDown1, enabled);
}

void DropPageControls::setTimerEnabled(bool enabled)
{
    // Starting a running QTimer would restart its period; an enabled timer
    // that is enabled again keeps its rhythm.
    if (enabled == timer_.isActive())
        return;
    // A flight rewrites its readouts at every tick, up to 200 times a second:
    // a screen reader hears them once, when the flight ends, all together.
    if (enabled) {
        for (ReadoutLabel *readout : flightReadouts())
            readout->holdAnnouncements();
        timer_.start();
        return;
    }
    timer_.stop();
    QStringList said;
    for (ReadoutLabel *readout : flightReadouts()) {
        readout->releaseAnnouncements();
        said.append(readout->spokenText());
    }
    announcer_.announce(said.join(QStringLiteral(", ")));
}

int DropPageControls::timerInterval() const
{
    return timer_.interval();
}

void DropPageControls::setTimerInterval(int milliseconds)
{
    // A running timer starts its period afresh from now, as the flight wants
    // when the speed changes.
    timer_.setInterval(milliseconds);
}

model::Canvas &DropPageControls::surface()
{
    return surface_;
}

int DropPageControls::outerWidth() const
{
    return ::outerWidth(window_);
}
