#include "rgbaimage.h"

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

} // namespace
