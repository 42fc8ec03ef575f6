// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>

#include "app/announcer.h"
#include "app/readout_label.h"
#include "app/status_bar.h"
#include "app/track_bar.h"
#include "app/up_down_spinner.h"

namespace {

// A whole number shown as text, or none.
QVariant wholeNumberIn(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? QVariant(value) : QVariant();
}

class ReadoutAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface {
public:
    explicit ReadoutAccessible(ReadoutLabel *readout) : QAccessibleWidget(readout, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return readout().spokenText();
        case QAccessible::Value:
            return readout().text();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The caption is said as part of the name; as a label of its own it
    // would be said twice.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto all = QAccessibleWidget::relations(match);
        all.removeIf([](const auto &relation) { return relation.second & QAccessible::Label; });
        return all;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The value: the number shown; an empty readout has none.
    QVariant currentValue() const override { return wholeNumberIn(readout().text()); }
    // Readouts are written by the program only.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

    // The text: the number as drawn, where it is drawn, so that a reader
    // reviewing the window line by line finds it beside its caption.
    QString text(int startOffset, int endOffset) const override
    {
        return readout().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(readout().text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString &shown = readout().text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics = readout().fontMetrics();
        const QRect line = readout().textRect();
        const int left = line.left() + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, line.top(), metrics.horizontalAdvance(shown.at(offset)), line.height());
        return QRect(readout().mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        for (int i = 0; i < characterCount(); ++i) {
            if (characterRect(i).contains(point))
                return i;
        }
        return -1;
    }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const ReadoutLabel &readout() const { return *static_cast<const ReadoutLabel *>(widget()); }
};

class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinnerAccessible(UpDownSpinner *spinner) : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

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

// A track bar whose effect a readout shows: its value is the readout's number.
class ReadTrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ReadTrackBarAccessible(TrackBar *trackBar, const ReadoutLabel &readout)
        : QAccessibleWidget(trackBar, QAccessible::Slider), readout_(readout)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return readout_.text();
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return wholeNumberIn(readout_.text()); }
    // Moved by its keys only; a number of the readout does not map back to
    // one position.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    const ReadoutLabel &readout_;
};

// A text field. Qt's own interface reports each character as a run of text
// attributes of its own, and Orca then reads only the first character of a
// field as its line ("6" for "60"); here the whole text is one run.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit *field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && field().echoMode() == QLineEdit::Normal)
            return field().text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        field().setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = field().isReadOnly();
        state.passwordEdit = field().echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset || field().echoMode() != QLineEdit::Normal)
            return {};
        return field().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(field().text().size()); }
    int cursorPosition() const override { return field().cursorPosition(); }
    void setCursorPosition(int position) override { field().setCursorPosition(position); }
    // Where a character is drawn in a field whose text is not scrolled (the
    // program's fields hold a few digits).
    QRect characterRect(int offset) const override
    {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        QStyleOptionFrame option;
        option.initFrom(&field());
        const QRect contents = field()
                                   .style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, &field())
                                   .marginsRemoved(field().textMargins());
        const QFontMetrics metrics(field().font());
        const int left = contents.left() + FieldTextIndent + metrics.horizontalAdvance(text(0, offset));
        const QRect local(left, contents.top(), metrics.horizontalAdvance(character), metrics.height());
        return QRect(field().mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field().cursorPositionAt(field().mapFromGlobal(point));
    }
    int selectionCount() const override { return field().hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field().hasSelectedText())
            return;
        *startOffset = field().selectionStart();
        *endOffset = *startOffset + static_cast<int>(field().selectedText().size());
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field().deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field().setSelection(startOffset, endOffset - startOffset);
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        field().setCursorPosition(endIndex);
        field().setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        field().setText(field().text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override { field().setText(field().text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        field().setText(field().text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The gap Qt's field leaves between its contents' edge and the text.
    static constexpr int FieldTextIndent = 2;

    QLineEdit &field() const { return *static_cast<QLineEdit *>(widget()); }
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
        return child && child->object() && child->object() == stack().currentWidget() ? 0 : -1;
    }

private:
    QStackedWidget &stack() const { return *static_cast<QStackedWidget *>(widget()); }
};

bool isPageStack(const QObject *object)
{
    return qobject_cast<const QStackedWidget *>(object) && qobject_cast<const QTabWidget *>(object->parent());
}

class NotificationAccessible : public QAccessibleObject {
public:
    explicit NotificationAccessible(Announcer *announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override
    {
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
    return trackBar.parentWidget()->findChild<ReadoutLabel *>(name, Qt::FindDirectChildrenOnly);
}

// A window built straight on QWidget; Qt would show it as a plain container.
bool isPlainWindow(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    return widget && widget->isWindow() && widget->metaObject()->superClass() == &QWidget::staticMetaObject;
}

QAccessibleInterface *windowControlInterface(const QString &, QObject *object)
{
    if (auto *readout = qobject_cast<ReadoutLabel *>(object))
        return new ReadoutAccessible(readout);
    if (auto *spinner = qobject_cast<UpDownSpinner *>(object))
        return new SpinnerAccessible(spinner);
    if (auto *trackBar = qobject_cast<TrackBar *>(object)) {
        if (const ReadoutLabel *readout = valueReadoutOf(*trackBar))
            return new ReadTrackBarAccessible(trackBar, *readout);
        return nullptr;
    }
    if (auto *bar = qobject_cast<StatusBar *>(object))
        return new StatusBarAccessible(bar);
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new NotificationAccessible(announcer);
    if (auto *field = qobject_cast<QLineEdit *>(object))
        return new FieldAccessible(field);
    if (isPageStack(object))
        return new PageStackAccessible(static_cast<QStackedWidget *>(object));
    if (isPlainWindow(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowControlInterface);
        return true;
    }();
    (void)installed;
}

void describeControlsByTheirHints(QWidget &window)
{
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (control->accessibleDescription().isEmpty())
            control->setAccessibleDescription(control->statusTip());
    }
}
