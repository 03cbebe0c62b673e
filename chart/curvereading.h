#pragma once

#include "curve.h"

#include <array>
#include <optional>

// The three curves' values at one whole degree, in the order the curves are drawn:
// resistance in ohms, frequency in hertz, resolution in °C. A value is empty where its
// curve has no point at that degree; one that lies off its axis is still given.
struct CurveReading {
    int celsius = 0;
    std::array<std::optional<double>, 3> values;
    friend bool operator==(const CurveReading&, const CurveReading&) = default;
};

// A degree outside the curves' range reads as three empty values.
CurveReading readingAt(const std::array<Curve, 3>& curves, int celsius);
