#pragma once

#include "circuitparameters.h"
#include "parameterfields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The first field, in index order, whose text is not a number.
struct FieldError {
    std::size_t index = 0;
    std::string_view caption;
    std::string text;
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
