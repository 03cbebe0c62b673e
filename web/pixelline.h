#pragma once

#include "rgb.h"

class RgbaImage;

// A line one device pixel wide between two points in device pixels, with no
// anti-aliasing, set pixel by pixel the way the desktop's raster engine sets an aliased
// line of a cosmetic pen with square caps, so that both front ends give the same pixels:
// - ends beyond the pixel of margin around the image are moved onto it along the line;
// - the ends are taken in 1/64 pixel, and the axis along which the line runs further
//   (x on a tie) steps one pixel at a time;
// - the caps lengthen the line by half a pixel at each end along that axis, and every
//   pixel whose centre lies from the lengthened start up to, not including, its end is set;
// - across, the line's position is carried in 1/65536 pixel, its step the exact ratio
//   truncated towards zero, and the pixel is the one whose cell holds that position;
// - both ends in one point set the single pixel nearest the point.
void drawPixelLine(RgbaImage& image, double x1, double y1, double x2, double y2, Rgb colour);
