// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls/push_button.h"

#include <QKeyEvent>

namespace {

bool isReturnOrEnter(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

// The same key event, as if it were Space: the button's own handling of
// Space then presses, releases and clicks, auto-repeat included.
QKeyEvent asSpace(const QKeyEvent &event)
{
    return QKeyEvent(event.type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), event.isAutoRepeat(),
                     static_cast<quint16>(event.count()));
}

} // namespace

PushButton::PushButton(QWidget *parent) : QPushButton(parent) {}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    handleAsSpace(event, [this](QKeyEvent *key) { QPushButton::keyPressEvent(key); });
}

void PushButton::keyReleaseEvent(QKeyEvent *event)
{
    handleAsSpace(event, [this](QKeyEvent *key) { QPushButton::keyReleaseEvent(key); });
}

void PushButton::handleAsSpace(QKeyEvent *event, const std::function<void(QKeyEvent *)> &buttonHandling)
{
    if (!isReturnOrEnter(*event)) {
        buttonHandling(event);
        return;
    }
    QKeyEvent space = asSpace(*event);
    buttonHandling(&space);
    event->setAccepted(space.isAccepted());
}
