#pragma once

#include "rgb.h"

class RgbaImage;

// A line one device pixel wide from the pixel (x1, y1) to the pixel (x2, y2), both
// ends included, with no anti-aliasing: every pixel it sets takes the colour whole.
// Along its longer axis it sets one pixel a step, the one nearest the ideal line.
void drawPixelLine(RgbaImage& image, int x1, int y1, int x2, int y2, Rgb colour);
