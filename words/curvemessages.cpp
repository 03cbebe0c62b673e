#include "curvemessages.h"

#include "causewording.h"
#include "curvefindings.h"
#include "quantitytext.h"
#include "textpattern.h"

namespace {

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
