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

// A pasted page would make the message unreadable; the field still holds it all. The
// cut falls between whole characters, as the user sees them, never inside an emoji or
// between a letter and its accent; an invalid byte shows as U+FFFD.
std::string shownText(const std::string& text)
{
    constexpr std::size_t longest = 30;
    const std::u32string t = codePoints(text);
    std::size_t characters = 0, end = 0;
    bool pairOpen = false;
    for (; end < t.size(); ++end) {
        const bool continues = end > 0 && continuesCharacter(t[end - 1], t[end], pairOpen);
        const bool regionalIndicator = t[end] >= 0x1F1E6 && t[end] <= 0x1F1FF;
        pairOpen = regionalIndicator && !(continues && pairOpen);
        if (!continues && ++characters > longest)
            break;
    }
    return end == t.size() ? utf8(t) : utf8(std::u32string_view(t).substr(0, end)) + "…";
}

// Without the blanks at either end, as a text box's own trimming takes them.
std::string trimmed(const std::string& text)
{
    const auto isBlank = [](char32_t c) {
        return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
               (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
               c == 0x205F || c == 0x3000;
    };
    std::u32string t = codePoints(text);
    std::size_t first = 0, last = t.size();
    while (first < last && isBlank(t[first]))
        ++first;
    while (last > first && isBlank(t[last - 1]))
        --last;
    return utf8(std::u32string_view(t).substr(first, last - first));
}

} // namespace

std::string unreadableFieldMessage(const FieldError& error)
{
    const std::size_t i = error.index;
    const std::string& example = error.example;
    const std::string quoted = filledIn("「%1」", {shownText(error.text)});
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
                            {field, fieldName(i), unit, trimmed(shownText(error.text)), example});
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
    case TextProblem::NotANumber:
        break;
    }
    return filledIn("%1は数値として読み取れません。数値を入力してください（例：%2）。",
                    {field, example});
}
