#pragma once

#include <optional>
#include <string>
#include <string_view>

// A double from a decimal text the reading has already checked: optional sign, ASCII
// digits with an optional "." fraction, optional exponent. nullopt where its magnitude
// lies beyond the largest double or rounds to 0; a subnormal is a number. Independent
// of the process locale.
std::optional<double> parseDecimal(std::string_view number);

// The two ways of reading it, the same bit for bit: std::from_chars where the standard
// library has it for double, and strtod_l in the "C" locale where it has not (the
// libc++ that emscripten 3.1 ships).
#ifdef THERMISTOR_HAS_FROM_CHARS_DOUBLE
std::optional<double> parseDecimalWithFromChars(std::string_view number);
#endif
std::optional<double> parseDecimalWithStrtod(std::string_view number);

// The shortest text that reads back as the value: plain digits from 10^-6 up to
// 10^21 ("1000000", not "1e+06"), an exponent beyond ("1e-07", "1.5e+21").
std::string shortestText(double value);

// Its two ways, as above: std::to_chars, and printf's correctly rounded digits in the
// "C" locale at one length after another.
#ifdef THERMISTOR_HAS_TO_CHARS_DOUBLE
std::string shortestTextWithToChars(double value);
#endif
std::string shortestTextWithPrintf(double value);
