#pragma once

#include "parameterfields.h"
#include "units.h"

#include <array>

// The frequency step is half the sample rate divided by N: 44100 / 2 / N hertz.
inline constexpr Hertz sampleRate = 44100;
inline constexpr Hertz halfSampleRate = sampleRate / 2;

// The seven circuit inputs in SI units. N from the window is not kept: only the
// frequency step it fixes, 44100 / 2 / N hertz.
struct CircuitParameters {
    Ohm R25 = 0.0; // thermistor at 25 °C
    Kelvin B = 0.0;
    Farad C = 0.0;
    Ohm Rs = 0.0;
    Ohm Rp = 0.0;
    Hertz frequencyStep = 0.0;
    double K = 0.0; // oscillator constant, no unit
};

// The seven numbers as typed, in the window's units and index order (parameterfields.h),
// before the conversion to SI.
using FieldValues = std::array<double, parameterFieldCount>;
