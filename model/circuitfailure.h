#pragma once

#include "circuitparameters.h"
#include "fieldset.h"
#include "units.h"

#include <cstdint>
#include <optional>

struct FormulaCount;

// Why a quantity of the circuit has, at one temperature, no value that a logarithmic
// axis can show: it is zero, negative, infinite, not a number, or refused.
enum class FailureCause : std::uint8_t {
    R25Zero,             // the thermistor's resistance is 0
    R25Negative,         // the thermistor's resistance is negative
    ResistanceOverflow,  // B so large that the exponential of the resistance overflows
    ResistanceUnderflow, // B so large that the exponential falls to 0
    NetworkShorted,      // Rp = 0, or R + Rs = 0: the network has no resistance
    FrequencyInfinite,   // C = 0 or K = 0
    NegativeParameter,   // a negative R25, C or K: the frequency is 0 or negative
    // Rs < 0 or Rp < 0: no circuit of real parts, so neither the frequency nor the
    // resolution is drawn, whatever their values.
    ResistorNegative,
    FrequencyStepInfinite, // N = 0
    FrequencyStepNegative, // N < 0
    // R25 = 0 or B = 0: the frequency does not change with temperature, so Δf = 0 and
    // the resolution is infinite. The field is the one that is 0, R25 first.
    FrequencyUnchanged,
    BNegative,      // the frequency falls as the temperature rises
    FrequencyFalls, // the frequency falls through negative fields, which are named
    // The change of the frequency over 0.1 K lies below what a double resolves at
    // that frequency: f2 − f1 is rounding alone (frequencyChangeLost), 0, negative or
    // positive. The fields named are those that, each set back to its default, give
    // a resolution.
    FrequencyChangeLost,
    // A step of the formulas, the conversion of a typed number to SI included, leaves
    // double range: a result of finite operands overflows to infinity, or one of
    // non-zero operands rounds to 0. The fields are those that, each set back to its
    // default, bring that step back into range: R25 = 1e300 kΩ overflows (R + Rs) × Rp,
    // and names R25 alone, since Rp holds its default.
    CalculationOverflow,
    CalculationUnderflow,
};

// A cause and the fields it lies in.
struct Failure {
    FailureCause cause = FailureCause::CalculationOverflow;
    FieldSet fields;
    // Of the fields, those named for being smaller in magnitude than their default:
    // N = 1e-306 overflows 22050 / N by being small.
    FieldSet smallFields;
    friend constexpr bool operator==(const Failure&, const Failure&) = default;
};

// Each is empty where the value is a positive finite number that is not refused. The
// numbers are those typed, the temperature the one the curve samples; the formulas
// run once more as traced numbers, and the trace tells the cause; each traced run
// counts in the count, where one is given.
std::optional<Failure> resistanceFailure(const FieldValues& typed, Kelvin absolute,
                                         FormulaCount* count = nullptr);
std::optional<Failure> frequencyFailure(const FieldValues& typed, Kelvin absolute,
                                        FormulaCount* count = nullptr);
std::optional<Failure> resolutionFailure(const FieldValues& typed, Celsius temperature,
                                         FormulaCount* count = nullptr);
