// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a text field is read by a screen reader: as Qt reads it, except that
// the whole text is one run of text attributes. Qt's own interface reports
// each character as a run of its own, and Orca then reads only the first
// character of a field as its line ("6" for "60").

class QAccessibleInterface;
class QLineEdit;

QAccessibleInterface *fieldInterface(QLineEdit &field);
