/*
 * One pass over the code points replaces blanks and asks needsJoiner, with the original characters
 * of each adjacent pair, whether a joiner goes between.
 */
#include "itembreaks.h"

#include "utf8.h"

#include <string_view>

namespace {

constexpr char32_t noBreakSpace = 0x00A0;
constexpr char32_t wordJoiner = 0x2060;

// Kana, kanji and the full-width forms; "℃", "Ω", "μ" and "—" lie below.
bool isJapanese(char32_t c) { return c >= 0x3000; }

bool endsItem(char32_t c) { return c == U'、' || c == U'・'; }

// Marks that a line never starts with: a joiner before them is not needed.
bool closes(char32_t c)
{
    constexpr std::u32string_view closing = U"、。，．）」』】〕〉》］｝・：；！？";
    return closing.find(c) != std::u32string_view::npos;
}

bool opens(char32_t c)
{
    constexpr std::u32string_view opening = U"（「『【〔〈《［｛";
    return opening.find(c) != std::u32string_view::npos;
}

// A plain blank counts too, since the caller tests original characters but writes most blanks as
// no-break spaces.
bool holdsAlready(char32_t c) { return c == noBreakSpace || c == wordJoiner || c == U' '; }

bool needsJoiner(char32_t before, char32_t after)
{
    if (before == U'\n' || after == U'\n' || endsItem(before))
        return false;
    if (holdsAlready(before) || holdsAlready(after))
        return false;
    if (!isJapanese(before) && !isJapanese(after))
        return false;
    // In "値（25）" a joiner goes only before "（": "（" opens before "2", and "）" closes after "5".
    return !closes(after) && !opens(before);
}

} // namespace

std::string brokenOnlyBetweenItems(std::string_view text)
{
    const std::u32string t = codePoints(text);
    std::u32string kept;
    // At most one joiner follows each character, so twice the length suffices.
    kept.reserve(2 * t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char32_t c = t[i];
        // A blank at either end or beside a newline stays plain.
        if (c == U' ' && i > 0 && i + 1 < t.size() && t[i - 1] != U'\n' && t[i + 1] != U'\n')
            kept += noBreakSpace;
        else
            kept += c;
        if (i + 1 < t.size() && needsJoiner(c, t[i + 1]))
            kept += wordJoiner;
    }
    return utf8(kept);
}
