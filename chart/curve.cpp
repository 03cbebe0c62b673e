#include "curve.h"

#include "chartscale.h"
#include "circuitmodel.h"

#include <cmath>

namespace {

ChartPoint place(const LogAxis& axis, int celsius, double value)
{
    ChartPoint point;
    point.x = static_cast<Twips>(temperatureToX(celsius));
    if (std::isnan(value) || std::isinf(value)) {
        point.placement = value < 0 ? Placement::ValueNotPositive : Placement::ValueNotFinite;
        return point;
    }
    if (value <= 0) {
        point.placement = Placement::ValueNotPositive;
        return point;
    }
    point.y = static_cast<Twips>(valueToY(axis, value));
    if (!std::isfinite(point.y))
        point.placement = Placement::ValueNotFinite;
    return point;
}

template <typename ValueAt>
Curve sample(CurveQuantity quantity, const LogAxis& axis, ValueAt valueAt)
{
    Curve curve{quantity, axis.curveColour, {}};
    for (int t = curveFirstCelsius; t <= curveLastCelsius; ++t)
        curve.points[static_cast<std::size_t>(t - curveFirstCelsius)] = place(axis, t, valueAt(t));
    return curve;
}

} // namespace

std::array<Curve, 3> computeCurves(const CircuitParameters& p)
{
    const auto resistance = [&](int t) { return thermistorResistance(p, t + kelvinAtZeroCelsius); };
    return {
        sample(CurveQuantity::Resistance, resistanceAxis, resistance),
        sample(CurveQuantity::Frequency, frequencyAxis,
               [&](int t) { return oscillatorFrequency(p, resistance(t)); }),
        sample(CurveQuantity::Resolution, resolutionAxis,
               [&](int t) { return temperatureResolution(p, t); }),
    };
}

CurveFaults faultsOf(const Curve& curve)
{
    CurveFaults faults;
    for (const ChartPoint& point : curve.points) {
        faults.valueNotPositive |= point.placement == Placement::ValueNotPositive;
        faults.valueNotFinite |= point.placement == Placement::ValueNotFinite;
    }
    return faults;
}
