#include "picturebox.h"

#include <QApplication>
#include <QHelpEvent>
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
        return QToolTip::text();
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

} // namespace
