#include "curvefindings.h"

#include <algorithm>

std::vector<CurveFinding> curveFindings(const std::array<CurveReport, 3>& reports)
{
    std::vector<CurveFinding> findings;
    for (const CurveReport& r : reports) {
        for (const MissingPart& m : r.missing) {
            auto same = std::find_if(findings.begin(), findings.end(), [&](const CurveFinding& f) {
                return f.kind == FindingKind::Missing && f.failure == m.failure &&
                       f.ranges == m.ranges;
            });
            if (same != findings.end())
                same->curves.push_back(r.quantity);
            else
                findings.push_back({FindingKind::Missing, {r.quantity}, m.failure, m.ranges});
        }
        if (r.whollyOutside()) {
            const bool above = !r.above.empty();
            findings.push_back({above ? FindingKind::WhollyAbove : FindingKind::WhollyBelow,
                                {r.quantity},
                                std::nullopt,
                                r.shownTemperatures()});
        }
    }
    return findings;
}
