// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_scaling.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>

#include "app/page_control.h"
#include "app/status_bar.h"

namespace {

const char *const FontFamilyProperty = "fontFamily";
const char *const FontPixelsProperty = "fontPixels";

// The form's stored font family, without a size.
QFont storedFamily(const QWidget &form)
{
    const QString design = form.property(FontFamilyProperty).toString();
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    if (QFontDatabase::hasFamily(design)) {
        font.setFamilies({design});
        return font;
    }
    // Missing here: the system's own font family stands in (DejaVu Sans on
    // our machines), named outright so that no font needs a fallback search.
    // It is wider than the design's font; its semi-condensed face matches the
    // design's widths within a pixel or two, so the stored label sizes hold
    // their texts.
    font.setFamilies({design, QFontInfo(QApplication::font()).family()});
    font.setStretch(QFont::SemiCondensed);
    return font;
}

void applyFont(QWidget &widget, LayoutScale scale, const QFont *family)
{
    const QVariant pixels = widget.property(FontPixelsProperty);
    if (!pixels.isValid())
        return;
    QFont font = family ? *family : widget.font();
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

// The controls placed by the description: the form's own children and the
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
    QFont font = storedFamily(form);
    font.setPointSize(8);
    return QFontMetrics(font).height();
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
    const QFont family = storedFamily(form);
    applyFont(form, scale, &family);
    for (QWidget *control : form.findChildren<QWidget *>())
        applyFont(*control, scale, nullptr);
}
