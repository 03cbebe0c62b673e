#include "curvemessages.h"

#include "captions.h"
#include "curvefindings.h"
#include "parameterfields.h"
#include "quantitytext.h"
#include "textpattern.h"

namespace {

std::string fieldDefault(std::size_t field)
{
    return std::string(parameterFields.at(field).defaultText);
}

// "B と R25", "R25、Rs と Rp": the fields in index order.
std::string fieldList(FieldSet fields)
{
    std::vector<std::string> names;
    for (const std::size_t i : fields)
        names.push_back(fieldName(i));
    if (names.size() <= 1)
        return joined(names, "");
    const std::string last = names.back();
    names.pop_back();
    return joined(names, "、") + " と " + last;
}

// "（例：0.01）", or "（例：C = 0.01、K = 1.3）" for several fields: their defaults.
// The fields a cause names never hold their default, so the example is never the
// value already typed.
std::string defaultsAsExample(FieldSet fields)
{
    if (fields.empty())
        return {};
    if (fields.size() == 1)
        return filledIn("（例：%1）", {fieldDefault(fields.front())});
    std::vector<std::string> parts;
    for (const std::size_t i : fields)
        parts.push_back(filledIn("%1 = %2", {fieldName(i), fieldDefault(i)}));
    return filledIn("（例：%1）", {joined(parts, "、")});
}

FieldSet largeFields(const Failure& f)
{
    FieldSet large;
    for (const std::size_t i : f.fields)
        if (!f.smallFields.contains(i))
            large.insert(i);
    return large;
}

// "R25 の値が大きすぎて", "N の値が小さすぎて", "N の値が大きすぎ、K の値が小さすぎて".
std::string sizeClause(const Failure& f)
{
    const FieldSet large = largeFields(f);
    if (f.smallFields.empty())
        return filledIn("%1 の値が大きすぎて", {fieldList(large)});
    if (large.empty())
        return filledIn("%1 の値が小さすぎて", {fieldList(f.smallFields)});
    return filledIn("%1 の値が大きすぎ、%2 の値が小さすぎて",
                    {fieldList(large), fieldList(f.smallFields)});
}

// The same in brief: "R25 が大きすぎる", "N が大きすぎ、K が小さすぎる".
std::string sizeInBrief(const Failure& f)
{
    const FieldSet large = largeFields(f);
    if (f.smallFields.empty())
        return fieldList(large) + " が大きすぎる";
    if (large.empty())
        return fieldList(f.smallFields) + " が小さすぎる";
    return filledIn("%1 が大きすぎ、%2 が小さすぎる", {fieldList(large), fieldList(f.smallFields)});
}

std::string resistorNegativeText(const Failure& f)
{
    const bool rs = f.fields.contains(field::Rs), rp = f.fields.contains(field::Rp);
    const std::string remedy = rs && rp ? "Rs には 0 以上の値を、Rp には正の値を入力してください"
                               : rs ? "Rs には 0 以上の値を入力してください"
                                    : "Rp には正の値を入力してください";
    return filledIn("%1 が負です。負の抵抗では回路にならないため、発振周波数と温度分解能を"
                    "描きません。%2%3。",
                    {fieldList(f.fields), remedy, defaultsAsExample(f.fields)});
}

std::string causeText(const Failure& f)
{
    const std::string fields = fieldList(f.fields);
    const std::string example = defaultsAsExample(f.fields);
    switch (f.cause) {
    case FailureCause::R25Zero:
        return filledIn("R25 が 0 のため、抵抗値が 0 になります。R25 には正の値を入力して"
                        "ください%1。",
                        {example});
    case FailureCause::R25Negative:
        return filledIn("R25 が負のため、抵抗値が負になります。R25 には正の値を入力して"
                        "ください%1。",
                        {example});
    case FailureCause::ResistanceOverflow:
        if (f.fields.empty())
            break;
        return filledIn("%1 が大きすぎて、抵抗値の指数関数が桁あふれします。"
                        "%1 を見直してください%2。",
                        {fields, example});
    case FailureCause::ResistanceUnderflow:
        if (f.fields.empty())
            break;
        return filledIn("%1 が大きすぎて、抵抗値が 0 に丸められます。%1 を見直してください"
                        "%2。",
                        {fields, example});
    case FailureCause::NetworkShorted:
        if (f.fields == FieldSet{field::Rp})
            return filledIn("Rp が 0 のため回路が短絡し、発振周波数が無限大になります。"
                            "Rp には正の値を入力してください%1。",
                            {example});
        return filledIn("サーミスタの抵抗値と Rs の和が 0 になって回路が短絡し、"
                        "発振周波数が無限大になります。Rs を見直してください%1。",
                        {example});
    case FailureCause::FrequencyInfinite:
        return filledIn("%1 が 0 のため、発振周波数が無限大になります。%1 には正の値を"
                        "入力してください%2。",
                        {fields, example});
    case FailureCause::NegativeParameter:
        return filledIn("%1 が負のため、発振周波数が負になります。%1 には正の値を入力して"
                        "ください%2。",
                        {fields, example});
    case FailureCause::ResistorNegative:
        return resistorNegativeText(f);
    case FailureCause::FrequencyStepInfinite:
        return filledIn("N が 0 のため、周波数の刻み %1 が無限大になります。"
                        "N には正の値を入力してください%2。",
                        {frequencyStepFormula(), example});
    case FailureCause::FrequencyStepNegative:
        return filledIn("N が負のため、周波数の刻み %1 と温度分解能が負に"
                        "なります。N には正の値を入力してください%2。",
                        {frequencyStepFormula(), example});
    case FailureCause::BZero:
        return filledIn("B が 0 のため、発振周波数が温度で変わらず、温度分解能が無限大に"
                        "なります。B にはサーミスタの B 定数を入力してください%1。",
                        {example});
    case FailureCause::BNegative:
        return filledIn("B が負のため、温度が上がると発振周波数が下がり、温度分解能が負に"
                        "なります。負の値は対数目盛に描けません。B には正の値を入力して"
                        "ください%1。",
                        {example});
    case FailureCause::FrequencyFalls:
        return filledIn("%1 が負のため、温度が上がると発振周波数が下がり、温度分解能が負に"
                        "なります。%1 には正の値を入力してください%2。",
                        {fields, example});
    case FailureCause::FrequencyChangeLost:
        if (f.fields.empty())
            return "0.1 ℃ の温度変化による発振周波数の変化が倍精度で表せる差より小さく、"
                   "温度分解能を計算できません。各欄の値を見直してください。";
        return filledIn("%1、0.1 ℃ の温度変化による発振周波数の変化が倍精度で表せる差より"
                        "小さくなり、温度分解能を計算できません。%2 を見直してください%3。",
                        {sizeClause(f), fields, example});
    case FailureCause::CalculationOverflow:
        if (f.fields.empty())
            break;
        return filledIn("%1、計算の途中で倍精度の範囲を超えます。%2 の桁を見直してください"
                        "%3。",
                        {sizeClause(f), fields, example});
    case FailureCause::CalculationUnderflow:
        if (f.fields.empty())
            break;
        return filledIn("%1、計算の途中で 0 になります。%2 の桁を見直してください%3。",
                        {sizeClause(f), fields, example});
    }
    return "値が大きすぎるか小さすぎて、計算の途中で倍精度の範囲を超えます。"
           "桁の大きすぎる値や小さすぎる値がないか、各欄を見直してください。";
}

// How a field is typed, for a unit slip: its unit and the default in a smaller one;
// for a field without a prefix, which way to change it.
std::string unitHint(std::size_t f, bool larger)
{
    switch (f) {
    case field::R25:
        return "R25 は kΩ 単位で入力します（47000 Ω なら 47）。";
    case field::C:
        return "C は μF 単位で入力します（10 nF なら 0.01）。";
    case field::Rs:
        return "Rs は kΩ 単位で入力します（1000 Ω なら 1）。";
    case field::Rp:
        return "Rp は kΩ 単位で入力します（1 GΩ なら 1000000）。";
    default:
        break;
    }
    return filledIn("%1 を%2してください（例：%3）。",
                    {fieldName(f), larger ? "小さく" : "大きく", fieldDefault(f)});
}

// Each curve's value follows one field, and that field is the way back onto the axis.
std::string remedy(CurveQuantity quantity, bool above)
{
    switch (quantity) {
    case CurveQuantity::Resistance:
        return above ? std::string("抵抗値は R25 に比例するので、R25 を小さくしてください。")
                     : std::string("抵抗値は R25 に比例するので、R25 を大きくしてください。");
    case CurveQuantity::Frequency:
        return above ? std::string("発振周波数は C と K に反比例するので、C か K を大きく"
                                   "してください。")
                     : std::string("発振周波数は C と K に反比例するので、C か K を小さく"
                                   "してください。");
    case CurveQuantity::Resolution:
        break;
    }
    return above ? std::string("温度分解能は N に反比例するので、N を大きくしてください。")
                 : std::string("温度分解能は N に反比例するので、N を小さくしてください。");
}

// "発振周波数と温度分解能", "抵抗値、発振周波数と温度分解能".
std::string curveNames(const std::vector<CurveQuantity>& curves)
{
    std::vector<std::string> names;
    for (const CurveQuantity q : curves)
        names.push_back(quantityName(q));
    const std::string last = names.back();
    names.pop_back();
    return names.empty() ? last : joined(names, "、") + "と" + last;
}

std::string findingLine(const CurveFinding& finding)
{
    const CurveQuantity quantity = finding.curves.front();
    switch (finding.kind) {
    case FindingKind::Missing:
        return filledIn("・%1（%2）：%3",
                        {curveNames(finding.curves), celsiusRanges(finding.ranges),
                         causeText(finding.failure.value_or(Failure{}))});
    case FindingKind::FieldOff:
        return filledIn("・%1が目盛の範囲の外にあるのは、%2 が%3ためです。%4",
                        {curveNames(finding.curves), fieldName(*finding.field),
                         finding.fieldLarger ? "大きすぎる" : "小さすぎる",
                         unitHint(*finding.field, finding.fieldLarger)});
    case FindingKind::WhollyAbove:
    case FindingKind::WhollyBelow:
        break;
    }
    const bool above = finding.kind == FindingKind::WhollyAbove;
    // A field named for every curve outside is the remedy, on a line of its own.
    const std::string ownRemedy = finding.field ? std::string() : remedy(quantity, above);
    return filledIn("・%1は %2 %3 %4、目盛の範囲（%5）の外です。%6",
                    {quantityName(quantity), celsiusRanges(finding.ranges, "で"),
                     edgeBeyond(quantity, above), above ? "を超え" : "未満となり",
                     axisRange(quantity), ownRemedy});
}

} // namespace

std::string curveFindingsMessage(const FieldValues& typed,
                                 const std::array<CurveReport, 3>& reports)
{
    std::vector<std::string> lines;
    for (const CurveFinding& finding : curveFindings(typed, reports))
        lines.push_back(findingLine(finding));
    if (lines.empty())
        return {};
    lines.insert(lines.begin(), "グラフに描けない曲線があります。");
    return joined(lines, "\n");
}

std::string failureInBrief(const Failure& f)
{
    const std::string fields = fieldList(f.fields);
    switch (f.cause) {
    case FailureCause::R25Zero:
        return "R25 が 0";
    case FailureCause::R25Negative:
        return "R25 が負";
    case FailureCause::ResistanceOverflow:
    case FailureCause::ResistanceUnderflow:
        if (f.fields.empty())
            break;
        return fields + " が大きすぎる";
    case FailureCause::NetworkShorted:
        if (f.fields == FieldSet{field::Rs})
            return "サーミスタの抵抗値と Rs の和が 0";
        return "Rp が 0";
    case FailureCause::FrequencyInfinite:
    case FailureCause::FrequencyStepInfinite:
    case FailureCause::BZero:
        return fields + " が 0";
    case FailureCause::NegativeParameter:
    case FailureCause::ResistorNegative:
    case FailureCause::FrequencyStepNegative:
    case FailureCause::BNegative:
    case FailureCause::FrequencyFalls:
        return fields + " が負";
    case FailureCause::FrequencyChangeLost:
        if (f.fields.empty())
            return "発振周波数の変化が倍精度で表せない";
        return sizeInBrief(f) + "ため発振周波数の変化が倍精度で表せない";
    case FailureCause::CalculationOverflow:
    case FailureCause::CalculationUnderflow:
        if (f.fields.empty())
            break;
        return sizeInBrief(f);
    }
    return f.cause == FailureCause::CalculationUnderflow ? "値が小さすぎる" : "値が大きすぎる";
}
