#include "pixelline.h"

#include "rgbaimage.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

using Fixed = std::int64_t;

constexpr int sixtyFourthsShift = 6; // 1/64 pixel
constexpr int fineShift = 16;        // 1/65536 pixel
constexpr Fixed halfPixel = 32;      // in 1/64 pixel

Fixed sixtyFourths(double px) { return static_cast<Fixed>(px * 64.0); }

// Steps along the major axis from a to b (in 1/64 pixel), the minor axis running from
// minorA to minorB; set(major, minor) puts one pixel.
template <typename Set> void walk(Fixed a, Fixed minorA, Fixed b, Fixed minorB, Set set)
{
    if (a > b) {
        std::swap(a, b);
        std::swap(minorA, minorB);
    }
    // The minor axis's change per pixel along the major one, truncated towards zero.
    const Fixed step = ((minorB - minorA) << fineShift) / (b - a);
    Fixed minor = minorA << (fineShift - sixtyFourthsShift);
    // Square caps: half a pixel more at both ends.
    a -= halfPixel;
    b += halfPixel;
    minor -= step >> 1;
    const Fixed first = (a + halfPixel) >> sixtyFourthsShift;
    const Fixed end = (b + halfPixel) >> sixtyFourthsShift;
    if (first == end)
        return;
    // To the first pixel's centre, or its near edge where the minor axis falls.
    const Fixed toFirst = (first << sixtyFourthsShift) + (step > 0 ? halfPixel : 0) - a;
    minor += (toFirst * step) >> sixtyFourthsShift;
    for (Fixed major = first; major < end; ++major, minor += step)
        set(static_cast<int>(major), static_cast<int>(minor >> fineShift));
}

// Moves ends that lie beyond [-1, aMax] on one axis onto that edge, along the line;
// false when nothing of the line is left. a is the axis, b the other.
bool keepAxisWithinMargin(double& a1, double& b1, double& a2, double& b2, double aMax)
{
    constexpr double low = -1;
    const auto moveOnto = [](double& aEnd, double& bEnd, double aOther, double bOther,
                             double edge) {
        bEnd += (bOther - bEnd) / (aOther - aEnd) * (edge - aEnd);
        aEnd = edge;
    };
    if (a1 < low) {
        if (a2 <= low)
            return false;
        moveOnto(a1, b1, a2, b2, low);
    } else if (a1 > aMax) {
        if (a2 >= aMax)
            return false;
        moveOnto(a1, b1, a2, b2, aMax);
    }
    if (a2 < low)
        moveOnto(a2, b2, a1, b1, low);
    else if (a2 > aMax)
        moveOnto(a2, b2, a1, b1, aMax);
    return true;
}

// Moves ends that lie beyond the pixel of margin around the image onto that margin,
// along the line, one axis after the other; false when nothing of the line is left.
bool keepWithinMargin(double& x1, double& y1, double& x2, double& y2, double xMax, double yMax)
{
    return keepAxisWithinMargin(x1, y1, x2, y2, xMax) && keepAxisWithinMargin(y1, x1, y2, x2, yMax);
}

} // namespace

void drawPixelLine(RgbaImage& image, double x1, double y1, double x2, double y2, Rgb colour)
{
    if (x1 == x2 && y1 == y2) {
        image.setPixel(static_cast<int>(std::round(x1)), static_cast<int>(std::round(y1)), colour);
        return;
    }
    if (!keepWithinMargin(x1, y1, x2, y2, image.width() + 1.0, image.height() + 1.0))
        return;
    const Fixed fx1 = sixtyFourths(x1), fy1 = sixtyFourths(y1);
    const Fixed fx2 = sixtyFourths(x2), fy2 = sixtyFourths(y2);
    const Fixed dx = fx2 > fx1 ? fx2 - fx1 : fx1 - fx2;
    const Fixed dy = fy2 > fy1 ? fy2 - fy1 : fy1 - fy2;
    if (dx < dy)
        walk(fy1, fx1, fy2, fx2, [&](int y, int x) { image.setPixel(x, y, colour); });
    else if (dx > 0)
        walk(fx1, fy1, fx2, fy2, [&](int x, int y) { image.setPixel(x, y, colour); });
}
