// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the window are Ukrainian, like the program's: the menus
// that a right click opens on the fields.

#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include "app/window/f_main.h"
#include "support/window_test_main.h"
#include "support/window_test_support.h"

using test_support::control;

class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    void fieldMenusReadUkrainian_data();
    void fieldMenusReadUkrainian();
};

void QtTextsTest::fieldMenusReadUkrainian_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("speed field") << "Edit1";
    QTest::newRow("angle field") << "Edit2";
}

void QtTextsTest::fieldMenusReadUkrainian()
{
    QFETCH(QString, field);
    TF_main window;
    auto *edit = control<QLineEdit>(window, field.toLatin1().constData());
    // The menu a right click opens, as the field builds it.
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());

    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    // Undo, Redo, Cut, Copy, Paste, Delete, Select All (the shortcut keys
    // after the tab keep their Latin names).
    QCOMPARE(entries,
             QStringList({"Повернути", "Повторити", "Вирізати", "Копіювати", "Вставити", "Видалити", "Виділити все"}));
}

ZUMBELAT_WINDOW_TEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
