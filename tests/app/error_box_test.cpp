// SPDX-License-Identifier: GPL-3.0-or-later
// The error report: the box's caption, icon, button and plain text with its
// full-stop rule; one box at a time; errors out of the real handlers; and the
// program going on afterwards.

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "app/window/error_reporter.h"
#include "app/window/f_main.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

using test_support::control;

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void fullStopRule_data();
    void fullStopRule();
    void boxShowsTheTextPlain_data();
    void boxShowsTheTextPlain();
    void oneBoxAtATime();
    void handlerErrorIsReportedAndTheProgramGoesOn();

private:
    // The box the report opened, once the event loop has had its turn.
    static QMessageBox *openedBox(ErrorReporter &errors);
};

QMessageBox *ErrorBoxTest::openedBox(ErrorReporter &errors)
{
    QCoreApplication::processEvents();
    return errors.openBox();
}

// clang-format off
void ErrorBoxTest::fullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("conversion error") << "'abc' is not a valid floating point value"
                                      << "'abc' is not a valid floating point value.";
    QTest::newRow("ends with a full stop") << "Done." << "Done.";
    QTest::newRow("digit sorts after '.'") << "value 5" << "value 5.";
    QTest::newRow("slash sorts after '.'") << "a/" << "a/.";
    QTest::newRow("quote sorts before '.'") << "'x'" << "'x'";
    QTest::newRow("dash sorts before '.'") << "x-" << "x-";
    QTest::newRow("comma sorts before '.'") << "x," << "x,";
    QTest::newRow("'>' sorts after '.'") << "<b>x</b>" << "<b>x</b>.";
    QTest::newRow("Cyrillic sorts after '.'") << "Помилка" << "Помилка.";
    QTest::newRow("empty message") << "" << "";
}
// clang-format on

void ErrorBoxTest::fullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(errorBoxText(message), text);
}

// clang-format off
void ErrorBoxTest::boxShowsTheTextPlain_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("model message") << "'x' is not a valid integer value" << "'x' is not a valid integer value.";
    QTest::newRow("markup typed by the user") << "'<b>x</b>' is not a valid floating point value"
                                              << "'<b>x</b>' is not a valid floating point value.";
}
// clang-format on

void ErrorBoxTest::boxShowsTheTextPlain()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QWidget window;
    window.show();
    ErrorReporter errors(window);
    errors.report(message);

    QMessageBox *box = openedBox(errors);
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("ZUMBELAT"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->buttons().size(), 1);
    // "OK", with Qt's own button texts in Ukrainian.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Скасувати"));
    QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    // The label on screen shows the characters as typed, tags included.
    bool shownLiterally = false;
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        if (label->text() == shown) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            shownLiterally = true;
        }
    }
    QVERIFY(shownLiterally);

    box->button(QMessageBox::Ok)->click();
    QCoreApplication::processEvents();
    QVERIFY(!errors.openBox());
}

void ErrorBoxTest::oneBoxAtATime()
{
    QWidget window;
    window.show();
    ErrorReporter errors(window);
    errors.report(QStringLiteral("first"));
    errors.report(QStringLiteral("first"));
    errors.report(QStringLiteral("second"));

    QMessageBox *box = openedBox(errors);
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("first."));
    // Reported again while on screen: still the one box.
    errors.report(QStringLiteral("first"));
    QCOMPARE(window.findChildren<QMessageBox *>().size(), 1);

    box->button(QMessageBox::Ok)->click();
    box = openedBox(errors);
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("second."));

    box->button(QMessageBox::Ok)->click();
    QVERIFY(!openedBox(errors));
}

void ErrorBoxTest::handlerErrorIsReportedAndTheProgramGoesOn()
{
    TF_main window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *edit2 = control<QLineEdit>(window, "Edit2");
    edit2->setText(QStringLiteral("<b>x</b>"));

    // The start button of the throw page reads the field as a number.
    window.BitBtn3Click();
    QMessageBox *box = openedBox(window.errors());
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("'<b>x</b>' is not a valid floating point value."));
    QCOMPARE(edit2->text(), QStringLiteral("<b>x</b>"));
    box->button(QMessageBox::Ok)->click();
    QVERIFY(!openedBox(window.errors()));

    // The window is still there and works: the next handler runs normally.
    edit2->setText(QStringLiteral("45"));
    window.BitBtn3Click();
    QVERIFY(!openedBox(window.errors()));
    QCOMPARE(window.throwSurface().pixel(140, 315), model::Blue);
}

ZUMBELAT_WINDOW_TEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
