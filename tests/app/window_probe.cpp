// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program's window in whatever desktop set-up its environment
// describes (fonts, screen resolution) and reports what a user would find,
// one "name: value" line each, for desktop_setups_test to check. Given a
// file name, it also saves a grab of the window as it starts, in device
// pixels.

#include <QApplication>
#include <QFontInfo>
#include <QRawFont>
#include <QSet>
#include <QTextStream>
#include <QtTest>

#include "app/application_setup.h"
#include "app/controls/readout_label.h"
#include "app/window/f_main.h"
#include "app/window/window_placement.h"
#include "model/canvas.h"
#include "support/window_test_support.h"

using test_support::control;

namespace {

// The faces the window's controls are drawn in, as "family/style", sorted.
QStringList facesIn(const QWidget &window)
{
    QSet<QString> faces;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        const QFontInfo face(widget->font());
        faces.insert(face.family() + QLatin1Char('/') + face.styleName());
    }
    QStringList sorted(faces.begin(), faces.end());
    sorted.sort();
    return sorted;
}

// What one point of a drawing becomes on the screen: the size of the patch of
// device pixels it colours, and how many pixels that patch holds.
QString footprintOfOnePoint(TF_main &window)
{
    QWidget &area = *control<QWidget>(window, "Image2");
    window.dropSurface().setPixel(300, 200, model::Red);
    const QImage shot = area.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect patch;
    int coloured = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != qRgb(255, 255, 255)) {
                patch |= QRect(x, y, 1, 1);
                ++coloured;
            }
        }
    }
    return QStringLiteral("%1x%2 %3").arg(patch.width()).arg(patch.height()).arg(coloured);
}

} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<QApplication> application = createApplication(argc, argv);
    TF_main window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    const QString grabFile = QCoreApplication::arguments().value(1);
    if (!grabFile.isEmpty() && !window.grab().save(grabFile))
        return 1;

    QFont sansSerif(QStringLiteral("sans-serif"));
    sansSerif.setStyleHint(QFont::SansSerif);
    QTextStream out(stdout);
    out << "sans-serif: " << QRawFont::fromFont(sansSerif).familyName() << '\n'
        << "client: " << window.width() << 'x' << window.height() << '\n'
        << "W: " << outerWidth(window) << '\n'
        << "Label4: " << control<ReadoutLabel>(window, "Label4")->text() << '\n'
        << "pixel-ratio: " << window.devicePixelRatio() << '\n'
        << "point: " << footprintOfOnePoint(window) << '\n'
        << "faces: " << facesIn(window).join(QStringLiteral(", ")) << '\n';
    return 0;
}
