/*
 * Words the message for a field whose text could not be read as a usable number. The kind of
 * problem picks the sentence; the field's label or name, the typed text in quotes and an example
 * to type, taken from the error, fill it in.
 */
#include "fieldmessages.h"

#include "captions.h"
#include "parameterfields.h"
#include "utf8text.h"

namespace {

// Japanese runs straight on after a closing bracket; after a Latin name a blank
// separates the particle.
QString withParticle(const QString& name, const QString& particle)
{
    return name.endsWith(QStringLiteral("）")) ? name + particle : name + u' ' + particle;
}

// A pasted page would make the message unreadable; the field still holds it all.
QString shownText(const std::string& text)
{
    constexpr qsizetype longest = 30;
    const QString t = fromUtf8(text);
    // 30 characters are shown whole; 31 become the first 30 and an ellipsis.
    return t.size() <= longest ? t : t.left(longest) + QStringLiteral("…");
}

} // namespace

QString unreadableFieldMessage(const FieldError& error)
{
    const std::size_t i = error.index;
    const QString example = fromUtf8(error.example);
    // Typed text may hold a % and a digit. It is passed in one arg call with the other texts,
    // since chained calls would take it for a placeholder.
    const QString quoted = QStringLiteral("「%1」").arg(shownText(error.text));
    // "R25（kΩ）の「abc」は", with the unit where the text does not show one.
    const QString field = withParticle(fieldLabel(i), QStringLiteral("の")) + quoted;
    switch (error.problem) {
    case TextProblem::Empty:
        // Nothing was typed, so there is nothing to quote.
        return QStringLiteral("%1。数値を入力してください（例：%2）。")
            .arg(withParticle(fieldLabel(i), QStringLiteral("が空欄です")), example);
    case TextProblem::DecimalComma:
        return QStringLiteral("%1は数値として読み取れません。小数点には「.」を使ってください"
                              "（例：%2）。")
            .arg(field, example);
    case TextProblem::ThousandsSeparator:
        return QStringLiteral("%1は数値として読み取れません。桁区切りの「,」は付けずに入力して"
                              "ください（例：%2）。")
            .arg(field, example);
    // example is the number without the comma and alternative the one with a point: 1,234 could
    // mean 1234 or 1.234.
    case TextProblem::AmbiguousComma:
        return QStringLiteral("%1は数値として読み取れません。「,」が桁区切りなら付けずに「%2」、"
                              "小数点なら「.」を使って「%3」と入力してください。")
            .arg(field, example, fromUtf8(error.alternative));
    case TextProblem::UnitAfterNumber: {
        const QString named = withParticle(fieldName(i), QStringLiteral("の")) + quoted;
        const QString unit = fromUtf8(parameterFields.at(i).unit);
        // A field without a unit has none to name here, and gets the general sentence below.
        if (error.typedUnit == TypedUnit::OtherUnit && !unit.isEmpty())
            return QStringLiteral("%1は数値として読み取れません。%2 は %3 単位で入力します"
                                  "（%4 は %5）。")
                .arg(named, fieldName(i), unit, shownText(error.text).trimmed(), example);
        const QString without = unit.isEmpty() ? QStringLiteral("単位や接頭語")
                                               : QStringLiteral("単位（%1）").arg(unit);
        return QStringLiteral("%1は数値として読み取れません。%2は付けずに数値だけを入力して"
                              "ください（例：%3）。")
            .arg(named, without, example);
    }
    // Here alternative fills the place of the value the notation stands for, and example that of
    // the number to type.
    case TextProblem::SchematicNotation:
        return QStringLiteral("%1は %2 の表記です。%3 には %4 と入力してください。")
            .arg(field, fromUtf8(error.alternative), fieldName(i), example);
    case TextProblem::TooLarge:
        return QStringLiteral("%1は大きすぎて扱えません。桁を見直してください（例：%2）。")
            .arg(field, example);
    case TextProblem::TooSmall:
        return QStringLiteral("%1は 0 に近すぎて扱えません。桁を見直してください（例：%2）。")
            .arg(field, example);
    case TextProblem::NotANumber:
        break;
    }
    return QStringLiteral("%1は数値として読み取れません。数値を入力してください（例：%2）。")
        .arg(field, example);
}
