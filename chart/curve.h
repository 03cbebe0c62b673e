#pragma once

#include "chartpoint.h"
#include "rgb.h"

#include <array>
#include <cstddef>

struct CircuitParameters;

inline constexpr int curveFirstCelsius = 0;
inline constexpr int curveLastCelsius = 100;
inline constexpr std::size_t curvePointCount = curveLastCelsius - curveFirstCelsius + 1;

enum class CurveQuantity : std::uint8_t { Resistance, Frequency, Resolution };

// One point for each whole degree, 0 °C first. Points outside the plot area stay:
// the drawing area clips them.
struct Curve {
    CurveQuantity quantity = CurveQuantity::Resistance;
    Rgb colour;
    std::array<ChartPoint, curvePointCount> points{};
};

// The reasons, if any, why a curve cannot be drawn in full.
struct CurveFaults {
    bool valueNotPositive = false;
    bool valueNotFinite = false;
    bool any() const { return valueNotPositive || valueNotFinite; }
};

// Resistance, frequency and resolution, in the order they are drawn.
std::array<Curve, 3> computeCurves(const CircuitParameters& p);

CurveFaults faultsOf(const Curve& curve);
