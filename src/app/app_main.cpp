// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_main.h"

#include <QApplication>

#include "app/f_main.h"

int runZumbelat(int &argc, char **argv)
{
    QApplication application(argc, argv);
    // The title the desktop groups the program under. Only the name is set:
    // a display name would be appended to every window caption on X11.
    QApplication::setApplicationName(QStringLiteral("ZUMBELAT"));
    // Lets a Wayland desktop match the window with its desktop entry and icon.
    QApplication::setDesktopFileName(QStringLiteral(ZUMBELAT_APP_ID));

    TF_main F_main;
    F_main.show();
    return QApplication::exec();
}
