#include "rgbaimage.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<int>;

Bytes bytesOf(const RgbaImage& image)
{
    const std::size_t size = static_cast<std::size_t>(image.width() * image.height() * 4);
    return Bytes(image.bytes(), image.bytes() + size);
}

// Rows top to bottom, each pixel red, green, blue and an opaque alpha, as ImageData.
TEST(RgbaImage, PixelsInTheCanvassByteOrderRowByRow)
{
    RgbaImage image(3, 2, {1, 2, 3});
    image.setPixel(1, 0, {4, 5, 6});
    image.setPixel(0, 1, {7, 8, 9});
    image.setPixel(2, 1, {10, 11, 12});
    EXPECT_EQ(bytesOf(image), (Bytes{1, 2, 3, 255, 4, 5, 6, 255, 1,  2,  3,  255, //
                                     7, 8, 9, 255, 1, 2, 3, 255, 10, 11, 12, 255}));
    EXPECT_EQ(image.pixel(1, 0), (Rgb{4, 5, 6}));
    EXPECT_EQ(image.pixel(2, 1), (Rgb{10, 11, 12}));

    image.fill({20, 30, 40});
    EXPECT_EQ(bytesOf(image), (Bytes{20, 30, 40, 255, 20, 30, 40, 255, 20, 30, 40, 255, //
                                     20, 30, 40, 255, 20, 30, 40, 255, 20, 30, 40, 255}));
}

TEST(RgbaImage, APixelOutsideIsNotDrawn)
{
    RgbaImage image(3, 2, {1, 2, 3});
    const Bytes before = bytesOf(image);
    for (const auto& [x, y] : {std::pair(-1, 0), std::pair(3, 0), std::pair(0, 2), std::pair(0, -1),
                               std::pair(3, 1), std::pair(-1, 2)})
        image.setPixel(x, y, {9, 9, 9});
    EXPECT_EQ(bytesOf(image), before);
}

// Images of one pixel, of even and odd sizes and of a row as wide as the window's are
// filled to their last byte.
TEST(RgbaImage, AFillReachesEveryPixel)
{
    for (const auto& [width, height] :
         {std::pair(1, 1), std::pair(2, 2), std::pair(3, 1), std::pair(7, 5), std::pair(314, 3)}) {
        RgbaImage image(width, height, {1, 2, 3});
        image.setPixel(width - 1, height - 1, {9, 9, 9});
        image.fill({128, 255, 254});
        Bytes expected;
        for (int i = 0; i < width * height; ++i)
            expected.insert(expected.end(), {128, 255, 254, 255});
        EXPECT_EQ(bytesOf(image), expected) << width << " x " << height;
    }
}

// A copy holds pixels of its own, as the page's two layers do.
TEST(RgbaImage, ACopyIsDrawnOnAlone)
{
    RgbaImage original(2, 1, {1, 2, 3});
    RgbaImage copy(original);
    RgbaImage assigned(1, 1, {0, 0, 0});
    assigned = original;
    copy.setPixel(0, 0, {7, 7, 7});
    assigned.setPixel(1, 0, {8, 8, 8});
    EXPECT_EQ(bytesOf(original), (Bytes{1, 2, 3, 255, 1, 2, 3, 255}));
    EXPECT_EQ(bytesOf(copy), (Bytes{7, 7, 7, 255, 1, 2, 3, 255}));
    EXPECT_EQ(bytesOf(assigned), (Bytes{1, 2, 3, 255, 8, 8, 8, 255}));

    RgbaImage moved(std::move(copy));
    EXPECT_EQ(bytesOf(moved), (Bytes{7, 7, 7, 255, 1, 2, 3, 255}));
    EXPECT_EQ(copy.width() * copy.height(), 0);
}

} // namespace
