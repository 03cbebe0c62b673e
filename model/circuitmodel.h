#pragma once

#include "circuitformulas.h"
#include "circuitparameters.h"
#include "units.h"

// The thermistor in series with Rs, that pair in parallel with Rp, and an oscillator
// whose frequency is 1 / (K × C × effective resistance), in double arithmetic. Nothing
// here checks its inputs, and IEEE arithmetic turns a division by zero into inf or NaN.

Ohm thermistorResistance(const CircuitParameters& p, Kelvin absolute);
Ohm effectiveResistance(const CircuitParameters& p, Ohm thermistor);
Hertz oscillatorFrequency(const CircuitParameters& p, Ohm thermistor);
// The temperature change that moves the frequency by one frequency step, from a
// difference quotient over 0.1 K above the given temperature.
Celsius temperatureResolution(const CircuitParameters& p, Celsius temperature);
// The same, bit for bit, for a caller that already holds the frequency at that
// temperature: one thermistor evaluation instead of two.
Celsius temperatureResolution(const CircuitParameters& p, Celsius temperature, Hertz frequency);

// A negative Rs or Rp is no circuit of real parts: the frequency and the resolution
// computed with it mean nothing. A zero of either sign is not negative.
bool resistorNegative(const CircuitParameters& p);
