// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls/track_bar.h"

#include <QKeyEvent>

TrackBar::TrackBar(QWidget *parent) : QSlider(parent)
{
    connect(this, &QAbstractSlider::actionTriggered, this, &TrackBar::userScrolled);
    connect(this, &QAbstractSlider::sliderReleased, this, &TrackBar::changed);
    connect(this, &QAbstractSlider::valueChanged, this, &TrackBar::valueSet);
}

void TrackBar::userScrolled()
{
    // Qt announces the step before it commits the new position; commit it
    // here, so that the handler reads it, without counting that commit as a
    // change of its own.
    inUserScroll_ = true;
    setValue(sliderPosition());
    inUserScroll_ = false;
    emit changed();
}

void TrackBar::valueSet()
{
    if (!inUserScroll_)
        emit changed();
}

void TrackBar::keyPressEvent(QKeyEvent *event)
{
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QSlider::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QSlider::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    setRepeatAction(SliderNoAction);
    event->accept();
}
