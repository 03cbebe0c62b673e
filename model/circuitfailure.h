#pragma once

#include "circuitparameters.h"
#include "units.h"

#include <cstdint>
#include <optional>

// Why a quantity of the circuit has, at one temperature, no value that a logarithmic
// axis can show: it is zero, negative, infinite or not a number.
enum class FailureCause : std::uint8_t {
    R25Zero,               // the thermistor's resistance is 0
    R25Negative,           // the thermistor's resistance is negative
    ResistanceOverflow,    // B or R25 so large that the exponential overflows
    ResistanceUnderflow,   // B so large that the exponential falls to 0
    NetworkShorted,        // Rp = 0, R + Rs = 0 or (R + Rs) + Rp = 0
    FrequencyInfinite,     // C = 0 or K = 0
    NegativeParameter,     // a negative resistor, C or K: the frequency is 0 or negative
    FrequencyStepInfinite, // N = 0 (or N so near 0 that 44100 / 2 / N overflows)
    FrequencyStepNegative, // N < 0
    BZero,                 // the frequency does not change with temperature
    BNegative,             // the frequency falls as the temperature rises
    FrequencyConstant,     // the frequency does not change, for another reason
    FrequencyFalls,        // the frequency falls, for another reason: positive, it does so
                           // only through negative fields, which are named (K and Rs)
    // A step of the formulas leaves double range: a product, sum or quotient of
    // finite operands overflows to infinity, or a product or quotient of non-zero
    // ones rounds to 0. The fields are those that, each set alone to a neutral value
    // (R25, Rp, C, K 1; B, Rs 0; the frequency step 1 Hz), bring that step back into
    // range: R25 = 1e300 kΩ overflows (R + Rs) × Rp, named R25 and Rp.
    CalculationOverflow,
    CalculationUnderflow,
};

// A cause and the fields it lies in, as bits 1 << field index (parameterfields.h).
struct Failure {
    FailureCause cause = FailureCause::CalculationOverflow;
    std::uint8_t fields = 0;
    friend constexpr bool operator==(const Failure&, const Failure&) = default;
};

// Each is empty where the value is a positive finite number. The temperature is the
// one the curve samples, and the formulas are evaluated again from the parameters.
std::optional<Failure> resistanceFailure(const CircuitParameters& p, Kelvin absolute);
std::optional<Failure> frequencyFailure(const CircuitParameters& p, Kelvin absolute);
std::optional<Failure> resolutionFailure(const CircuitParameters& p, Celsius temperature);
