#include "picturebox.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace {
QSize innerSize(QSize outer, int border) { return outer - QSize(2 * border, 2 * border); }
} // namespace

PictureBox::PictureBox(QSize outerSize, int borderPixels, QWidget* parent)
    : QFrame(parent)
    , m_surface(*this, innerSize(outerSize, borderPixels),
                // the toolkit's own window colour, not the light cyan of the form
                QGuiApplication::palette().color(QPalette::Window))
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
