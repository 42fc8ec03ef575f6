// SPDX-License-Identifier: GPL-3.0-or-later
// The stored pictures: the bitmap reader on made-up bitmaps, damaged streams
// giving a clear error instead of a crash, and the three stored pictures
// decoding to their sizes.

#include <QResource>
#include <QtTest>

#include "app/bitmap_decoding.h"
#include "app/picture_box.h"
#include "app/picture_loading.h"
#include "pictures/picture_error.h"
#include "window_test_main.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes &bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A 24-bit bitmap of width x |height| pixels; pixel (x, y) of the picture
// (y from the top) is (10x + y, 100 + y, 200 - x).
Bytes bitmap(int width, int height, int bits = 24, int compression = 0)
{
    const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const int rows = std::abs(height);
    Bytes bytes(54 + row * rows, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    put32(bytes, 10, 54);
    put32(bytes, 14, 40);
    put32(bytes, 18, static_cast<std::uint32_t>(width));
    put32(bytes, 22, static_cast<std::uint32_t>(height));
    bytes[26] = 1;
    bytes[28] = static_cast<std::uint8_t>(bits);
    put32(bytes, 30, static_cast<std::uint32_t>(compression));
    for (int y = 0; y < rows; ++y) {
        const int storedRow = height > 0 ? rows - 1 - y : y;
        for (int x = 0; x < width; ++x) {
            std::uint8_t *pixel = &bytes[54 + storedRow * row + x * 3];
            pixel[0] = static_cast<std::uint8_t>(200 - x); // blue first
            pixel[1] = static_cast<std::uint8_t>(100 + y);
            pixel[2] = static_cast<std::uint8_t>(10 * x + y);
        }
    }
    return bytes;
}

QByteArray resourceBytes(const char *name)
{
    const QResource resource(QString::fromLatin1(name));
    return resource.uncompressedData();
}

} // namespace

class PictureLoadingTest : public QObject {
    Q_OBJECT

private slots:
    void readsBitmaps_data();
    void readsBitmaps();
    void rejectsDamagedBitmaps_data();
    void rejectsDamagedBitmaps();
    void truncatedStoredPictures_data();
    void truncatedStoredPictures();
    void storedPictures_data();
    void storedPictures();
    void missingPictureLeavesTheControlEmpty();
};

// clang-format off
void PictureLoadingTest::readsBitmaps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("bottom-up, rows padded") << 3 << 2;
    QTest::newRow("top-down") << 2 << -3;
    QTest::newRow("rows without padding") << 4 << 1;
}
// clang-format on

void PictureLoadingTest::readsBitmaps()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const Bytes bytes = bitmap(width, height);
    const pictures::RgbImage image = decodeBitmap24(bytes);
    QCOMPARE(image.width, width);
    QCOMPARE(image.height, std::abs(height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t *pixel = &image.pixels[(y * width + x) * 3];
            QCOMPARE(int(pixel[0]), 10 * x + y);
            QCOMPARE(int(pixel[1]), 100 + y);
            QCOMPARE(int(pixel[2]), 200 - x);
        }
    }
}

// clang-format off
void PictureLoadingTest::rejectsDamagedBitmaps_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("reason");
    const auto bytesOf = [](const Bytes &bytes) {
        return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    };
    const QByteArray whole = bytesOf(bitmap(3, 2));
    QTest::newRow("empty") << QByteArray() << "too short for the headers";
    QTest::newRow("headers cut") << whole.left(30) << "too short for the headers";
    QTest::newRow("last row cut") << whole.left(whole.size() - 1) << "ends before the last row";
    QTest::newRow("no pixels at all") << whole.left(54) << "ends before the last row";
    QByteArray other = whole;
    other[0] = 'X';
    QTest::newRow("not a bitmap") << other << "no BM signature";
    QTest::newRow("8 bits per pixel") << bytesOf(bitmap(3, 2, 8)) << "only 24 bits per pixel";
    QTest::newRow("compressed") << bytesOf(bitmap(3, 2, 24, 1)) << "compressed bitmaps";
    QTest::newRow("no width") << bytesOf(bitmap(0, 2)) << "impossible size";
}
// clang-format on

void PictureLoadingTest::rejectsDamagedBitmaps()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, reason);
    try {
        decodePicture(stream, QStringLiteral("damaged.bmp"));
        QFAIL("a damaged bitmap was read");
    } catch (const pictures::PictureError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(reason), error.what());
    }
}

// clang-format off
void PictureLoadingTest::truncatedStoredPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ground strip") << QStringLiteral(":/pictures/ground.jpg");
    QTest::newRow("aircraft") << QStringLiteral(":/pictures/airplane.bmp");
    QTest::newRow("field gun") << QStringLiteral(":/pictures/gun.jpg");
}
// clang-format on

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

// clang-format off
void PictureLoadingTest::storedPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("ground strip") << QStringLiteral(":/pictures/ground.jpg") << QSize(728, 65);
    QTest::newRow("aircraft") << QStringLiteral(":/pictures/airplane.bmp") << QSize(55, 23);
    QTest::newRow("field gun") << QStringLiteral(":/pictures/gun.jpg") << QSize(62, 45);
}
// clang-format on

void PictureLoadingTest::storedPictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image = storedPicture(name);
    QCOMPARE(image.size(), size);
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
