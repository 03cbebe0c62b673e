#pragma once

#include "pagetoolkit.h"

// The device pixels a canvas holds for an image made at a ratio: the form's canvas is
// the image itself; Picture1's holds its sunken border around the image too.
struct CanvasGeometry {
    int widthDevicePx = 0;
    int heightDevicePx = 0;
    int borderDevicePx = 0;
};

CanvasGeometry canvasGeometry(CanvasId canvas, int imageWidthDevicePx, int imageHeightDevicePx,
                              double ratio);
