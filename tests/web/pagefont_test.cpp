#include "pagefont.h"

#include "fakepagetoolkit.h"

#include <gtest/gtest.h>

namespace {

class PageFont : public testing::Test {
protected:
    void SetUp() override { fakePage() = FakePage{}; }
};

// Every text fits up to a size and no further: the size is the largest up to 10 at
// which all fit, and 8 where none does.
TEST_F(PageFont, TheLargestSizeUpToTenAtWhichEveryTextFits)
{
    const struct {
        int fitsUpToPx, chosenPx;
    } cases[] = {{12, 10}, {10, 10}, {9, 9}, {8, 8}, {5, 8}};
    for (const auto& c : cases) {
        fakePage().advancePx = [&](std::string_view, int px) {
            return px <= c.fitsUpToPx ? 1 : 1e9;
        };
        EXPECT_EQ(windowFontPixelSize(), c.chosenPx) << c.fitsUpToPx;
    }
}

// One text too wide is enough to go down a size. 計算's button is 645 twips, 43 px,
// of which its frame takes 4: the caption may take 39 px and no more.
TEST_F(PageFont, OneTextTooWideTakesTheSizeDown)
{
    for (const auto& [buttonTextPx, chosenPx] : {std::pair(39.0, 10), std::pair(39.01, 9)}) {
        fakePage().advancePx = [&](std::string_view text, int px) {
            return text == "計算" && px == 10 ? buttonTextPx : 1.0;
        };
        EXPECT_EQ(windowFontPixelSize(), chosenPx) << buttonTextPx;
    }
}

} // namespace
