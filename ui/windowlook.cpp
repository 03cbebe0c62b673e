/*
 * Sets the window's control style and colours independently of the desktop's theme.
 */
#include "windowlook.h"

#include "rgbcolor.h"

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

QStyle* createControlStyle(QWidget& window)
{
    QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    // QWidget::setStyle takes no ownership, so this parent is what deletes the style.
    style->setParent(&window);
    return style;
}

void fixWindowColours(QWidget& window)
{
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, toQColor(palette::lightCyan));
    colours.setColor(QPalette::WindowText, toQColor(palette::black));
    window.setPalette(colours);
    // Without this, a widget that is not a top-level window leaves its background unpainted.
    window.setAutoFillBackground(true);
}

QColor chartBackground() { return toQColor(palette::chartBackground); }
