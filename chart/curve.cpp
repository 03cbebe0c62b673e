#include "curve.h"

#include "chartscale.h"
#include "circuitmodel.h"

#include <cmath>

namespace {

Placement placementOf(double value)
{
    if (std::isnan(value))
        return Placement::ValueNotFinite;
    if (value <= 0) // -inf included
        return Placement::ValueNotPositive;
    return std::isinf(value) ? Placement::ValueNotFinite : Placement::Placed;
}

ChartPoint place(const LogAxis& axis, int celsius, double value, bool refused = false)
{
    ChartPoint point;
    point.x = static_cast<Twips>(temperatureToX(celsius));
    point.placement = refused ? Placement::Refused : placementOf(value);
    if (point.placement == Placement::Placed) {
        point.y = static_cast<Twips>(valueToY(axis, value));
        if (!std::isfinite(point.y))
            point.placement = Placement::ValueNotFinite;
    }
    return point;
}

} // namespace

std::array<Curve, 3> computeCurves(const CircuitParameters& p)
{
    std::array<Curve, 3> curves{{
        {CurveQuantity::Resistance, resistanceAxis.curveColour, {}},
        {CurveQuantity::Frequency, frequencyAxis.curveColour, {}},
        {CurveQuantity::Resolution, resolutionAxis.curveColour, {}},
    }};
    // One pass over the temperatures fills all three curves: the frequency reuses the
    // resistance, and the resolution the frequency, with the values and order of
    // operations they would have if each curve were computed on its own.
    // The resistance is the thermistor's alone; the network's values are not drawn
    // from a negative resistor.
    const bool refused = resistorNegative(p);
    for (int t = curveFirstCelsius; t <= curveLastCelsius; ++t) {
        const auto i = static_cast<std::size_t>(t - curveFirstCelsius);
        const Ohm r = thermistorResistance(p, t + kelvinAtZeroCelsius);
        const Hertz f = oscillatorFrequency(p, r);
        const Celsius resolution = temperatureResolution(p, t, f);
        curves[0].points[i] = place(resistanceAxis, t, r);
        curves[1].points[i] = place(frequencyAxis, t, f, refused);
        curves[2].points[i] = place(resolutionAxis, t, resolution, refused);
        curves[0].values[i] = r;
        curves[1].values[i] = f;
        curves[2].values[i] = resolution;
    }
    return curves;
}

const LogAxis& axisOf(CurveQuantity quantity)
{
    switch (quantity) {
    case CurveQuantity::Resistance:
        return resistanceAxis;
    case CurveQuantity::Frequency:
        return frequencyAxis;
    case CurveQuantity::Resolution:
        break;
    }
    return resolutionAxis;
}
