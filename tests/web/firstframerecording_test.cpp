#include "firstframerecording.h"
#include "rgbaimage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The numbers of the JSON array that follows name in text.
std::vector<int> numbersAfter(const std::string& text, const std::string& name)
{
    std::vector<int> numbers;
    std::size_t at = text.find("\"" + name + "\":[") + name.size() + 4;
    for (int depth = 1; depth > 0;) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            std::size_t length = 0;
            numbers.push_back(std::stoi(text.substr(at), &length));
            at += length;
            continue;
        }
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        ++at;
    }
    return numbers;
}

// The image the page's script paints from the recording: the fill, then each rectangle
// over it in the order given.
RgbaImage painted(const std::string& json, int width, int height)
{
    const std::vector<int> c = numbersAfter(json, "colours");
    const std::vector<int> r = numbersAfter(json, "rects");
    const auto colour = [&](int i) {
        const auto at = static_cast<std::size_t>(3 * i);
        return Rgb{static_cast<std::uint8_t>(c[at]), static_cast<std::uint8_t>(c[at + 1]),
                   static_cast<std::uint8_t>(c[at + 2])};
    };
    RgbaImage image(width, height, colour(0));
    for (std::size_t i = 0; i + 4 < r.size(); i += 5)
        for (int y = r[i + 2]; y < r[i + 2] + r[i + 4]; ++y)
            for (int x = r[i + 1]; x < r[i + 1] + r[i + 3]; ++x)
                image.setPixel(x, y, colour(r[i]));
    return image;
}

} // namespace

// A line across row 1 in black, crossed later by a grey one down column 3, and one red
// point: the background is the commonest colour; black painted before grey is one
// rectangle across, which the grey one paints over at the crossing.
TEST(FirstFrameRecording, AnImageIsItsFillAndRectanglesPaintedOverOneAnother)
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
                                "\"rects\":[1,0,1,6,1,2,3,0,1,4,3,5,3,1,1]}");
}

// A grid as the chart's: grey lines down, black ones across drawn over them, one more
// grey line across and a black one down drawn last, so that each colour lies over the
// other somewhere. Painted grey first, each of the nine strokes is one rectangle, and
// painting them back gives every pixel.
TEST(FirstFrameRecording, CrossingLinesTakeARectangleEachAndPaintBackEveryPixel)
{
    const int width = 20, height = 14;
    RgbaImage image(width, height, {239, 239, 239});
    for (const int x : {0, 5, 10})
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, palette::grey);
    for (const int y : {0, 5, 10})
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, palette::black);
    for (int x = 0; x < width; ++x)
        image.setPixel(x, 11, palette::grey);
    for (int y = 0; y < height; ++y)
        image.setPixel(19, y, palette::black);
    image.setPixel(2, 2, palette::lightRed);

    // Black is commoner (71 pixels against 49), but painted first it would stop at every
    // grey crossing.
    const std::string json = jsonImage(image);
    EXPECT_EQ(numbersAfter(json, "rects").size(), 9u * 5);
    const RgbaImage back = painted(json, width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            EXPECT_EQ(back.pixel(x, y), image.pixel(x, y)) << x << ", " << y;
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
