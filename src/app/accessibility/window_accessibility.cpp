// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include "app/accessibility/announcer.h"
#include "app/accessibility/field_accessible.h"
#include "app/accessibility/readout_accessible.h"
#include "app/controls/readout_label.h"
#include "app/controls/status_bar.h"
#include "app/controls/track_bar.h"
#include "app/controls/up_down_spinner.h"

namespace {

// Chooses how the window's controls are shown to a screen reader. installWindowAccessibility()
// registers windowControlInterface() with Qt, which calls it when an object's interface is first
// wanted; the function tests the object's type and returns a new interface, or null to let Qt look
// further. Because Qt keeps that interface, whatever the choice depends on, such as a track bar's
// "valueReadout", must be set before then. The classes here read their object afresh for each
// answer, and their casts rely on the type their constructor accepts. Descriptions are a separate
// step, filled in from status tips.
class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinnerAccessible(UpDownSpinner *spinner) : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

    // These four must agree that there are no children, or a reader could still reach the
    // spinner's inner widgets by one of the other ways.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(spinner().value());
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The value a step starts from: the field's number when it holds one
    // within the bounds.
    QVariant currentValue() const override { return spinner().value(); }
    // Stepped only, as the arrows step it: by the actions below.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return spinner().maximum(); }
    QVariant minimumValue() const override { return spinner().minimum(); }
    QVariant minimumStepSize() const override { return spinner().increment(); }

    QStringList actionNames() const override
    {
        // The two step names offered here must be the ones doAction() tests for; the inherited
        // names follow, and doAction() passes those on to the base class.
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == increaseAction())
            spinner().stepUp();
        else if (action == decreaseAction())
            spinner().stepDown();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    UpDownSpinner &spinner() const { return *static_cast<UpDownSpinner *>(widget()); }
};

// The pages of a tab control, of which a screen reader meets only the one in
// front. Qt tells a reader when a control starts or stops showing, never
// that it has become visible; a reader that met a page while it was behind
// the other one would take it, and all on it, for hidden for good.
class PageStackAccessible : public QAccessibleWidget {
public:
    explicit PageStackAccessible(QStackedWidget *stack) : QAccessibleWidget(stack, QAccessible::LayeredPane) {}

    int childCount() const override { return stack().currentWidget() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && stack().currentWidget() ? QAccessible::queryAccessibleInterface(stack().currentWidget())
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A page that is not in front gives -1 although the stack holds it, in keeping with
        // childCount() and child().
        return child && child->object() && child->object() == stack().currentWidget() ? 0 : -1;
    }

private:
    QStackedWidget &stack() const { return *static_cast<QStackedWidget *>(widget()); }
};

bool isPageStack(const QObject *object)
{
    // QTabWidget keeps its pages in a QStackedWidget that is its direct child; a stack used
    // elsewhere fails the second cast and keeps the interface Qt gives it.
    return qobject_cast<const QStackedWidget *>(object) && qobject_cast<const QTabWidget *>(object->parent());
}

class NotificationAccessible : public QAccessibleObject {
public:
    explicit NotificationAccessible(Announcer *announcer) : QAccessibleObject(announcer) {}

    // The announcer is not a widget, so its QObject parent is what gives it a place in the tree a
    // reader walks.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    // With no flags set, the notification is not reported as invisible, though nothing is drawn.
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override
    {
        // announce() stores the message before it sends ObjectShow, so a reader that asks for the
        // name on that event gets the new text.
        return t == QAccessible::Name ? static_cast<const Announcer *>(object())->message() : QString();
    }
};

class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(StatusBar *bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const StatusBar *>(widget())->hintText();
        return QAccessibleWidget::text(t);
    }
};

// The readout a track bar's "valueReadout" names, among its siblings.
const ReadoutLabel *valueReadoutOf(const TrackBar &trackBar)
{
    const QString name = trackBar.property("valueReadout").toString();
    if (name.isEmpty() || !trackBar.parentWidget())
        return nullptr;
    // Only direct children of the shared parent are searched, so the same object name deeper in
    // the window is not picked up.
    return trackBar.parentWidget()->findChild<ReadoutLabel *>(name, Qt::FindDirectChildrenOnly);
}

// A window built straight on QWidget; Qt would show it as a plain container.
bool isPlainWindow(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    // The class must be exactly one step below QWidget: a bare QWidget has QObject above it and a
    // subclass of QDialog has QDialog, so neither matches.
    return widget && widget->isWindow() && widget->metaObject()->superClass() == &QWidget::staticMetaObject;
}

QAccessibleInterface *windowControlInterface(const QString &, QObject *object)
{
    if (auto *readout = qobject_cast<ReadoutLabel *>(object))
        return readoutInterface(*readout);
    if (auto *spinner = qobject_cast<UpDownSpinner *>(object))
        return new SpinnerAccessible(spinner);
    if (auto *trackBar = qobject_cast<TrackBar *>(object)) {
        if (const ReadoutLabel *readout = valueReadoutOf(*trackBar))
            return readoutTrackBarInterface(*trackBar, *readout);
        // With no readout to speak for the track bar, Qt goes on to look for another interface.
        return nullptr;
    }
    if (auto *bar = qobject_cast<StatusBar *>(object))
        return new StatusBarAccessible(bar);
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new NotificationAccessible(announcer);
    if (auto *field = qobject_cast<QLineEdit *>(object))
        return fieldInterface(*field);
    if (isPageStack(object))
        return new PageStackAccessible(static_cast<QStackedWidget *>(object));
    if (isPlainWindow(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installWindowAccessibility()
{
    // The initializer of a local static runs on the first call only, so the factory is registered
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(windowControlInterface);
        return true;
    }();
    (void)installed;
}

void describeControlsByTheirHints(QWidget &window)
{
    // Takes in descendants at every depth but not the window itself. Controls and their status
    // tips must exist before this runs; later ones are not picked up.
    for (QWidget *control : window.findChildren<QWidget *>()) {
        // A description that was set explicitly wins over the hint.
        if (control->accessibleDescription().isEmpty())
            control->setAccessibleDescription(control->statusTip());
    }
}
