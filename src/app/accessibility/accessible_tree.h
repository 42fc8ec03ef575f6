// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's accessible tree as a list: every object a screen reader
// finds in the visible windows, depth first, in the order the reader meets
// them. The page in a browser builds its mirror from this list
// (web_bridge.h); the tests compare it with the table of what the reader is
// to find.
//
// An object is known by an id that stays the same while the window lives:
// its object name, or, for an object without one (a tab, a control of Qt's
// own boxes), its parent's id and its place among the parent's children.

#include <QAccessible>
#include <QList>
#include <QString>
#include <QVariant>

class QWidget;

struct AccessibleNode {
    QString id;
    QString parentId; // empty for a window
    int window = 0;   // 0 for the main window, then each box in turn
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QString value;
    // From the value interface, where the object has one.
    QVariant minimum;
    QVariant maximum;
    QVariant current;
    QVariant step;
    bool focusable = false;
    bool disabled = false;
    bool checked = false;
    // A page tab: the page in front.
    bool selected = false;
};

// Qt's name of a role ("Button", "PageTab"), as the tables of the tests write it.
QString roleName(QAccessible::Role role);

// The visible top-level windows, MAIN first, then the boxes open over it.
QList<AccessibleNode> accessibleTree(QWidget &main);

// The interface an id names, or none.
QAccessibleInterface *accessibleById(QWidget &main, const QString &id);

// The id of the object with the keyboard focus: the control with the focus,
// or the page tab in front when the tab bar has it. Empty if none.
QString focusedAccessibleId(QWidget &main);
