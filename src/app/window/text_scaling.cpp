// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/text_scaling.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "app/controls/page_control.h"
#include "app/controls/status_bar.h"
#include "app/controls/typeface.h"

namespace {

const char *const FontPixelsProperty = "fontPixels";

// The resolution the layout is drawn at. Qt answers 96 for it when told to
// assume that resolution; otherwise the screen's logical resolution counts.
int layoutResolution(const QScreen *screen)
{
    if (!screen || QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return DesignResolution;
    return qRound(screen->logicalDotsPerInch());
}

void applyFont(QWidget &widget, LayoutScale scale, const QFont *typeface)
{
    const QVariant pixels = widget.property(FontPixelsProperty);
    if (!pixels.isValid())
        return;
    QFont font = typeface ? *typeface : widget.font();
    font.setPixelSize(scale(pixels.toInt()));
    widget.setFont(font);
}

void scaleGeometry(QWidget &widget, LayoutScale scale)
{
    const QRect stored = widget.geometry();
    const int left = scale(stored.x());
    const int top = scale(stored.y());
    widget.setGeometry(left, top, scale(stored.x() + stored.width()) - left, scale(stored.y() + stored.height()) - top);
}

// The controls placed by the form: the window's own children and the
// controls on each page of the tab control. Controls that lay out their inner
// parts themselves (the tab control's bar, the spinner's arrows) are left to
// do so.
void scaleControls(QWidget &parent, LayoutScale scale)
{
    for (QWidget *control : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        scaleGeometry(*control, scale);
        if (auto *pages = qobject_cast<PageControl *>(control)) {
            pages->setTabWidth(scale(pages->tabWidth()));
            for (int i = 0; i < pages->count(); ++i)
                scaleControls(*pages->widget(i), scale);
        }
        if (auto *bar = qobject_cast<StatusBar *>(control))
            bar->setHintPanelWidth(scale(bar->hintPanelWidth()));
    }
}

} // namespace

int screenTextHeight(const QWidget &form)
{
    return LayoutScale{layoutResolution(form.screen()), DesignResolution}(DesignTextHeight);
}

int LayoutScale::operator()(int length) const
{
    const long long product = static_cast<long long>(length) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}

void applyStoredLayout(QWidget &form, LayoutScale scale)
{
    // Places first: a readout that sizes itself to its text keeps the right
    // edge it has when its font arrives.
    if (!scale.isIdentity()) {
        form.resize(scale(form.width()), scale(form.height()));
        scaleControls(form, scale);
    }
    // Parents before their children, so that every control's own font
    // starts from its parent's finished one.
    applyStoredFormFont(form, scale);
    for (QWidget *control : form.findChildren<QWidget *>())
        applyFont(*control, scale, nullptr);
}

void applyStoredFormFont(QWidget &form, LayoutScale scale)
{
    const QFont typeface = controlTypeface();
    applyFont(form, scale, &typeface);
}

bool isStoredFontChange(const QEvent &event)
{
    return event.type() == QEvent::DynamicPropertyChange
           && static_cast<const QDynamicPropertyChangeEvent &>(event).propertyName() == FontPixelsProperty;
}
