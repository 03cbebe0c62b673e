/*
 * Runs LayeredSurface over two layers that log drawing instead of painting it, a persistent one
 * and the screen's. Each test draws in twips through the public calls; the base class picks the
 * layer, converts to pixels and calls the private overrides, of which the drawing ones append to
 * that layer's Image for the test to read back. The tests cover which layer keeps what as
 * AutoRedraw switches, blank images after a new ratio, points and lines at the image's edges, and
 * the print position.
 */
#include "layeredsurface.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Layers that record what is drawn on them; text reaches 7 px a byte, a line is 13 px high.
class LayerLog final : public LayeredSurface {
public:
    struct DrawnLine {
        double x1Px, y1Px, x2Px, y2Px;
    };
    struct DrawnText {
        std::string text;
        double leftPx, topPx;
        Rgb colour;
    };
    struct Image {
        int widthDevicePx = 0;
        int heightDevicePx = 0;
        double ratio = 0;
        std::vector<DrawnLine> lines;
        std::vector<std::pair<int, int>> pixels;
        std::vector<DrawnText> texts;
    };

    LayerLog(int widthPx, int heightPx, double ratio)
        : LayeredSurface(widthPx, heightPx)
    {
        // Called here rather than left to the base constructor: while that runs, virtual calls do
        // not yet reach this class's overrides, and the two images are not yet constructed.
        remake(ratio);
    }

    // The base class says which layer is visible, so a test reads the right image whether
    // AutoRedraw is on or off.
    const Image& shown() const { return image(shownLayer()); }
    const Image& persistent() const { return m_persistent; }

private:
    Image& image(Layer layer) { return layer == Layer::Persistent ? m_persistent : m_screen; }
    const Image& image(Layer layer) const
    {
        return layer == Layer::Persistent ? m_persistent : m_screen;
    }
    void makeBlank(Layer layer, int widthDevicePx, int heightDevicePx, double ratio) override
    {
        // Assigning a whole new Image drops the layer's recorded lines, pixels and texts along
        // with its old size.
        image(layer) = {widthDevicePx, heightDevicePx, ratio, {}, {}, {}};
    }
    void copyPersistentToScreen() override { m_screen = m_persistent; }
    void drawLine(Layer layer, double x1Px, double y1Px, double x2Px, double y2Px, Rgb) override
    {
        image(layer).lines.push_back({x1Px, y1Px, x2Px, y2Px});
    }
    void setPixel(Layer layer, int x, int y, Rgb) override
    {
        image(layer).pixels.push_back({x, y});
    }
    TextExtentPx drawText(Layer layer, std::string_view text, double leftPx, double topPx,
                          Rgb colour) override
    {
        image(layer).texts.push_back({std::string(text), leftPx, topPx, colour});
        // This extent is what moves the print position: "ab" gives 14 px, and so 210 twips at 15 a
        // pixel.
        return {7.0 * static_cast<double>(text.size()), 13.0};
    }

    Image m_persistent;
    Image m_screen;
};

using Pixels = std::vector<std::pair<int, int>>;

// At 15 twips a pixel and ratio 1, PSet(15 k, 0) marks pixel (k, 0).
TEST(LayeredSurface, AutoRedrawKeepsThePersistentImageUnderTheScreensOutput)
{
    LayerLog surface(20, 20, 1);
    surface.setAutoRedraw(true);
    surface.PSet(0, 0, palette::black);
    EXPECT_EQ(surface.shown().pixels, (Pixels{{0, 0}}));

    surface.setAutoRedraw(false);
    surface.PSet(15, 0, palette::black);
    surface.setAutoRedraw(false); // already off: the screen keeps its output
    EXPECT_EQ(surface.shown().pixels, (Pixels{{0, 0}, {1, 0}}));
    EXPECT_EQ(surface.persistent().pixels, (Pixels{{0, 0}}));

    // Moved off the origin first, so that the zeros below can only come from Cls.
    surface.setCurrentX(100);
    surface.setCurrentY(200);
    surface.Cls();
    EXPECT_EQ(surface.shown().pixels, (Pixels{{0, 0}}));
    EXPECT_EQ(surface.CurrentX(), 0.0f);
    EXPECT_EQ(surface.CurrentY(), 0.0f);

    // Drawn with AutoRedraw off, this point is on the screen alone and goes when the persistent
    // image is shown again.
    surface.PSet(30, 0, palette::black);
    surface.setAutoRedraw(true);
    EXPECT_EQ(surface.shown().pixels, (Pixels{{0, 0}})) << "on again, the persistent image shows";
    surface.Cls();
    EXPECT_TRUE(surface.shown().pixels.empty()) << "with AutoRedraw on, Cls clears it too";
    // Switching off must not bring back the point at pixel (0, 0), which the persistent image held
    // until this Cls.
    surface.setAutoRedraw(false);
    EXPECT_TRUE(surface.shown().pixels.empty());
}

// The device pixels are the logical size times the ratio, rounded to the nearest.
TEST(LayeredSurface, RemakeMakesBothImagesBlankAtTheNewRatio)
{
    // Halves round up: 5 × 1.5 = 7.5 gives 8 and 3 × 1.5 = 4.5 gives 5, while 7 × 1.1 = 7.7 gives
    // 8.
    const struct {
        int widthPx, heightPx;
        double ratio;
        int widthDevicePx, heightDevicePx;
    } cases[] = {
        {20, 20, 1, 20, 20}, {240, 240, 1.25, 300, 300}, {314, 332, 1.5, 471, 498},
        {5, 3, 1.5, 8, 5},   {7, 9, 1.1, 8, 10},         {240, 240, 4, 960, 960},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        LayerLog surface(c.widthPx, c.heightPx, 1);
        // One point is drawn in each mode, so that both images have something for remake to clear.
        surface.setAutoRedraw(true);
        surface.PSet(0, 0, palette::black);
        surface.setAutoRedraw(false);
        surface.PSet(15, 0, palette::black);

        surface.remake(c.ratio);
        EXPECT_EQ(surface.devicePixelRatio(), c.ratio);
        EXPECT_FALSE(surface.autoRedraw());
        for (const LayerLog::Image* image : {&surface.shown(), &surface.persistent()}) {
            EXPECT_EQ(image->widthDevicePx, c.widthDevicePx);
            EXPECT_EQ(image->heightDevicePx, c.heightDevicePx);
            EXPECT_EQ(image->ratio, c.ratio);
            EXPECT_TRUE(image->pixels.empty());
        }
        surface.setAutoRedraw(true);
        surface.Cls();
        EXPECT_EQ(surface.shown().widthDevicePx, c.widthDevicePx) << "Cls keeps the size";
    }
}

// At ratio 1.5 a twip is 0.1 device pixel and the 20-pixel area 30 device pixels wide.
TEST(LayeredSurface, APointMarksTheDevicePixelThatHoldsItInsideTheImage)
{
    // Position 299 is 29.9 device pixels and falls in the last column, 29; 300 is 30, just past
    // it. −0.5 is −0.05, which must round down to −1 and not towards zero, or it would mark pixel
    // 0.
    const struct {
        Twips x, y;
        std::optional<std::pair<int, int>> pixel;
    } cases[] = {
        {9, 0, std::pair(0, 0)},       {11, 0, std::pair(1, 0)}, {0, 16, std::pair(0, 1)},
        {299, 299, std::pair(29, 29)}, {300, 0, std::nullopt},   {0, 300, std::nullopt},
        {-0.5f, 0, std::nullopt},      {0, -0.5f, std::nullopt},
    };
    for (const auto& c : cases) {
        LayerLog surface(20, 20, 1.5);
        surface.PSet(c.x, c.y, palette::black);
        EXPECT_EQ(surface.shown().pixels, c.pixel ? Pixels{*c.pixel} : Pixels{})
            << c.x << ", " << c.y;
        EXPECT_EQ(surface.CurrentX(), c.x);
        EXPECT_EQ(surface.CurrentY(), c.y);
    }
}

TEST(LayeredSurface, ALineRunsBetweenDevicePixelCentresClippedToAPixelOfMargin)
{
    const double ratio = 1.5;
    LayerLog surface(20, 20, ratio);
    // Device (1.1, 2.5) to (10.4, 2.5): the pixels' centres 1.5, 2.5 and 10.5.
    surface.Line(11, 25, 104, 25, palette::black);
    ASSERT_EQ(surface.shown().lines.size(), 1u);
    const LayerLog::DrawnLine inside = surface.shown().lines[0];
    // The log holds logical pixels, so the device centres are divided by the ratio: 11 twips lie
    // in device pixel 1, centre 1.5, logged as 1.0.
    EXPECT_DOUBLE_EQ(inside.x1Px, 1.5 / ratio);
    EXPECT_DOUBLE_EQ(inside.y1Px, 2.5 / ratio);
    EXPECT_DOUBLE_EQ(inside.x2Px, 10.5 / ratio);
    EXPECT_DOUBLE_EQ(inside.y2Px, 2.5 / ratio);
    EXPECT_EQ(surface.CurrentX(), 104.0f);

    // Ends far outside come back to the margin, one pixel beyond each edge of the 30.
    surface.Line(-3e7f, 25, 3e7f, 25, palette::black);
    ASSERT_EQ(surface.shown().lines.size(), 2u);
    const LayerLog::DrawnLine across = surface.shown().lines[1];
    EXPECT_LT(across.x1Px * ratio, 0);
    EXPECT_GT(across.x1Px * ratio, -2);
    EXPECT_GT(across.x2Px * ratio, 30);
    EXPECT_LT(across.x2Px * ratio, 32);

    // Wholly outside, or not finite: nothing drawn, but the position moves on.
    surface.Line(-1e30f, -1e30f, -2e30f, 1e30f, palette::black);
    surface.Line(0, 0, std::numeric_limits<float>::infinity(), 0, palette::black);
    // With no start given, this runs from the infinite end just before, so it is not drawn either;
    // 40 and 350 then replace that position.
    surface.Line(40, 350, palette::black);
    EXPECT_EQ(surface.shown().lines.size(), 2u);
    EXPECT_EQ(surface.CurrentX(), 40.0f);
    EXPECT_EQ(surface.CurrentY(), 350.0f);
}

TEST(LayeredSurface, PrintDrawsAtThePrintPositionInLogicalPixelsAndMovesIt)
{
    LayerLog surface(100, 100, 2);
    surface.setForeColor(palette::lightRed);
    surface.setCurrentX(30);
    surface.setCurrentY(15);
    surface.Print("ab", PrintEnd::Continue);
    // The ratio of 2 does not enter here: 30 + 14 × 15 = 240 twips, and 240 / 15 = 16 logical
    // pixels is where "c" starts.
    EXPECT_EQ(surface.CurrentX(), 30.0f + 14 * 15);
    EXPECT_EQ(surface.CurrentY(), 15.0f);
    surface.Print("c", PrintEnd::NextLine);
    EXPECT_EQ(surface.CurrentX(), 0.0f);
    EXPECT_EQ(surface.CurrentY(), 15.0f + 13 * 15);

    const auto& texts = surface.shown().texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "ab");
    EXPECT_EQ(texts[0].leftPx, 2.0);
    EXPECT_EQ(texts[0].topPx, 1.0);
    EXPECT_EQ(texts[0].colour, palette::lightRed);
    EXPECT_EQ(texts[1].leftPx, 16.0);
    EXPECT_EQ(texts[1].topPx, 1.0);
}

} // namespace
