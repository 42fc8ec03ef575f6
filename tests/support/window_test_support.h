// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the window tests and the leak check's session:
// controls by name, an idle event loop, a slider's handle.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWidget>
#include <QtTest>

namespace test_support {

// A control of the window by its name in the form; fails the test
// when there is none of that kind.
template <typename Control>
Control *control(const QWidget &window, const char *name)
{
    auto *found = window.findChild<Control *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s of the expected kind", name);
    return found;
}

// Delivers the input waiting for the window, then runs the event loop until
// it is about to wait for more: the moment the hint in the status bar is
// brought up to date. A short repeating timer wakes the loop again once it
// has gone to sleep.
inline void letEventLoopGoIdle()
{
    QCoreApplication::processEvents();
    bool idle = false;
    const QMetaObject::Connection watch = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&idle] { idle = true; });
    QTimer wake;
    wake.start(20);
    while (!idle)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(watch);
}

// Where a slider's handle is drawn, in the slider's own coordinates.
inline QRect sliderHandle(const QSlider &slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.upsideDown
        = slider.orientation() == Qt::Horizontal ? slider.invertedAppearance() : !slider.invertedAppearance();
    option.subControls = QStyle::SC_All;
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
}

} // namespace test_support
