#include "parameterreading.h"

#include <charconv>
#include <string>
#include <system_error>

namespace {

// Full-width ASCII forms U+FF01..U+FF5E lie 0xFEE0 above their twins; an input
// method also types the ideographic space U+3000 for a blank. Any other byte is
// kept as it is and fails the grammar later.
std::string foldFullWidth(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        if (i + 3 <= text.size()) {
            const unsigned b0 = byte(0), b1 = byte(1), b2 = byte(2);
            if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) {
                folded += ' ';
                i += 3;
                continue;
            }
            if (b0 == 0xEF && (b1 == 0xBC || b1 == 0xBD) && b2 >= 0x80 && b2 <= 0xBF) {
                const unsigned codePoint = 0xF000 | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
                if (codePoint >= 0xFF01 && codePoint <= 0xFF5E) {
                    folded += static_cast<char>(codePoint - 0xFEE0);
                    i += 3;
                    continue;
                }
            }
        }
        folded += text[i];
        ++i;
    }
    return folded;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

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
    CircuitParameters p;
    p.R25 = typed[0] * 1000;
    p.B = typed[1];
    p.C = typed[2] * 0.000001;
    p.Rs = typed[3] * 1000;
    p.Rp = typed[4] * 1000;
    p.frequencyStep = (44100.0 / 2) / typed[5];
    p.K = typed[6];
    return {p, std::nullopt};
}
