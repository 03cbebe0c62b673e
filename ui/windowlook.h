#pragma once

#include <QColor>

class QStyle;
class QWidget;

// The style the window's controls are drawn in, owned by the window: the layout's
// pixel sizes are Fusion's, and other styles pad text boxes until their numbers no
// longer fit.
QStyle* createControlStyle(QWidget& window);
// Black text on light cyan, whatever the desktop's palette says; the rest of the
// palette stays the desktop's.
void fixWindowColours(QWidget& window);
// The chart's background, even under a dark palette (palette::chartBackground). Not
// Fusion's standard palette, which in Qt 6 is the platform theme's, dark under GTK's
// dark Adwaita.
QColor chartBackground();
