// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window was laid out for a screen of 96 pixels per inch, where the text
// height of its design font (an 8-point line) is 13 pixels. At another
// resolution the text height is 13 × resolution / 96, and the whole stored
// layout (client size, every control's place and size, the fonts) grows or
// shrinks by the ratio of the two text heights. The pixel constants of the
// handlers are not scaled: the pictures and the drawing stay pixel for pixel.
//
// The resolution is the one the layout is drawn at, in logical pixels; when
// that differs from 96 at all is the screen-resolution policy of
// application_setup.h.
//
// Fonts are stored in the form by their pixel height, as the design has
// them: the dynamic property "fontPixels" on every control whose font size
// differs from its parent's; the form's own font entries hold only the
// weight. The faces are typeface.h's. The window's font is set once, when the
// window is built, so that nothing is measured in a font that is about to
// change.

class QEvent;
class QWidget;

inline constexpr int DesignResolution = 96;
inline constexpr int DesignTextHeight = 13;

// The text height of the design font at the resolution the form's layout is
// drawn at on its screen.
int screenTextHeight(const QWidget &form);

// How a stored length becomes a length on this screen: multiplied by
// numerator / denominator and rounded to the nearest pixel, halves away from
// zero.
struct LayoutScale {
    int numerator = 1;
    int denominator = 1;

    int operator()(int length) const;
    bool isIdentity() const { return numerator == denominator; }
};

// Gives every control of the form its stored font in pixels, in the window's
// typeface, and scales the layout. Runs once, right after the form is built.
void applyStoredLayout(QWidget &form, LayoutScale scale);

// The form's own font alone. The form gets its stored font size before any
// of its controls exists; taking the font then (the event that says so is
// a stored font change) spares every control a first measurement of its
// text in the desktop's default font. Only for a layout that is not scaled:
// a scaled one moves its controls before any font arrives.
void applyStoredFormFont(QWidget &form, LayoutScale scale);
bool isStoredFontChange(const QEvent &event);
