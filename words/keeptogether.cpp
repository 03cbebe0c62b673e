#include "keeptogether.h"

#include "utf8.h"

#include <vector>

namespace {

// Kana, kanji and the full-width forms, the CJK brackets and marks among them; "℃",
// "Ω" and "μ" lie below and go with the numbers.
bool isJapanese(char32_t c) { return c >= 0x3000; }

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// "3610", "-0.5": a digit, or a sign before one. A field's name or a kana is no number.
bool startsNumber(const std::u32string& m, std::size_t i)
{
    if (i < m.size() && (m[i] == U'-' || m[i] == U'+'))
        ++i;
    return i < m.size() && isDigit(m[i]);
}

constexpr char32_t noBreakSpace = 0x00A0;
constexpr char32_t wordJoiner = 0x2060;

} // namespace

std::string keptTogether(std::string_view message)
{
    const std::u32string m = codePoints(message);
    std::u32string kept;
    kept.reserve(m.size() + m.size() / 8);
    for (std::size_t i = 0; i < m.size(); ++i) {
        const char32_t c = m[i];
        const bool hasNeighbours = i > 0 && i + 1 < m.size();
        if (c == U' ' && hasNeighbours && !isJapanese(m[i - 1]) && !isJapanese(m[i + 1]) &&
            m[i - 1] != U'\n' && m[i + 1] != U'\n') {
            kept += noBreakSpace;
            continue;
        }
        kept += c;
        if ((c == U'：' || c == U'〜') && startsNumber(m, i + 1))
            kept += wordJoiner;
    }
    return utf8(kept);
}
