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

// A pasted page would make the message unreadable; the field still holds it all.
std::string shownText(const std::string& text)
{
    constexpr std::size_t longest = 30;
    const std::u32string t = codePoints(text);
    return t.size() <= longest ? text : utf8(t.substr(0, longest)) + "…";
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
        const std::string named = withParticle(fieldName(i), "の") + quoted;
        const std::string_view unit = parameterFields.at(i).unit;
        if (error.typedUnit == TypedUnit::OtherUnit && !unit.empty())
            return filledIn("%1は数値として読み取れません。%2 は %3 単位で入力します"
                            "（%4 は %5）。",
                            {named, fieldName(i), unit, trimmed(shownText(error.text)), example});
        const std::string without =
            unit.empty() ? std::string("単位や接頭語") : filledIn("単位（%1）", {unit});
        return filledIn("%1は数値として読み取れません。%2は付けずに数値だけを入力して"
                        "ください（例：%3）。",
                        {named, without, example});
    }
    case TextProblem::TooLarge:
        return filledIn("%1は大きすぎて扱えません。桁を見直してください（例：%2）。",
                        {field, example});
    case TextProblem::TooSmall:
        return filledIn("%1は 0 に近すぎて扱えません。桁を見直してください（例：%2）。",
                        {field, example});
    case TextProblem::NotANumber:
        break;
    }
    return filledIn("%1は数値として読み取れません。数値を入力してください（例：%2）。",
                    {field, example});
}
