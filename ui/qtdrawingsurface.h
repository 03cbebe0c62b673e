#pragma once

#include "layeredsurface.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <memory>

class QWidget;

// The layers as QImages the size of a widget's drawing area, drawn with QPainter in the
// owner's font; the owner shows shownImage() in its paintEvent.
class QtDrawingSurface final : public LayeredSurface {
public:
    QtDrawingSurface(QWidget& owner, QSize logicalSize, QColor background);

    const QImage& shownImage() const
    {
        endPainting();
        return image(shownLayer());
    }

private:
    void makeBlank(Layer layer, int widthDevicePx, int heightDevicePx, double ratio) override;
    void copyPersistentToScreen() override;
    void shownChanged() override;
    void drawLine(Layer layer, double x1Px, double y1Px, double x2Px, double y2Px,
                  Rgb colour) override;
    void setPixel(Layer layer, int xDevicePx, int yDevicePx, Rgb colour) override;
    TextExtentPx drawText(Layer layer, std::string_view text, double leftPx, double topPx,
                          Rgb colour) override;

    QImage& image(Layer layer) { return layer == Layer::Persistent ? m_persistent : m_screen; }
    const QImage& image(Layer layer) const
    {
        return layer == Layer::Persistent ? m_persistent : m_screen;
    }
    // One painter serves a run of Line, PSet and Print on the same image: a curve is a
    // hundred segments. It ends before anything else reads or replaces the images.
    QPainter& painterOn(QImage& image);
    void endPainting() const { m_painter.reset(); }

    QWidget& m_owner;
    QColor m_background;
    QImage m_persistent;
    QImage m_screen;
    mutable std::unique_ptr<QPainter> m_painter;
};
