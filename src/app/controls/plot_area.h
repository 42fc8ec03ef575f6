// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing area: shows a PlotSurface unscaled at its top-left corner, clipped
// to the area, and reports every mouse movement over it.
//
// The surface tells the area once that it changed; the area then asks for one
// repaint, which happens when the running handler has returned. So a handler
// that sets 56,000 pixels costs one repaint, not one per pixel.

#include <QWidget>

namespace model {
class PlotSurface;
}

class PlotArea : public QWidget {
    Q_OBJECT
public:
    explicit PlotArea(QWidget *parent = nullptr);
    ~PlotArea() override;

    // The surface must outlive the area or be detached first (setSurface(nullptr)).
    void setSurface(model::PlotSurface *surface);

signals:
    // Relative to the area's top-left corner; also while a button is held
    // after a press inside the area and the mouse is dragged outside it.
    void mouseMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    model::PlotSurface *surface_ = nullptr;
};
