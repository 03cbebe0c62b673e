#pragma once

#include "parameterfields.h"
#include "units.h"

#include <array>
#include <cstddef>
#include <string_view>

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

// The number a default text of the field table stands for: digits with at most one
// ".". Its digits make an exact double and one division by a power of ten rounds it
// correctly, so it is the double that reading the text gives.
constexpr double defaultNumber(std::string_view text)
{
    double digits = 0;
    int decimals = -1;
    for (const char c : text) {
        if (c == '.') {
            decimals = 0;
            continue;
        }
        digits = digits * 10 + (c - '0');
        if (decimals >= 0)
            ++decimals;
    }
    return digits / powerOfTen(decimals > 0 ? decimals : 0);
}

// The numbers the fields start with, in the window's units: the one set of defaults
// that every comparison with a default reads.
inline constexpr FieldValues fieldDefaults = [] {
    FieldValues values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = defaultNumber(parameterFields[i].defaultText);
    return values;
}();
static_assert(fieldDefaults[field::C] == 0.01 && fieldDefaults[field::K] == 1.3);
