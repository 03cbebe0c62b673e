#pragma once

#include "drawingsurface.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <memory>

class QWidget;

// The drawing operations on a QImage the size of a widget's drawing area, kept at
// the device pixel ratio so that lines stay one device pixel wide. Twips become
// logical pixels at 15 to one; the owner shows shownImage() in its paintEvent.
class QtDrawingSurface final : public DrawingSurface {
public:
    QtDrawingSurface(QWidget& owner, QSize logicalSize, QColor background);

    const QImage& shownImage() const
    {
        endPainting();
        return m_autoRedraw ? m_persistent : m_screen;
    }
    qreal devicePixelRatio() const { return m_persistent.devicePixelRatio(); }
    bool autoRedraw() const { return m_autoRedraw; }
    // Blank images at another device pixel ratio, for the owner to draw its content
    // again: an image made at one ratio looks wrong at any other.
    void remake(qreal devicePixelRatio);

    void setAutoRedraw(bool on) override;
    void Cls() override;
    using DrawingSurface::Line;
    void Line(Twips x1, Twips y1, Twips x2, Twips y2, Rgb colour) override;
    void PSet(Twips x, Twips y, Rgb colour) override;
    void Print(std::string_view text, PrintEnd end) override;

private:
    QImage& target() { return m_autoRedraw ? m_persistent : m_screen; }
    // One painter serves a run of Line, PSet and Print on the same image: a curve is a
    // hundred segments. It ends before anything else reads or replaces the images.
    QPainter& painterOn(QImage& image);
    void endPainting() const { m_painter.reset(); }

    QWidget& m_owner;
    QSize m_logicalSize;
    QColor m_background;
    // Output made with AutoRedraw on; the screen image starts from it whenever
    // AutoRedraw goes off or the area is cleared.
    QImage m_persistent;
    QImage m_screen;
    bool m_autoRedraw = false;
    mutable std::unique_ptr<QPainter> m_painter;
};
