#pragma once

#include "rgb.h"

// A value axis of three decades, 1200 twips each, whose base value lies on the
// bottom edge of the plot area and 1000 × base on the top edge.
struct LogAxis {
    double base = 1.0;
    Rgb curveColour;
    Rgb labelColour;
};

inline constexpr LogAxis resistanceAxis{1000.0, palette::lightGreen, palette::green}; // ohms
inline constexpr LogAxis frequencyAxis{100.0, palette::lightRed, palette::lightRed};  // hertz
inline constexpr LogAxis resolutionAxis{0.001, palette::lightMagenta, palette::lightMagenta}; // °C
