// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_plot.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Width = 800, Height = 420;
constexpr int Left = 70, Right = 20, Top = 30, Bottom = 45;

double mebibytes(long kib)
{
    return double(kib) / 1024.0;
}

} // namespace

bool writeMemoryPlot(const MemoryPlot &plot, const QString &path)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);

    const std::vector<long> &kib = plot.residentKiB;
    const int flights = int(kib.size());
    const QRectF area(Left, Top, Width - Left - Right, Height - Top - Bottom);
    painter.drawText(QRectF(0, 4, Width, Top - 8), Qt::AlignCenter,
                     QStringLiteral("Resident memory after each flight (MiB), %1 flights").arg(flights));
    if (flights == 0)
        return image.save(path, "PNG");

    // The vertical range holds the curve and the allowed line, with a margin,
    // in five steps of whole tenths of a mebibyte so that the scale reads easily.
    const long settled = kib[size_t(std::min(plot.settledAfter, flights) - 1)];
    const double lowest = mebibytes(*std::min_element(kib.begin(), kib.end()));
    const double highest
        = std::max(mebibytes(*std::max_element(kib.begin(), kib.end())), mebibytes(settled + plot.allowedGrowthKiB));
    const double low = std::floor(lowest * 10 - 1) / 10;
    const double step = std::ceil((highest - low) * 10 / 5 + 0.2) / 10;
    const double high = low + 5 * step;
    const auto xAt = [&](double flight) {
        return area.left() + (flights > 1 ? (flight - 1) / (flights - 1) : 0.5) * area.width();
    };
    const auto yAt = [&](double mib) { return area.bottom() - (mib - low) / (high - low) * area.height(); };

    // Scale and grid: five steps each way.
    painter.setPen(QColor(225, 225, 225));
    for (int i = 0; i <= 5; ++i) {
        const double mib = low + step * i;
        painter.drawLine(QPointF(area.left(), yAt(mib)), QPointF(area.right(), yAt(mib)));
    }
    painter.setPen(Qt::black);
    painter.drawRect(area);
    for (int i = 0; i <= 5; ++i) {
        const double mib = low + step * i;
        painter.drawText(QRectF(0, yAt(mib) - 8, Left - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(mib, 'f', 1));
        const int flight = std::max(1, int(std::lround(double(flights) * i / 5)));
        painter.drawText(QRectF(xAt(flight) - 40, area.bottom() + 4, 80, 16), Qt::AlignCenter, QString::number(flight));
    }
    painter.drawText(QRectF(0, Height - 20, Width, 16), Qt::AlignCenter, QStringLiteral("flight"));

    // Where the memory should have settled, and the line it should stay under.
    QPen marker(QColor(200, 0, 0), 1, Qt::DashLine);
    painter.setPen(marker);
    if (plot.settledAfter <= flights) {
        painter.drawLine(QPointF(xAt(plot.settledAfter), area.top()), QPointF(xAt(plot.settledAfter), area.bottom()));
        const double allowed = yAt(mebibytes(settled + plot.allowedGrowthKiB));
        painter.drawLine(QPointF(area.left(), allowed), QPointF(area.right(), allowed));
        painter.drawText(
            QRectF(area.left() + 6, allowed - 16, 400, 14), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("flight %1 + %2 MiB").arg(plot.settledAfter).arg(mebibytes(plot.allowedGrowthKiB)));
    }

    QPainterPath curve(QPointF(xAt(1), yAt(mebibytes(kib[0]))));
    for (int i = 1; i < flights; ++i)
        curve.lineTo(xAt(i + 1), yAt(mebibytes(kib[size_t(i)])));
    painter.setPen(QPen(QColor(0, 0, 200), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    painter.end();
    return image.save(path, "PNG");
}
