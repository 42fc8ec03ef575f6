// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button that Return and Enter press as well as Space, as the
// desktops this program is used on do: the key going down presses the
// button, coming up releases it and runs its click once. A held key's
// repeats do nothing more.

#include <functional>

#include <QPushButton>

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // Runs the button's own handling of a key event, with Return and Enter
    // handed to it as Space.
    static void handleAsSpace(QKeyEvent *event, const std::function<void(QKeyEvent *)> &buttonHandling);
};
