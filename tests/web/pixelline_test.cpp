// The page's aliased lines against the desktop's: QPainter on a QImage with a cosmetic
// pen, for segments of every direction between pixel centres, as both surfaces hand
// them over, at ratio 1 and at 1.5.
#include "pixelline.h"
#include "rgbaimage.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int sizePx = 24;
constexpr Rgb white{255, 255, 255};
constexpr Rgb black{0, 0, 0};

// The pixels of one line as the desktop sets them: ends given as logical positions, the
// painter scaled by the ratio.
QImage desktopLine(double x1, double y1, double x2, double y2, double ratio)
{
    QImage image(sizePx, sizePx, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(ratio, ratio);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(QPointF(x1 / ratio, y1 / ratio), QPointF(x2 / ratio, y2 / ratio));
    return image;
}

RgbaImage pageLine(double x1, double y1, double x2, double y2, double ratio)
{
    RgbaImage image(sizePx, sizePx, white);
    // The page hands over the logical position scaled back, as the painter does.
    const auto device = [&](double px) { return px / ratio * ratio; };
    drawPixelLine(image, device(x1), device(y1), device(x2), device(y2), black);
    return image;
}

// "x,y" of every pixel where the two differ.
std::string differences(const QImage& desktop, const RgbaImage& page)
{
    std::string found;
    for (int y = 0; y < sizePx; ++y)
        for (int x = 0; x < sizePx; ++x)
            if ((qRed(desktop.pixel(x, y)) == 0) != (page.pixel(x, y) == black))
                found += std::to_string(x) + "," + std::to_string(y) + " ";
    return found;
}

// The pixels a line sets, as "x,y".
std::vector<std::pair<int, int>> setPixels(const QImage& desktop)
{
    std::vector<std::pair<int, int>> pixels;
    for (int y = 0; y < sizePx; ++y)
        for (int x = 0; x < sizePx; ++x)
            if (qRed(desktop.pixel(x, y)) == 0)
                pixels.emplace_back(x, y);
    return pixels;
}

std::vector<std::pair<int, int>> setPixels(const RgbaImage& page)
{
    std::vector<std::pair<int, int>> pixels;
    for (int y = 0; y < sizePx; ++y)
        for (int x = 0; x < sizePx; ++x)
            if (page.pixel(x, y) == black)
                pixels.emplace_back(x, y);
    return pixels;
}

// Where the two differ, or nothing where they agree as the page can: a segment of no
// length sets the pixel under it on the page and in Qt 6.4, while Qt 6.8's raster
// engine sets its neighbour down and to the right; one pixel of distance is all the
// curves are allowed.
std::string pageAgrees(double x1, double y1, double x2, double y2, double ratio)
{
    const QImage desktop = desktopLine(x1, y1, x2, y2, ratio);
    const RgbaImage page = pageLine(x1, y1, x2, y2, ratio);
    if (x1 != x2 || y1 != y2)
        return differences(desktop, page);
    const auto desktopPixels = setPixels(desktop), pagePixels = setPixels(page);
    if (desktopPixels.size() > 1 || desktopPixels.size() != pagePixels.size())
        return differences(desktop, page);
    if (desktopPixels.empty())
        return "";
    const auto [dx, dy] = desktopPixels.front();
    const auto [px, py] = pagePixels.front();
    return std::abs(dx - px) <= 1 && std::abs(dy - py) <= 1 ? "" : differences(desktop, page);
}

class PixelLine : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "pixelline_test";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = new QGuiApplication(argc, argv);
    }
    static inline QGuiApplication* application = nullptr;
};

TEST_F(PixelLine, SetsTheDesktopsPixelsForHandPickedSegments)
{
    // (x1, y1, x2, y2) in pixel centres: level, upright, both diagonals, the slopes of
    // one half either way (ties at every other column), steep, a single point, and ends
    // beyond the image.
    const struct {
        double x1, y1, x2, y2;
    } cases[] = {
        {0.5, 3.5, 23.5, 3.5},   {5.5, 0.5, 5.5, 23.5},  {0.5, 0.5, 20.5, 20.5},
        {20.5, 0.5, 0.5, 20.5},  {2.5, 10.5, 6.5, 8.5},  {2.5, 8.5, 6.5, 10.5},
        {6.5, 8.5, 2.5, 10.5},   {3.5, 3.5, 5.5, 12.5},  {5.5, 12.5, 3.5, 3.5},
        {7.5, 7.5, 7.5, 7.5},    {-0.5, 5.5, 24.5, 9.5}, {10.5, -0.5, 14.5, 24.5},
        {1.5, 20.5, 23.5, 12.5}, {12.5, 2.5, 14.5, 3.5}, {14.5, 3.5, 12.5, 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << ',' << c.y1 << " to " << c.x2 << ',' << c.y2);
        EXPECT_EQ(pageAgrees(c.x1, c.y1, c.x2, c.y2, 1), "");
    }
}

TEST_F(PixelLine, SetsTheDesktopsPixelsForManySegmentsAtRatiosOneAndOneAndAHalf)
{
    std::mt19937 random(20);
    std::uniform_int_distribution<int> pixel(-2, sizePx + 1);
    for (const double ratio : {1.0, 1.5}) {
        for (int i = 0; i < 2000; ++i) {
            const double x1 = pixel(random) + 0.5, y1 = pixel(random) + 0.5;
            const double x2 = pixel(random) + 0.5, y2 = pixel(random) + 0.5;
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ": " << x1 << ',' << y1
                                            << " to " << x2 << ',' << y2);
            ASSERT_EQ(pageAgrees(x1, y1, x2, y2, ratio), "");
        }
    }
}

// Ends anywhere in quarter pixels, not only at the centres the surfaces hand over: the
// caps and the steps across follow the raster engine there too.
TEST_F(PixelLine, SetsTheDesktopsPixelsForEndsBetweenPixelCentres)
{
    std::mt19937 random(21);
    std::uniform_int_distribution<int> quarter(-8, 4 * sizePx + 4);
    for (const double ratio : {1.0, 1.5}) {
        for (int i = 0; i < 2000; ++i) {
            const double x1 = quarter(random) / 4.0, y1 = quarter(random) / 4.0;
            const double x2 = quarter(random) / 4.0, y2 = quarter(random) / 4.0;
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ": " << x1 << ',' << y1
                                            << " to " << x2 << ',' << y2);
            ASSERT_EQ(pageAgrees(x1, y1, x2, y2, ratio), "");
        }
    }
}

} // namespace
