#include "curvemessages.h"

#include "captions.h"
#include "curvefindings.h"
#include "parameterfields.h"
#include "quantitytext.h"
#include "utf8text.h"

#include <QStringList>

namespace {

QString fieldDefault(std::size_t field) { return fromUtf8(parameterFields.at(field).defaultText); }

std::vector<std::size_t> fieldsIn(std::uint8_t fields)
{
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < parameterFieldCount; ++i)
        if (fields & (1u << i))
            indices.push_back(i);
    return indices;
}

// "B と R25", "R25、Rs と Rp": the fields whose bits are set, in index order.
QString fieldList(std::uint8_t fields)
{
    QStringList names;
    for (const std::size_t i : fieldsIn(fields))
        names << fieldName(i);
    if (names.size() <= 1)
        return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral("、")) + QStringLiteral(" と ") + last;
}

// "（例：0.01）", or "（例：C = 0.01、K = 1.3）" for several fields: their defaults.
QString defaultsAsExample(std::uint8_t fields)
{
    const std::vector<std::size_t> indices = fieldsIn(fields);
    if (indices.empty())
        return {};
    if (indices.size() == 1)
        return QStringLiteral("（例：%1）").arg(fieldDefault(indices[0]));
    QStringList parts;
    for (const std::size_t i : indices)
        parts << QStringLiteral("%1 = %2").arg(fieldName(i), fieldDefault(i));
    return QStringLiteral("（例：%1）").arg(parts.join(QStringLiteral("、")));
}

constexpr std::uint8_t bit(std::size_t field) { return static_cast<std::uint8_t>(1u << field); }

QString causeText(const Failure& f)
{
    const QString fields = fieldList(f.fields);
    const QString example = defaultsAsExample(f.fields);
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
        return QStringLiteral("R25 または B が大きすぎて、抵抗値の指数関数が桁あふれします。"
                              "%1 を見直してください%2。")
            .arg(fields, example);
    case FailureCause::ResistanceUnderflow:
        return QStringLiteral("B が大きすぎて、抵抗値が 0 に丸められます。B を見直してください"
                              "%1。")
            .arg(example);
    case FailureCause::NetworkShorted:
        if (f.fields == bit(field::Rp))
            return QStringLiteral("Rp が 0 のため回路が短絡し、発振周波数が無限大になります。"
                                  "Rp には正の値を入力してください%1。")
                .arg(example);
        if (f.fields == bit(field::Rs))
            return QStringLiteral("サーミスタの抵抗値と Rs の和が 0 になって回路が短絡し、"
                                  "発振周波数が無限大になります。Rs を見直してください%1。")
                .arg(example);
        return QStringLiteral("(R + Rs) + Rp が 0 になって回路が短絡し、発振周波数を計算できま"
                              "せん。%1 を見直してください%2。")
            .arg(fields, example);
    case FailureCause::FrequencyInfinite:
        return QStringLiteral("%1 が 0 のため、発振周波数が無限大になります。%1 には正の値を"
                              "入力してください%2。")
            .arg(fields, example);
    case FailureCause::NegativeParameter:
        return QStringLiteral("%1 が負のため、発振周波数が負になります。%1 には正の値を入力して"
                              "ください%2。")
            .arg(fields, example);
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
    case FailureCause::FrequencyConstant:
        return QStringLiteral("発振周波数が 0.1 K の間で変わらず、温度分解能が無限大になります。"
                              "%1 を見直してください。")
            .arg(f.fields ? fields : QStringLiteral("B、Rs と Rp"));
    case FailureCause::FrequencyFalls:
        return QStringLiteral("温度が上がると発振周波数が下がるため、温度分解能が負になります。"
                              "%1 を見直してください。")
            .arg(f.fields ? fields : QStringLiteral("Rs、Rp、C と K"));
    case FailureCause::CalculationOverflow:
        if (!f.fields)
            break;
        return QStringLiteral("%1 の値が大きすぎて、計算の途中で倍精度の範囲を超えます。%1 の桁"
                              "を見直してください%2。")
            .arg(fields, example);
    case FailureCause::CalculationUnderflow:
        if (!f.fields)
            break;
        return QStringLiteral("%1 の値が小さすぎて、計算の途中で 0 に丸められます。%1 の桁を"
                              "見直してください%2。")
            .arg(fields, example);
    }
    return QStringLiteral("値が大きすぎるか小さすぎて、計算の途中で倍精度の範囲を超えます。"
                          "桁の大きすぎる値や小さすぎる値がないか、各欄を見直してください。");
}

// Each curve's value follows one field, and that field is the way back onto the axis.
QString remedy(CurveQuantity quantity, bool above)
{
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
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral("、")) + u'と' + last;
}

QString findingLine(const CurveFinding& finding)
{
    const CurveQuantity quantity = finding.curves.front();
    switch (finding.kind) {
    case FindingKind::Missing:
        return QStringLiteral("・%1（%2）：%3")
            .arg(curveNames(finding.curves), celsiusRanges(finding.ranges),
                 causeText(finding.failure.value_or(Failure{})));
    case FindingKind::WhollyAbove:
        return QStringLiteral("・%1は %2 %3 を超え、目盛の範囲（%4）の外です。%5")
            .arg(quantityName(quantity), celsiusRanges(finding.ranges, QStringLiteral("で")),
                 edgeBeyond(quantity, true), axisRange(quantity), remedy(quantity, true));
    case FindingKind::WhollyBelow:
        break;
    }
    return QStringLiteral("・%1は %2 %3 未満となり、目盛の範囲（%4）の外です。%5")
        .arg(quantityName(quantity), celsiusRanges(finding.ranges, QStringLiteral("で")),
             edgeBeyond(quantity, false), axisRange(quantity), remedy(quantity, false));
}

} // namespace

QString curveFindingsMessage(const std::array<CurveReport, 3>& reports)
{
    QStringList lines;
    for (const CurveFinding& finding : curveFindings(reports))
        lines << findingLine(finding);
    if (lines.isEmpty())
        return {};
    lines.prepend(QStringLiteral("グラフに描けない曲線があります。"));
    return lines.join(u'\n');
}

QString failureInBrief(const Failure& f)
{
    const QString fields = fieldList(f.fields);
    switch (f.cause) {
    case FailureCause::R25Zero:
        return QStringLiteral("R25 が 0");
    case FailureCause::R25Negative:
        return QStringLiteral("R25 が負");
    case FailureCause::ResistanceOverflow:
        return QStringLiteral("R25 または B が大きすぎる");
    case FailureCause::ResistanceUnderflow:
        return QStringLiteral("B が大きすぎる");
    case FailureCause::NetworkShorted:
        if (f.fields == bit(field::Rs))
            return QStringLiteral("サーミスタの抵抗値と Rs の和が 0");
        return f.fields == bit(field::Rp) ? QStringLiteral("Rp が 0")
                                          : QStringLiteral("(R + Rs) + Rp が 0");
    case FailureCause::FrequencyInfinite:
    case FailureCause::FrequencyStepInfinite:
    case FailureCause::BZero:
        return fields + QStringLiteral(" が 0");
    case FailureCause::NegativeParameter:
    case FailureCause::FrequencyStepNegative:
    case FailureCause::BNegative:
        return fields + QStringLiteral(" が負");
    case FailureCause::FrequencyConstant:
        return QStringLiteral("発振周波数が温度で変わらない");
    case FailureCause::FrequencyFalls:
        return QStringLiteral("温度が上がると発振周波数が下がる");
    case FailureCause::CalculationOverflow:
        return f.fields ? fields + QStringLiteral(" が大きすぎる")
                        : QStringLiteral("値が大きすぎる");
    case FailureCause::CalculationUnderflow:
        break;
    }
    return f.fields ? fields + QStringLiteral(" が小さすぎる") : QStringLiteral("値が小さすぎる");
}
