#pragma once

#include "rgb.h"

#include <QColor>

// The chart's colours as Qt's.
inline QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
