#pragma once

#include "chartpoint.h"
#include "logaxis.h"
#include "rgb.h"

#include <array>
#include <cstddef>
#include <cstdint>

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
    // The value behind each point, in ohms, hertz or °C.
    std::array<double, curvePointCount> values{};
};

inline constexpr int celsiusAt(std::size_t pointIndex)
{
    return curveFirstCelsius + static_cast<int>(pointIndex);
}

// Resistance, frequency and resolution, in the order they are drawn.
std::array<Curve, 3> computeCurves(const CircuitParameters& p);

const LogAxis& axisOf(CurveQuantity quantity);
