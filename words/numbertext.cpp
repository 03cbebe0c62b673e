#include "numbertext.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// A double's exact decimal expansion: 0.digits × 10^point, the digits without leading
// or trailing zeros. Every double is a finite decimal fraction, at most 767 digits long.
struct ExactDecimal {
    std::string digits;
    int point = 0;
};

// An unsigned integer in base 2^32, least significant limb first.
using Limbs = std::vector<std::uint32_t>;

void multiply(Limbs& n, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : n) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry)
        n.push_back(static_cast<std::uint32_t>(carry));
}

std::string decimalDigits(Limbs n)
{
    constexpr std::uint32_t chunk = 1'000'000'000;
    std::string reversed;
    while (!n.empty()) {
        std::uint64_t remainder = 0;
        for (auto limb = n.rbegin(); limb != n.rend(); ++limb) {
            const std::uint64_t current = (remainder << 32) | *limb;
            *limb = static_cast<std::uint32_t>(current / chunk);
            remainder = current % chunk;
        }
        while (!n.empty() && n.back() == 0)
            n.pop_back();
        for (int d = 0; d < 9 && (remainder || !n.empty()); ++d) {
            reversed += static_cast<char>('0' + remainder % 10);
            remainder /= 10;
        }
    }
    return {reversed.rbegin(), reversed.rend()};
}

// For a finite value other than 0.
ExactDecimal exactDecimal(double value)
{
    // memcpy, not std::bit_cast: emscripten's libc++ has no bit_cast yet.
    const double magnitude = std::fabs(value);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074; // of the mantissa's last bit
    if (biased) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    Limbs n{static_cast<std::uint32_t>(mantissa), static_cast<std::uint32_t>(mantissa >> 32)};
    while (!n.empty() && n.back() == 0)
        n.pop_back();
    // m × 2^e is m × 2^e exactly for e ≥ 0, and m × 5^-e / 10^-e below.
    for (int left = std::abs(exponent); left > 0; left -= 13) {
        const int step = left < 13 ? left : 13;
        std::uint32_t factor = 1;
        for (int k = 0; k < step; ++k)
            factor *= exponent > 0 ? 2 : 5;
        multiply(n, factor);
    }
    ExactDecimal d{decimalDigits(n), 0};
    d.point = static_cast<int>(d.digits.size()) + (exponent < 0 ? exponent : 0);
    while (d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps the first `kept` digits, rounding half away from zero; `kept` may be 0 or
// negative, where the value rounds to 0 or to one unit of the first place kept.
void roundTo(ExactDecimal& d, int kept)
{
    if (kept >= static_cast<int>(d.digits.size()))
        return;
    const bool up = kept >= 0 && d.digits[static_cast<std::size_t>(kept)] >= '5';
    d.digits.resize(static_cast<std::size_t>(kept < 0 ? 0 : kept));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9')
            d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i - 1];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.point = 0;
}

// The digit at a place, counted from the point: 0 is the first after it, -1 the units.
char digitAt(const ExactDecimal& d, int place)
{
    const int i = d.point + place;
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)]
                                                           : '0';
}

std::string fixed(const ExactDecimal& d, int decimals)
{
    std::string text;
    for (int place = -(d.point > 1 ? d.point : 1); place < 0; ++place)
        text += digitAt(d, place);
    if (decimals > 0)
        text += '.';
    for (int place = 0; place < decimals; ++place)
        text += digitAt(d, place);
    return text;
}

std::string scientific(const ExactDecimal& d)
{
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1)
        text += '.' + d.digits.substr(1);
    const int exponent = d.point - 1;
    const int magnitude = std::abs(exponent);
    text += exponent < 0 ? "e-" : "e+";
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

} // namespace

std::string numberText(double value, char format, int precision)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    const std::string sign = value < 0 ? "-" : "";
    if (format == 'f') {
        if (value == 0)
            return fixed({}, precision);
        ExactDecimal d = exactDecimal(value);
        roundTo(d, d.point + precision);
        return sign + fixed(d, precision);
    }
    if (value == 0)
        return "0";
    const int digits = precision > 0 ? precision : 1;
    ExactDecimal d = exactDecimal(value);
    roundTo(d, digits);
    const int exponent = d.point - 1;
    if (exponent < -4 || exponent >= digits)
        return sign + scientific(d);
    const int decimals = static_cast<int>(d.digits.size()) - d.point;
    return sign + fixed(d, decimals > 0 ? decimals : 0);
}
