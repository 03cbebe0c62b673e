#include "curvemessages.h"

#include "captions.h"
#include "causewording.h"
#include "curvefindings.h"
#include "parameterfields.h"
#include "quantitytext.h"
#include "textpattern.h"

namespace {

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
    return filledIn("%1 を%2してください（例：%3）。", {fieldName(f), larger ? "小さく" : "大きく",
                                                        parameterFields.at(f).defaultText});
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
                         causeMessage(finding.failure.value_or(Failure{}))});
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
    const bool ownRemedy = !finding.field;
    if (quantity == CurveQuantity::Resolution && !above)
        // Finer than the axis is a better sensor, not a fault.
        return filledIn("・%1は %2 %3 より細かく、目盛の範囲（%4）の下にあります。%5",
                        {quantityName(quantity), celsiusRanges(finding.ranges, "で"),
                         edgeBeyond(quantity, false), axisRange(quantity),
                         ownRemedy ? "温度分解能は N に反比例するので、N を小さくすると目盛の範囲"
                                     "に入ります。"
                                   : ""});
    return filledIn("・%1は %2 %3 %4、目盛の範囲（%5）の外です。%6",
                    {quantityName(quantity), celsiusRanges(finding.ranges, "で"),
                     edgeBeyond(quantity, above), above ? "を超え" : "未満となり",
                     axisRange(quantity), ownRemedy ? remedy(quantity, above) : std::string()});
}

} // namespace

std::string curveFindingsMessage(const std::vector<CurveFinding>& findings)
{
    std::vector<std::string> lines;
    for (const CurveFinding& finding : findings)
        lines.push_back(findingLine(finding));
    if (lines.empty())
        return {};
    lines.insert(lines.begin(), "グラフに描けない曲線があります。");
    return joined(lines, "\n");
}
