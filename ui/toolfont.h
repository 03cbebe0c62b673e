#pragma once

#include <QFont>
#include <QMargins>

class QStyle;

// The window's text boxes give back the 2 pixels of room that a line edit keeps on
// each side of its text, all but one pixel on the left, so that a seven-digit number
// fits the 43-pixel Rp box.
inline QMargins fieldTextMargins() { return {-1, 0, -3, 0}; }

// A Japanese UI font, the first installed of a short list for Debian, Windows and
// macOS, at the largest pixel size, 10 at most, at which every caption and every
// field's default text fits its box as the style draws it.
QFont toolFont(const QStyle& style);
