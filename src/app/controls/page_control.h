// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tab control that holds the pages: every tab has the same fixed width,
// whatever its caption, and the tab header takes the focus when clicked (so a
// field on the page is left before the page changes). Changing the page from
// the keyboard (Ctrl+Tab, Ctrl+Page Down and back) takes the focus to the tab
// header as well: the focus stays on what is shown, and a screen reader says
// which page is now in front.

#include <QTabWidget>

class PageControl : public QTabWidget {
    Q_OBJECT
    Q_PROPERTY(int tabWidth READ tabWidth WRITE setTabWidth)
public:
    explicit PageControl(QWidget *parent = nullptr);

    int tabWidth() const;
    void setTabWidth(int width);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
