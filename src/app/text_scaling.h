// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window was laid out for a screen of 96 pixels per inch, where the text
// height of its design font (an 8-point line) is 13 pixels. At another
// resolution the text height is 13 × resolution / 96, and the whole stored
// layout (client size, every control's place and size, the fonts) grows or
// shrinks by the ratio of the two text heights. The pixel constants of the
// handlers are not scaled: the pictures and the drawing stay pixel for pixel.
//
// The resolution is the one the layout is drawn at, in logical pixels. Where
// Qt's device-pixel ratio carries the screen's resolution (the program's
// usual set-up, see application_setup.h) that is always 96, and the window
// keeps its design size; only where the user has switched Qt's scaling off
// does the screen's own logical resolution reach the layout.
//
// Fonts are stored in the window description by their pixel height, as the
// design has them: the dynamic property "fontPixels" on every control whose
// font size differs from its parent's; the description's own font entries
// hold only the weight. The family is named in one place (typeface.h). The
// window's font is set once, when the window is built, so that nothing is
// measured in a font that is about to change.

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
