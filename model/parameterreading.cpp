#include "parameterreading.h"

#include <algorithm>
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

// The length of the longest front of s that is a number:
// sign? (digits ("." digits*)? | "." digits) (("e"|"E") sign? digits)?
// 0 when no front is. An exponent mark without digits behind it is not part of it.
std::size_t numberPrefixLength(std::string_view s)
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
        return 0;
    const std::size_t mantissaEnd = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digits() == 0)
            return mantissaEnd;
    }
    return i;
}

bool isDecimalNumber(std::string_view s) { return !s.empty() && numberPrefixLength(s) == s.size(); }

// A double from text that isDecimalNumber accepted.
std::optional<double> parseDecimal(std::string_view number)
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

std::string shortestText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The decimal prefixes a user may type before a unit, "u" and both mu signs for micro.
std::optional<int> prefixPowerOfTen(std::string_view& unit)
{
    static constexpr struct {
        std::string_view symbol;
        int powerOfTen;
    } prefixes[] = {{"p", -12}, {"n", -9}, {"u", -6}, {"μ", -6}, {"µ", -6},
                    {"m", -3},  {"k", 3},  {"K", 3},  {"M", 6},  {"G", 9}};
    for (const auto& prefix : prefixes)
        if (unit.starts_with(prefix.symbol)) {
            unit.remove_prefix(prefix.symbol.size());
            return prefix.powerOfTen;
        }
    return std::nullopt;
}

bool isUnitOf(std::string_view typed, const ParameterField& field)
{
    if (typed.empty() || typed == field.baseUnit)
        return true;
    if (field.baseUnit != "Ω")
        return false;
    std::string lower(typed);
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "ohm" || lower == "ohms";
}

// The typed number in the field's own unit, when the text behind it is a unit the
// field understands ("k", "kΩ", "MΩ", "u", "nF", "Ω"); else the number as typed.
std::string inFieldUnit(std::string_view number, std::string_view unit, const ParameterField& field)
{
    int typedPowerOfTen = 0;
    if (unit != field.baseUnit) {
        std::string_view rest = unit;
        const std::optional<int> prefix = prefixPowerOfTen(rest);
        if (!prefix || !isUnitOf(rest, field))
            return std::string(number);
        typedPowerOfTen = *prefix;
    }
    const int shift = typedPowerOfTen - field.unitPowerOfTen;
    const std::optional<double> value = parseDecimal(number);
    if (shift == 0 || !value)
        return std::string(number);
    // Powers of ten up to 1e22 are exact doubles, so the scaling rounds only once.
    double scale = 1.0;
    for (int i = 0; i < (shift < 0 ? -shift : shift); ++i)
        scale *= 10.0;
    return shortestText(shift > 0 ? *value * scale : *value / scale);
}

bool startsWithLetter(std::string_view s)
{
    const auto c = static_cast<unsigned char>(s.front());
    // Any non-ASCII character counts: Ω, μ and µ are the ones a user types here.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

FieldError diagnose(std::size_t index, const std::string& text)
{
    const ParameterField& field = parameterFields[index];
    FieldError error{index, text, TextProblem::NotANumber, std::string(field.defaultText)};
    const std::string folded = foldFullWidth(text);
    const std::string_view t = trimmed(folded);
    if (t.empty()) {
        error.problem = TextProblem::Empty;
        return error;
    }
    if (std::count(t.begin(), t.end(), ',') == 1) {
        std::string dotted(t);
        std::replace(dotted.begin(), dotted.end(), ',', '.');
        if (isDecimalNumber(dotted)) {
            error.problem = TextProblem::DecimalComma;
            error.example = dotted;
            return error;
        }
    }
    const std::size_t numberLength = numberPrefixLength(t);
    const std::string_view unit = trimmed(t.substr(numberLength));
    // "1e" is a number with its exponent missing, not a unit.
    if (numberLength > 0 && !unit.empty() && startsWithLetter(unit) && unit[0] != 'e' &&
        unit[0] != 'E' && std::none_of(unit.begin(), unit.end(), isDigit)) {
        error.problem = TextProblem::UnitAfterNumber;
        error.example = inFieldUnit(t.substr(0, numberLength), unit, field);
    }
    return error;
}

} // namespace

std::optional<double> readNumber(std::string_view text)
{
    const std::string folded = foldFullWidth(text);
    const std::string_view number = trimmed(folded);
    if (!isDecimalNumber(number))
        return std::nullopt;
    return parseDecimal(number);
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
            return {std::nullopt, diagnose(i, texts[i])};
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
