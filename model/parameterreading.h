#pragma once

#include "circuitparameters.h"
#include "parameterfields.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Why a field's text is not a number, as far as the text shows it.
enum class TextProblem : std::uint8_t {
    Empty,           // nothing but blanks
    DecimalComma,    // "1,5": a comma where the point belongs
    UnitAfterNumber, // "10k", "47 kΩ", "0.01u": a unit or prefix typed behind the number
    NotANumber,      // anything else
};

// The first field, in index order, whose text is not a number.
struct FieldError {
    std::size_t index = 0;
    std::string text; // as the user typed it
    TextProblem problem = TextProblem::NotANumber;
    // A text the field does read, in its own unit: the typed text mended where the
    // problem shows how ("1,5" gives "1.5", "10MΩ" in a kΩ field "10000"), else the
    // field's default.
    std::string example;
};

// Either the parameters or the field that stopped the reading, never both.
struct ParameterReading {
    std::optional<CircuitParameters> parameters;
    std::optional<FieldError> error;
};

using FieldTexts = std::array<std::string, parameterFieldCount>;

// The texts the fields start with.
FieldTexts defaultFieldTexts();

// A decimal number as a user types it, in UTF-8: optional sign, digits with an
// optional "." fraction, optional exponent, blanks around it ignored; full-width
// forms read like their ASCII twins. Independent of the process locale. Anything
// else, and a magnitude a double cannot hold, is not a number.
std::optional<double> readNumber(std::string_view text);

// Field texts in the window's units (kΩ, K, μF, kΩ, kΩ, N, K) to SI parameters.
ParameterReading readParameters(const FieldTexts& texts);
