/*
 * Evaluates the circuit's formulas at each whole degree and turns every value into a chart point.
 * A value's fault is judged before its logarithm is taken, and becomes the point's placement; the
 * raw value is kept beside the point either way.
 */
#include "curve.h"

#include "chartscale.h"
#include "circuitmodel.h"
#include "formulacount.h"

#include <cmath>

namespace {

Placement placementOf(ValueFault fault)
{
    switch (fault) {
    case ValueFault::None:
        return Placement::Placed;
    case ValueFault::NotPositive:
        return Placement::ValueNotPositive;
    case ValueFault::NotFinite:
        return Placement::ValueNotFinite;
    // Refused leaves the switch for the return below, which also ends the function for a value
    // outside the enum.
    case ValueFault::Refused:
        break;
    }
    return Placement::Refused;
}

ChartPoint place(const LogAxis& axis, int celsius, double value, ValueFault fault)
{
    ChartPoint point;
    point.x = static_cast<Twips>(temperatureToX(celsius));
    point.placement = placementOf(fault);
    // Only a faultless value reaches the logarithm; otherwise y stays 0 and means nothing.
    if (point.placement == Placement::Placed) {
        point.y = static_cast<Twips>(valueToY(axis, value));
        // Checked after the narrowing to Twips, which can overflow although the value itself was
        // finite.
        if (!std::isfinite(point.y))
            point.placement = Placement::ValueNotFinite;
    }
    return point;
}

} // namespace

std::array<Curve, 3> computeCurves(const CircuitParameters& p, FormulaCount* count)
{
    // The order is fixed: the loop below fills the curves by index 0, 1 and 2.
    std::array<Curve, 3> curves{{
        {CurveQuantity::Resistance, resistanceAxis.curveColour, {}},
        {CurveQuantity::Frequency, frequencyAxis.curveColour, {}},
        {CurveQuantity::Resolution, resolutionAxis.curveColour, {}},
    }};
    // One pass over the temperatures fills all three curves: the frequency reuses the
    // resistance, and the resolution the frequency, with the values and order of
    // operations they would have if each curve were computed on its own.
    for (int t = curveFirstCelsius; t <= curveLastCelsius; ++t) {
        const auto i = static_cast<std::size_t>(t - curveFirstCelsius);
        const Ohm r = thermistorResistance(p, t + kelvinAtZeroCelsius);
        const Hertz f = oscillatorFrequency(p, r);
        // A second frequency, slightly warmer, which serves only the resolution.
        const Hertz above = formulas::frequencyAboveByOneStep(p, t);
        const Celsius resolution = formulas::temperatureResolution(p, f, above);
        using enum CurveQuantity;
        curves[0].points[i] = place(resistanceAxis, t, r, valueFault(Resistance, p, r));
        curves[1].points[i] = place(frequencyAxis, t, f, valueFault(Frequency, p, f));
        // The resolution comes from both frequencies, so its fault check is given both.
        curves[2].points[i] =
            place(resolutionAxis, t, resolution, valueFault(Resolution, p, resolution, f, above));
        curves[0].values[i] = r;
        curves[1].values[i] = f;
        curves[2].values[i] = resolution;
        // Three quantities at 101 temperatures add 303 to the count in a full pass.
        if (count)
            count->plain += static_cast<int>(curves.size());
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
