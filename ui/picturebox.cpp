/*
 * Shows a drawing surface's image inside a sunken frame, and answers tooltip events with a text
 * that depends on the pointer's place.
 */
#include "picturebox.h"

#include "wrappingtooltip.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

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

bool PictureBox::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !m_toolTipAt)
        return QFrame::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // Made relative to the inner corner, the origin that m_toolTipAt expects.
    const QPoint inside = help->pos() - contentsRect().topLeft();
    QString text;
    if (contentsRect().contains(help->pos()))
        text = m_toolTipAt(inside);
    if (text.isEmpty())
        text = toolTip();
    // Shown again at each move while it is up, so the reading follows the pointer.
    QToolTip::showText(help->globalPos(), wrappingToolTip(text), this);
    return true;
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    {
        // The block ends this painter before QFrame::paintEvent opens its own, since Qt allows
        // only one active painter on a widget at a time.
        QPainter painter(this);
        // shownImage() first ends any painter still open on the surface.
        painter.drawImage(contentsRect().topLeft(), m_surface.shownImage());
    }
    QFrame::paintEvent(event);
}
