#include "wrappingtooltip.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Lines of the chart's tooltip, with its longest items and a word a narrow page once
// broke ("範囲外").
const QString toolTip = QStringLiteral(
    "37 ℃：抵抗値 29.4 kΩ、発振周波数 2.53 kHz、温度分解能 0.117 ℃\n"
    "温度分解能 0.417 ℃（0 ℃）・0.169 ℃（25 ℃）・0.0343 ℃（100 ℃）、最も粗い 0.417 ℃（0 ℃）、"
    "最も細かい 0.0343 ℃（100 ℃）\n"
    "発振周波数 537 Hz（0 ℃）・—（25 ℃）・15.0 kHz（100 ℃）、0〜18 ℃ では 100 Hz "
    "未満で目盛の範囲外");

// Qt lays the rich text out as its tooltip does, at a width of its own; at any width
// wider than the longest item (the last, some 250 px), a line starts only where an item
// or a line ended.
TEST(WrappingToolTip, QtBreaksItsLinesOnlyBetweenItems)
{
    QTextDocument document;
    document.setDefaultFont(QToolTip::font());
    document.setHtml(wrappingToolTip(toolTip));
    for (const int widthPx : {270, 300, 360, 480}) {
        document.setTextWidth(widthPx);
        document.size(); // lays it out
        int lines = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i, ++lines) {
                const int start = layout->lineAt(i).textStart();
                if (start == 0)
                    continue;
                const QChar before = text.at(start - 1);
                EXPECT_TRUE(before == u'、' || before == u'・' || before == QChar::LineSeparator)
                    << widthPx << " px: a line starts after " << QString(before).toStdString()
                    << " at «" << text.mid(start, 8).toStdString() << "»";
            }
        }
        // Three lines of the text, each broken at least once at the narrowest widths.
        if (widthPx <= 300) {
            EXPECT_GE(lines, 6) << widthPx << " px";
        }
    }
}

} // namespace
