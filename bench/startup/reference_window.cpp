// SPDX-License-Identifier: GPL-3.0-or-later
// The least any window with text must pay: a Qt window of the program's size
// that shows one line of text and nothing else.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Рух тіл під дією сили тяжіння"));
    window.setFixedSize(726, 529);
    QLabel line(QStringLiteral("Рух тіл під дією сили тяжіння"), &window);
    line.move(8, 8);
    window.show();
    return app.exec();
}
