// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls/page_control.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabBar>

namespace {

// Replaces the tab widget's bar with one that reports the same width for every tab once a positive
// width is set. PageControl passes its width property through to that bar, tells accessibility
// clients when the page changes, and moves the focus to the bar before the base class acts on a
// paging key.
class FixedWidthTabBar : public QTabBar {
public:
    explicit FixedWidthTabBar(QWidget *parent = nullptr) : QTabBar(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setExpanding(false);
        setElideMode(Qt::ElideRight);
    }

    int tabWidth() const { return tabWidth_; }
    void setTabWidth(int width)
    {
        tabWidth_ = width;
        // Setting a tab's text is what makes the bar measure its tabs again.
        for (int i = 0; i < count(); ++i)
            setTabText(i, tabText(i));
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        if (tabWidth_ > 0)
            size.setWidth(tabWidth_);
        return size;
    }

    // With eliding on, Qt's own minimum is narrower than the full tab, so tabs could be squeezed
    // when space runs short.
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    int tabWidth_ = 0;
};

} // namespace

PageControl::PageControl(QWidget *parent) : QTabWidget(parent)
{
    // The static casts in tabWidth() and setTabWidth() rely on this bar staying in place.
    setTabBar(new FixedWidthTabBar(this));
    // A screen reader knows only the page in front (see accessibility.h):
    // tell it when another one comes to the front.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (auto *pages = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            QAccessibleEvent reordered(pages, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&reordered);
        }
    });
}

int PageControl::tabWidth() const
{
    return static_cast<const FixedWidthTabBar *>(tabBar())->tabWidth();
}

void PageControl::setTabWidth(int width)
{
    static_cast<FixedWidthTabBar *>(tabBar())->setTabWidth(width);
}

void PageControl::keyPressEvent(QKeyEvent *event)
{
    const bool pageKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab
                         || event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    // The focus moves first, so a field loses it while its page is still in front; with a single
    // page it stays put.
    if (pageKey && (event->modifiers() & Qt::ControlModifier) && count() > 1)
        tabBar()->setFocus(Qt::TabFocusReason);
    QTabWidget::keyPressEvent(event);
}
