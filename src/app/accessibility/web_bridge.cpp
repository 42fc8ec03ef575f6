// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/web_bridge.h"

#include <algorithm>
#include <string>

#include <emscripten/bind.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "app/accessibility/accessible_tree.h"
#include "app/controls/status_bar.h"

namespace {

QJsonValue jsonOf(const QVariant &number)
{
    return number.isValid() ? QJsonValue(number.toDouble()) : QJsonValue();
}

QJsonObject jsonOf(const AccessibleNode &node)
{
    return {
        {"id", node.id},
        {"parent", node.parentId},
        {"role", roleName(node.role)},
        {"name", node.name},
        {"description", node.description},
        {"value", node.value},
        {"min", jsonOf(node.minimum)},
        {"max", jsonOf(node.maximum)},
        {"now", jsonOf(node.current)},
        {"focusable", node.focusable},
        {"disabled", node.disabled},
        {"checked", node.checked},
        {"selected", node.selected},
    };
}

// The program's one window: the visible top-level window that is no box.
QWidget *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() == Qt::Window && !widget->parentWidget())
            return widget;
    }
    return nullptr;
}

class WebBridge;
QPointer<WebBridge> bridge;

class WebBridge : public QObject {
public:
    explicit WebBridge(emscripten::val mirror) : mirror_(std::move(mirror))
    {
        sending_.setSingleShot(true);
        connect(&sending_, &QTimer::timeout, this, &WebBridge::sendAfterTheFrame);
        sinceSent_.start();
    }

    // Something changed: the tree is read again when the event loop is free,
    // and at most once in a while. A reading costs about a millisecond, and
    // a mouse moving over a drawing area changes its X= and Y= readouts
    // with every move; a reader hears no difference in a tenth of a second.
    void schedule()
    {
        if (!sending_.isActive() && !awaitingFrame_)
            sending_.start(std::max<qint64>(0, MinimumGap - sinceSent_.elapsed()));
    }

    // A message for the reader, said once with the next update.
    void announce(const QString &message)
    {
        announcement_ = message;
        schedule();
    }

    // Whether the action reached the control.
    bool act(const QString &id, const QString &action, const QString &text)
    {
        QWidget *main = mainWindow();
        QAccessibleInterface *face = main ? accessibleById(*main, id) : nullptr;
        if (!face || blockedByBox(*face))
            return false;
        if (action == QLatin1String("press")) {
            // As a click would: a button or the check box pressed and let go
            // (Qt's own action only toggles a check box, which does not
            // count as a click), a tab by its action.
            if (auto *button = qobject_cast<QAbstractButton *>(face->object())) {
                if (button->isEnabled())
                    button->animateClick();
            } else if (qobject_cast<QLineEdit *>(face->object())) {
                // A field tapped: the focus, and the on-screen keyboard
                // where there is one, as a tap on the field itself brings.
                if (focus(*face))
                    QGuiApplication::inputMethod()->show();
            } else if (QAccessibleActionInterface *actions = face->actionInterface();
                       actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
                actions->doAction(QAccessibleActionInterface::pressAction());
            }
        } else if (action == QLatin1String("focus")) {
            return focus(*face) != nullptr;
        } else if (action == QLatin1String("type")) {
            // A new text for a field, typed as the keyboard would type it:
            // all of the old one selected, then each character.
            if (QWidget *widget = focus(*face)) {
                sendKey(*widget, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
                if (text.isEmpty())
                    sendKey(*widget, Qt::Key_Backspace, {});
                for (const QChar character : text)
                    sendKey(*widget, Qt::Key_unknown, QString(character));
            }
        }
        return true;
    }

private:
    // The control an object stands for (a tab stands for its tab bar).
    static QWidget *controlOf(QAccessibleInterface &face)
    {
        QAccessibleInterface *owner = face.object() ? &face : face.parent();
        return owner ? qobject_cast<QWidget *>(owner->object()) : nullptr;
    }

    // While the error box is open, the window under it takes no click and no
    // key, and so nothing done through the mirror either.
    static bool blockedByBox(QAccessibleInterface &face)
    {
        const QWidget *box = QApplication::activeModalWidget();
        const QWidget *control = controlOf(face);
        return box && control && control->window() != box;
    }

    // The control an object stands for, given the focus if it takes it.
    static QWidget *focus(QAccessibleInterface &face)
    {
        QWidget *widget = controlOf(face);
        if (!widget || widget->focusPolicy() == Qt::NoFocus || !widget->isEnabled())
            return nullptr;
        if (!widget->hasFocus())
            widget->setFocus(Qt::OtherFocusReason);
        return widget;
    }

    static void sendKey(QWidget &widget, Qt::Key key, const QString &text,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(&widget, &release);
    }

    // The reading waits for the browser's next frame and comes after it, so
    // that it never holds up the frame that shows what the handler changed
    // (a reading takes longer than the repaint). That repaint ran before
    // this timer (Qt posted it when the event came in) and asked for the
    // frame first; the browser calls the window's drawing and then this, in
    // one round, and the reading follows as a task of its own.
    void sendAfterTheFrame()
    {
        awaitingFrame_ = true;
        emscripten_request_animation_frame(
            [](double, void *) -> EM_BOOL {
                QTimer::singleShot(0, qApp, [] {
                    if (bridge) {
                        bridge->awaitingFrame_ = false;
                        bridge->send();
                    }
                });
                return EM_FALSE;
            },
            nullptr);
    }

    void send()
    {
        sinceSent_.restart();
        QWidget *main = mainWindow();
        if (!main)
            return;
        // The hint in the status bar changes without an accessibility event.
        for (StatusBar *bar : main->findChildren<StatusBar *>())
            connect(bar, &StatusBar::hintChanged, this, &WebBridge::schedule, Qt::UniqueConnection);

        QJsonArray nodes;
        for (const AccessibleNode &node : accessibleTree(*main))
            nodes.append(jsonOf(node));
        QJsonObject update{{"nodes", nodes}, {"focus", focusedAccessibleId(*main)}};
        if (!announcement_.isEmpty())
            update.insert("announce", announcement_);
        announcement_.clear();
        mirror_.call<void>("update", QJsonDocument(update).toJson(QJsonDocument::Compact).toStdString());
    }

    static constexpr qint64 MinimumGap = 100; // ms between two readings

    emscripten::val mirror_;
    QString announcement_;
    QTimer sending_;
    bool awaitingFrame_ = false;
    QElapsedTimer sinceSent_;
};
QAccessible::UpdateHandler earlierHandler = nullptr;

void onAccessibilityEvent(QAccessibleEvent *event)
{
    if (bridge) {
        // The announcer's message (announcer.h) is said, not shown.
        if (event->type() == QAccessible::ObjectShow && event->accessibleInterface()->role() == QAccessible::Notification)
            bridge->announce(event->accessibleInterface()->text(QAccessible::Name));
        else
            bridge->schedule();
    }
    if (earlierHandler)
        earlierHandler(event);
    else if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->notifyAccessibilityUpdate(event);
}

// What the mirror asks for: ACTION ("press", "focus", "type") on the
// object ID, with the new TEXT of a field for typing. False when nothing
// took it (the window under the error box).
bool actOnAccessible(const std::string &id, const std::string &action, const std::string &text)
{
    return bridge
           && bridge->act(QString::fromStdString(id), QString::fromStdString(action), QString::fromStdString(text));
}

} // namespace

EMSCRIPTEN_BINDINGS(zumbelat_accessibility)
{
    emscripten::function("zumbelatAccessibilityAction", &actOnAccessible);
}

void startWebAccessibilityBridge()
{
    const emscripten::val mirror = emscripten::val::global("accessibilityMirror");
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (bridge || mirror.isUndefined() || !platform)
        return;
    bridge = new WebBridge(mirror);
    bridge->setParent(qApp);
    // Qt's public switch only tells its observers; the platform's turns
    // the events on.
    platform->setActive(true);
    earlierHandler = QAccessible::installUpdateHandler(onAccessibilityEvent);
    mirror.call<void>("connect", emscripten::val::module_property("zumbelatAccessibilityAction"));
    bridge->schedule();
}
