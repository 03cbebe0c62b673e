#pragma once

#include <QFont>
#include <QMargins>
#include <QStringList>

class QStyle;

// The Japanese UI families the window asks for, the first installed taken: Debian's,
// then Windows' and macOS's.
const QStringList& japaneseUiFamilies();

// The window's text boxes give back the 2 pixels of room that a line edit keeps on
// each side of its text, all but one pixel on the left, so that a seven-digit number
// fits the 43-pixel Rp box.
inline QMargins fieldTextMargins() { return {-1, 0, -3, 0}; }

// The window's font: the Japanese families at the largest pixel size, 10 at most, at
// which every caption and every field's default text fits its box as the style draws it.
QFont windowFont(const QStyle& style);

// A font of one of the tool's other windows (a message box, a tooltip) at its own
// size, in the window's families: a window of its own does not inherit the form's
// font, and the desktop's default would draw kana and Latin letters in two designs.
QFont inWindowFamily(QFont own, const QFont& window);
