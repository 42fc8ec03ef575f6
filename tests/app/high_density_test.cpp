// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a high-density screen (run with QT_SCALE_FACTOR=2): the
// layout keeps its places in logical pixels, and every pixel of a drawing or a
// picture becomes a sharp 2 × 2 block, never a smoothed blend.

#include <QtTest>

#include "app/controls/picture_box.h"
#include "app/window/f_main.h"
#include "model/canvas.h"
#include "model/plot_surface.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

using test_support::control;

namespace {

// The control as it is on the screen, in device pixels.
QImage grabbed(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where a grab at ratio 2 differs from the picture enlarged pixel for pixel,
// within the part of the control the picture covers; (-1, -1) when nowhere.
QPoint firstBlockMismatch(const QImage &screen, const QImage &picture, QSize covered)
{
    for (int y = 0; y < 2 * covered.height(); ++y) {
        for (int x = 0; x < 2 * covered.width(); ++x) {
            if (screen.pixel(x, y) != picture.pixel(x / 2, y / 2))
                return {x, y};
        }
    }
    return {-1, -1};
}

} // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowKeepsItsLogicalLayout();
    void surfacePixelsBecomeSharpBlocks_data();
    void surfacePixelsBecomeSharpBlocks();
    void picturesEnlargePixelForPixel_data();
    void picturesEnlargePixelForPixel();

private:
    std::unique_ptr<TF_main> window_;
};

void HighDensityTest::init()
{
    window_ = std::make_unique<TF_main>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The test means nothing on an ordinary screen.
    QCOMPARE(window_->devicePixelRatio(), 2.0);
}

void HighDensityTest::cleanup()
{
    window_.reset();
}

void HighDensityTest::windowKeepsItsLogicalLayout()
{
    // The text height is measured in logical pixels, so the stored layout is
    // used as it is and the screen doubles it.
    QCOMPARE(window_->size(), QSize(726, 529));
    QCOMPARE(control<QWidget>(*window_, "Image2")->geometry(), QRect(16, 8, 697, 425));
    QCOMPARE(control<QWidget>(*window_, "BitBtn1")->geometry(), QRect(9, 439, 75, 19));
    QCOMPARE(control<QWidget>(*window_, "StatusBar1")->geometry(), QRect(0, 510, 726, 19));
    QCOMPARE(window_->font().pixelSize(), 10);
    const QImage whole = grabbed(*window_);
    QCOMPARE(whole.size(), QSize(1452, 1058));
}

void HighDensityTest::surfacePixelsBecomeSharpBlocks_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<model::Colour>("colour");
    QTest::addColumn<QRgb>("shown");
    QTest::newRow("red load point") << "Image2" << QPoint(300, 200) << model::Red << qRgb(255, 0, 0);
    QTest::newRow("blue aircraft point, first column and row")
        << "Image2" << QPoint(0, 0) << model::Blue << qRgb(0, 0, 255);
    // The throw area is narrower than its surface: 674 is its last column.
    QTest::newRow("blue curve point, last column and row")
        << "Image4" << QPoint(674, 415) << model::Blue << qRgb(0, 0, 255);
}

void HighDensityTest::surfacePixelsBecomeSharpBlocks()
{
    QFETCH(QString, area);
    QFETCH(QPoint, point);
    QFETCH(model::Colour, colour);
    QFETCH(QRgb, shown);
    auto &plot = *control<QWidget>(*window_, area.toLatin1().constData());
    model::PlotSurface &surface = area == "Image2" ? window_->dropSurface() : window_->throwSurface();
    surface.clear();
    surface.setPixel(point.x(), point.y(), colour);

    const QImage screen = grabbed(plot);
    // A 4 × 4 device-pixel window around the point's 2 × 2 block: the block is
    // the point's pure colour, everything around it pure white.
    for (int y = 2 * point.y() - 1; y <= 2 * point.y() + 2; ++y) {
        for (int x = 2 * point.x() - 1; x <= 2 * point.x() + 2; ++x) {
            if (x < 0 || y < 0 || x >= screen.width() || y >= screen.height())
                continue;
            const bool inBlock = x / 2 == point.x() && y / 2 == point.y();
            QCOMPARE(screen.pixel(x, y), inBlock ? shown : qRgb(255, 255, 255));
        }
    }
    // And the whole shown surface holds just that: one block of four device
    // pixels.
    const QSize shownPart = screen.size().boundedTo(2 * QSize(model::PlotSurface::Width, model::PlotSurface::Height));
    int coloured = 0;
    for (int y = 0; y < shownPart.height(); ++y) {
        for (int x = 0; x < shownPart.width(); ++x)
            coloured += screen.pixel(x, y) != qRgb(255, 255, 255);
    }
    QCOMPARE(coloured, 4);
}

void HighDensityTest::picturesEnlargePixelForPixel_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("aircraft") << "lblAirplane";
    QTest::newRow("field gun") << "Image5";
    QTest::newRow("ground strip") << "Image1";
}

void HighDensityTest::picturesEnlargePixelForPixel()
{
    QFETCH(QString, name);
    auto &box = *control<PictureBox>(*window_, name.toLatin1().constData());
    const QImage picture = box.image().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    const QSize covered = picture.size().boundedTo(box.size());
    QCOMPARE(firstBlockMismatch(grabbed(box), picture, covered), QPoint(-1, -1));
}

ZUMBELAT_WINDOW_TEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
