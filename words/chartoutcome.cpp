#include "chartoutcome.h"

#include "causewording.h"
#include "quantitytext.h"
#include "textpattern.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Some of the curve on the chart, inside its axis.
bool drawn(const CurveReport& r) { return r.largest && !r.whollyOutside(); }

// "計算できません（N が 0）": what the causes leave of the values, once for each.
std::string missingWhy(const std::vector<MissingPart>& parts)
{
    std::vector<std::string> reasons;
    for (const MissingPart& m : parts) {
        std::string reason =
            filledIn("%1（%2）", {causeWording(m.failure).notShown, failureInBrief(m.failure)});
        if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
            reasons.push_back(std::move(reason));
    }
    return joined(reasons, "、");
}

// What keeps the curve from showing whole; empty when it does.
std::string shortfall(const CurveReport& r)
{
    if (!r.largest)
        return missingWhy(r.missing);
    std::vector<std::string> parts;
    if (!r.complete())
        parts.push_back("一部を" + missingWhy(r.missing));
    if (r.whollyOutside())
        parts.push_back(r.complete() ? "目盛の範囲外です" : "残りは目盛の範囲外です");
    else if (!r.below.empty() || !r.above.empty())
        parts.push_back("一部が目盛の範囲外です");
    return joined(parts, "、");
}

} // namespace

std::string chartOutcome(const std::array<CurveReport, 3>& reports)
{
    std::vector<std::string> shown;
    // Curves that fall short for the same reason share a sentence, in the curves' order.
    std::vector<std::pair<std::string, std::vector<std::string>>> fallingShort;
    for (const CurveReport& r : reports) {
        const std::string name = quantityName(r.quantity);
        if (drawn(r))
            shown.push_back(name);
        if (const std::string why = shortfall(r); !why.empty()) {
            auto same = std::find_if(fallingShort.begin(), fallingShort.end(),
                                     [&](const auto& s) { return s.first == why; });
            if (same == fallingShort.end())
                same = fallingShort.insert(fallingShort.end(), {why, {}});
            same->second.push_back(name);
        }
    }
    std::string outcome = shown.empty() ? std::string("曲線を描けませんでした。")
                                        : joined(shown, "・") + "の曲線を描きました。";
    for (const auto& [why, names] : fallingShort)
        outcome += joined(names, "・") + "は" + why + "。";
    return outcome;
}
