#include "segmentclip.h"

#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

namespace {

constexpr ClipBounds box{0, 0, 100, 100};

TEST(SegmentClip, KeepsInsideCutsCrossingAndDropsOutside)
{
    EXPECT_EQ(clipSegment({10, 10, 90, 50}, box), (Segment{10, 10, 90, 50}));
    // from the centre to far outside along the diagonal: ends on the corner
    const auto far = clipSegment({50, 50, 1e300, 1e300}, box);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->x1, 50);
    EXPECT_EQ(far->y1, 50);
    EXPECT_NEAR(far->x2, 100, 1e-9);
    EXPECT_NEAR(far->y2, 100, 1e-9);
    // both ends far outside, passing through: y = 50 across the box
    const auto through = clipSegment({-1e7, 50, 1e7, 50}, box);
    ASSERT_TRUE(through);
    EXPECT_NEAR(through->x1, 0, 1e-9);
    EXPECT_NEAR(through->x2, 100, 1e-9);
    EXPECT_FALSE(clipSegment({-10, -10, -1e300, 50}, box));
    EXPECT_FALSE(clipSegment({150, 0, 150, 100}, box));
}

// The rectangle's edges and corners belong to it: a segment lying on an edge, or
// touching a corner from outside, keeps that part; a hair's breadth beyond, nothing.
TEST(SegmentClip, KeepsWhatLiesOnTheEdgesAndDropsWhatLiesJustBeyond)
{
    const struct {
        Segment segment;
        std::optional<Segment> kept;
    } cases[] = {
        {Segment{10, 0, 90, 0}, Segment{10, 0, 90, 0}},         // top
        {Segment{90, 100, 10, 100}, Segment{90, 100, 10, 100}}, // bottom
        {Segment{0, 10, 0, 90}, Segment{0, 10, 0, 90}},         // left
        {Segment{100, 90, 100, 10}, Segment{100, 90, 100, 10}}, // right
        {Segment{-50, 0, 150, 0}, Segment{0, 0, 100, 0}},       // the whole top, corner to corner
        {Segment{100, -50, 100, 150}, Segment{100, 0, 100, 100}},
        {Segment{0, 0, 0, 0}, Segment{0, 0, 0, 0}}, // each corner as a point
        {Segment{100, 0, 100, 0}, Segment{100, 0, 100, 0}},
        {Segment{0, 100, 0, 100}, Segment{0, 100, 0, 100}},
        {Segment{100, 100, 100, 100}, Segment{100, 100, 100, 100}},
        {Segment{-10, -10, 0, 0}, Segment{0, 0, 0, 0}}, // from outside, ending on a corner
        {Segment{110, 90, 90, 110}, Segment{100, 100, 100, 100}}, // across the corner's tip
        {Segment{10, -0.001, 90, -0.001}, std::nullopt},
        {Segment{10, 100.001, 90, 100.001}, std::nullopt},
        {Segment{-0.001, 10, -0.001, 90}, std::nullopt},
        {Segment{100.001, 10, 100.001, 90}, std::nullopt},
        {Segment{-10, -10, -0.001, -0.001}, std::nullopt},
        {Segment{110, 90.001, 90.001, 110}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Segment> clipped = clipSegment(c.segment, box);
        ASSERT_EQ(clipped.has_value(), c.kept.has_value()) << c.segment.x1 << ',' << c.segment.y1;
        if (clipped) {
            EXPECT_NEAR(clipped->x1, c.kept->x1, 1e-9);
            EXPECT_NEAR(clipped->y1, c.kept->y1, 1e-9);
            EXPECT_NEAR(clipped->x2, c.kept->x2, 1e-9);
            EXPECT_NEAR(clipped->y2, c.kept->y2, 1e-9);
        }
    }
}

TEST(SegmentClip, RefusesNonFiniteEnds)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    // Each coordinate in turn, down and across alike; then finite ends whose difference
    // is not: the step from one to the other overflows.
    const Segment segments[] = {
        {10, 10, inf, 10},           {10, 10, 10, inf}, {10, 10, -inf, 10},
        {10, 10, 10, -inf},          {nan, 10, 20, 10}, {10, nan, 10, 20},
        {10, 10, nan, 20},           {10, 10, 20, nan}, {-1.7e308, 50, 1.7e308, 50},
        {50, -1.7e308, 50, 1.7e308},
    };
    for (const Segment& segment : segments)
        EXPECT_FALSE(clipSegment(segment, box))
            << segment.x1 << ',' << segment.y1 << " to " << segment.x2 << ',' << segment.y2;
}

} // namespace
