/*
 * Draws the chart background once per test onto two recording surfaces and checks what they
 * recorded: the grid on picture, the labels on form. The tests address lines and printed items by
 * index, so a change in drawing order breaks them even when the finished chart looks the same.
 */
#include "chartbackground.h"
#include "recordingsurface.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class Background : public testing::Test {
protected:
    void SetUp() override { drawChartBackground(picture, form); }
    RecordingSurface picture, form;
};

TEST_F(Background, GridHasItsLinesInOrderAndColour)
{
    std::vector<Twips> blackRows, greyRows, blackColumns, greyColumns;
    for (const auto& l : picture.lines) {
        const bool horizontal = l.y1 == l.y2;
        if (horizontal) {
            EXPECT_EQ(l.x1, 0.0f);
            EXPECT_EQ(l.x2, 3600.0f);
        } else {
            EXPECT_EQ(l.x1, l.x2);
            EXPECT_EQ(l.y1, 0.0f);
            EXPECT_EQ(l.y2, 3600.0f);
        }
        const bool black = l.colour == palette::black;
        // A third colour has to stop the test here, since the sorting below would file it as grey.
        ASSERT_TRUE(black || l.colour == palette::grey);
        (horizontal ? (black ? blackRows : greyRows) : (black ? blackColumns : greyColumns))
            .push_back(horizontal ? l.y1 : l.x1);
    }
    // Three decades share 3600 twips, 1200 each; y grows downwards, so the lowest decade line,
    // 2400, comes first.
    EXPECT_EQ(blackRows, (std::vector<Twips>{2400, 1200}));
    EXPECT_EQ(blackColumns, (std::vector<Twips>{900, 1800, 2700}));
    // Eight lines, 2× to 9×, in each of three decades.
    ASSERT_EQ(greyRows.size(), 24u);
    // 2× in the bottom decade: 3600 − 1200 log10 2 = 3238.76; 9× in the top one: 54.909.
    EXPECT_NEAR(greyRows.front(), 3238.764, 1e-3);
    EXPECT_NEAR(greyRows.back(), 54.909, 1e-3);
    // Steps of 180 twips give 19 inner columns, less the 3 that are already black quarters. The
    // skipped 900 is why index 4 is 1080.
    ASSERT_EQ(greyColumns.size(), 16u);
    EXPECT_EQ(greyColumns.front(), 180.0f);
    EXPECT_EQ(greyColumns[4], 1080.0f);
    EXPECT_EQ(greyColumns.back(), 3420.0f);
    // Lines are drawn in their order: decade, intermediate, quarter, five-degree.
    EXPECT_EQ(picture.lines[0].colour, palette::black);
    // The groups hold 2, 24, 3 and 16 lines, so they start at indices 0, 2, 26 and 29.
    EXPECT_EQ(picture.lines[2].colour, palette::grey);
    EXPECT_EQ(picture.lines[26].colour, palette::black);
    EXPECT_EQ(picture.lines[29].colour, palette::grey);
    EXPECT_TRUE(form.lines.empty());
}

TEST_F(Background, DecadeLabelsRaiseTheirExponentBehindTheTen)
{
    // 11 decade labels of two items each, then the 5 temperatures.
    ASSERT_EQ(form.printed.size(), 27u);
    struct Expected {
        Twips x, y;
        Rgb colour;
        // Twips taken off the 200 between the ten and its exponent. It goes with the label column,
        // not the sign: " 0 " at x 4350 has 20 as "-2 " does.
        Twips backStep;
        const char* exponent;
    };
    const Expected decades[] = {
        {20, 4450, palette::lightRed, 50, " 2 "},
        {20, 3250, palette::lightRed, 50, " 3 "},
        {20, 2050, palette::lightRed, 50, " 4 "},
        {20, 850, palette::lightRed, 50, " 5 "},
        {350, 4450, palette::green, 50, " 0 "},
        {350, 3250, palette::green, 50, " 1 "},
        {350, 2050, palette::green, 50, " 2 "},
        {350, 850, palette::green, 50, " 3 "},
        {4350, 3250, palette::lightMagenta, 20, "-2 "},
        {4350, 2050, palette::lightMagenta, 20, "-1 "},
        {4350, 850, palette::lightMagenta, 20, " 0 "},
    };
    for (std::size_t i = 0; i < std::size(decades); ++i) {
        const auto& ten = form.printed[2 * i];
        const auto& exponent = form.printed[2 * i + 1];
        const Expected& e = decades[i];
        EXPECT_EQ(ten.text, "10");
        EXPECT_EQ(ten.end, PrintEnd::Continue);
        EXPECT_EQ(ten.x, e.x);
        EXPECT_EQ(ten.y, e.y);
        EXPECT_EQ(ten.colour, e.colour);
        EXPECT_EQ(exponent.text, e.exponent);
        EXPECT_EQ(exponent.end, PrintEnd::NextLine);
        // For the first label x is 20 + 200 - 50 = 170 and y is 4450 - 70 = 4380, which is higher
        // up.
        EXPECT_EQ(exponent.x, e.x + 200 - e.backStep) << "label " << i;
        EXPECT_EQ(exponent.y, e.y - 70) << "label " << i;
        EXPECT_EQ(exponent.colour, e.colour);
    }
}

TEST_F(Background, TemperaturesArePlainBlackNumbersBelowTheChart)
{
    const char* texts[] = {" 0 ", " 25 ", " 50 ", " 75 ", " 100 "};
    for (std::size_t i = 0; i < 5; ++i) {
        // The 11 decade labels take items 0 to 21.
        const auto& t = form.printed[22 + i];
        EXPECT_EQ(t.text, texts[i]);
        EXPECT_EQ(t.x, 900.0f * static_cast<Twips>(i) + 550);
        EXPECT_EQ(t.y, 4550.0f);
        EXPECT_EQ(t.colour, palette::black);
    }
    EXPECT_EQ(form.ForeColor(), palette::black);
}

} // namespace
