#include "layeredsurface.h"

#include "segmentclip.h"

#include <cmath>
#include <optional>

LayeredSurface::LayeredSurface(int widthPx, int heightPx)
    : m_widthPx(widthPx)
    , m_heightPx(heightPx)
{
}

// Twips to device pixels, in double precision.
double LayeredSurface::toDevice(Twips t) const
{
    return static_cast<double>(t) * (m_ratio / twipsPerPixel);
}

void LayeredSurface::remake(double ratio)
{
    m_ratio = ratio;
    m_widthDevicePx = static_cast<int>(std::round(m_widthPx * ratio));
    m_heightDevicePx = static_cast<int>(std::round(m_heightPx * ratio));
    makeBlank(Layer::Persistent, m_widthDevicePx, m_heightDevicePx, ratio);
    copyPersistentToScreen();
    shownChanged();
}

void LayeredSurface::setAutoRedraw(bool on)
{
    if (m_autoRedraw && !on)
        copyPersistentToScreen();
    m_autoRedraw = on;
    shownChanged();
}

void LayeredSurface::Cls()
{
    if (m_autoRedraw)
        makeBlank(Layer::Persistent, m_widthDevicePx, m_heightDevicePx, m_ratio);
    copyPersistentToScreen();
    setCurrentPosition(0, 0);
    shownChanged();
}

void LayeredSurface::Line(Twips x1, Twips y1, Twips x2, Twips y2, Rgb colour)
{
    setCurrentPosition(x2, y2);
    // A pixel of margin keeps the clipped ends off the image's own edge pixels.
    const ClipBounds bounds{-1, -1, m_widthDevicePx + 1.0, m_heightDevicePx + 1.0};
    const std::optional<Segment> visible =
        clipSegment({toDevice(x1), toDevice(y1), toDevice(x2), toDevice(y2)}, bounds);
    if (!visible)
        return;
    // Each end at the centre of the device pixel that holds it, in logical pixels, so
    // that aliased drawing cannot round it onto a neighbour.
    const auto centre = [&](double device) { return (std::floor(device) + 0.5) / m_ratio; };
    drawLine(shownLayer(), centre(visible->x1), centre(visible->y1), centre(visible->x2),
             centre(visible->y2), colour);
}

void LayeredSurface::PSet(Twips x, Twips y, Rgb colour)
{
    setCurrentPosition(x, y);
    const double dx = toDevice(x), dy = toDevice(y);
    if (!(dx >= 0 && dx < m_widthDevicePx && dy >= 0 && dy < m_heightDevicePx))
        return;
    // Exactly the pixel that holds the point; a painter's point rule would round.
    setPixel(shownLayer(), static_cast<int>(dx), static_cast<int>(dy), colour);
}

void LayeredSurface::Print(std::string_view text, PrintEnd end)
{
    const TextExtentPx extent = drawText(shownLayer(), text, CurrentX() / twipsPerPixel,
                                         CurrentY() / twipsPerPixel, ForeColor());
    if (end == PrintEnd::Continue) {
        setCurrentX(CurrentX() + static_cast<Twips>(extent.advance * twipsPerPixel));
    } else {
        setCurrentPosition(0, CurrentY() + static_cast<Twips>(extent.lineHeight * twipsPerPixel));
    }
}
