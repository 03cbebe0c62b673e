/*
 * Draws curves onto a recording surface and checks what reached it. A point opens each unbroken
 * run of placed points, and segments join the neighbours within it. Curves are drawn in array
 * order, which lets the tests find a curve's output by index.
 */
#include "curvedrawing.h"
#include "recordingsurface.h"

#include "defaults.h"

#include <gtest/gtest.h>

namespace {

TEST(CurveDrawing, EachCurveIsAPointAndAHundredSegmentsInItsColour)
{
    const auto curves = computeCurves(defaultParameters());
    RecordingSurface picture;
    drawCurves(picture, curves);
    // The counts are asserted because the loop below indexes both lists by them.
    ASSERT_EQ(picture.points.size(), 3u);
    ASSERT_EQ(picture.lines.size(), 300u);
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(picture.points[c].x, 0.0f);
        EXPECT_EQ(picture.points[c].y, curves[c].points[0].y);
        EXPECT_EQ(picture.points[c].colour, curves[c].colour);
        for (std::size_t t = 1; t <= 100; ++t) {
            const auto& line = picture.lines[100 * c + t - 1];
            EXPECT_EQ(line.x1, curves[c].points[t - 1].x);
            EXPECT_EQ(line.y1, curves[c].points[t - 1].y);
            EXPECT_EQ(line.x2, curves[c].points[t].x);
            EXPECT_EQ(line.y2, curves[c].points[t].y);
            EXPECT_EQ(line.colour, curves[c].colour);
        }
    }
}

TEST(CurveDrawing, UnplacedPointsBreakTheCurve)
{
    std::array<Curve, 3> curves{};
    for (std::size_t t = 0; t < curvePointCount; ++t)
        for (Curve& c : curves)
            c.points[t] = {36.0f * static_cast<float>(t), 1800, Placement::Placed};
    // resistance: a gap at 10 and 11; frequency: nothing placeable; resolution: last missing
    curves[0].points[10].placement = Placement::ValueNotFinite;
    curves[0].points[11].placement = Placement::ValueNotPositive;
    // With no placed point this curve leaves neither point nor line, so the third recorded point
    // belongs to the resolution.
    for (ChartPoint& p : curves[1].points)
        p.placement = Placement::ValueNotPositive;
    curves[2].points[100].placement = Placement::ValueNotFinite;

    RecordingSurface picture;
    drawCurves(picture, curves);
    ASSERT_EQ(picture.points.size(), 3u);
    EXPECT_EQ(picture.points[0].x, 0.0f);
    EXPECT_EQ(picture.points[1].x, 36.0f * 12); // new piece after the gap
    EXPECT_EQ(picture.points[2].x, 0.0f);
    // 9 segments to T = 9, 88 from 12 to 100, then 99 for the resolution to T = 99
    EXPECT_EQ(picture.lines.size(), 9u + 88u + 99u);
    // Consecutive lines end at 9 and start at 12, so no segment bridges the gap.
    EXPECT_EQ(picture.lines[8].x2, 36.0f * 9);
    EXPECT_EQ(picture.lines[9].x1, 36.0f * 12);
}

} // namespace
