#include "canvassurface.h"

#include "pixelline.h"
#include "segmentclip.h"

#include <cmath>

namespace {

RgbaImage blankImage(int widthPx, int heightPx, double ratio, Rgb background)
{
    return RgbaImage(static_cast<int>(std::round(widthPx * ratio)),
                     static_cast<int>(std::round(heightPx * ratio)), background);
}

// Twips to device pixels, in double precision, as the desktop's surface computes them.
double toDevice(Twips t, double ratio) { return static_cast<double>(t) * (ratio / twipsPerPixel); }

} // namespace

CanvasSurface::CanvasSurface(CanvasId canvas, int widthPx, int heightPx, Rgb background,
                             double ratio)
    : m_canvas(canvas)
    , m_widthPx(widthPx)
    , m_heightPx(heightPx)
    , m_background(background)
    , m_ratio(ratio)
    , m_persistent{blankImage(widthPx, heightPx, ratio, background), {}}
    , m_screen(m_persistent)
{
}

void CanvasSurface::remake(double ratio)
{
    m_ratio = ratio;
    m_persistent = {blankImage(m_widthPx, m_heightPx, ratio, m_background), {}};
    m_screen = m_persistent;
}

void CanvasSurface::present() const
{
    const Layer& layer = shown();
    putCanvasImage(m_canvas, layer.image, m_ratio);
    for (const PrintedText& t : layer.texts)
        fillCanvasText(m_canvas, t.text, t.leftPx, t.topPx, t.colour);
}

void CanvasSurface::setAutoRedraw(bool on)
{
    if (m_autoRedraw && !on)
        m_screen = m_persistent;
    m_autoRedraw = on;
}

void CanvasSurface::Cls()
{
    if (m_autoRedraw)
        m_persistent = {
            RgbaImage(m_persistent.image.width(), m_persistent.image.height(), m_background), {}};
    m_screen = m_persistent;
    setCurrentPosition(0, 0);
}

void CanvasSurface::Line(Twips x1, Twips y1, Twips x2, Twips y2, Rgb colour)
{
    setCurrentPosition(x2, y2);
    RgbaImage& image = target().image;
    // A pixel of margin keeps the clipped ends off the image's own edge pixels.
    const ClipBounds bounds{-1, -1, image.width() + 1.0, image.height() + 1.0};
    const std::optional<Segment> visible =
        clipSegment({toDevice(x1, m_ratio), toDevice(y1, m_ratio), toDevice(x2, m_ratio),
                     toDevice(y2, m_ratio)},
                    bounds);
    if (!visible)
        return;
    // Each end at the centre of the device pixel that holds it, as a logical position
    // scaled back to the device, as the desktop hands it to its raster engine.
    const auto centre = [&](double device) {
        return (std::floor(device) + 0.5) / m_ratio * m_ratio;
    };
    drawPixelLine(image, centre(visible->x1), centre(visible->y1), centre(visible->x2),
                  centre(visible->y2), colour);
}

void CanvasSurface::PSet(Twips x, Twips y, Rgb colour)
{
    setCurrentPosition(x, y);
    RgbaImage& image = target().image;
    const double dx = toDevice(x, m_ratio), dy = toDevice(y, m_ratio);
    if (!(dx >= 0 && dx < image.width() && dy >= 0 && dy < image.height()))
        return;
    image.setPixel(static_cast<int>(dx), static_cast<int>(dy), colour);
}

void CanvasSurface::Print(std::string_view text, PrintEnd end)
{
    const double leftPx = CurrentX() / twipsPerPixel, topPx = CurrentY() / twipsPerPixel;
    target().texts.push_back({std::string(text), leftPx, topPx, ForeColor()});
    if (end == PrintEnd::Continue) {
        setCurrentX(CurrentX() + static_cast<Twips>(textAdvancePx(text) * twipsPerPixel));
    } else {
        setCurrentPosition(0,
                           CurrentY() + static_cast<Twips>(windowFontHeightPx() * twipsPerPixel));
    }
}
