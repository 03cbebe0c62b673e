#include "pixelline.h"

#include "rgbaimage.h"

#include <cstdlib>

void drawPixelLine(RgbaImage& image, int x1, int y1, int x2, int y2, Rgb colour)
{
    // Bresenham: the error term is twice the distance from the ideal line, in whole numbers.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (int x = x1, y = y1;;) {
        image.setPixel(x, y, colour);
        if (x == x2 && y == y2)
            return;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}
