// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bar at the foot of the window. Panel 0 shows the hint of the control
// under the mouse; the last panel fills the rest of the bar and is drawn by
// the window through drawPanel. The panels sit on the button face, each in a
// lowered outline, and use the status bar's own face (typeface.h), like a
// desktop's status-bar font.

#include <array>

#include <QString>
#include <QWidget>

class QPainter;

// One panel of the bar. The owner-drawn handler tells the panels apart by
// identity, so they are objects that live as long as the bar.
struct StatusPanel {
    int width = 0;
    QString text;
    bool ownerDrawn = false;
};

class StatusBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int hintPanelWidth READ hintPanelWidth WRITE setHintPanelWidth)
public:
    explicit StatusBar(QWidget *parent = nullptr);

    int hintPanelWidth() const { return panels_[0].width; }
    void setHintPanelWidth(int width);

    const QString &hintText() const { return panels_[0].text; }
    void setHintText(const QString &text);

    int panelCount() const { return static_cast<int>(panels_.size()); }
    const StatusPanel &panel(int index) const { return panels_.at(static_cast<size_t>(index)); }

    // The inside of a panel's outline: where its text goes, and the rect that
    // an owner-drawn panel is given.
    QRect panelRect(int index) const;

signals:
    void drawPanel(QPainter &canvas, const StatusPanel &panel, const QRect &rect);
    // The hint changed. Qt tells a screen reader nothing of it (its accessible
    // name is the hint), so whoever mirrors the window's accessible tree
    // listens here.
    void hintChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect outlineRect(int index) const;

    // Panel 1 keeps the width it was designed with, though as the last panel
    // it fills the rest of the bar whatever its width.
    std::array<StatusPanel, 2> panels_{{{490, {}, false}, {250, {}, true}}};
};
