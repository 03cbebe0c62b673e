#include "chartredraw.h"
#include "recordingsurface.h"

#include "../model/defaults.h"

#include <gtest/gtest.h>

namespace {

// Load draws the grid and the labels with AutoRedraw on, so that Cls keeps them; 計算 draws
// the curves with the picture's AutoRedraw off. A redraw at a new ratio keeps both.
TEST(ChartRedraw, TheBackgroundPersistentAndTheCurvesInThePicturesFormerMode)
{
    const auto curves = computeCurves(defaultParameters());
    for (const bool pictureAutoRedraw : {false, true}) {
        SCOPED_TRACE(pictureAutoRedraw);
        RecordingSurface picture, form;
        redrawChart(picture, form, pictureAutoRedraw, curves);
        ASSERT_GT(picture.lines.size(), 300u);
        const std::size_t gridLines = picture.lines.size() - 300;
        for (std::size_t i = 0; i < picture.lines.size(); ++i)
            EXPECT_EQ(picture.lines[i].persistent, i < gridLines || pictureAutoRedraw) << i;
        ASSERT_EQ(picture.points.size(), 3u);
        EXPECT_EQ(picture.lines.back().colour, curves[2].colour);
        ASSERT_FALSE(form.printed.empty());
        for (const auto& label : form.printed)
            EXPECT_TRUE(label.persistent) << label.text;
        EXPECT_EQ(picture.autoRedraw, pictureAutoRedraw);
        EXPECT_TRUE(form.autoRedraw);
    }
}

TEST(ChartRedraw, BeforeAnyCalculationOnlyTheBackground)
{
    RecordingSurface picture, form;
    redrawChart(picture, form, false, std::nullopt);
    EXPECT_TRUE(picture.points.empty());
    ASSERT_FALSE(picture.lines.empty());
    for (const auto& line : picture.lines)
        EXPECT_TRUE(line.persistent);
    EXPECT_FALSE(picture.autoRedraw);
}

} // namespace
