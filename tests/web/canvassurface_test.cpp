/*
 * Draws on a CanvasSurface in twips, 15 to a logical pixel, and checks what present() hands to the
 * page's toolkit. A fake toolkit stands in for the browser and records images and texts in one
 * shared FakePage, so the checks read the newest image and the texts recorded after it. Drawing
 * alone is not checked until present() has run.
 */
#include "canvassurface.h"

#include "fakepagetoolkit.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgb white{255, 255, 255};
constexpr Rgb chartGrey{239, 239, 239};

class Canvas : public testing::Test {
protected:
    // A new FakePage also brings back the default text width and the 13 px line height that the
    // expected positions rest on.
    void SetUp() override { fakePage() = FakePage{}; }
    const FakePage::CanvasImage& lastImage() const { return fakePage().images.back(); }
    // The texts put over the last image, in order.
    std::vector<std::string> textsOverLastImage() const
    {
        std::vector<std::string> texts;
        // A text belongs to the last image when no image came after it: one put after the first
        // image holds 1, and stops matching once a second makes the size 2.
        for (const FakePage::CanvasText& t : fakePage().texts)
            if (t.imagesBefore == fakePage().images.size())
                texts.push_back(t.text);
        return texts;
    }
};

using Texts = std::vector<std::string>;

// Text is 7 px a byte, so "10" printed at 30 twips, 2 px, ends at 16 px.
TEST_F(Canvas, PresentPutsTheShownLayersPixelsAndThenItsPrintedTexts)
{
    CanvasSurface surface(CanvasId::Picture, 20, 10, chartGrey, 1);
    surface.setAutoRedraw(true);
    surface.PSet(0, 0, palette::black);
    surface.setForeColor(palette::lightRed);
    surface.setCurrentX(30);
    surface.setCurrentY(15);
    surface.Print("10", PrintEnd::Continue);
    // The print position carries over to the screen's layer, so "x" starts where "10" ended.
    surface.setAutoRedraw(false);
    surface.setForeColor(palette::green);
    surface.Print("x", PrintEnd::NextLine);
    // 13 px are 195 twips, which takes CurrentY from 15 to 210.
    EXPECT_EQ(surface.CurrentY(), 15.0f + 13 * 15) << "a line of the window's font lower";
    surface.PSet(15, 0, palette::lightGreen);

    surface.present();
    // Stops the test here when nothing was recorded, since lastImage() calls back(), which needs
    // an image.
    ASSERT_EQ(fakePage().images.size(), 1u);
    EXPECT_EQ(lastImage().canvas, CanvasId::Picture);
    EXPECT_EQ(lastImage().ratio, 1.0);
    EXPECT_EQ(lastImage().image.width(), 20);
    EXPECT_EQ(lastImage().image.height(), 10);
    EXPECT_EQ(lastImage().image.pixel(0, 0), palette::black);
    EXPECT_EQ(lastImage().image.pixel(1, 0), palette::lightGreen);
    EXPECT_EQ(lastImage().image.pixel(2, 0), chartGrey);
    ASSERT_EQ(textsOverLastImage(), (Texts{"10", "x"}));
    const FakePage::CanvasText& first = fakePage().texts[0];
    EXPECT_EQ(first.canvas, CanvasId::Picture);
    EXPECT_EQ(first.xPx, 2.0);
    EXPECT_EQ(first.yPx, 1.0);
    EXPECT_EQ(first.colour, palette::lightRed);
    EXPECT_EQ(fakePage().texts[1].xPx, 16.0);
    EXPECT_EQ(fakePage().texts[1].colour, palette::green);

    // Cls takes the screen's pixels and texts and keeps the persistent ones.
    surface.Cls();
    surface.present();
    EXPECT_EQ(lastImage().image.pixel(0, 0), palette::black);
    EXPECT_EQ(lastImage().image.pixel(1, 0), chartGrey);
    EXPECT_EQ(textsOverLastImage(), (Texts{"10"}));

    // With AutoRedraw on, Cls clears the persistent layer, and the shown picture loses the black
    // point and "10" with it.
    surface.setAutoRedraw(true);
    surface.Cls();
    surface.present();
    EXPECT_EQ(lastImage().image.pixel(0, 0), chartGrey);
    EXPECT_TRUE(textsOverLastImage().empty());
}

// At ratio 2 a twip is 2/15 device pixel: 22 and 97 twips are 2.93 and 12.93, 37 twips
// 4.93. The line, capped half a pixel beyond the centres 2.5 and 12.5, sets pixels 2
// to 12 of row 4.
TEST_F(Canvas, LinesAndPointsLandOnDevicePixelsAtTheRatio)
{
    CanvasSurface surface(CanvasId::Form, 20, 20, white, 2);
    surface.Line(22, 37, 97, 37, palette::lightRed);
    // 299 twips are 39.87 device pixels, so the point lands in the last column and row.
    surface.PSet(299, 299, palette::black);
    surface.present();
    // Valid until the next present(), whose push_back may move the images; the later checks call
    // lastImage() again.
    const RgbaImage& image = lastImage().image;
    EXPECT_EQ(lastImage().canvas, CanvasId::Form);
    EXPECT_EQ(lastImage().ratio, 2.0);
    ASSERT_EQ(image.width(), 40);
    ASSERT_EQ(image.height(), 40);
    for (int y = 3; y <= 5; ++y)
        for (int x = 0; x < 40; ++x)
            EXPECT_EQ(image.pixel(x, y), y == 4 && x >= 2 && x <= 12 ? palette::lightRed : white)
                << x << ", " << y;
    EXPECT_EQ(image.pixel(39, 39), palette::black);
    EXPECT_EQ(image.pixel(38, 39), white);

    surface.remake(1.5);
    surface.present();
    EXPECT_EQ(lastImage().ratio, 1.5);
    EXPECT_EQ(lastImage().image.width(), 30);
    // At 1.5 the point would be at 29.9, pixel 29, and the line would cross (4, 3): white at both
    // shows that remake() drops the drawing.
    EXPECT_EQ(lastImage().image.pixel(39 * 3 / 4, 39 * 3 / 4), white);
    EXPECT_EQ(lastImage().image.pixel(4, 3), white);
}

} // namespace
