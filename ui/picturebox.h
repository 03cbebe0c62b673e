#pragma once

#include "qtdrawingsurface.h"

#include <QFrame>

// A drawing area with a sunken border; its contents are the surface's image.
class PictureBox final : public QFrame {
public:
    PictureBox(QSize outerSize, int borderPixels, QColor background, QWidget* parent);

    QtDrawingSurface& surface() { return m_surface; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QtDrawingSurface m_surface;
};
