#pragma once

#include <QTextDocument>
#include <QToolTip>

// What the tooltip up says, as plain text: its lines, without the joins that hold the
// words of a line together.
inline QString shownToolTipText()
{
    QTextDocument document;
    document.setHtml(QToolTip::text());
    return document.toRawText()
        .replace(QChar::LineSeparator, u'\n')
        .replace(QChar::Nbsp, u' ')
        .remove(QChar(0x2060));
}
