#include "segmentclip.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

const QRectF box(0, 0, 100, 100);

TEST(SegmentClip, KeepsInsideCutsCrossingAndDropsOutside)
{
    EXPECT_EQ(clipSegment(QLineF(10, 10, 90, 50), box), QLineF(10, 10, 90, 50));
    // from the centre to far outside along the diagonal: ends on the corner
    const auto far = clipSegment(QLineF(50, 50, 1e300, 1e300), box);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->p1(), QPointF(50, 50));
    EXPECT_NEAR(far->x2(), 100, 1e-9);
    EXPECT_NEAR(far->y2(), 100, 1e-9);
    // both ends far outside, passing through: y = 50 across the box
    const auto through = clipSegment(QLineF(-1e7, 50, 1e7, 50), box);
    ASSERT_TRUE(through);
    EXPECT_NEAR(through->x1(), 0, 1e-9);
    EXPECT_NEAR(through->x2(), 100, 1e-9);
    EXPECT_FALSE(clipSegment(QLineF(-10, -10, -1e300, 50), box));
    EXPECT_FALSE(clipSegment(QLineF(150, 0, 150, 100), box));
}

// The rectangle's edges and corners belong to it: a segment lying on an edge, or
// touching a corner from outside, keeps that part; a hair's breadth beyond, nothing.
TEST(SegmentClip, KeepsWhatLiesOnTheEdgesAndDropsWhatLiesJustBeyond)
{
    const struct {
        QLineF segment;
        std::optional<QLineF> kept;
    } cases[] = {
        {QLineF(10, 0, 90, 0), QLineF(10, 0, 90, 0)},         // top
        {QLineF(90, 100, 10, 100), QLineF(90, 100, 10, 100)}, // bottom
        {QLineF(0, 10, 0, 90), QLineF(0, 10, 0, 90)},         // left
        {QLineF(100, 90, 100, 10), QLineF(100, 90, 100, 10)}, // right
        {QLineF(-50, 0, 150, 0), QLineF(0, 0, 100, 0)},       // the whole top, corner to corner
        {QLineF(100, -50, 100, 150), QLineF(100, 0, 100, 100)},
        {QLineF(0, 0, 0, 0), QLineF(0, 0, 0, 0)}, // each corner as a point
        {QLineF(100, 0, 100, 0), QLineF(100, 0, 100, 0)},
        {QLineF(0, 100, 0, 100), QLineF(0, 100, 0, 100)},
        {QLineF(100, 100, 100, 100), QLineF(100, 100, 100, 100)},
        {QLineF(-10, -10, 0, 0), QLineF(0, 0, 0, 0)},           // from outside, ending on a corner
        {QLineF(110, 90, 90, 110), QLineF(100, 100, 100, 100)}, // across the corner's tip
        {QLineF(10, -0.001, 90, -0.001), std::nullopt},
        {QLineF(10, 100.001, 90, 100.001), std::nullopt},
        {QLineF(-0.001, 10, -0.001, 90), std::nullopt},
        {QLineF(100.001, 10, 100.001, 90), std::nullopt},
        {QLineF(-10, -10, -0.001, -0.001), std::nullopt},
        {QLineF(110, 90.001, 90.001, 110), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<QLineF> clipped = clipSegment(c.segment, box);
        ASSERT_EQ(clipped.has_value(), c.kept.has_value())
            << c.segment.x1() << ',' << c.segment.y1();
        if (clipped) {
            EXPECT_NEAR(clipped->x1(), c.kept->x1(), 1e-9);
            EXPECT_NEAR(clipped->y1(), c.kept->y1(), 1e-9);
            EXPECT_NEAR(clipped->x2(), c.kept->x2(), 1e-9);
            EXPECT_NEAR(clipped->y2(), c.kept->y2(), 1e-9);
        }
    }
}

TEST(SegmentClip, RefusesNonFiniteEnds)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(clipSegment(QLineF(10, 10, inf, 10), box));
    EXPECT_FALSE(clipSegment(QLineF(std::nan(""), 10, 20, 10), box));
    // Finite ends whose difference is not: the step from one to the other overflows.
    EXPECT_FALSE(clipSegment(QLineF(-1.7e308, 50, 1.7e308, 50), box));
}

} // namespace
