#pragma once

#include "pagetoolkit.h"
#include "rgbaimage.h"

#include <functional>
#include <string>
#include <vector>

// The part of the page's toolkit that the canvas surface and the font fit call, without
// a browser: what reaches the canvases is recorded, and text is as wide as advancePx says.
struct FakePage {
    struct CanvasImage {
        CanvasId canvas;
        RgbaImage image;
        double ratio;
    };
    struct CanvasText {
        CanvasId canvas;
        std::string text;
        double xPx, yPx;
        Rgb colour;
        // How many images had been put before it: an image replaces the texts before it.
        std::size_t imagesBefore;
    };
    std::vector<CanvasImage> images;
    std::vector<CanvasText> texts;
    int windowFontPx = 10;
    double lineHeightPx = 13;
    // Defaults to 7 px a byte at the window's font size, 0.7 px a byte a pixel of size.
    std::function<double(std::string_view text, int pixelSize)> advancePx =
        [](std::string_view text, int pixelSize) {
            return 0.7 * pixelSize * static_cast<double>(text.size());
        };
};

// The one fake the toolkit functions answer from; each test starts it afresh.
FakePage& fakePage();
