// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame drawn as a lowered outline: a shadow line with a highlight line one
// pixel further in, so it reads as a groove cut into the page. A frame two
// pixels high reads as a single line.

#include <QWidget>

class BevelFrame : public QWidget {
    Q_OBJECT
public:
    explicit BevelFrame(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
