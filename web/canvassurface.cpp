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
    // An owed copy would be the persistent layer as it is.
    const LayerContent& shown =
        shownLayer() == Layer::Screen && !m_screenOwed ? m_screen : m_persistent;
    if (shown.blank)
        fillCanvas(m_canvas, shown.blankWidthDevicePx, shown.blankHeightDevicePx, m_background,
                   devicePixelRatio());
    else
        putCanvasImage(m_canvas, shown.image, devicePixelRatio());
    for (const PrintedText& t : shown.texts)
        fillCanvasText(m_canvas, t.text, t.leftPx, t.topPx, t.colour);
}

CanvasSurface::LayerContent& CanvasSurface::drawnOn(Layer which)
{
    // The persistent layer changed while the screen shows the copy (AutoRedraw off, as in
    // a remake before its own copy) would change what the copy is of: it is made first.
    if (m_screenOwed && (which == Layer::Screen || !autoRedraw())) {
        m_screen = m_persistent;
        m_screenOwed = false;
    }
    return which == Layer::Persistent ? m_persistent : m_screen;
}

RgbaImage& CanvasSurface::pixels(Layer which)
{
    LayerContent& content = drawnOn(which);
    if (content.blank) {
        content.image =
            RgbaImage(content.blankWidthDevicePx, content.blankHeightDevicePx, m_background);
        content.blank = false;
    }
    return content.image;
}

void CanvasSurface::makeBlank(Layer which, int widthDevicePx, int heightDevicePx, double)
{
    drawnOn(which) = {RgbaImage(), {}, widthDevicePx, heightDevicePx, true};
}

void CanvasSurface::copyPersistentToScreen()
{
    m_screen = {};
    m_screenOwed = true;
}

// The ends scaled back to device pixels, as a painter's transform takes a logical
// position to the device.
void CanvasSurface::drawLine(Layer which, double x1Px, double y1Px, double x2Px, double y2Px,
                             Rgb colour)
{
    const double ratio = devicePixelRatio();
    drawPixelLine(pixels(which), x1Px * ratio, y1Px * ratio, x2Px * ratio, y2Px * ratio, colour);
}

void CanvasSurface::setPixel(Layer which, int xDevicePx, int yDevicePx, Rgb colour)
{
    pixels(which).setPixel(xDevicePx, yDevicePx, colour);
}

LayeredSurface::TextExtentPx CanvasSurface::drawText(Layer which, std::string_view text,
                                                     double leftPx, double topPx, Rgb colour)
{
    drawnOn(which).texts.push_back({std::string(text), leftPx, topPx, colour});
    return {textAdvancePx(text), windowFontHeightPx()};
}
