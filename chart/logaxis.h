#pragma once

#include "rgb.h"

// Every value axis spans the same number of decades, so that its base value lies on
// the bottom edge of the plot area and its top value, base × 10^decades, on the top.
inline constexpr int decadesPerAxis = 3;
inline constexpr double axisSpan = [] {
    double span = 1.0;
    for (int i = 0; i < decadesPerAxis; ++i)
        span *= 10.0;
    return span;
}();

struct LogAxis {
    double base = 1.0;
    Rgb curveColour;
    Rgb labelColour;

    constexpr double top() const { return base * axisSpan; }
};

inline constexpr LogAxis resistanceAxis{1000.0, palette::lightGreen, palette::green}; // ohms
inline constexpr LogAxis frequencyAxis{100.0, palette::lightRed, palette::lightRed};  // hertz
inline constexpr LogAxis resolutionAxis{0.001, palette::lightMagenta, palette::lightMagenta}; // °C
