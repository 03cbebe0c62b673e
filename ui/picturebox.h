#pragma once

#include "qtdrawingsurface.h"

#include <QFrame>

#include <functional>

// A drawing area with a sunken border; its contents are the surface's image.
class PictureBox final : public QFrame {
public:
    // The tooltip for a point of the drawing area, in its logical pixels from the inner
    // corner; an empty text leaves the area's own tooltip.
    using ToolTipAt = std::function<QString(QPoint insidePx)>;

    PictureBox(QSize outerSize, int borderPixels, QColor background, QWidget* parent);

    QtDrawingSurface& surface() { return m_surface; }
    void setToolTipAt(ToolTipAt toolTipAt) { m_toolTipAt = std::move(toolTipAt); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QtDrawingSurface m_surface;
    ToolTipAt m_toolTipAt;
};
