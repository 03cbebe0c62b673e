#pragma once

#include "circuitparameters.h"
#include "parameterfields.h"
#include "units.h"

#include <array>
#include <cmath>

// The tool's formulas, each written once, over a number type: double computes the
// curves, a traced number (tracednumber.h) tells which steps left range and which
// fields each step depends on. P is CircuitParameters or a struct of the same members
// in the other number type; temperatures are plain doubles in both. The order of
// operations is the one results are reproduced by, to the last bit.

inline constexpr Kelvin kelvinAtZeroCelsius = 273.15;
inline constexpr Celsius referenceCelsius = 25.0;
// The resolution's difference quotient samples the frequency this far above T.
inline constexpr Kelvin resolutionStep = 0.1;

namespace formulas {

// Typed numbers in the window's units (kΩ, K, μF, kΩ, kΩ, N, K) to SI: n × 1000 for
// kΩ, n × 0.000001 for μF, n × 1 for a unit without a prefix; N gives the frequency
// step (44100 / 2) / N.
template <typename P, typename Number>
P parametersFrom(const std::array<Number, parameterFieldCount>& typed)
{
    const auto si = [&](std::size_t i) {
        return typed[i] * powerOfTen(parameterFields[i].unitPowerOfTen);
    };
    P p;
    p.R25 = si(field::R25);
    p.B = si(field::B);
    p.C = si(field::C);
    p.Rs = si(field::Rs);
    p.Rp = si(field::Rp);
    p.frequencyStep = halfSampleRate / typed[field::N];
    p.K = si(field::K);
    return p;
}

template <typename P> auto thermistorResistance(const P& p, Kelvin absolute)
{
    using std::exp;
    return p.R25 * exp(p.B * (1.0 / absolute - 1.0 / (kelvinAtZeroCelsius + referenceCelsius)));
}

template <typename P, typename Number>
auto effectiveResistance(const P& p, const Number& thermistor)
{
    return ((thermistor + p.Rs) * p.Rp) / ((thermistor + p.Rs) + p.Rp);
}

template <typename P, typename Number>
auto oscillatorFrequency(const P& p, const Number& thermistor)
{
    return ((1.0 / p.K) / p.C) / effectiveResistance(p, thermistor);
}

// The second sample of the difference quotient: the absolute temperature is formed
// first and the step added to it, so it lies exactly one step (in double arithmetic)
// above the first.
template <typename P> auto frequencyAboveByOneStep(const P& p, Celsius temperature)
{
    const Kelvin absolute = temperature + kelvinAtZeroCelsius;
    return oscillatorFrequency(p, thermistorResistance(p, absolute + resolutionStep));
}

// From the frequency at the temperature (f1) and 0.1 K above it (f2).
template <typename P, typename Number>
auto temperatureResolution(const P& p, const Number& f1, const Number& f2)
{
    const auto delta = f2 - f1;
    return (p.frequencyStep / delta) * resolutionStep;
}

} // namespace formulas
