#include "parameterreading.h"

#include <charconv>
#include <string>
#include <system_error>

namespace {

// The code point of a three-byte UTF-8 sequence at the front of s, or 0.
unsigned leadingThreeByteCodePoint(std::string_view s)
{
    if (s.size() < 3)
        return 0;
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    if ((b(0) & 0xF0) != 0xE0 || (b(1) & 0xC0) != 0x80 || (b(2) & 0xC0) != 0x80)
        return 0;
    return ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
}

// Full-width ASCII forms U+FF01..U+FF5E lie 0xFEE0 above their twins; an input
// method also types the ideographic space U+3000 for a blank. Any other byte is
// kept as it is and fails the grammar later.
std::string foldFullWidth(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned codePoint = leadingThreeByteCodePoint(text.substr(i));
        if (codePoint == 0x3000) {
            folded += ' ';
            i += 3;
        } else if (codePoint >= 0xFF01 && codePoint <= 0xFF5E) {
            folded += static_cast<char>(codePoint - 0xFEE0);
            i += 3;
        } else {
            folded += text[i];
            ++i;
        }
    }
    return folded;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// sign? (digits ("." digits*)? | "." digits) (("e"|"E") sign? digits)?
bool isDecimalNumber(std::string_view s)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        return i - start;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissaDigits = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == s.size();
}

} // namespace

std::optional<double> readNumber(std::string_view text)
{
    const std::string folded = foldFullWidth(text);
    std::string_view number = trimmed(folded);
    if (!isDecimalNumber(number))
        return std::nullopt;
    // from_chars is locale-independent but takes no leading "+".
    if (number.front() == '+')
        number.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc{} || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

FieldTexts defaultFieldTexts()
{
    FieldTexts texts;
    for (std::size_t i = 0; i < parameterFieldCount; ++i)
        texts[i] = std::string(parameterFields[i].defaultText);
    return texts;
}

ParameterReading readParameters(const FieldTexts& texts)
{
    std::array<double, parameterFieldCount> typed{};
    for (std::size_t i = 0; i < parameterFieldCount; ++i) {
        const std::optional<double> n = readNumber(texts[i]);
        if (!n)
            return {std::nullopt, FieldError{i, parameterFields[i].caption, texts[i]}};
        typed[i] = *n;
    }
    constexpr double ohmsPerKiloohm = 1000;
    constexpr double faradsPerMicrofarad = 0.000001;
    CircuitParameters p;
    p.R25 = typed[0] * ohmsPerKiloohm;
    p.B = typed[1];
    p.C = typed[2] * faradsPerMicrofarad;
    p.Rs = typed[3] * ohmsPerKiloohm;
    p.Rp = typed[4] * ohmsPerKiloohm;
    p.frequencyStep = (44100.0 / 2) / typed[5]; // 44100 / 2 Hz in N steps
    p.K = typed[6];
    return {p, std::nullopt};
}
