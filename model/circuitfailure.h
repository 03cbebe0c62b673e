#pragma once

#include "circuitparameters.h"
#include "units.h"

#include <cstdint>
#include <optional>

// Why a quantity of the circuit has, at one temperature, no value that a logarithmic
// axis can show: it is zero, negative, infinite or not a number.
enum class FailureCause : std::uint8_t {
    R25NotPositive,        // the thermistor's resistance is 0 or negative
    ResistanceOverflow,    // B or R25 so large that the exponential overflows
    ResistanceUnderflow,   // B so large that the exponential falls to 0
    NetworkShorted,        // Rp = 0, R + Rs = 0 or (R + Rs) + Rp = 0
    FrequencyInfinite,     // C = 0 or K = 0
    NegativeParameter,     // a negative resistor, C or K: the frequency is 0 or negative
    FrequencyStepInfinite, // N = 0: the step 44100 / 2 / N is infinite
    FrequencyStepNegative, // N < 0
    BZero,                 // the frequency does not change with temperature
    BNegative,             // the frequency falls as the temperature rises
    FrequencyConstant,     // the frequency does not change, for another reason
    FrequencyFalls,        // the frequency falls, for another reason
    BeyondDoubleRange,     // a value too large or too small for double arithmetic
};

// A cause and the fields it lies in, as bits 1 << field index (parameterfields.h).
struct Failure {
    FailureCause cause = FailureCause::BeyondDoubleRange;
    std::uint8_t fields = 0;
    friend constexpr bool operator==(const Failure&, const Failure&) = default;
};

// Each is empty where the value is a positive finite number. The temperature is the
// one the curve samples, and the formulas are evaluated again from the parameters.
std::optional<Failure> resistanceFailure(const CircuitParameters& p, Kelvin absolute);
std::optional<Failure> frequencyFailure(const CircuitParameters& p, Kelvin absolute);
std::optional<Failure> resolutionFailure(const CircuitParameters& p, Celsius temperature);
