#pragma once

#include <QFont>
#include <QMargins>
#include <QStringList>

#include <vector>

class QStyle;

// The Japanese UI families the window asks for, the first installed taken: Debian's,
// then Windows' and macOS's.
const QStringList& japaneseUiFamilies();

// The window's text boxes give back the 2 pixels of room that a line edit keeps on
// each side of its text, all but one pixel on the left, so that a seven-digit number
// fits the 43-pixel Rp box.
inline QMargins fieldTextMargins() { return {-1, 0, -3, 0}; }

// A text a control must show whole, and the pixels it has for it.
struct TextFit {
    QString text;
    qreal widthPx;
};

// Every caption, the button's and every field's default text, with the room the style
// leaves each inside its box: a name caption only the part left of its field.
std::vector<TextFit> textsToFit(const QStyle& style);
// The font at the largest pixel size from 10 down to 8 at which every text fits; below
// 8 pixels text stops being legible, so a font that cannot fit there keeps 8.
QFont largestFitting(QFont font, const std::vector<TextFit>& texts);

// The window's font: the Japanese families, as large as every text allows.
QFont windowFont(const QStyle& style);

// A font of one of the tool's other windows (a message box, a tooltip) at its own
// size, in the window's families: a window of its own does not inherit the form's
// font, and the desktop's default would draw kana and Latin letters in two designs.
QFont inWindowFamily(QFont own, const QFont& window);
