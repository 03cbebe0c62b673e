/*
 * Evaluates the circuit's formulas in plain doubles and judges whether a result can be shown.
 * Resistance feeds frequency, and two frequencies 0.1 K apart feed the resolution. valueFault then
 * takes the value, with those two frequencies for a resolution, and gives one verdict.
 */
#include "circuitmodel.h"

#include <algorithm>
#include <cmath>
#include <limits>

Ohm thermistorResistance(const CircuitParameters& p, Kelvin absolute)
{
    return formulas::thermistorResistance(p, absolute);
}

Ohm effectiveResistance(const CircuitParameters& p, Ohm thermistor)
{
    return formulas::effectiveResistance(p, thermistor);
}

Hertz oscillatorFrequency(const CircuitParameters& p, Ohm thermistor)
{
    return formulas::oscillatorFrequency(p, thermistor);
}

Celsius temperatureResolution(const CircuitParameters& p, Celsius temperature)
{
    const Hertz f1 =
        oscillatorFrequency(p, thermistorResistance(p, temperature + kelvinAtZeroCelsius));
    return temperatureResolution(p, temperature, f1);
}

Celsius temperatureResolution(const CircuitParameters& p, Celsius temperature, Hertz frequency)
{
    return formulas::temperatureResolution(p, frequency,
                                           formulas::frequencyAboveByOneStep(p, temperature));
}

namespace {

bool positiveFinite(double v) { return std::isfinite(v) && v > 0; }

} // namespace

bool resistorNegative(const CircuitParameters& p) { return p.Rs < 0 || p.Rp < 0; }

bool frequencyChangeLost(Hertz f1, Hertz f2)
{
    // At 5000 Hz neighbouring doubles lie 2^-40 apart, so the limit is 2^-36, about 1.5e-11 Hz. An
    // infinite frequency makes ulp NaN and the comparison false, so resolutionRefused has to rule
    // that out before it calls this.
    const double larger = std::max(std::abs(f1), std::abs(f2));
    const double ulp = std::nextafter(larger, std::numeric_limits<double>::infinity()) - larger;
    return std::abs(f2 - f1) <= 16 * ulp;
}

bool resolutionRefused(const CircuitParameters& p, Hertz f1, Hertz f2)
{
    return resistorNegative(p) || !positiveFinite(f1) || !positiveFinite(f2) ||
           frequencyChangeLost(f1, f2);
}

ValueFault valueFault(CurveQuantity quantity, const CircuitParameters& p, double value, Hertz f1,
                      Hertz f2)
{
    // NaN compares false with 0 and is not infinite: without this test a NaN resistance would come
    // out as None.
    if (std::isnan(value))
        return ValueFault::NotFinite;
    if (value <= 0) // -inf included
        return ValueFault::NotPositive;
    if (std::isinf(value))
        return ValueFault::NotFinite;
    switch (quantity) {
    case CurveQuantity::Resistance:
        return ValueFault::None;
    case CurveQuantity::Frequency:
        return resistorNegative(p) ? ValueFault::Refused : ValueFault::None;
    case CurveQuantity::Resolution:
        break;
    }
    // A resolution needs both frequencies passed in: the default zeros are not positive and give
    // Refused.
    return resolutionRefused(p, f1, f2) ? ValueFault::Refused : ValueFault::None;
}
