/*
 * Checks how a number is laid out for printing, then how a line given only an end takes its start
 * from the surface's current position, read back from the lines a RecordingSurface keeps.
 */
#include "drawingsurface.h"
#include "recordingsurface.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintedNumber, HasBlankOrMinusBeforeAndBlankAfter)
{
    EXPECT_EQ(printedNumber(0), " 0 ");
    EXPECT_EQ(printedNumber(100), " 100 ");
    EXPECT_EQ(printedNumber(-2), "-2 ");
}

TEST(DrawingSurface, ALineWithoutAStartRunsOnFromTheLastEndOrPoint)
{
    RecordingSurface surface;
    surface.PSet(10, 20, palette::black);
    surface.Line(30, 40, palette::grey);
    surface.Line(50, 60, palette::lightRed);
    // Only x changes: the third line starts at 5 and the second line's 60.
    surface.setCurrentX(5);
    surface.Line(0, 0, palette::black);
    ASSERT_EQ(surface.lines.size(), 3u);
    const auto from = [&](std::size_t i) {
        return std::pair(surface.lines[i].x1, surface.lines[i].y1);
    };
    EXPECT_EQ(from(0), std::pair(10.0f, 20.0f));
    EXPECT_EQ(from(1), std::pair(30.0f, 40.0f));
    EXPECT_EQ(from(2), std::pair(5.0f, 60.0f));
    EXPECT_EQ(surface.lines[1].colour, palette::lightRed);
}

} // namespace
