#include "parameterreading.h"

#include "circuitformulas.h"
#include "decimaltext.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// One character of a UTF-8 text: its code point and its length in bytes. A byte that
// starts no valid sequence is one byte long and no character.
struct Character {
    char32_t codePoint = 0;
    std::size_t length = 1;
    bool valid = false;
};

Character characterAt(std::string_view s, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned lead = b(0);
    if (lead < 0x80)
        return {lead, 1, true};
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || i + length > s.size())
        return {};
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((b(k) & 0xC0) != 0x80)
            return {};
        c = (c << 6) | (b(k) & 0x3F);
    }
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {};
    return {c, length, true};
}

// The spaces of other scripts and of typesetting: U+00A0 comes with a number copied
// from a web page, U+3000 is the blank an input method types.
bool isUnicodeSpace(char32_t c)
{
    return c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// The long-vowel mark U+30FC (and its half-width form U+FF70) is what the minus key
// types in kana mode; before a digit or a point it can only be meant as one.
bool isLongVowelMark(char32_t c) { return c == 0x30FC || c == 0xFF70; }

bool startsDigits(std::string_view s)
{
    if (s.empty())
        return false;
    const Character c = characterAt(s, 0);
    const char32_t ascii =
        c.codePoint >= 0xFF01 && c.codePoint <= 0xFF5E ? c.codePoint - 0xFEE0 : c.codePoint;
    return (ascii >= '0' && ascii <= '9') || ascii == '.';
}

// Full-width ASCII forms U+FF01..U+FF5E lie 0xFEE0 above their twins; an input
// method also types the ideographic space U+3000 for a blank, and the minus sign
// U+2212 or, in kana mode, the long-vowel mark for a hyphen-minus. Any other byte is
// kept as it is and fails the grammar later.
std::string foldFullWidth(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Character c = characterAt(text, i);
        const char32_t codePoint = c.valid ? c.codePoint : 0;
        if (isUnicodeSpace(codePoint))
            folded += ' ';
        else if (codePoint == 0x2212 ||
                 (isLongVowelMark(codePoint) && startsDigits(text.substr(i + c.length))))
            folded += '-';
        else if (codePoint >= 0xFF01 && codePoint <= 0xFF5E)
            folded += static_cast<char>(codePoint - 0xFEE0);
        else
            folded.append(text.substr(i, c.length));
        i += c.length;
    }
    return folded;
}

// The UTF-16 code units of the text, as a toolkit counts the length of a field.
std::size_t utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Character c = characterAt(text, i);
        units += c.valid && c.codePoint >= 0x10000 ? 2 : 1;
        i += c.length;
    }
    return units;
}

bool isLatinLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Letters a unit may be written in, beyond ASCII: Latin, Greek (Ω, μ) and Cyrillic
// letters with their accents, the micro sign, the degree sign, the letterlike symbols
// (℃, the ohm sign), kana and kanji, and the squared units of CJK fonts (㎌, ㏀).
bool isUnitLetter(char32_t c)
{
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return c == 0xAA || c == 0xB0 || c == 0xB5 || c == 0xBA ||
           (within(0xC0, 0x24F) && c != 0xD7 && c != 0xF7) || within(0x250, 0x2AF) ||
           within(0x300, 0x36F) || within(0x370, 0x3FF) || within(0x400, 0x4FF) ||
           within(0x1E00, 0x1FFF) || within(0x2100, 0x214F) || within(0x3041, 0x30FF) ||
           within(0x31F0, 0x31FF) || within(0x3300, 0x4DBF) || within(0x4E00, 0x9FFF) ||
           within(0xF900, 0xFAFF) || within(0xFF66, 0xFF9F);
}

// Neither part of a number nor of a unit written after one: an emoji, a symbol, a
// control character. The blanks and what the reading folds are not, and nor is a byte
// that is no character.
bool isStray(Character c)
{
    if (!c.valid)
        return false;
    char32_t code = c.codePoint;
    if (code >= 0xFF01 && code <= 0xFF5E)
        code -= 0xFEE0;
    if (code < 0x80) {
        const auto a = static_cast<char>(code);
        return !(isLatinLetter(code) || (a >= '0' && a <= '9') || a == ' ' || a == '\t' ||
                 a == '\n' || a == '\r' || a == '+' || a == '-' || a == '.' || a == ',');
    }
    return !(isUnicodeSpace(code) || code == 0x2212 || isUnitLetter(code));
}

// A line break counts as a blank: a cell pasted from a spreadsheet ends in one.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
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

// For a decimal number that parseDecimal refused: TooLarge or TooSmall. The decimal
// exponent of its leading digit decides, which is at least 308 for the one and below
// -323 for the other.
TextProblem outOfRange(std::string_view number)
{
    long integerDigits = 0; // significant digits before the point
    long leadingZeros = 0;  // zeros between the point and the first significant digit
    bool fraction = false, significant = false;
    std::size_t i = number.front() == '+' || number.front() == '-' ? 1 : 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            fraction = true;
            continue;
        }
        significant = significant || number[i] != '0';
        if (!fraction)
            integerDigits += significant ? 1 : 0;
        else if (!significant)
            ++leadingZeros;
        else
            break;
    }
    long exponent = 0;
    const std::size_t mark = number.find_first_of("eE");
    if (mark != std::string_view::npos) {
        std::size_t k = mark + 1;
        const bool negative = number[k] == '-';
        if (number[k] == '+' || number[k] == '-')
            ++k;
        for (; k < number.size(); ++k)
            exponent = std::min(exponent * 10 + (number[k] - '0'), 100000L);
        if (negative)
            exponent = -exponent;
    }
    const long leading = integerDigits > 0 ? integerDigits - 1 : -(leadingZeros + 1);
    return leading + exponent >= 0 ? TextProblem::TooLarge : TextProblem::TooSmall;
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

// The field's unit without a prefix, or nothing: "Ω", "ohm" or "ohms" in any case
// for a resistance.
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

// The power of ten of what the letters behind a number count, when they are a unit
// of the field with or without a prefix ("k", "kΩ", "MΩ", "u", "nF", "Ω", "ohm").
std::optional<int> unitPowerOfTen(std::string_view unit, const ParameterField& field)
{
    // "K" in B is the kelvin, not a kilo with the unit left out.
    if (isUnitOf(unit, field))
        return 0;
    const std::optional<int> prefix = prefixPowerOfTen(unit);
    if (!prefix || !isUnitOf(unit, field))
        return std::nullopt;
    return prefix;
}

bool startsWithLetter(std::string_view s)
{
    const auto c = static_cast<unsigned char>(s.front());
    // Any non-ASCII character counts: Ω, μ and µ are the ones a user types here.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

// "1,000", "+47,000.5", "1,000,000" without their commas: a first group of one to
// three digits not starting with 0, then groups of exactly three, then an optional
// fraction. nullopt for any other use of a comma.
std::optional<std::string> withoutThousandsSeparators(std::string_view t)
{
    std::string joined;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        joined += t[i++];
    if (i >= t.size() || t[i] == '0')
        return std::nullopt;
    std::size_t group = 0;
    bool separated = false;
    for (; i < t.size() && t[i] != '.'; ++i) {
        if (t[i] == ',') {
            if (group == 0 || group > 3 || (separated && group != 3))
                return std::nullopt;
            separated = true;
            group = 0;
        } else if (isDigit(t[i])) {
            joined += t[i];
            ++group;
        } else {
            return std::nullopt;
        }
    }
    if (!separated || group != 3)
        return std::nullopt;
    for (; i < t.size(); ++i) {
        if (t[i] != '.' && !isDigit(t[i]))
            return std::nullopt;
        joined += t[i];
    }
    return isDecimalNumber(joined) ? std::optional(joined) : std::nullopt;
}

// A comma the text shows the meaning of: a thousands separator, a decimal comma, or
// one comma before three digits that may be either. False where the commas fit none.
bool diagnoseCommas(std::string_view t, FieldError& error)
{
    const auto commas = std::count(t.begin(), t.end(), ',');
    if (commas == 0)
        return false;
    std::string dotted(t);
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    const std::optional<double> decimal = commas == 1 ? readNumber(dotted) : std::nullopt;
    if (const std::optional<std::string> joined = withoutThousandsSeparators(t)) {
        if (!readNumber(*joined))
            return false;
        error.example = *joined;
        // "1,000" is no 1.000, but "1,500" may be 1.5: a decimal reading is written
        // without its trailing zeros, and a point after the comma rules it out.
        const bool zeros = t.ends_with(",000");
        if (decimal && !zeros) {
            error.problem = TextProblem::AmbiguousComma;
            error.alternative = shortestText(*decimal);
        } else {
            error.problem = TextProblem::ThousandsSeparator;
        }
        return true;
    }
    if (!decimal)
        return false;
    error.problem = TextProblem::DecimalComma;
    error.example = dotted;
    return true;
}

// Letters behind a number: what they count in the field, and the number in the
// field's own unit where they tell it.
void diagnoseUnit(std::string_view number, std::string_view unit, const ParameterField& field,
                  FieldError& error)
{
    error.problem = TextProblem::UnitAfterNumber;
    error.unit = std::string(unit);
    error.example = std::string(number);
    const std::optional<double> value = parseDecimal(number);
    if (!value) {
        error.problem = outOfRange(number);
        error.example = std::string(field.defaultText);
    }
    const std::optional<int> typedPowerOfTen = unitPowerOfTen(unit, field);
    if (!typedPowerOfTen) {
        error.typedUnit = TypedUnit::NotAUnit;
        return;
    }
    const int shift = *typedPowerOfTen - field.unitPowerOfTen;
    error.typedUnit = shift == 0 ? TypedUnit::FieldUnit : TypedUnit::OtherUnit;
    if (shift == 0 || !value)
        return;
    // The power is exact, so the amount in the field's unit rounds only once.
    const double scale = powerOfTen(shift < 0 ? -shift : shift);
    const double converted = shift > 0 ? *value * scale : *value / scale;
    if (std::isinf(converted) || (converted == 0 && *value != 0)) {
        error.problem = std::isinf(converted) ? TextProblem::TooLarge : TextProblem::TooSmall;
        error.example = std::string(field.defaultText);
        return;
    }
    error.example = shortestText(converted);
}

// "4k7" = 4.7 kΩ, "4R7" = 4.7 Ω, "4n7" = 4.7 nF: digits, a prefix letter (or R for
// ohms) where the point belongs, digits. Only a resistance or the capacitance is
// written so; B's "K" is its unit, not a kilo.
bool diagnoseSchematic(std::string_view t, const ParameterField& field, FieldError& error)
{
    if (field.baseUnit != "Ω" && field.baseUnit != "F")
        return false;
    std::size_t i = t.front() == '+' || t.front() == '-' ? 1 : 0;
    const std::size_t integerStart = i;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    if (i == integerStart || i == t.size())
        return false;
    const std::string_view integer = t.substr(integerStart, i - integerStart);
    std::string_view rest = t.substr(i);
    std::string letter;
    if (field.baseUnit == "Ω" && (rest.front() == 'R' || rest.front() == 'r')) {
        rest.remove_prefix(1);
        letter = "R";
    } else {
        const std::string_view before = rest;
        if (!prefixPowerOfTen(rest))
            return false;
        letter = std::string(before.substr(0, before.size() - rest.size()));
    }
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), isDigit))
        return false;
    const std::string number =
        std::string(t.substr(0, integerStart)) + std::string(integer) + "." + std::string(rest);
    FieldError read = error;
    diagnoseUnit(number, letter == "R" ? std::string(field.baseUnit) : letter, field, read);
    if (read.typedUnit == TypedUnit::NotAUnit)
        return false;
    read.unit = letter;
    if (read.problem == TextProblem::UnitAfterNumber) {
        read.problem = TextProblem::SchematicNotation;
        read.alternative =
            number + " " + (letter == "R" ? std::string() : letter) + std::string(field.baseUnit);
    }
    error = read;
    return true;
}

// From the first character that is neither a number's nor a unit's on, as typed; and
// the text without such characters at its ends where that reads as a number ("47" for
// "47😀"). One between digits leaves no number to suggest.
bool diagnoseStray(std::string_view typed, std::string_view t, FieldError& error)
{
    std::size_t first = typed.size();
    for (std::size_t i = 0; i < typed.size() && first == typed.size();) {
        const Character c = characterAt(typed, i);
        if (isStray(c))
            first = i;
        i += c.length;
    }
    if (first == typed.size())
        return false;
    error.problem = TextProblem::StrayCharacter;
    error.character = std::string(typed.substr(first));
    std::vector<std::string_view> kept;
    for (std::size_t i = 0; i < t.size();) {
        const Character c = characterAt(t, i);
        kept.push_back(t.substr(i, c.length));
        i += c.length;
    }
    const auto strayOrBlank = [](std::string_view c) {
        return (c.size() == 1 && isBlank(c.front())) || isStray(characterAt(c, 0));
    };
    const auto begin = std::find_if_not(kept.begin(), kept.end(), strayOrBlank);
    const auto end = std::find_if_not(kept.rbegin(), kept.rend(), strayOrBlank).base();
    std::string number;
    for (auto k = begin; k < end; ++k)
        number += *k;
    if (readNumber(number))
        error.example = number;
    return true;
}

FieldError diagnose(std::size_t index, const std::string& text)
{
    const ParameterField& field = parameterFields[index];
    FieldError error{index, text, TextProblem::NotANumber, std::string(field.defaultText),
                     {},    {},   TypedUnit::NotAUnit,     {}};
    if (utf16Length(text) >= fieldTextMaxLength) {
        error.problem = TextProblem::TooLong;
        return error;
    }
    const std::string folded = foldFullWidth(text);
    const std::string_view t = trimmed(folded);
    if (t.empty()) {
        error.problem = TextProblem::Empty;
        return error;
    }
    if (isDecimalNumber(t)) {
        error.problem = outOfRange(t);
        return error;
    }
    if (diagnoseStray(text, t, error))
        return error;
    if (diagnoseCommas(t, error))
        return error;
    if (diagnoseSchematic(t, field, error))
        return error;
    const std::size_t numberLength = numberPrefixLength(t);
    const std::string_view unit = trimmed(t.substr(numberLength));
    // "1e" is a number with its exponent missing, not a unit.
    if (numberLength > 0 && !unit.empty() && startsWithLetter(unit) && unit[0] != 'e' &&
        unit[0] != 'E' && std::none_of(unit.begin(), unit.end(), isDigit))
        diagnoseUnit(t.substr(0, numberLength), unit, field, error);
    return error;
}

} // namespace

std::optional<double> readNumber(std::string_view text)
{
    if (utf16Length(text) >= fieldTextMaxLength)
        return std::nullopt;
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
    FieldValues typed{};
    for (std::size_t i = 0; i < parameterFieldCount; ++i) {
        const std::optional<double> n = readNumber(texts[i]);
        if (!n)
            return {std::nullopt, std::nullopt, diagnose(i, texts[i])};
        typed[i] = *n;
    }
    return {formulas::parametersFrom<CircuitParameters>(typed), typed, std::nullopt};
}

FieldValues defaultFieldValues() { return *readParameters(defaultFieldTexts()).values; }
