#include "qtdrawingsurface.h"

#include "rgbcolor.h"
#include "segmentclip.h"
#include "utf8text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

QImage blankImage(QSize logicalSize, qreal devicePixelRatio, QColor background)
{
    QImage image(logicalSize * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(background);
    return image;
}

// Twips to device pixels, in double precision.
QPointF toDevice(Twips x, Twips y, qreal devicePixelRatio)
{
    const double scale = devicePixelRatio / twipsPerPixel;
    return {static_cast<double>(x) * scale, static_cast<double>(y) * scale};
}

// A point lands on the device pixel that contains it; the painter gets that
// pixel's centre in logical coordinates, so aliased drawing cannot round it away.
QPointF pixelCentre(QPointF device, qreal devicePixelRatio)
{
    return {(std::floor(device.x()) + 0.5) / devicePixelRatio,
            (std::floor(device.y()) + 0.5) / devicePixelRatio};
}

} // namespace

QtDrawingSurface::QtDrawingSurface(QWidget& owner, QSize logicalSize, QColor background)
    : m_owner(owner)
    , m_logicalSize(logicalSize)
    , m_background(background)
    , m_persistent(blankImage(logicalSize, owner.devicePixelRatioF(), background))
    , m_screen(m_persistent)
{
}

QPainter& QtDrawingSurface::painterOn(QImage& image)
{
    if (!m_painter || m_painter->device() != &image) {
        m_painter = std::make_unique<QPainter>(&image);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        // The owner's next paint shows the whole run and ends this painter.
        m_owner.update();
    }
    return *m_painter;
}

void QtDrawingSurface::remake(qreal devicePixelRatio)
{
    endPainting();
    m_persistent = blankImage(m_logicalSize, devicePixelRatio, m_background);
    m_screen = m_persistent;
    m_owner.update();
}

void QtDrawingSurface::setAutoRedraw(bool on)
{
    endPainting();
    if (m_autoRedraw && !on)
        m_screen = m_persistent;
    m_autoRedraw = on;
    m_owner.update();
}

void QtDrawingSurface::Cls()
{
    endPainting();
    if (m_autoRedraw)
        m_persistent.fill(m_background);
    m_screen = m_persistent;
    setCurrentPosition(0, 0);
    m_owner.update();
}

void QtDrawingSurface::Line(Twips x1, Twips y1, Twips x2, Twips y2, Rgb colour)
{
    setCurrentPosition(x2, y2);
    QImage& image = target();
    const qreal ratio = image.devicePixelRatio();
    // A pixel of margin keeps the clipped ends off the image's own edge pixels.
    const ClipBounds bounds{-1, -1, image.width() + 1.0, image.height() + 1.0};
    const QPointF from = toDevice(x1, y1, ratio), to = toDevice(x2, y2, ratio);
    const std::optional<Segment> visible =
        clipSegment({from.x(), from.y(), to.x(), to.y()}, bounds);
    if (!visible)
        return;
    QPainter& painter = painterOn(image);
    painter.setPen(QPen(toQColor(colour), 0)); // cosmetic: one device pixel
    painter.drawLine(pixelCentre({visible->x1, visible->y1}, ratio),
                     pixelCentre({visible->x2, visible->y2}, ratio));
}

void QtDrawingSurface::PSet(Twips x, Twips y, Rgb colour)
{
    setCurrentPosition(x, y);
    QImage& image = target();
    const QPointF device = toDevice(x, y, image.devicePixelRatio());
    if (!(device.x() >= 0 && device.x() < image.width() && device.y() >= 0 &&
          device.y() < image.height()))
        return;
    // Exactly the pixel that holds the point; the painter's point rule would round.
    endPainting();
    image.setPixelColor(static_cast<int>(device.x()), static_cast<int>(device.y()),
                        toQColor(colour));
    m_owner.update();
}

void QtDrawingSurface::Print(std::string_view text, PrintEnd end)
{
    const QString string = fromUtf8(text);
    const QFont font = m_owner.font();
    const QFontMetricsF metrics(font);
    const QPointF topLeft(CurrentX() / twipsPerPixel, CurrentY() / twipsPerPixel);
    QPainter& painter = painterOn(target());
    painter.setFont(font);
    painter.setPen(toQColor(ForeColor()));
    painter.drawText(topLeft + QPointF(0, metrics.ascent()), string);
    if (end == PrintEnd::Continue) {
        setCurrentX(CurrentX() +
                    static_cast<Twips>(metrics.horizontalAdvance(string) * twipsPerPixel));
    } else {
        setCurrentPosition(0, CurrentY() + static_cast<Twips>(metrics.height() * twipsPerPixel));
    }
}
