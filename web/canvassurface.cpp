#include "canvassurface.h"

#include "pixelline.h"

CanvasSurface::CanvasSurface(CanvasId canvas, int widthPx, int heightPx, Rgb background,
                             double ratio)
    : LayeredSurface(widthPx, heightPx)
    , m_canvas(canvas)
    , m_background(background)
{
    remake(ratio);
}

void CanvasSurface::present() const
{
    const LayerContent& shown = content(shownLayer());
    putCanvasImage(m_canvas, shown.image, devicePixelRatio());
    for (const PrintedText& t : shown.texts)
        fillCanvasText(m_canvas, t.text, t.leftPx, t.topPx, t.colour);
}

void CanvasSurface::makeBlank(Layer which, int widthDevicePx, int heightDevicePx, double)
{
    content(which) = {RgbaImage(widthDevicePx, heightDevicePx, m_background), {}};
}

void CanvasSurface::copyPersistentToScreen() { m_screen = m_persistent; }

// The ends scaled back to device pixels, as a painter's transform takes a logical
// position to the device.
void CanvasSurface::drawLine(Layer which, double x1Px, double y1Px, double x2Px, double y2Px,
                             Rgb colour)
{
    const double ratio = devicePixelRatio();
    drawPixelLine(content(which).image, x1Px * ratio, y1Px * ratio, x2Px * ratio, y2Px * ratio,
                  colour);
}

void CanvasSurface::setPixel(Layer which, int xDevicePx, int yDevicePx, Rgb colour)
{
    content(which).image.setPixel(xDevicePx, yDevicePx, colour);
}

LayeredSurface::TextExtentPx CanvasSurface::drawText(Layer which, std::string_view text,
                                                     double leftPx, double topPx, Rgb colour)
{
    content(which).texts.push_back({std::string(text), leftPx, topPx, colour});
    return {textAdvancePx(text), windowFontHeightPx()};
}
