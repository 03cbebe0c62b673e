/*
 * Words what is wrong with the curves, at length for a message and in brief for a summary.
 * curveFindingsMessage gets the findings from curveFindings and makes one line of each in
 * findingLine. There the kind of finding picks the helper: causeText explains a curve that cannot
 * be calculated, unitHint a field whose value is too large or too small, and remedy a curve wholly
 * outside its axis. failureInBrief puts the causes of causeText in a few words, so a new cause
 * needs an entry in both.
 */
#include "curvemessages.h"

#include "captions.h"
#include "curvefindings.h"
#include "parameterfields.h"
#include "quantitytext.h"
#include "utf8text.h"

#include <QStringList>

namespace {

QString fieldDefault(std::size_t field) { return fromUtf8(parameterFields.at(field).defaultText); }

// "B と R25", "R25、Rs と Rp": the fields in index order.
QString fieldList(FieldSet fields)
{
    QStringList names;
    for (const std::size_t i : fields)
        names << fieldName(i);
    // None gives an empty text and one its bare name; takeLast below needs at least one entry.
    if (names.size() <= 1)
        return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral("、")) + QStringLiteral(" と ") + last;
}

// "（例：0.01）", or "（例：C = 0.01、K = 1.3）" for several fields: their defaults.
// The fields a cause names never hold their default, so the example is never the
// value already typed.
QString defaultsAsExample(FieldSet fields)
{
    if (fields.empty())
        return {};
    // A single field needs no name in the example, as the sentence around it has named it already.
    if (fields.size() == 1)
        return QStringLiteral("（例：%1）").arg(fieldDefault(fields.front()));
    QStringList parts;
    for (const std::size_t i : fields)
        parts << QStringLiteral("%1 = %2").arg(fieldName(i), fieldDefault(i));
    return QStringLiteral("（例：%1）").arg(parts.join(QStringLiteral("、")));
}

// The fields of the failure that are not listed as small count as too large: N and K with K small
// leaves N.
FieldSet largeFields(const Failure& f)
{
    FieldSet large;
    for (const std::size_t i : f.fields)
        if (!f.smallFields.contains(i))
            large.insert(i);
    return large;
}

// "R25 の値が大きすぎて", "N の値が小さすぎて", "N の値が大きすぎ、K の値が小さすぎて".
QString sizeClause(const Failure& f)
{
    const FieldSet large = largeFields(f);
    // Needs at least one field in the failure; with none the clause would lack its subject.
    // Callers check that first.
    if (f.smallFields.empty())
        return QStringLiteral("%1 の値が大きすぎて").arg(fieldList(large));
    if (large.empty())
        return QStringLiteral("%1 の値が小さすぎて").arg(fieldList(f.smallFields));
    return QStringLiteral("%1 の値が大きすぎ、%2 の値が小さすぎて")
        .arg(fieldList(large), fieldList(f.smallFields));
}

// The same in brief: "R25 が大きすぎる", "N が大きすぎ、K が小さすぎる".
QString sizeInBrief(const Failure& f)
{
    const FieldSet large = largeFields(f);
    if (f.smallFields.empty())
        return fieldList(large) + QStringLiteral(" が大きすぎる");
    if (large.empty())
        return fieldList(f.smallFields) + QStringLiteral(" が小さすぎる");
    return QStringLiteral("%1 が大きすぎ、%2 が小さすぎる")
        .arg(fieldList(large), fieldList(f.smallFields));
}

QString resistorNegativeText(const Failure& f)
{
    const bool rs = f.fields.contains(field::Rs), rp = f.fields.contains(field::Rp);
    // Rs may be 0 but Rp may not: with Rp at 0 the circuit is shorted, which is a failure of its
    // own.
    const QString remedy =
        rs && rp ? QStringLiteral("Rs には 0 以上の値を、Rp には正の値を入力してください")
        : rs ? QStringLiteral("Rs には 0 以上の値を入力してください")
             : QStringLiteral("Rp には正の値を入力してください");
    return QStringLiteral("%1 が負です。負の抵抗では回路にならないため、発振周波数と温度分解能を"
                          "描きません。%2%3。")
        .arg(fieldList(f.fields), remedy, defaultsAsExample(f.fields));
}

QString causeText(const Failure& f)
{
    const QString fields = fieldList(f.fields);
    const QString example = defaultsAsExample(f.fields);
    // A break leads to the general sentence at the end, for a failure that names no field the
    // sentence could be about.
    switch (f.cause) {
    case FailureCause::R25Zero:
        return QStringLiteral("R25 が 0 のため、抵抗値が 0 になります。R25 には正の値を入力して"
                              "ください%1。")
            .arg(example);
    case FailureCause::R25Negative:
        return QStringLiteral("R25 が負のため、抵抗値が負になります。R25 には正の値を入力して"
                              "ください%1。")
            .arg(example);
    case FailureCause::ResistanceOverflow:
        if (f.fields.empty())
            break;
        // %1 stands twice and arg fills both places.
        return QStringLiteral("%1 が大きすぎて、抵抗値の指数関数が桁あふれします。"
                              "%1 を見直してください%2。")
            .arg(fields, example);
    case FailureCause::ResistanceUnderflow:
        if (f.fields.empty())
            break;
        // A resistance rounded to 0 is also put down to fields that are too large, not too small,
        // as for an overflow.
        return QStringLiteral("%1 が大きすぎて、抵抗値が 0 に丸められます。%1 を見直してください"
                              "%2。")
            .arg(fields, example);
    case FailureCause::NetworkShorted:
        // Rp alone is compared as a whole set; any other set gets the sentence on the sum with Rs.
        // failureInBrief tests for Rs alone instead, so the two agree only when the set is exactly
        // Rs or exactly Rp.
        if (f.fields == FieldSet{field::Rp})
            return QStringLiteral("Rp が 0 のため回路が短絡し、発振周波数が無限大になります。"
                                  "Rp には正の値を入力してください%1。")
                .arg(example);
        return QStringLiteral("サーミスタの抵抗値と Rs の和が 0 になって回路が短絡し、"
                              "発振周波数が無限大になります。Rs を見直してください%1。")
            .arg(example);
    case FailureCause::FrequencyInfinite:
        return QStringLiteral("%1 が 0 のため、発振周波数が無限大になります。%1 には正の値を"
                              "入力してください%2。")
            .arg(fields, example);
    case FailureCause::NegativeParameter:
        return QStringLiteral("%1 が負のため、発振周波数が負になります。%1 には正の値を入力して"
                              "ください%2。")
            .arg(fields, example);
    case FailureCause::ResistorNegative:
        return resistorNegativeText(f);
    case FailureCause::FrequencyStepInfinite:
        return QStringLiteral("N が 0 のため、周波数の刻み %1 が無限大になります。"
                              "N には正の値を入力してください%2。")
            .arg(frequencyStepFormula(), example);
    case FailureCause::FrequencyStepNegative:
        return QStringLiteral("N が負のため、周波数の刻み %1 と温度分解能が負に"
                              "なります。N には正の値を入力してください%2。")
            .arg(frequencyStepFormula(), example);
    case FailureCause::BZero:
        return QStringLiteral("B が 0 のため、発振周波数が温度で変わらず、温度分解能が無限大に"
                              "なります。B にはサーミスタの B 定数を入力してください%1。")
            .arg(example);
    case FailureCause::BNegative:
        return QStringLiteral("B が負のため、温度が上がると発振周波数が下がり、温度分解能が負に"
                              "なります。負の値は対数目盛に描けません。B には正の値を入力して"
                              "ください%1。")
            .arg(example);
    case FailureCause::FrequencyFalls:
        return QStringLiteral("%1 が負のため、温度が上がると発振周波数が下がり、温度分解能が負に"
                              "なります。%1 には正の値を入力してください%2。")
            .arg(fields, example);
    case FailureCause::FrequencyChangeLost:
        // Has a sentence of its own, since the general one speaks of leaving the range of a
        // double, and here a difference is lost instead.
        if (f.fields.empty())
            return QStringLiteral("0.1 ℃ の温度変化による発振周波数の変化が倍精度で表せる差より"
                                  "小さく、温度分解能を計算できません。各欄の値を見直してくだ"
                                  "さい。");
        // With N too large and K too small, %1 blames each in its own direction and %2 then lists
        // both as N と K.
        return QStringLiteral("%1、0.1 ℃ の温度変化による発振周波数の変化が倍精度で表せる差より"
                              "小さくなり、温度分解能を計算できません。%2 を見直してください"
                              "%3。")
            .arg(sizeClause(f), fields, example);
    case FailureCause::CalculationOverflow:
        if (f.fields.empty())
            break;
        return QStringLiteral("%1、計算の途中で倍精度の範囲を超えます。%2 の桁を見直してください"
                              "%3。")
            .arg(sizeClause(f), fields, example);
    case FailureCause::CalculationUnderflow:
        if (f.fields.empty())
            break;
        return QStringLiteral("%1、計算の途中で 0 になります。%2 の桁を見直してください%3。")
            .arg(sizeClause(f), fields, example);
    }
    return QStringLiteral("値が大きすぎるか小さすぎて、計算の途中で倍精度の範囲を超えます。"
                          "桁の大きすぎる値や小さすぎる値がないか、各欄を見直してください。");
}

// How a field is typed, for a unit slip: its unit and the default in a smaller one;
// for a field without a prefix, which way to change it.
QString unitHint(std::size_t f, bool larger)
{
    switch (f) {
    case field::R25:
        return QStringLiteral("R25 は kΩ 単位で入力します（47000 Ω なら 47）。");
    case field::C:
        return QStringLiteral("C は μF 単位で入力します（10 nF なら 0.01）。");
    case field::Rs:
        return QStringLiteral("Rs は kΩ 単位で入力します（1000 Ω なら 1）。");
    case field::Rp:
        // The example goes from a larger unit to kΩ: 1 GΩ is 1000000 kΩ.
        return QStringLiteral("Rp は kΩ 単位で入力します（1 GΩ なら 1000000）。");
    default:
        break;
    }
    // Only the fields that get here use larger: true means the value is too large, so the text
    // asks for a smaller one.
    return QStringLiteral("%1 を%2してください（例：%3）。")
        .arg(fieldName(f), larger ? QStringLiteral("小さく") : QStringLiteral("大きく"),
             fieldDefault(f));
}

// Each curve's value follows one field, and that field is the way back onto the axis.
QString remedy(CurveQuantity quantity, bool above)
{
    // The direction depends on the proportion: resistance grows with R25, so above the axis R25
    // must go down, while frequency falls as C and K grow, so above the axis one of them must go
    // up.
    switch (quantity) {
    case CurveQuantity::Resistance:
        return above ? QStringLiteral("抵抗値は R25 に比例するので、R25 を小さくしてください。")
                     : QStringLiteral("抵抗値は R25 に比例するので、R25 を大きくしてください。");
    case CurveQuantity::Frequency:
        return above ? QStringLiteral("発振周波数は C と K に反比例するので、C か K を大きく"
                                      "してください。")
                     : QStringLiteral("発振周波数は C と K に反比例するので、C か K を小さく"
                                      "してください。");
    case CurveQuantity::Resolution:
        break;
    }
    return above ? QStringLiteral("温度分解能は N に反比例するので、N を大きくしてください。")
                 : QStringLiteral("温度分解能は N に反比例するので、N を小さくしてください。");
}

// "発振周波数と温度分解能", "抵抗値、発振周波数と温度分解能".
QString curveNames(const std::vector<CurveQuantity>& curves)
{
    QStringList names;
    for (const CurveQuantity q : curves)
        names << quantityName(q);
    // A finding must name at least one curve, or takeLast has nothing to take. Two curves are
    // joined by と alone, three with 、 after the first.
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral("、")) + u'と' + last;
}

QString findingLine(const CurveFinding& finding)
{
    // Used only for a curve wholly outside its axis, where the line speaks of this one; the other
    // kinds list all their curves.
    const CurveQuantity quantity = finding.curves.front();
    switch (finding.kind) {
    case FindingKind::Missing:
        return QStringLiteral("・%1（%2）：%3")
            .arg(curveNames(finding.curves), celsiusRanges(finding.ranges),
                 causeText(finding.failure.value_or(Failure{})));
    // A finding of this kind must have its field set.
    case FindingKind::FieldOff:
        return QStringLiteral("・%1が目盛の範囲の外にあるのは、%2 が%3ためです。%4")
            .arg(curveNames(finding.curves), fieldName(*finding.field),
                 finding.fieldLarger ? QStringLiteral("大きすぎる") : QStringLiteral("小さすぎる"),
                 unitHint(*finding.field, finding.fieldLarger));
    case FindingKind::WhollyAbove:
    case FindingKind::WhollyBelow:
        break;
    }
    // Only the two wholly-outside kinds get here, so not above means below.
    const bool above = finding.kind == FindingKind::WhollyAbove;
    // A field named for every curve outside is the remedy, on a line of its own.
    const QString ownRemedy = finding.field ? QString() : remedy(quantity, above);
    return QStringLiteral("・%1は %2 %3 %4、目盛の範囲（%5）の外です。%6")
        .arg(quantityName(quantity), celsiusRanges(finding.ranges, QStringLiteral("で")),
             edgeBeyond(quantity, above),
             above ? QStringLiteral("を超え") : QStringLiteral("未満となり"), axisRange(quantity),
             ownRemedy);
}

} // namespace

QString curveFindingsMessage(const FieldValues& typed, const std::array<CurveReport, 3>& reports)
{
    QStringList lines;
    for (const CurveFinding& finding : curveFindings(typed, reports))
        lines << findingLine(finding);
    // No findings give an empty text, without the heading, so a caller can tell that there is
    // nothing to show.
    if (lines.isEmpty())
        return {};
    lines.prepend(QStringLiteral("グラフに描けない曲線があります。"));
    return lines.join(u'\n');
}

// Gives a phrase without a full stop, because the chart summary sets it in brackets after 計算できません.
QString failureInBrief(const Failure& f)
{
    const QString fields = fieldList(f.fields);
    switch (f.cause) {
    case FailureCause::R25Zero:
        return QStringLiteral("R25 が 0");
    case FailureCause::R25Negative:
        return QStringLiteral("R25 が負");
    // Both name fields that are too large, also where the resistance is rounded to 0, as causeText
    // does.
    case FailureCause::ResistanceOverflow:
    case FailureCause::ResistanceUnderflow:
        if (f.fields.empty())
            break;
        return fields + QStringLiteral(" が大きすぎる");
    case FailureCause::NetworkShorted:
        if (f.fields == FieldSet{field::Rs})
            return QStringLiteral("サーミスタの抵抗値と Rs の和が 0");
        return QStringLiteral("Rp が 0");
    // The phrase starts with the fields, so these causes must name at least one.
    case FailureCause::FrequencyInfinite:
    case FailureCause::FrequencyStepInfinite:
    case FailureCause::BZero:
        return fields + QStringLiteral(" が 0");
    case FailureCause::NegativeParameter:
    case FailureCause::ResistorNegative:
    case FailureCause::FrequencyStepNegative:
    case FailureCause::BNegative:
    case FailureCause::FrequencyFalls:
        return fields + QStringLiteral(" が負");
    case FailureCause::FrequencyChangeLost:
        if (f.fields.empty())
            return QStringLiteral("発振周波数の変化が倍精度で表せない");
        // The brief clause ends in a plain form that ため can follow: N が大きすぎるため.
        return sizeInBrief(f) + QStringLiteral("ため発振周波数の変化が倍精度で表せない");
    case FailureCause::CalculationOverflow:
    case FailureCause::CalculationUnderflow:
        if (f.fields.empty())
            break;
        return sizeInBrief(f);
    }
    // Reached without fields. Only CalculationUnderflow speaks of small values;
    // ResistanceUnderflow says too large here as well.
    return f.cause == FailureCause::CalculationUnderflow ? QStringLiteral("値が小さすぎる")
                                                         : QStringLiteral("値が大きすぎる");
}
