// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window was laid out for a screen whose text height is 13 pixels (an
// 8-point line of its font at 96 pixels per inch). On a screen whose text
// height differs, the whole stored layout (client size, every control's place
// and size, the fonts) grows or shrinks by the ratio of the two text heights,
// so that texts still fit their controls. The pixel constants of the handlers
// are not scaled: the pictures and the drawing stay pixel for pixel.
//
// Fonts are stored in the window description by their pixel height, as the
// design has them: the dynamic property "fontPixels" on every control whose
// font size differs from its parent's, and "fontFamily" on the window; the
// description's own font entries hold only the weight. The window's font is
// set once, when the window is built, so that nothing is measured in a font
// that is about to change.

class QWidget;

inline constexpr int DesignTextHeight = 13;

// The height of an 8-point line of the form's stored font on this screen.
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

// Gives every control of the form its stored font in pixels, in the design's
// family or, where that is missing, in the system's sans, and scales the
// layout. Runs once, right after the form is built.
void applyStoredLayout(QWidget &form, LayoutScale scale);
