// SPDX-License-Identifier: GPL-3.0-or-later
// The stored pictures: damaged streams giving a clear error instead of a
// crash, and the three stored pictures decoding to their sizes.

#include <QResource>
#include <QtTest>

#include "app/picture_box.h"
#include "app/picture_loading.h"
#include "pictures/picture_error.h"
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
