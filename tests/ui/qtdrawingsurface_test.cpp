#include "qtdrawingsurface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QTest>
#include <QWidget>

#include <functional>
#include <optional>

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);

class Surface : public testing::Test {
protected:
    QColor at(int x, int y) const { return surface.shownImage().pixelColor(x, y); }
    int count(QColor colour) const
    {
        int n = 0;
        const QImage& image = surface.shownImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    }

    QWidget owner;
    QtDrawingSurface surface{owner, QSize(20, 20), white};
};

TEST_F(Surface, ClsRemovesTransientOutputAndKeepsThePersistentImage)
{
    surface.setAutoRedraw(true);
    surface.Line(0, 15, 150, 15, palette::black); // pixels 0..10 of row 1
    surface.setAutoRedraw(false);
    surface.PSet(150, 150, palette::lightRed);
    EXPECT_EQ(at(10, 10), red);
    EXPECT_EQ(at(5, 1), black);

    surface.Cls();
    EXPECT_EQ(at(10, 10), white);
    EXPECT_EQ(at(5, 1), black);
    EXPECT_EQ(count(black), 11);
    EXPECT_EQ(surface.CurrentX(), 0.0f);

    surface.setAutoRedraw(true);
    surface.Cls();
    EXPECT_EQ(count(white), 20 * 20) << "with AutoRedraw on the persistent image goes too";
}

TEST_F(Surface, LinesAreOneSolidPixelWideFromPixelToPixel)
{
    // 22 twips is pixel 1.47 and 97 twips pixel 6.47: the line covers pixels 1 to 6.
    surface.Line(22, 37, 97, 37, palette::lightRed);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(at(x, 2), x >= 1 && x <= 6 ? red : white) << "x = " << x;
    EXPECT_EQ(count(red), 6);
    EXPECT_EQ(surface.CurrentX(), 97.0f);
    EXPECT_EQ(surface.CurrentY(), 37.0f);

    // from the current position, down the column of pixel 6
    surface.Line(97, 97, palette::lightRed);
    EXPECT_EQ(at(6, 6), red);
    EXPECT_EQ(count(red), 6 + 4);
}

// A point lands on the pixel that holds it, 15 twips a pixel: 8 twips is pixel 0.53,
// still pixel 0, and 299 twips lies in the last pixel, 19. From 300 on, and below 0,
// it lies outside and marks nothing.
TEST_F(Surface, PSetMarksThePixelThatHoldsThePointUpToTheLastRowAndColumn)
{
    const struct {
        Twips x, y;
        std::optional<QPoint> pixel;
    } cases[] = {
        {8, 8, QPoint(0, 0)},      {14, 29, QPoint(0, 1)},  {22, 7, QPoint(1, 0)},
        {285, 0, QPoint(19, 0)},   {0, 299, QPoint(0, 19)}, {299, 299, QPoint(19, 19)},
        {300, 10, std::nullopt},   {10, 300, std::nullopt}, {-1, 10, std::nullopt},
        {10, -0.5f, std::nullopt},
    };
    for (const auto& c : cases) {
        surface.Cls();
        surface.PSet(c.x, c.y, palette::lightRed);
        EXPECT_EQ(count(red), c.pixel ? 1 : 0) << c.x << ", " << c.y;
        if (c.pixel) {
            EXPECT_EQ(at(c.pixel->x(), c.pixel->y()), red) << c.x << ", " << c.y;
        }
    }
}

TEST_F(Surface, SegmentsToFarAwayPointsDrawTheirVisiblePartAtOnce)
{
    QElapsedTimer timer;
    timer.start();
    // A value of 1e300 on an axis is about −4e5 twips; these reach much further.
    surface.Line(15, 15, 1e30f, 1e30f, palette::black);          // diagonal from pixel (1, 1)
    surface.Line(-3e7f, 150, 3e7f, 150, palette::lightRed);      // row 10 from edge to edge
    surface.Line(-1e30f, -1e30f, -2e30f, 1e30f, palette::black); // wholly outside
    EXPECT_LT(timer.elapsed(), 1000);
    for (int i = 1; i < 20; ++i)
        EXPECT_EQ(at(i, i), i == 10 ? red : black) << "pixel " << i;
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(at(x, 10), red);
    EXPECT_EQ(count(black), 18);
}

TEST_F(Surface, PrintPlacesTextAtThePrintPositionAndMovesIt)
{
    const QFontMetricsF metrics(owner.font());
    surface.setForeColor(palette::lightRed);
    surface.setCurrentX(30);
    surface.setCurrentY(15);
    surface.Print("10", PrintEnd::Continue);
    EXPECT_NEAR(surface.CurrentX(), 30 + 15 * metrics.horizontalAdvance("10"), 1e-3);
    EXPECT_EQ(surface.CurrentY(), 15.0f);
    surface.Print(" 2 ", PrintEnd::NextLine);
    EXPECT_EQ(surface.CurrentX(), 0.0f);
    EXPECT_NEAR(surface.CurrentY(), 15 + 15 * metrics.height(), 1e-3);

    // Ink in the fore colour below and right of the start; the background shows around it.
    int reddish = 0;
    const QImage& image = surface.shownImage();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c != white) {
                EXPECT_GE(x, 2);
                EXPECT_GE(y, 1);
                EXPECT_GT(c.red(), c.green());
                ++reddish;
            }
        }
    EXPECT_GT(reddish, 5);
    EXPECT_EQ(at(0, 0), white);
}

TEST(SurfaceFont, PrintsInTheOwnersFont)
{
    QWidget owner;
    QFont large = owner.font();
    large.setPixelSize(31);
    owner.setFont(large);
    QtDrawingSurface surface(owner, QSize(100, 40), Qt::white);
    surface.Print("10", PrintEnd::Continue);
    const qreal advancePx = surface.CurrentX() / 15;
    EXPECT_NEAR(advancePx, QFontMetricsF(large).horizontalAdvance(QStringLiteral("10")), 1e-3);
    EXPECT_GT(advancePx, QFontMetricsF(QFont()).horizontalAdvance(QStringLiteral("10")) + 5);
}

class PaintCounter final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// What the area shows is on the screen at its next paint, whether or not anything is
// drawn after the change: a 計算 whose field cannot be read clears the curves and draws
// nothing.
TEST(SurfaceOwner, IsRepaintedAfterEveryChangeOfWhatItShows)
{
    PaintCounter owner;
    owner.resize(20, 20);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QtDrawingSurface surface(owner, QSize(20, 20), Qt::white);
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"AutoRedraw on", [&] { surface.setAutoRedraw(true); }},
        {"a line", [&] { surface.Line(0, 15, 150, 15, palette::black); }},
        {"AutoRedraw off", [&] { surface.setAutoRedraw(false); }},
        {"a point", [&] { surface.PSet(150, 150, palette::lightRed); }},
        {"Cls", [&] { surface.Cls(); }},
        {"a new ratio", [&] { surface.remake(2); }},
    };
    for (const auto& c : changes) {
        QCoreApplication::processEvents();
        owner.paints = 0;
        c.make();
        QCoreApplication::processEvents();
        EXPECT_GT(owner.paints, 0) << c.change;
    }
}

} // namespace
