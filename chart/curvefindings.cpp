#include "curvefindings.h"

#include "circuitformulas.h"

#include <algorithm>
#include <cmath>

namespace {

// Curves wholly outside their axes that call for a field to blame. A resolution
// finer than its axis is no fault on its own, only beside other curves outside or
// points missing, as with B = 1e7.
bool anyOffItsAxis(const std::array<CurveReport, 3>& reports)
{
    const auto fineResolution = [](const CurveReport& r) {
        return r.quantity == CurveQuantity::Resolution && r.above.empty();
    };
    const bool outside = std::any_of(reports.begin(), reports.end(),
                                     [](const CurveReport& r) { return r.whollyOutside(); });
    const bool otherFault = std::any_of(reports.begin(), reports.end(), [&](const CurveReport& r) {
        return !r.complete() || (r.whollyOutside() && !fineResolution(r));
    });
    return outside && otherFault;
}

bool anyWhollyOutside(const FieldValues& typed, FormulaCount* count)
{
    const auto curves = computeCurves(formulas::parametersFrom<CircuitParameters>(typed), count);
    return std::any_of(curves.begin(), curves.end(),
                       [](const Curve& c) { return reportPlacement(c).whollyOutside(); });
}

} // namespace

std::optional<std::size_t> fieldOffTheAxes(const FieldValues& typed,
                                           const std::array<CurveReport, 3>& reports,
                                           FormulaCount* count)
{
    if (!anyOffItsAxis(reports))
        return std::nullopt;
    const FieldValues& defaults = fieldDefaults;
    std::optional<std::size_t> found;
    for (std::size_t f = 0; f < typed.size(); ++f) {
        if (typed[f] == defaults[f])
            continue;
        FieldValues changed = typed;
        changed[f] = defaults[f];
        if (anyWhollyOutside(changed, count))
            continue;
        if (found)
            return std::nullopt;
        found = f;
    }
    return found;
}

std::vector<CurveFinding> curveFindings(const FieldValues& typed,
                                        const std::array<CurveReport, 3>& reports,
                                        FormulaCount* count)
{
    const std::optional<std::size_t> fieldOff = fieldOffTheAxes(typed, reports, count);
    std::vector<CurveFinding> findings;
    std::vector<CurveQuantity> outside;
    for (const CurveReport& r : reports) {
        for (const MissingPart& m : r.missing) {
            auto same = std::find_if(findings.begin(), findings.end(), [&](const CurveFinding& f) {
                return f.kind == FindingKind::Missing && f.failure == m.failure &&
                       f.ranges == m.ranges;
            });
            if (same != findings.end())
                same->curves.push_back(r.quantity);
            else
                findings.push_back(
                    {FindingKind::Missing, {r.quantity}, m.failure, m.ranges, std::nullopt, false});
        }
        if (r.whollyOutside()) {
            const bool above = !r.above.empty();
            findings.push_back({above ? FindingKind::WhollyAbove : FindingKind::WhollyBelow,
                                {r.quantity},
                                std::nullopt,
                                r.shownTemperatures(),
                                fieldOff,
                                false});
            outside.push_back(r.quantity);
        }
    }
    if (fieldOff) {
        const double typedValue = typed[*fieldOff];
        const double defaultValue = fieldDefaults[*fieldOff];
        findings.push_back({FindingKind::FieldOff,
                            outside,
                            std::nullopt,
                            {},
                            fieldOff,
                            std::abs(typedValue) > std::abs(defaultValue)});
    }
    return findings;
}
