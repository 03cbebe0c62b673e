/*
 * Draws lines, pixels and text into two images. Lines and text share one painter that stays open
 * between calls; opening it requests a repaint of the owner, and code that reads, replaces or
 * writes an image directly closes it first.
 */
#include "qtdrawingsurface.h"

#include "rgbcolor.h"
#include "utf8text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

QtDrawingSurface::QtDrawingSurface(QWidget& owner, QSize logicalSize, QColor background)
    : LayeredSurface(logicalSize.width(), logicalSize.height())
    , m_owner(owner)
    , m_background(background)
{
    remake(owner.devicePixelRatioF());
}

QPainter& QtDrawingSurface::painterOn(QImage& target)
{
    if (!m_painter || m_painter->device() != &target) {
        m_painter = std::make_unique<QPainter>(&target);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        // The owner's next paint shows the whole run and ends this painter.
        m_owner.update();
    }
    return *m_painter;
}

void QtDrawingSurface::makeBlank(Layer layer, int widthDevicePx, int heightDevicePx, double ratio)
{
    endPainting();
    // The size is in device pixels, while the ratio lets painters use logical ones: 366 pixels at
    // 1.5 are 244 logical.
    QImage blank(widthDevicePx, heightDevicePx, QImage::Format_RGB32);
    blank.setDevicePixelRatio(ratio);
    blank.fill(m_background);
    image(layer) = std::move(blank);
}

void QtDrawingSurface::copyPersistentToScreen()
{
    endPainting();
    // QImage shares its pixels on assignment and copies them only when one of the two is next
    // drawn on.
    m_screen = m_persistent;
}

void QtDrawingSurface::shownChanged()
{
    endPainting();
    m_owner.update();
}

void QtDrawingSurface::drawLine(Layer layer, double x1Px, double y1Px, double x2Px, double y2Px,
                                Rgb colour)
{
    QPainter& painter = painterOn(image(layer));
    painter.setPen(QPen(toQColor(colour), 0)); // cosmetic: one device pixel
    painter.drawLine(QPointF(x1Px, y1Px), QPointF(x2Px, y2Px));
}

void QtDrawingSurface::setPixel(Layer layer, int xDevicePx, int yDevicePx, Rgb colour)
{
    // Writes to the image without a painter, so it takes device pixels and must request the
    // repaint itself.
    endPainting();
    image(layer).setPixelColor(xDevicePx, yDevicePx, toQColor(colour));
    m_owner.update();
}

LayeredSurface::TextExtentPx QtDrawingSurface::drawText(Layer layer, std::string_view text,
                                                        double leftPx, double topPx, Rgb colour)
{
    const QString string = fromUtf8(text);
    const QFont font = m_owner.font();
    const QFontMetricsF metrics(font);
    QPainter& painter = painterOn(image(layer));
    painter.setFont(font);
    painter.setPen(toQColor(colour));
    // QPainter places text by its baseline, so the ascent is added: a top of 10 and an ascent of
    // 12 give 22.
    painter.drawText(QPointF(leftPx, topPx + metrics.ascent()), string);
    return {metrics.horizontalAdvance(string), metrics.height()};
}
