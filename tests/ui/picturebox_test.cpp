#include "picturebox.h"

#include "showntooltip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// The drawing area asks its owner for a text at each point; where the owner has none,
// an empty text however it was made, the area's own tooltip shows.
TEST(PictureBox, ShowsItsOwnToolTipWhereThePointHasNoTextOfItsOwn)
{
    PictureBox box(QSize(60, 40), 2, Qt::white, nullptr);
    box.setToolTip(QStringLiteral("全体"));
    box.setToolTipAt([](QPoint inside) {
        if (inside.x() < 10)
            return QString();
        if (inside.x() < 20)
            return QStringLiteral(""); // empty, but not null
        return QStringLiteral("x = %1").arg(inside.x());
    });
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const auto toolTipAt = [&](int x) {
        const QPoint at(x, 20);
        QHelpEvent event(QEvent::ToolTip, at, box.mapToGlobal(at));
        QApplication::sendEvent(&box, &event);
        return shownToolTipText();
    };
    // x in the box, whose contents begin after its border of 2 pixels. A reading comes
    // between any two cases, so that no case finds a tooltip left from the one before.
    const struct {
        int x;
        const char* text;
    } cases[] = {{32, "x = 30"}, {17, "全体"},   {34, "x = 32"},
                 {7, "全体"},    {36, "x = 34"}, {1, "全体"}};
    for (const auto& c : cases)
        EXPECT_EQ(toolTipAt(c.x), QString::fromUtf8(c.text)) << "x = " << c.x;
    QToolTip::hideText();
}

// A tooltip of long lines, as the chart's summary has them, wraps: Qt would show plain
// text in lines as long as they come, past the edge of a small screen.
TEST(PictureBox, WrapsALongToolTipNarrowerThanItsLongestLine)
{
    const QString longest = QStringLiteral(
        "温度分解能 0.417 ℃（0 ℃）・0.169 ℃（25 ℃）・0.0343 ℃（100 ℃）、最も粗い 0.417 ℃（0 ℃）、"
        "最も細かい 0.0343 ℃（100 ℃）");
    PictureBox box(QSize(60, 40), 2, Qt::white, nullptr);
    box.setToolTipAt([&](QPoint) { return QStringLiteral("抵抗値 142 kΩ\n") + longest; });
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QPoint at(30, 20);
    QHelpEvent event(QEvent::ToolTip, at, box.mapToGlobal(at));
    QApplication::sendEvent(&box, &event);
    ASSERT_TRUE(QToolTip::isVisible());
    const QLabel* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = static_cast<QLabel*>(w);
    ASSERT_NE(tip, nullptr);
    const int oneLinePx = QFontMetrics(tip->font()).horizontalAdvance(longest);
    EXPECT_LT(tip->width(), oneLinePx * 3 / 4);
    EXPECT_TRUE(tip->screen()->geometry().contains(tip->geometry()));
    EXPECT_EQ(shownToolTipText(), QStringLiteral("抵抗値 142 kΩ\n") + longest);
    QToolTip::hideText();
}

} // namespace
