#pragma once

#include "layeredsurface.h"
#include "pagetoolkit.h"
#include "rgbaimage.h"

#include <string>
#include <vector>

// The layers as device pixels rasterised here for a canvas of the page: lines and
// points land on whole device pixels in their colour, with no smoothing. Printed text
// is kept with each layer as a list and drawn by the browser over its pixels.
class CanvasSurface final : public LayeredSurface {
public:
    CanvasSurface(CanvasId canvas, int widthPx, int heightPx, Rgb background, double ratio);

    // Puts what the area shows now on its canvas.
    void present() const;

private:
    struct PrintedText {
        std::string text;
        double leftPx;
        double topPx;
        Rgb colour;
    };
    // What one layer holds: its pixels and the texts printed on them.
    // A layer not drawn on since it was made blank holds no pixels, only its size: the
    // window's box, which only ever shows its colour and texts, so costs the page's memory
    // nothing, where its image would be the largest it holds.
    struct LayerContent {
        RgbaImage image;
        std::vector<PrintedText> texts;
        int blankWidthDevicePx = 0;
        int blankHeightDevicePx = 0;
        bool blank = false;
    };

    void makeBlank(Layer layer, int widthDevicePx, int heightDevicePx, double ratio) override;
    void copyPersistentToScreen() override;
    void drawLine(Layer layer, double x1Px, double y1Px, double x2Px, double y2Px,
                  Rgb colour) override;
    void setPixel(Layer layer, int xDevicePx, int yDevicePx, Rgb colour) override;
    TextExtentPx drawText(Layer layer, std::string_view text, double leftPx, double topPx,
                          Rgb colour) override;

    // The layer that output goes to, the screen's copy made first if it is still owed.
    LayerContent& drawnOn(Layer which);
    // Its pixels, made once it is first drawn on.
    RgbaImage& pixels(Layer which);

    CanvasId m_canvas;
    Rgb m_background;
    LayerContent m_persistent;
    // The copy of the persistent layer is made when the screen layer is first drawn on,
    // not when it is asked for. While AutoRedraw is on the screen layer is neither shown
    // nor drawn on, and AutoRedraw going off asks for the copy again; the window's box,
    // whose AutoRedraw stays on, so never holds a second image, and the chart's only once
    // curves are drawn. Every image the page holds is memory its process keeps.
    LayerContent m_screen;
    bool m_screenOwed = false;
};
