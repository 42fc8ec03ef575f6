// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's screen readers see only the page, never the canvas the
// window is drawn on. The bridge hands the window's accessible tree
// (accessible_tree.h) to the page's mirror of it (src/web/accessibility-mirror.js),
// which keeps one invisible element for each object, and takes back what a
// screen reader does with those elements: a press, the focus, typed text.
//
// Qt for WebAssembly has no accessibility of its own; the bridge switches
// Qt's events on and listens to them. Events only say that something
// changed: the tree is read again once the event loop is free and the
// browser has shown the next frame (and not more than ten times a second),
// so a handler that changes many controls sends one update, and the
// reading never delays what the window shows. A flight sends no event until
// it ends, so it costs nothing while it runs.

// Starts the bridge where the page holds the mirror; without one, Qt's
// accessibility stays off. Call once the application object exists.
void startWebAccessibilityBridge();
