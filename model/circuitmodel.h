#pragma once

#include "circuitformulas.h"
#include "circuitparameters.h"
#include "circuitquantity.h"
#include "units.h"

#include <cstdint>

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

// Whether f2 − f1 lies within rounding of the frequencies themselves: 16 units in the
// last place of the larger, far more than the few that its roundings can move it, and
// far less than any rise a thermistor gives over 0.1 K. Such a difference, zero or not,
// is no measure of the frequency's change.
bool frequencyChangeLost(Hertz f1, Hertz f2);

// Whether a resolution from the frequencies f1 at T and f2 at T + 0.1 K means nothing,
// whatever its value: a negative resistor, a frequency that is not positive and
// finite, or a change of the frequency lost to rounding.
bool resolutionRefused(const CircuitParameters& p, Hertz f1, Hertz f2);

// Why a value of a quantity has no place on a logarithmic axis.
enum class ValueFault : std::uint8_t {
    None,
    NotPositive, // zero or negative: no logarithm
    NotFinite,   // inf or NaN
    // Positive and finite, but meaning nothing: a frequency or resolution from a
    // negative Rs or Rp, or a resolution refused by resolutionRefused.
    Refused,
};

// The one test of every value the curves take and the diagnosis explains. A value
// without a logarithm keeps that reason before any refusal. f1 and f2 are the
// frequencies a resolution came from, at T and T + 0.1 K; the other quantities
// ignore them.
ValueFault valueFault(CurveQuantity quantity, const CircuitParameters& p, double value,
                      Hertz f1 = 0, Hertz f2 = 0);
