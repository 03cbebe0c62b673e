#include "decimaltext.h"

#include <cmath>
#include <cstdint>
#include <string>

#if defined(THERMISTOR_HAS_FROM_CHARS_DOUBLE) || defined(THERMISTOR_HAS_TO_CHARS_DOUBLE)
#include <charconv>
#include <system_error>
#endif

#include <locale.h>
#include <stdio.h>
#include <stdlib.h>

namespace {

// Made once and never freed: the "C" locale outlives every reading.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

bool plainRange(double magnitude)
{
    return magnitude == 0 || (magnitude >= 1e-6 && magnitude < 1e21);
}

} // namespace

std::optional<double> parseDecimal(std::string_view number)
{
#ifdef THERMISTOR_HAS_FROM_CHARS_DOUBLE
    return parseDecimalWithFromChars(number);
#else
    return parseDecimalWithStrtod(number);
#endif
}

#ifdef THERMISTOR_HAS_FROM_CHARS_DOUBLE
std::optional<double> parseDecimalWithFromChars(std::string_view number)
{
    // from_chars is locale-independent but takes no leading "+".
    if (number.front() == '+')
        number.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc{} || end != number.data() + number.size())
        return std::nullopt;
    return value;
}
#endif

std::optional<double> parseDecimalWithStrtod(std::string_view number)
{
    const std::string text(number);
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, cLocale());
    if (end != text.c_str() + text.size() || std::isinf(value))
        return std::nullopt;
    // strtod gives 0 for a magnitude too small for a subnormal; only zero digits are 0.
    if (value == 0 &&
        text.substr(0, text.find_first_of("eE")).find_first_of("123456789") != std::string::npos)
        return std::nullopt;
    return value;
}

std::string shortestText(double value)
{
#ifdef THERMISTOR_HAS_TO_CHARS_DOUBLE
    return shortestTextWithToChars(value);
#else
    return shortestTextWithPrintf(value);
#endif
}

#ifdef THERMISTOR_HAS_TO_CHARS_DOUBLE
std::string shortestTextWithToChars(double value)
{
    char buffer[32];
    const auto result =
        plainRange(std::abs(value))
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return std::string(buffer, result.ptr);
}
#endif

std::string shortestTextWithPrintf(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    // The fewest significant digits that read back as the value. printf's correctly
    // rounded digits are the nearest at their length; next to a power of two, where the
    // doubles below lie closer together, a neighbour one unit away may read back when
    // they do not.
    char buffer[40];
    const bool negative = value < 0;
    std::string significand;
    int exponent = 0;
    for (int digits = 1; digits <= 17 && significand.empty(); ++digits) {
        const locale_t previous = uselocale(cLocale());
        snprintf(buffer, sizeof buffer, "%.*e", digits - 1, std::abs(value));
        uselocale(previous);
        const std::string text(buffer);
        const std::size_t mark = text.find('e');
        const int leading = std::stoi(text.substr(mark + 1));
        std::uint64_t nearest = 0;
        for (std::size_t i = 0; i < mark; ++i)
            if (text[i] != '.')
                nearest = nearest * 10 + static_cast<std::uint64_t>(text[i] - '0');
        for (const std::uint64_t candidate : {nearest, nearest - 1, nearest + 1}) {
            const std::string written = std::to_string(candidate);
            // The candidate's last digit stays in the place of the nearest's last digit.
            const int e = leading - (digits - 1) + static_cast<int>(written.size()) - 1;
            const std::string tried =
                written + "e" + std::to_string(e - static_cast<int>(written.size()) + 1);
            if (parseDecimalWithStrtod(tried) == std::abs(value)) {
                significand = written;
                exponent = e;
                break;
            }
        }
    }
    while (significand.size() > 1 && significand.back() == '0')
        significand.pop_back();
    const std::string sign = negative ? "-" : "";
    if (!plainRange(std::abs(value))) {
        return sign + significand.substr(0, 1) +
               (significand.size() > 1 ? "." + significand.substr(1) : "") + "e" +
               (exponent < 0 ? "-" : "+") + (std::abs(exponent) < 10 ? "0" : "") +
               std::to_string(std::abs(exponent));
    }
    // The digits with the point moved by the exponent, zeros filled in as needed.
    if (exponent < 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') +
               significand;
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (significand.size() <= integerDigits) {
        // A whole number, written with all its digits, exactly as the double holds it.
        const locale_t previous = uselocale(cLocale());
        snprintf(buffer, sizeof buffer, "%.0f", value);
        uselocale(previous);
        return buffer;
    }
    return sign + significand.substr(0, integerDigits) + "." + significand.substr(integerDigits);
}
