// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"

#include <QApplication>

std::unique_ptr<QApplication> createApplication(int &argc, char **argv)
{
    auto application = std::make_unique<QApplication>(argc, argv);
    // The title the desktop groups the program under. Only the name is set:
    // a display name would be appended to every window caption on X11.
    QApplication::setApplicationName(QStringLiteral("ZUMBELAT"));
    // Lets a Wayland desktop match the window with its desktop entry and icon.
    QApplication::setDesktopFileName(QStringLiteral(ZUMBELAT_APP_ID));
    return application;
}
