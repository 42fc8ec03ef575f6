// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A track bar that reports its change the way the program's handlers expect:
// once for every scroll step the user makes (each key press, each step of a
// drag, the end of a drag), even when the position stays where it was, and
// once when the program sets a different position. One user action never
// reports twice.
//
// The keys work as on a classic track bar whatever its orientation: up and
// left step towards the minimum, down and right towards the maximum, page up
// and page down by a page, home and end to the ends.

#include <QSlider>

class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget *parent = nullptr);

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void userScrolled();
    void valueSet();

    bool inUserScroll_ = false;
};
