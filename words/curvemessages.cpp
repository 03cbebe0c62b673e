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

std::vector<std::size_t> fieldsIn(std::uint8_t fields)
{
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < parameterFieldCount; ++i)
        if (fields & (1u << i))
            indices.push_back(i);
    return indices;
}

// "B と R25", "R25、Rs と Rp": the fields whose bits are set, in index order.
std::string fieldList(std::uint8_t fields)
{
    std::vector<std::string> names;
    for (const std::size_t i : fieldsIn(fields))
        names.push_back(fieldName(i));
    if (names.size() <= 1)
        return joined(names, "");
    const std::string last = names.back();
    names.pop_back();
    return joined(names, "、") + " と " + last;
}

// "（例：0.01）", or "（例：C = 0.01、K = 1.3）" for several fields: their defaults.
std::string defaultsAsExample(std::uint8_t fields)
{
    const std::vector<std::size_t> indices = fieldsIn(fields);
    if (indices.empty())
        return {};
    if (indices.size() == 1)
        return filledIn("（例：%1）", {fieldDefault(indices[0])});
    std::vector<std::string> parts;
    for (const std::size_t i : indices)
        parts.push_back(filledIn("%1 = %2", {fieldName(i), fieldDefault(i)}));
    return filledIn("（例：%1）", {joined(parts, "、")});
}

constexpr std::uint8_t bit(std::size_t field) { return static_cast<std::uint8_t>(1u << field); }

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
        return filledIn("R25 または B が大きすぎて、抵抗値の指数関数が桁あふれします。"
                        "%1 を見直してください%2。",
                        {fields, example});
    case FailureCause::ResistanceUnderflow:
        return filledIn("B が大きすぎて、抵抗値が 0 に丸められます。B を見直してください"
                        "%1。",
                        {example});
    case FailureCause::NetworkShorted:
        if (f.fields == bit(field::Rp))
            return filledIn("Rp が 0 のため回路が短絡し、発振周波数が無限大になります。"
                            "Rp には正の値を入力してください%1。",
                            {example});
        if (f.fields == bit(field::Rs))
            return filledIn("サーミスタの抵抗値と Rs の和が 0 になって回路が短絡し、"
                            "発振周波数が無限大になります。Rs を見直してください%1。",
                            {example});
        return filledIn("(R + Rs) + Rp が 0 になって回路が短絡し、発振周波数を計算できま"
                        "せん。%1 を見直してください%2。",
                        {fields, example});
    case FailureCause::FrequencyInfinite:
        return filledIn("%1 が 0 のため、発振周波数が無限大になります。%1 には正の値を"
                        "入力してください%2。",
                        {fields, example});
    case FailureCause::NegativeParameter:
        return filledIn("%1 が負のため、発振周波数が負になります。%1 には正の値を入力して"
                        "ください%2。",
                        {fields, example});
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
    case FailureCause::FrequencyConstant:
        return filledIn("発振周波数が 0.1 K の間で変わらず、温度分解能が無限大になります。"
                        "%1 を見直してください。",
                        {f.fields ? fields : std::string("B、Rs と Rp")});
    case FailureCause::FrequencyFalls:
        return filledIn("温度が上がると発振周波数が下がるため、温度分解能が負になります。"
                        "%1 を見直してください。",
                        {f.fields ? fields : std::string("Rs、Rp、C と K")});
    case FailureCause::CalculationOverflow:
        if (!f.fields)
            break;
        return filledIn("%1 の値が大きすぎて、計算の途中で倍精度の範囲を超えます。%1 の桁"
                        "を見直してください%2。",
                        {fields, example});
    case FailureCause::CalculationUnderflow:
        if (!f.fields)
            break;
        return filledIn("%1 の値が小さすぎて、計算の途中で 0 に丸められます。%1 の桁を"
                        "見直してください%2。",
                        {fields, example});
    }
    return "値が大きすぎるか小さすぎて、計算の途中で倍精度の範囲を超えます。"
           "桁の大きすぎる値や小さすぎる値がないか、各欄を見直してください。";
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
    case FindingKind::WhollyAbove:
        return filledIn("・%1は %2 %3 を超え、目盛の範囲（%4）の外です。%5",
                        {quantityName(quantity), celsiusRanges(finding.ranges, "で"),
                         edgeBeyond(quantity, true), axisRange(quantity), remedy(quantity, true)});
    case FindingKind::WhollyBelow:
        break;
    }
    return filledIn("・%1は %2 %3 未満となり、目盛の範囲（%4）の外です。%5",
                    {quantityName(quantity), celsiusRanges(finding.ranges, "で"),
                     edgeBeyond(quantity, false), axisRange(quantity), remedy(quantity, false)});
}

} // namespace

std::string curveFindingsMessage(const std::array<CurveReport, 3>& reports)
{
    std::vector<std::string> lines;
    for (const CurveFinding& finding : curveFindings(reports))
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
        return "R25 または B が大きすぎる";
    case FailureCause::ResistanceUnderflow:
        return "B が大きすぎる";
    case FailureCause::NetworkShorted:
        if (f.fields == bit(field::Rs))
            return "サーミスタの抵抗値と Rs の和が 0";
        return f.fields == bit(field::Rp) ? std::string("Rp が 0")
                                          : std::string("(R + Rs) + Rp が 0");
    case FailureCause::FrequencyInfinite:
    case FailureCause::FrequencyStepInfinite:
    case FailureCause::BZero:
        return fields + " が 0";
    case FailureCause::NegativeParameter:
    case FailureCause::FrequencyStepNegative:
    case FailureCause::BNegative:
        return fields + " が負";
    case FailureCause::FrequencyConstant:
        return "発振周波数が温度で変わらない";
    case FailureCause::FrequencyFalls:
        return "温度が上がると発振周波数が下がる";
    case FailureCause::CalculationOverflow:
        return f.fields ? fields + " が大きすぎる" : std::string("値が大きすぎる");
    case FailureCause::CalculationUnderflow:
        break;
    }
    return f.fields ? fields + " が小さすぎる" : std::string("値が小さすぎる");
}
