#include "fieldmessages.h"

#include "captions.h"
#include "parameterfields.h"
#include "textpattern.h"
#include "utf8.h"

namespace {

// Japanese runs straight on after a closing bracket; after a Latin name a blank
// separates the particle.
std::string withParticle(const std::string& name, std::string_view particle)
{
    return name.ends_with("）") ? name + std::string(particle) : name + ' ' + std::string(particle);
}

// A code point that belongs to the character before it: a combining accent, a kana
// voicing mark, a variation selector, an emoji's skin tone or tag, the joiner of an
// emoji sequence and what it joins, the second of a pair of regional indicators.
bool continuesCharacter(char32_t previous, char32_t c, bool pairOpen)
{
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    const bool regionalIndicator = within(0x1F1E6, 0x1F1FF);
    return within(0x0300, 0x036F) || within(0x1AB0, 0x1AFF) || within(0x1DC0, 0x1DFF) ||
           within(0x20D0, 0x20FF) || within(0x3099, 0x309A) || within(0xFE00, 0xFE0F) ||
           within(0xFE20, 0xFE2F) || within(0x1F3FB, 0x1F3FF) || within(0xE0020, 0xE007F) ||
           within(0xE0100, 0xE01EF) || c == 0x200D || previous == 0x200D ||
           (regionalIndicator && pairOpen);
}

// A control character shows as its picture ("␀" for U+0000), a line or paragraph
// separator as the picture of a newline: the quotation stays on its line, and no NUL
// cuts the message short where a text passes as a C string.
char32_t visibleForm(char32_t c)
{
    if (c < 0x20)
        return 0x2400 + c;
    if (c == 0x7F)
        return 0x2421;
    if (c == 0x85 || c == 0x2028 || c == 0x2029)
        return 0x2424;
    return c;
}

constexpr char32_t firstStrongIsolate = 0x2068, popDirectionalIsolate = 0x2069;

// Typed text set off from the message around it (FSI … PDI): its own direction stays
// inside, and no override or embedding in it reaches past its end. A PDI that would
// close the quotation early is dropped, and an isolate left open in it closed.
std::u32string isolated(std::u32string_view text)
{
    std::u32string set{firstStrongIsolate};
    std::size_t open = 0;
    for (const char32_t c : text) {
        if (c == 0x2066 || c == 0x2067 || c == firstStrongIsolate) {
            ++open;
        } else if (c == popDirectionalIsolate) {
            if (open == 0)
                continue;
            --open;
        }
        set += c;
    }
    set.append(open, popDirectionalIsolate);
    set += popDirectionalIsolate;
    return set;
}

// A pasted page would make the message unreadable; the field still holds it all. The
// cut falls between whole characters, as the user sees them, never inside an emoji or
// between a letter and its accent; an invalid byte shows as U+FFFD.
std::u32string shownText(const std::string& text)
{
    constexpr std::size_t longest = 30;
    std::u32string t = codePoints(text);
    std::size_t characters = 0, end = 0;
    bool pairOpen = false;
    for (; end < t.size(); ++end) {
        const bool continues = end > 0 && continuesCharacter(t[end - 1], t[end], pairOpen);
        const bool regionalIndicator = t[end] >= 0x1F1E6 && t[end] <= 0x1F1FF;
        pairOpen = regionalIndicator && !(continues && pairOpen);
        if (!continues && ++characters > longest)
            break;
    }
    const bool cut = end < t.size();
    t.resize(end);
    for (char32_t& c : t)
        c = visibleForm(c);
    if (cut)
        t += U'…';
    return t;
}

// No glyph shows it: a control character, a format character such as a direction mark
// or a joiner, a variation selector, a line or paragraph separator.
bool isInvisible(char32_t c)
{
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return c < 0x20 || within(0x7F, 0x9F) || c == 0xAD || c == 0x34F || c == 0x61C || c == 0x180E ||
           within(0x200B, 0x200F) || within(0x2028, 0x202E) || within(0x2060, 0x206F) ||
           within(0xFE00, 0xFE0F) || c == 0xFEFF || within(0xFFF9, 0xFFFB) ||
           within(0xE0000, 0xE0FFF);
}

// "「😀」は" for the character that text starts with, as it is seen, or "制御文字 U+202E は"
// for one no one sees.
std::string strayCharacterWithParticle(const std::string& text)
{
    const std::u32string t = codePoints(text);
    if (t.empty())
        return {};
    if (isInvisible(t.front())) {
        static constexpr char hex[] = "0123456789ABCDEF";
        std::string code;
        for (char32_t v = t.front(); v != 0 || code.size() < 4; v >>= 4)
            code.insert(code.begin(), hex[v & 0xF]);
        return "制御文字 U+" + code + " は";
    }
    std::size_t end = 1;
    bool pairOpen = t.front() >= 0x1F1E6 && t.front() <= 0x1F1FF;
    while (end < t.size() && continuesCharacter(t[end - 1], t[end], pairOpen)) {
        pairOpen = false;
        ++end;
    }
    std::u32string character = t.substr(0, end);
    for (char32_t& c : character)
        c = visibleForm(c);
    return filledIn("「%1」は", {utf8(isolated(character))});
}

// Without the blanks at either end, as a text box's own trimming takes them.
std::u32string trimmed(std::u32string_view t)
{
    const auto isBlank = [](char32_t c) {
        return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
               (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
               c == 0x205F || c == 0x3000;
    };
    std::size_t first = 0, last = t.size();
    while (first < last && isBlank(t[first]))
        ++first;
    while (last > first && isBlank(t[last - 1]))
        --last;
    return std::u32string(t.substr(first, last - first));
}

} // namespace

std::string unreadableFieldMessage(const FieldError& error)
{
    const std::size_t i = error.index;
    const std::string& example = error.example;
    const std::u32string shown = shownText(error.text);
    const std::string quoted = filledIn("「%1」", {utf8(isolated(shown))});
    // "R25（kΩ）の「abc」は", with the unit where the text does not show one.
    const std::string field = withParticle(fieldLabel(i), "の") + quoted;
    switch (error.problem) {
    case TextProblem::Empty:
        return filledIn("%1。数値を入力してください（例：%2）。",
                        {withParticle(fieldLabel(i), "が空欄です"), example});
    case TextProblem::DecimalComma:
        return filledIn("%1は数値として読み取れません。小数点には「.」を使ってください"
                        "（例：%2）。",
                        {field, example});
    case TextProblem::ThousandsSeparator:
        return filledIn("%1は数値として読み取れません。桁区切りの「,」は付けずに入力して"
                        "ください（例：%2）。",
                        {field, example});
    case TextProblem::AmbiguousComma:
        return filledIn("%1は数値として読み取れません。「,」が桁区切りなら付けずに「%2」、"
                        "小数点なら「.」を使って「%3」と入力してください。",
                        {field, example, error.alternative});
    case TextProblem::UnitAfterNumber: {
        const std::string_view unit = parameterFields.at(i).unit;
        if (error.typedUnit == TypedUnit::OtherUnit && !unit.empty())
            return filledIn("%1は数値として読み取れません。%2 は %3 単位で入力します"
                            "（%4 は %5）。",
                            {field, fieldName(i), unit, utf8(isolated(trimmed(shown))), example});
        const std::string without =
            unit.empty() ? std::string("単位や接頭語") : filledIn("単位（%1）", {unit});
        return filledIn("%1は数値として読み取れません。%2は付けずに数値だけを入力して"
                        "ください（例：%3）。",
                        {field, without, example});
    }
    case TextProblem::SchematicNotation:
        return filledIn("%1は %2 の表記です。%3 には %4 と入力してください。",
                        {field, error.alternative, fieldName(i), example});
    case TextProblem::TooLarge:
        return filledIn(
            "%1は大きすぎて、倍精度で扱える範囲の外です。桁を見直してください（例：%2）。",
            {field, example});
    case TextProblem::TooSmall:
        return filledIn("%1は 0 に近すぎて、倍精度で扱える範囲の外です。桁を見直してください"
                        "（例：%2）。",
                        {field, example});
    case TextProblem::StrayCharacter:
        return filledIn("%1は数値として読み取れません。%2数値に使えない文字です。数値だけを"
                        "入力してください（例：%3）。",
                        {field, strayCharacterWithParticle(error.character), example});
    case TextProblem::TooLong:
        return filledIn("%1は長すぎます。欄に入るのは %2 文字までで、それより長く貼り付けた分は"
                        "切り捨てられます。数値だけを入力してください（例：%3）。",
                        {field, std::to_string(fieldTextMaxLength), example});
    case TextProblem::NotANumber:
        break;
    }
    return filledIn("%1は数値として読み取れません。数値を入力してください（例：%2）。",
                    {field, example});
}
