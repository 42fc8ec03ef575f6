// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_main.h"

#include <QApplication>

#include "app/application_setup.h"
#include "app/window/f_main.h"

// Creates the application before the window; locals are destroyed in reverse order, so the window
// goes first.
int runZumbelat(int &argc, char **argv)
{
    const std::unique_ptr<QApplication> application = createApplication(argc, argv);
    TF_main F_main;
    F_main.show();
    return QApplication::exec();
}
