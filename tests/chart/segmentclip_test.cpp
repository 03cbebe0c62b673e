#include "segmentclip.h"

#include <cmath>
#include <limits>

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

TEST(SegmentClip, RefusesNonFiniteEnds)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(clipSegment({10, 10, inf, 10}, box));
    EXPECT_FALSE(clipSegment({std::nan(""), 10, 20, 10}, box));
    // Finite ends whose difference is not: the step from one to the other overflows.
    EXPECT_FALSE(clipSegment({-1.7e308, 50, 1.7e308, 50}, box));
}

} // namespace
