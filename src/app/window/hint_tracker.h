// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows in the status bar the hint of the control under the mouse.
//
// It looks each time the program has nothing else to do (idle_moments.h):
// a moving aircraft that slides under a still mouse changes the hint as well
// as a moving mouse does, and an idle program does no work at all (no
// polling timer). The hint is that of the topmost control under the mouse
// or of its nearest enclosing control that has one; with the mouse outside
// the window, or the window blocked by an error box, there is none. Hints
// are kept in the controls' statusTip.
//
// The mouse position comes from the window's own mouse events, not from
// asking the window system: on X11 every such question is a round trip to
// the server, and one made while the window is first shown holds up its
// first paint until the server has caught up.

#include <optional>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;
class QWindow;
class StatusBar;

class HintTracker : public QObject {
    Q_OBJECT
public:
    HintTracker(QWidget &window, StatusBar &bar);

    // The hint for a point on the screen that lies over the window.
    QString hintAt(const QPoint &globalPosition) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    QWidget &window_;
    StatusBar &bar_;
    QPointer<QWindow> platformWindow_;
    // Where the mouse was last seen over the window; empty while it is away.
    std::optional<QPoint> mouse_;
};
