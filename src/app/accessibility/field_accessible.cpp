// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/field_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// Answers a screen reader's questions about a QLineEdit (value, state, text, cursor, selection,
// where a character is drawn) and passes its edits back to the field. No state is kept here: each
// answer is read from the field when it is asked for. The interfaces speak in start and end
// offsets with the end exclusive, while QLineEdit and QString take a start and a length, so the
// methods convert between the two. Text content is handed out only while the echo mode is Normal.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit *field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        // In other echo modes the base class answers, so what was typed is not given as the value.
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
        // With several base classes, each interface sits at its own address inside the object, so
        // the pointer must be cast to the base asked for before it becomes a void pointer.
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
        // A reversed range must stop here: offsets 2 and 1 would give length -1, which mid() takes
        // as "up to the end". A range running past the end is cut short by mid().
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
        // Empty past the last character and whenever the echo mode is not Normal, so neither case
        // gets a rectangle.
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
        // The text before the character pushes it right: in "60", offset 1 starts one "6" after
        // the indent.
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
        // A field has a single selection, index 0. Offsets 1 and 3 become start 1, length 2.
        if (selectionIndex == 0)
            field().setSelection(startOffset, endOffset - startOffset);
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The field scrolls to keep its cursor in view, so the end is brought in first and the
        // start last; the cursor stays at startIndex.
        field().setCursorPosition(endIndex);
        field().setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // text() returns a copy, so the change reaches the field only through setText(), which
        // also puts the cursor at the end. In "400", offsets 0 and 1 leave "00".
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

} // namespace

QAccessibleInterface *fieldInterface(QLineEdit &field)
{
    return new FieldAccessible(&field);
}
