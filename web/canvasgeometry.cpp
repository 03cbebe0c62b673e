#include "canvasgeometry.h"

#include "form1layout.h"

#include <cmath>

// The canvas's device pixels fill its CSS box exactly. Picture1's inside sits on whole
// device pixels and the border takes what is left, one pixel more below and right at
// ratios where the two sides cannot be alike.
CanvasGeometry canvasGeometry(CanvasId canvas, int imageWidthDevicePx, int imageHeightDevicePx,
                              double ratio)
{
    if (canvas != CanvasId::Picture)
        return {imageWidthDevicePx, imageHeightDevicePx, 0};
    constexpr int borderPx = pixels(pictureBorderTwips);
    const int side =
        static_cast<int>(std::round((imageWidthDevicePx / ratio + 2 * borderPx) * ratio));
    return {side, side, (side - imageWidthDevicePx) / 2};
}
