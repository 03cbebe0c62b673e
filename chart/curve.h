#pragma once

#include "chartpoint.h"
#include "circuitquantity.h"
#include "logaxis.h"
#include "rgb.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct CircuitParameters;
struct FormulaCount;

inline constexpr int curveFirstCelsius = 0;
inline constexpr int curveLastCelsius = 100;
inline constexpr std::size_t curvePointCount = curveLastCelsius - curveFirstCelsius + 1;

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

// Resistance, frequency and resolution, in the order they are drawn; each quantity's
// formulas run once at each temperature, and count there when given a count.
std::array<Curve, 3> computeCurves(const CircuitParameters& p, FormulaCount* count = nullptr);

const LogAxis& axisOf(CurveQuantity quantity);
