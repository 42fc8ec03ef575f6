// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/accessible_tree.h"

#include <functional>

#include <QApplication>
#include <QMetaEnum>
#include <QSet>
#include <QTabBar>
#include <QWidget>

namespace {

// The windows a reader finds: MAIN, then every other visible window but
// Qt's popups (menus, tool tips), in the order they were made.
QList<QWidget *> visibleWindows(QWidget &main)
{
    QList<QWidget *> windows{&main};
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget != &main && widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip)
            windows.append(widget);
    }
    return windows;
}

// Walks the visible objects under each window, depth first, handing each to
// VISIT with its id and its parent's id. Hidden objects are left out with
// everything under them.
using Visit = std::function<void(QAccessibleInterface &, const QString &id, const QString &parentId, int window)>;

void walk(QWidget &main, const Visit &visit)
{
    QSet<QString> used;
    const auto idFor = [&used](QAccessibleInterface &face, const QString &parentId, int index) {
        QString id = face.object() ? face.object()->objectName() : QString();
        if (id.isEmpty() || used.contains(id))
            id = (parentId.isEmpty() ? QStringLiteral("window") : parentId) + QLatin1Char('.') + QString::number(index);
        used.insert(id);
        return id;
    };
    int window = 0;
    const std::function<void(QAccessibleInterface &, const QString &, const QString &)> down =
        [&](QAccessibleInterface &face, const QString &id, const QString &parentId) {
            visit(face, id, parentId, window);
            for (int i = 0; i < face.childCount(); ++i) {
                QAccessibleInterface *child = face.child(i);
                if (!child || !child->isValid() || child->state().invisible)
                    continue;
                down(*child, idFor(*child, id, i), id);
            }
        };
    const QList<QWidget *> windows = visibleWindows(main);
    for (window = 0; window < windows.size(); ++window) {
        if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(windows[window]))
            down(*face, idFor(*face, {}, window), {});
    }
}

AccessibleNode nodeOf(QAccessibleInterface &face, const QString &id, const QString &parentId, int window)
{
    AccessibleNode node;
    node.id = id;
    node.parentId = parentId;
    node.window = window;
    node.role = face.role();
    node.name = face.text(QAccessible::Name);
    node.description = face.text(QAccessible::Description);
    node.value = face.text(QAccessible::Value);
    if (QAccessibleValueInterface *value = face.valueInterface()) {
        node.minimum = value->minimumValue();
        node.maximum = value->maximumValue();
        node.current = value->currentValue();
        node.step = value->minimumStepSize();
    }
    const QAccessible::State state = face.state();
    node.focusable = state.focusable;
    node.disabled = state.disabled;
    node.checked = state.checked;
    // Qt marks the tab in front as focused, whether the tab bar has the focus or not.
    node.selected = node.role == QAccessible::PageTab && state.focused;
    return node;
}

} // namespace

QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

QList<AccessibleNode> accessibleTree(QWidget &main)
{
    QList<AccessibleNode> nodes;
    walk(main, [&nodes](QAccessibleInterface &face, const QString &id, const QString &parentId, int window) {
        nodes.append(nodeOf(face, id, parentId, window));
    });
    return nodes;
}

QAccessibleInterface *accessibleById(QWidget &main, const QString &id)
{
    QAccessibleInterface *found = nullptr;
    walk(main, [&found, &id](QAccessibleInterface &face, const QString &faceId, const QString &, int) {
        if (!found && faceId == id)
            found = &face;
    });
    return found;
}

QString focusedAccessibleId(QWidget &main)
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return {};
    const auto *tabBar = qobject_cast<QTabBar *>(focused);
    QString found;
    walk(main, [&](QAccessibleInterface &face, const QString &id, const QString &parentId, int) {
        if (!found.isEmpty())
            return;
        if (tabBar) {
            // The tab in front, among the tab bar's tabs.
            QAccessibleInterface *parent = face.parent();
            if (face.role() == QAccessible::PageTab && parent && parent->object() == tabBar && face.state().focused
                && !parentId.isEmpty())
                found = id;
        } else if (face.object() == focused) {
            found = id;
        }
    });
    return found;
}
