// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells when a text field loses the focus to another control of its window.
//
// The focus-out event is the one reliable hook: the field's own
// editingFinished does not fire when the text was not edited. Losing the focus
// because the user switched to another application, or because a pop-up
// (the field's context menu) opened, does not count as leaving the field.

#include <QObject>

class QWidget;

class FieldExitWatcher : public QObject {
    Q_OBJECT
public:
    explicit FieldExitWatcher(QWidget &field);

signals:
    void exited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
