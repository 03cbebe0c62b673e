#pragma once

#include <QString>

class QWidget;

// A warning over the window, with its title, in its Japanese family; returns when the
// user has read it.
void showWarning(QWidget& window, const QString& message);

// The message as the box lays it out: a number stays with its unit, a formula and an
// example on one line. A blank between two characters that are not Japanese becomes a
// no-break space ("1 ℃", "44100 / 2 / N"), and a word joiner holds a number to the
// "：" or "〜" before it ("例：3610", "0.001〜1"). A blank beside kana stays a place
// to break.
QString keptTogether(const QString& message);
