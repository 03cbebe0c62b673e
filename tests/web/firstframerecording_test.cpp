#include "firstframerecording.h"
#include "rgbaimage.h"

#include <gtest/gtest.h>

// A line across row 1 in black, crossed later by a grey one down column 3, and one red
// point: the background is the commonest colour, and each other colour's rectangles
// cover exactly its pixels, colour by colour, each colour's in the order the rows are read.
TEST(FirstFrameRecording, AnImageIsItsFillAndTheRectanglesOfEveryOtherColour)
{
    RgbaImage image(6, 4, {239, 239, 239});
    for (int x = 0; x < 6; ++x)
        image.setPixel(x, 1, palette::black);
    for (int y = 0; y < 4; ++y)
        image.setPixel(3, y, palette::grey);
    image.setPixel(5, 3, palette::lightRed);
    // 14 background, 5 black, 4 grey, 1 red; the rectangles as colour, x, y, width, height.
    EXPECT_EQ(jsonImage(image), "{\"width\":6,\"height\":4,"
                                "\"colours\":[[239,239,239],[0,0,0],[128,128,128],[255,0,0]],"
                                "\"rects\":[1,0,1,3,1,1,4,1,2,1,2,3,0,1,4,3,5,3,1,1]}");
}

TEST(FirstFrameRecording, TextsAndNumbersComeBackAsTheyWent)
{
    // "<" escaped too: the recording sits in a data block that "</script" would end.
    EXPECT_EQ(jsonString("a\"b\\c</script>\n計算"), "\"a\\\"b\\\\c\\u003c/script>\\u000a計算\"");
    const std::pair<double, const char*> numbers[] = {
        {2.0, "2"}, {11.1, "11.1"}, {1.0 / 3, "0.3333333333333333"}, {-0.25, "-0.25"}};
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(jsonNumber(value), text);
}
