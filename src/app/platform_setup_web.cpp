// SPDX-License-Identifier: GPL-3.0-or-later
// The browser. A page has no fonts that Qt can read, so the faces the window
// is drawn in travel inside the program (shipped_fonts.h); Qt draws them with
// FreeType there as on Linux. And a finger is a mouse that leaves when it
// lifts. A screen reader reaches the window through the page's mirror of
// its accessible tree (web_bridge.h).

#include "app/platform_setup.h"

#include <emscripten/html5.h>

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "app/accessibility/web_bridge.h"
#include "app/shipped_fonts.h"

namespace {

// The page hands a touch to Qt as the mouse it stands for (page.js), and
// that mouse would stay where the finger lifted, as if it rested there: the
// control's hint would stay in the status bar and its look under the mouse
// on the control. A finger that lifts leaves the window instead, as the
// browser's own touch pointers do. Told once the page has passed the lift
// on as the mouse's release: this listener, on the page's window and
// capturing, hears the touch before the page's own does.
EM_BOOL fingerLifted(int, const EmscriptenTouchEvent *, void *)
{
    QTimer::singleShot(0, [] {
        if (QWindow *window = QGuiApplication::topLevelAt(QCursor::pos()))
            QWindowSystemInterface::handleLeaveEvent<QWindowSystemInterface::SynchronousDelivery>(window);
    });
    return EM_FALSE; // the page handles the touch as before
}

void fingersLeaveWhenLifted()
{
    emscripten_set_touchend_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, fingerLifted);
    emscripten_set_touchcancel_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, fingerLifted);
}

// The application's font as a Linux desktop has it, which only Qt's own
// windows (the error box, a field's menu) show: Qt's generic desktop font,
// "Sans Serif" at 9 points, which Debian's fontconfig resolves to DejaVu
// Sans, instead of the browser platform's Bitstream Vera Sans at 12.
//
// And the glyphs as that desktop draws them. There fontconfig asks FreeType
// for light hinting (hintslight): the outlines snap to the pixel grid
// vertically only. Without fontconfig Qt leaves the glyphs unhinted, with
// other edges than the desktop's. Every font of the window inherits the
// preference from the application's font. At a device pixel ratio other
// than 1 Qt draws the glyphs scaled, and then unhinted whatever is asked, as
// the desktop does when Qt scales.
void fontAsTheLinuxDesktop()
{
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}

} // namespace

void preparePlatform() {}

void setUpPlatform()
{
    registerShippedFonts();
    fontAsTheLinuxDesktop();
    fingersLeaveWhenLifted();
    startWebAccessibilityBridge();
}
