#include "circuitmodel.h"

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

bool resistorNegative(const CircuitParameters& p) { return p.Rs < 0 || p.Rp < 0; }
