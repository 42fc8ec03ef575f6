// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"

#include <QApplication>
#include <QTranslator>

#include "app/platform_setup.h"
#include "app/program_identity.h"

namespace {

// Qt 6 scales for the screen unless this one variable switches it off.
bool qtScalesForTheScreen()
{
    bool isNumber = false;
    const int enabled = qEnvironmentVariableIntValue("QT_ENABLE_HIGHDPI_SCALING", &isNumber);
    return !isNumber || enabled > 0;
}

// Must run before the application object exists: Qt reads all of it then.
void setUpScreenResolution()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    // With a whole ratio Qt would otherwise hand the rest of the resolution to
    // the fonts (1.75 rounded to 2 leaves 84 logical pixels per inch).
    if (!qEnvironmentVariableIsSet("QT_DPI_ADJUSTMENT_POLICY"))
        qputenv("QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi");
    // Where the ratio rounds down to 1 (120 and 144 pixels per inch) Qt still
    // reports the screen's own resolution; the layout, Qt's style metrics and
    // its point sizes are to see 96 there as well.
    if (qtScalesForTheScreen())
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}

// Qt's own texts (the fields' context menus, dialog buttons) in Ukrainian,
// whatever the user's locale: the program speaks Ukrainian everywhere.
void translateQtTexts(QApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(QStringLiteral(":/translations/qtbase_uk.qm")))
        QApplication::installTranslator(translator);
    else
        qWarning("Qt's Ukrainian translation is missing from the program");
}

} // namespace

std::unique_ptr<QApplication> createApplication(int &argc, char **argv)
{
    setUpScreenResolution();
    preparePlatform();
    auto application = std::make_unique<QApplication>(argc, argv);
    setUpPlatform();
    // The title the desktop groups the program under. Only the name is set:
    // a display name would be appended to every window caption on X11.
    QApplication::setApplicationName(QStringLiteral("ZUMBELAT"));
    // Lets a Wayland desktop match the window with its desktop entry and icon.
    QApplication::setDesktopFileName(QStringLiteral(ZUMBELAT_APP_ID));
    translateQtTexts(*application);
    return application;
}
