// SPDX-License-Identifier: GPL-3.0-or-later
// The stored pictures: damaged streams giving a clear error instead of a
// crash, and the three stored pictures reaching the window as their decoders
// give them (their sizes and contents are the decoders' tests').

#include <cstdint>
#include <span>

#include <QResource>
#include <QtTest>

#include "app/controls/picture_box.h"
#include "app/controls/picture_loading.h"
#include "pictures/bitmap_decoder.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/picture_error.h"
#include "support/rgb_pixels.h"
#include "support/window_test_main.h"

namespace {

QByteArray resourceBytes(const char *name)
{
    const QResource resource(QString::fromLatin1(name));
    return resource.uncompressedData();
}

} // namespace

class PictureLoadingTest : public QObject {
    Q_OBJECT

private slots:
    void truncatedStoredPictures_data();
    void truncatedStoredPictures();
    void storedPictures_data();
    void storedPictures();
    void missingPictureLeavesTheControlEmpty();
};

void PictureLoadingTest::truncatedStoredPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ground strip") << QStringLiteral(":/pictures/ground.jpg");
    QTest::newRow("aircraft") << QStringLiteral(":/pictures/airplane.bmp");
    QTest::newRow("field gun") << QStringLiteral(":/pictures/gun.jpg");
}

void PictureLoadingTest::truncatedStoredPictures()
{
    QFETCH(QString, name);
    const QByteArray whole = resourceBytes(qPrintable(name));
    QVERIFY(!whole.isEmpty());
    for (const qsizetype kept : {qsizetype(0), qsizetype(20), whole.size() / 2, whole.size() - 3}) {
        bool rejected = false;
        try {
            decodePicture(whole.left(kept), name);
        } catch (const pictures::PictureError &error) {
            rejected = true;
            QVERIFY(std::strlen(error.what()) > 0);
        }
        QVERIFY2(rejected, qPrintable(QStringLiteral("%1 bytes of %2 were read as a picture").arg(kept).arg(name)));
    }
}

void PictureLoadingTest::storedPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ground strip") << QStringLiteral(":/pictures/ground.jpg");
    QTest::newRow("aircraft") << QStringLiteral(":/pictures/airplane.bmp");
    QTest::newRow("field gun") << QStringLiteral(":/pictures/gun.jpg");
}

void PictureLoadingTest::storedPictures()
{
    QFETCH(QString, name);
    const QImage image = storedPicture(name);

    // Pixel for pixel what the picture's own decoder gives.
    const QByteArray bytes = resourceBytes(qPrintable(name));
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                             size_t(bytes.size()));
    const pictures::RgbImage decoded
        = name.endsWith(QLatin1String(".bmp")) ? pictures::decodeBitmap(data) : pictures::decodeJpeg(data);
    QCOMPARE(image.size(), QSize(decoded.width, decoded.height));
    for (int y = 0; y < decoded.height; ++y) {
        for (int x = 0; x < decoded.width; ++x) {
            const test_support::Rgb pixel = test_support::pixelAt(decoded, x, y);
            const QRgb expected = qRgb(pixel.r, pixel.g, pixel.b);
            QVERIFY2(image.pixel(x, y) == expected, qPrintable(QStringLiteral("at (%1, %2)").arg(x).arg(y)));
        }
    }
    // All three stand on white: the top-left corner is white.
    QVERIFY(QColor(image.pixel(0, 0)).lightness() > 240);
    // Decoded once: asking again gives the same picture.
    QCOMPARE(storedPicture(name).cacheKey(), image.cacheKey());
}

void PictureLoadingTest::missingPictureLeavesTheControlEmpty()
{
    PictureBox box;
    box.setPicture(QStringLiteral(":/pictures/none.jpg"));
    QVERIFY(box.image().isNull());
    QVERIFY(box.loadError().contains(QStringLiteral(":/pictures/none.jpg")));
    box.resize(20, 20);
    box.grab(); // paints nothing, and does not fail
}

ZUMBELAT_WINDOW_TEST_MAIN(PictureLoadingTest)
#include "picture_loading_test.moc"
