#include "picturebox.h"

#include <QPainter>

namespace {
QSize innerSize(QSize outer, int border) { return outer - QSize(2 * border, 2 * border); }
} // namespace

PictureBox::PictureBox(QSize outerSize, int borderPixels, QColor background, QWidget* parent)
    : QFrame(parent)
    , m_surface(*this, innerSize(outerSize, borderPixels), background)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(borderPixels);
    setFocusPolicy(Qt::StrongFocus);
    resize(outerSize);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), m_surface.shownImage());
    }
    QFrame::paintEvent(event);
}
