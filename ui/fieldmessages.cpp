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
    return t.size() <= longest ? t : t.left(longest) + QStringLiteral("…");
}

} // namespace

QString unreadableFieldMessage(const FieldError& error)
{
    const std::size_t i = error.index;
    const QString example = fromUtf8(error.example);
    const QString quoted = QStringLiteral("「%1」").arg(shownText(error.text));
    switch (error.problem) {
    case TextProblem::Empty:
        return QStringLiteral("%1。数値を入力してください（例: %2）。")
            .arg(withParticle(fieldLabel(i), QStringLiteral("が空欄です")), example);
    case TextProblem::DecimalComma:
        return QStringLiteral("%1%2は数値として読み取れません。小数点には「.」を使ってください"
                              "（例: %3）。")
            .arg(withParticle(fieldLabel(i), QStringLiteral("の")), quoted, example);
    case TextProblem::UnitAfterNumber: {
        const QString unit = fromUtf8(parameterFields.at(i).unit);
        const QString without = unit.isEmpty() ? QStringLiteral("単位や接頭語")
                                               : QStringLiteral("単位（%1）").arg(unit);
        return QStringLiteral("%1%2は数値として読み取れません。%3は付けずに数値だけを入力して"
                              "ください（例: %4）。")
            .arg(withParticle(fieldName(i), QStringLiteral("の")), quoted, without, example);
    }
    case TextProblem::NotANumber:
        break;
    }
    return QStringLiteral("%1%2は数値として読み取れません。数値を入力してください（例: %3）。")
        .arg(withParticle(fieldLabel(i), QStringLiteral("の")), quoted, example);
}
