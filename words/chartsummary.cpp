/*
 * Writes the chart as text: chartSummary makes one part per curve and joins them with "／", and
 * chartToolTip later splits that string at the same mark to give each curve a line. The mark is
 * thus a contract between the two and must be changed in both. A curve with no value at all gives
 * only its reasons; the others give sample values first, then what lies off the axis or is
 * missing. readingText serves the cursor's degree in the same style.
 */
#include "chartsummary.h"

#include "causewording.h"
#include "quantitytext.h"
#include "textpattern.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The temperatures at which the summary gives every curve's value.
constexpr int summaryCelsius[] = {0, 25, 100};

std::string valueOrDash(CurveQuantity quantity, const std::optional<double>& value)
{
    return value ? valueText(quantity, *value) : std::string("—");
}

// "計算できません（C が負）", "対数目盛に描けません（R25 が 0）、計算できません（N が 0）":
// what the causes leave of the value, each with its causes in a few words, once each.
std::string notShown(const std::vector<MissingPart>& parts)
{
    // A vector searched in order, not a map, so that the groups keep the order in which the causes
    // appear.
    std::vector<std::pair<std::string_view, std::vector<std::string>>> groups;
    for (const MissingPart& m : parts) {
        const std::string_view verb = causeWording(m.failure).notShown;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == verb; });
        // insert may move the elements, so the iterator is taken anew from its result.
        if (group == groups.end())
            group = groups.insert(groups.end(), {verb, {}});
        const std::string brief = failureInBrief(m.failure);
        if (std::find(group->second.begin(), group->second.end(), brief) == group->second.end())
            group->second.push_back(brief);
    }
    std::vector<std::string> texts;
    for (const auto& [verb, briefs] : groups)
        texts.push_back(filledIn("%1（%2）", {verb, joined(briefs, "、")}));
    return joined(texts, "、");
}

std::string curveSummary(const Curve& curve, const CurveReport& r)
{
    const CurveQuantity q = curve.quantity;
    // Leaving here is what allows largest to be dereferenced below; smallest is taken to be set
    // whenever largest is.
    if (!r.largest)
        return quantityName(q) + "：" + notShown(r.missing);
    std::vector<std::string> values;
    for (const int celsius : summaryCelsius)
        values.push_back(filledIn(
            "%1（%2 ℃）", {valueOrDash(q, valueAt(curve, celsius)), std::to_string(celsius)}));
    std::string part = quantityName(q) + ' ' + joined(values, "・");
    // The resolution is a temperature step, so its largest value is the coarsest and its smallest
    // the finest.
    if (q == CurveQuantity::Resolution)
        part += filledIn("、最も粗い %1（%2 ℃）、最も細かい %3（%4 ℃）",
                         {valueText(q, r.largest->value), std::to_string(r.largest->celsius),
                          valueText(q, r.smallest->value), std::to_string(r.smallest->celsius)});
    if (!r.below.empty())
        part += filledIn("、%1 %2 未満で目盛の範囲外",
                         {celsiusRanges(r.below, "では"), edgeBeyond(q, false)});
    if (!r.above.empty())
        part += filledIn("、%1 %2 を超えて目盛の範囲外",
                         {celsiusRanges(r.above, "では"), edgeBeyond(q, true)});
    // Unlike notShown, this does not merge equal reasons, since each part has temperature ranges
    // of its own.
    for (const MissingPart& m : r.missing)
        part +=
            filledIn("、%1%2（%3）", {celsiusRanges(m.ranges, "では"),
                                      causeWording(m.failure).notShown, failureInBrief(m.failure)});
    return part;
}

} // namespace

std::string chartSummary(const std::array<Curve, 3>& curves,
                         const std::array<CurveReport, 3>& reports)
{
    std::vector<std::string> parts;
    // Paired by index: both arrays must list the curves in the same order.
    for (std::size_t c = 0; c < curves.size(); ++c)
        parts.push_back(curveSummary(curves[c], reports[c]));
    return joined(parts, "／");
}

std::string noCurvesSummary() { return "「計算」を押すとグラフに曲線を描きます。"; }

std::string readingText(const CurveReading& reading)
{
    // Must match the order of reading.values and be at least as long, as the loop indexes both
    // with i.
    constexpr CurveQuantity order[] = {CurveQuantity::Resistance, CurveQuantity::Frequency,
                                       CurveQuantity::Resolution};
    std::vector<std::string> values;
    for (std::size_t i = 0; i < reading.values.size(); ++i)
        values.push_back(quantityName(order[i]) + ' ' + valueOrDash(order[i], reading.values[i]));
    return filledIn("%1 ℃：%2", {std::to_string(reading.celsius), joined(values, "、")});
}

std::string chartToolTip(const std::string& summary, const std::string& reading)
{
    std::string lines;
    constexpr std::string_view parting = "／";
    for (std::size_t i = 0; i < summary.size();) {
        // "／" takes several bytes in UTF-8, so it is matched and skipped whole while other text is
        // copied byte by byte. No other character's bytes can match it, and compare shortens the
        // range near the end of the string.
        if (summary.compare(i, parting.size(), parting) == 0) {
            lines += '\n';
            i += parting.size();
        } else {
            lines += summary[i++];
        }
    }
    // Without a reading there is no leading empty line.
    return reading.empty() ? lines : reading + '\n' + lines;
}
