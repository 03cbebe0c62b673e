#pragma once

#include <cstdint>

// The three quantities the circuit gives at a temperature, in the order the chart draws
// their curves: the thermistor's resistance in ohms, the oscillator's frequency in hertz
// and the temperature resolution in °C.
enum class CurveQuantity : std::uint8_t { Resistance, Frequency, Resolution };
