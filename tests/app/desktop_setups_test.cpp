// SPDX-License-Identifier: GPL-3.0-or-later
// The same window and the same figures on every desktop: the program is
// started in several desktop set-ups (another preferred sans-serif font,
// another screen resolution) and must come up exactly as on the reference
// desktop, whose default sans is DejaVu Sans at 96 pixels per inch.
//
// Fonts and resolution are fixed when a process starts, so each set-up runs
// the window in a process of its own (window_probe), which reports what it
// found.

#include <optional>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the probe reported, by name.
using Report = QMap<QString, QString>;

// The environment of a set-up: the system's, without any scaling the person
// running the tests may have set, plus the set-up's own variables.
QProcessEnvironment environmentOf(const QStringList &variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
                             "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_DPI_ADJUSTMENT_POLICY", "QT_USE_PHYSICAL_DPI"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return environment;
}

} // namespace

class DesktopSetupsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sameWindowAndFigures_data();
    void sameWindowAndFigures();

private:
    // Runs the probe in a set-up: fonts preferred by a fontconfig file, a
    // screen of the given logical resolution, and any further variables.
    // The window's grab goes to grabFile. Nothing when the probe failed; the
    // reason is then in error_.
    std::optional<Report> probe(const QString &fontconfig, int logicalDpi, const QStringList &variables,
                                const QString &grabFile);

    QTemporaryDir files_;
    QImage reference_;
    QByteArray error_;
};

std::optional<Report> DesktopSetupsTest::probe(const QString &fontconfig, int logicalDpi, const QStringList &variables,
                                               const QString &grabFile)
{
    // One screen, as the offscreen platform's configuration describes it.
    const QString screenFile = files_.filePath(QStringLiteral("screen-%1.json").arg(logicalDpi));
    QFile screen(screenFile);
    if (!screen.open(QIODevice::WriteOnly)) {
        error_ = "cannot write " + screenFile.toUtf8();
        return std::nullopt;
    }
    screen.write(QStringLiteral(R"({"screens": [{"name": "screen", "width": 1920, "height": 1080, "logicalDpi": %1}]})")
                     .arg(logicalDpi)
                     .toUtf8());
    screen.close();

    QProcess process;
    process.setProcessEnvironment(
        environmentOf(QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") + screenFile,
                                  QStringLiteral("FONTCONFIG_FILE=" FONTCONFIG_DATA "/") + fontconfig}
                      + variables));
    process.start(QStringLiteral(WINDOW_PROBE), {grabFile});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error_ = "the window probe failed: " + process.readAllStandardError();
        return std::nullopt;
    }

    Report report;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral(": ")))
            report.insert(line.section(QStringLiteral(": "), 0, 0), line.section(QStringLiteral(": "), 1));
    }
    return report;
}

void DesktopSetupsTest::initTestCase()
{
    QVERIFY(files_.isValid());
    const QString grabFile = files_.filePath(QStringLiteral("reference.png"));
    const std::optional<Report> report = probe(QStringLiteral("prefer-dejavu-sans.conf"), 96, {}, grabFile);
    QVERIFY2(report, error_.constData());
    QCOMPARE(report->value(QStringLiteral("sans-serif")), QStringLiteral("DejaVu Sans"));
    QVERIFY(reference_.load(grabFile));
    QCOMPARE(reference_.size(), QSize(726, 529));
}

// clang-format off
void DesktopSetupsTest::sameWindowAndFigures_data()
{
    QTest::addColumn<QString>("fontconfig");
    QTest::addColumn<int>("logicalDpi");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("sansSerif");   // the desktop's own sans, to show the set-up took effect
    QTest::addColumn<QString>("pixelRatio");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("outerWidth");
    QTest::addColumn<QString>("label4");
    QTest::addColumn<QString>("point");       // the device pixels one surface point colours
    QTest::addColumn<bool>("sameAsReference"); // pixel for pixel

    const QString dejaVu = QStringLiteral("prefer-dejavu-sans.conf");
    QTest::newRow("Nimbus Sans preferred, 96 dpi")
        << "prefer-nimbus-sans.conf" << 96 << QStringList() << "Nimbus Sans"
        << "1" << "726x529" << "732" << "400" << "1x1 1" << true;
    QTest::newRow("Liberation Sans preferred, 96 dpi")
        << "prefer-liberation-sans.conf" << 96 << QStringList() << "Liberation Sans"
        << "1" << "726x529" << "732" << "400" << "1x1 1" << true;
    QTest::newRow("120 dpi: ratio 1, the design size")
        << dejaVu << 120 << QStringList() << "DejaVu Sans"
        << "1" << "726x529" << "732" << "400" << "1x1 1" << true;
    QTest::newRow("144 dpi: 1.5 rounds down")
        << dejaVu << 144 << QStringList() << "DejaVu Sans"
        << "1" << "726x529" << "732" << "400" << "1x1 1" << true;
    QTest::newRow("168 dpi: 1.75 rounds up, every pixel doubled")
        << dejaVu << 168 << QStringList() << "DejaVu Sans"
        << "2" << "726x529" << "732" << "400" << "2x2 4" << false;
    QTest::newRow("Qt's scaling off, 120 dpi: the layout scaled by text height 16/13")
        << dejaVu << 120 << QStringList{"QT_ENABLE_HIGHDPI_SCALING=0"} << "DejaVu Sans"
        << "1" << "894x651" << "900" << "492" << "1x1 1" << false;
}
// clang-format on

void DesktopSetupsTest::sameWindowAndFigures()
{
    QFETCH(QString, fontconfig);
    QFETCH(int, logicalDpi);
    QFETCH(QStringList, variables);
    QFETCH(QString, sansSerif);
    QFETCH(QString, pixelRatio);
    QFETCH(QString, client);
    QFETCH(QString, outerWidth);
    QFETCH(QString, label4);
    QFETCH(QString, point);
    QFETCH(bool, sameAsReference);

    const QString grabFile = files_.filePath(QStringLiteral("set-up.png"));
    const std::optional<Report> found = probe(fontconfig, logicalDpi, variables, grabFile);
    QVERIFY2(found, error_.constData());
    const Report &report = *found;
    QCOMPARE(report.value(QStringLiteral("sans-serif")), sansSerif);
    QCOMPARE(report.value(QStringLiteral("pixel-ratio")), pixelRatio);
    QCOMPARE(report.value(QStringLiteral("client")), client);
    QCOMPARE(report.value(QStringLiteral("W")), outerWidth);
    QCOMPARE(report.value(QStringLiteral("Label4")), label4);
    QCOMPARE(report.value(QStringLiteral("point")), point);
    // The window's own typeface whatever the desktop prefers: the controls in
    // the semi-condensed faces, the status bar in the regular one.
    QCOMPARE(report.value(QStringLiteral("faces")),
             QStringLiteral("DejaVu Sans Condensed/Condensed, DejaVu Sans Condensed/Condensed Bold, DejaVu Sans/Book"));

    if (sameAsReference) {
        QImage shot;
        QVERIFY(shot.load(grabFile));
        QVERIFY(shot == reference_);
    }
}

QTEST_GUILESS_MAIN(DesktopSetupsTest)
#include "desktop_setups_test.moc"
