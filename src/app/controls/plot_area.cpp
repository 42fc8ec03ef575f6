// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls/plot_area.h"

#include <QMouseEvent>
#include <QPainter>

#include "model/plot_surface.h"

PlotArea::PlotArea(QWidget *parent) : QWidget(parent)
{
    // Mouse movements are reported with no button held as well.
    setMouseTracking(true);
}

PlotArea::~PlotArea()
{
    setSurface(nullptr);
}

void PlotArea::setSurface(model::PlotSurface *surface)
{
    if (surface_)
        surface_->setChangeListener({});
    surface_ = surface;
    if (surface_)
        surface_->setChangeListener([this] { update(); });
    update();
}

void PlotArea::paintEvent(QPaintEvent *)
{
    if (!surface_)
        return;
    // Whatever changes from now on asks for the next repaint.
    surface_->takeChanged();
    QPainter painter(this);
    if (surface_->isBlank()) {
        // The same white a raster would show, without making one.
        painter.fillRect(QRect(0, 0, model::PlotSurface::Width, model::PlotSurface::Height), Qt::white);
        return;
    }
    const QImage pixels(surface_->data(), model::PlotSurface::Width, model::PlotSurface::Height,
                        model::PlotSurface::BytesPerLine, QImage::Format_RGB888);
    // Drawn pixel for pixel; a scaled painter would pick the nearest pixel,
    // never a smoothed blend (no SmoothPixmapTransform).
    painter.drawImage(0, 0, pixels);
}

void PlotArea::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    emit mouseMoved(position.x(), position.y());
}
