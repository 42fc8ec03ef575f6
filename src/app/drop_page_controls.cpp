// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drop_page_controls.h"

#include <QTimer>

#include "app/f_main.h"
#include "model/plot_surface.h"
#include "ui_f_main.h"

namespace {

QString fromModel(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

DropPageControls::DropPageControls(TF_main &window, Ui::TF_main &form, QTimer &timer, model::PlotSurface &surface)
    : window_(window), form_(form), timer_(timer), surface_(surface)
{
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
    return form_.Edit1->text().toStdString();
}

std::string DropPageControls::label1() const
{
    return form_.Label1->text().toStdString();
}

void DropPageControls::setLabel1(std::string_view text)
{
    form_.Label1->setText(fromModel(text));
}

void DropPageControls::setLabel2(std::string_view text)
{
    form_.Label2->setText(fromModel(text));
}

std::string DropPageControls::label4() const
{
    return form_.Label4->text().toStdString();
}

void DropPageControls::setLabel4(std::string_view text)
{
    form_.Label4->setText(fromModel(text));
}

std::string DropPageControls::label5() const
{
    return form_.Label5->text().toStdString();
}

void DropPageControls::setLabel5(std::string_view text)
{
    form_.Label5->setText(fromModel(text));
}

namespace {

// A control disabled while it holds the keyboard focus leaves the focus with
// its page instead of handing it on: Qt would pass it along the keyboard
// order into the speed field and select its text there, so the next key
// press during a flight would replace the speed.
void setControlEnabled(QWidget &control, bool enabled)
{
    if (!enabled && control.hasFocus())
        control.parentWidget()->setFocus(Qt::OtherFocusReason);
    control.setEnabled(enabled);
}

} // namespace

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
    if (enabled)
        timer_.start();
    else
        timer_.stop();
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
    return window_.outerWidth();
}
