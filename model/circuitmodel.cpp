#include "circuitmodel.h"

#include <cmath>

Ohm thermistorResistance(const CircuitParameters& p, Kelvin absolute)
{
    return p.R25 *
           std::exp(p.B * (1.0 / absolute - 1.0 / (kelvinAtZeroCelsius + referenceCelsius)));
}

Ohm effectiveResistance(const CircuitParameters& p, Ohm thermistor)
{
    return ((thermistor + p.Rs) * p.Rp) / ((thermistor + p.Rs) + p.Rp);
}

Hertz oscillatorFrequency(const CircuitParameters& p, Ohm thermistor)
{
    return ((1.0 / p.K) / p.C) / effectiveResistance(p, thermistor);
}

Celsius temperatureResolution(const CircuitParameters& p, Celsius temperature)
{
    const Hertz f1 =
        oscillatorFrequency(p, thermistorResistance(p, temperature + kelvinAtZeroCelsius));
    return temperatureResolution(p, temperature, f1);
}

Celsius temperatureResolution(const CircuitParameters& p, Celsius temperature, Hertz frequency)
{
    // The absolute temperature is formed first and the step added to it, so the
    // second sample lies exactly one step (in double arithmetic) above the first.
    const Kelvin absolute = temperature + kelvinAtZeroCelsius;
    const Hertz f2 = oscillatorFrequency(p, thermistorResistance(p, absolute + resolutionStep));
    const Hertz delta = f2 - frequency;
    return (p.frequencyStep / delta) * resolutionStep;
}
