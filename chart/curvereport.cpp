/*
 * Turns each curve into a report by one walk over its points in rising temperature. A point that
 * was not placed goes under its failure, while a placed one is compared with the axis's edges and
 * with the extremes so far. reportCurves asks the formulas for each failure and reportPlacement
 * gives one empty failure instead, both through the same walk. What the curve shows is later
 * derived from the missing parts, so these must cover every point not placed.
 */
#include "curvereport.h"

#include "circuitmodel.h"

#include <algorithm>

namespace {

void extend(std::vector<CelsiusRange>& ranges, int celsius)
{
    // Only the last range is looked at, so temperatures must come in rising order: 3, 4, 7 gives 3
    // to 4 and 7 to 7.
    if (!ranges.empty() && ranges.back().last == celsius - 1)
        ranges.back().last = celsius;
    else
        ranges.push_back({celsius, celsius});
}

std::optional<Failure> failureAt(const FieldValues& typed, CurveQuantity quantity, int celsius,
                                 FormulaCount* count)
{
    switch (quantity) {
    case CurveQuantity::Resistance:
        return resistanceFailure(typed, celsius + kelvinAtZeroCelsius, count);
    case CurveQuantity::Frequency:
        return frequencyFailure(typed, celsius + kelvinAtZeroCelsius, count);
    case CurveQuantity::Resolution:
        break;
    }
    return resolutionFailure(typed, celsius, count);
}

// The failure of each missing point comes from `failureOf(celsius)`.
template <typename FailureOf> CurveReport report(const Curve& curve, FailureOf failureOf)
{
    CurveReport r;
    r.quantity = curve.quantity;
    const LogAxis& axis = axisOf(curve.quantity);
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const int celsius = celsiusAt(i);
        const double value = curve.values[i];
        // A point that was not placed stops here, so its value never reaches the edge ranges or
        // the extremes.
        if (curve.points[i].placement != Placement::Placed) {
            const Failure failure = failureOf(celsius);
            auto part = std::find_if(r.missing.begin(), r.missing.end(),
                                     [&](const MissingPart& m) { return m.failure == failure; });
            // The insertion may move the vector's elements, so the iterator is taken anew from its
            // result.
            if (part == r.missing.end())
                part = r.missing.insert(r.missing.end(), MissingPart{failure, {}});
            extend(part->ranges, celsius);
            continue;
        }
        // A value exactly on an edge counts as on the axis: for resistance, 1000 and 1000000 are
        // both inside.
        if (value < axis.base)
            extend(r.below, celsius);
        else if (value > axis.top())
            extend(r.above, celsius);
        // The strict comparison keeps the lowest temperature when several points share the extreme
        // value.
        if (!r.largest || value > r.largest->value)
            r.largest = ValueAt{celsius, value};
        if (!r.smallest || value < r.smallest->value)
            r.smallest = ValueAt{celsius, value};
    }
    return r;
}

// Whether each temperature has a point.
std::array<bool, curvePointCount> missingMask(const CurveReport& r)
{
    // True marks a temperature without a point; at() throws if a range leaves the curve's
    // temperatures.
    std::array<bool, curvePointCount> missing{};
    for (const MissingPart& m : r.missing)
        for (const CelsiusRange& range : m.ranges)
            for (int t = range.first; t <= range.last; ++t)
                missing.at(static_cast<std::size_t>(t - curveFirstCelsius)) = true;
    return missing;
}

std::vector<CelsiusRange> rangesWhere(const std::array<bool, curvePointCount>& mask, bool wanted)
{
    std::vector<CelsiusRange> ranges;
    for (std::size_t i = 0; i < mask.size(); ++i)
        if (mask[i] == wanted)
            extend(ranges, celsiusAt(i));
    return ranges;
}

int count(const std::vector<CelsiusRange>& ranges)
{
    int n = 0;
    for (const CelsiusRange& range : ranges)
        n += range.last - range.first + 1;
    return n;
}

} // namespace

bool CurveReport::whollyOutside() const
{
    // Without the test of largest, a curve with no points would pass, as 0 equals 0. With 10
    // points, 10 below and none above is wholly outside; 6 below and 4 above is not.
    return largest && (below.empty() || above.empty()) &&
           count(below) + count(above) == count(shownTemperatures());
}

std::vector<CelsiusRange> CurveReport::shownTemperatures() const
{
    return rangesWhere(missingMask(*this), false);
}

std::array<CurveReport, 3> reportCurves(const FieldValues& typed,
                                        const std::array<Curve, 3>& curves, FormulaCount* count)
{
    std::array<CurveReport, 3> reports;
    for (std::size_t c = 0; c < curves.size(); ++c)
        reports[c] = report(curves[c], [&](int celsius) {
            // A finite positive value whose coordinate a float cannot hold has no
            // failure in the formulas: it is beyond what the arithmetic can place.
            return failureAt(typed, curves[c].quantity, celsius, count).value_or(Failure{});
        });
    return reports;
}

CurveReport reportPlacement(const Curve& curve)
{
    return report(curve, [](int) { return Failure{}; });
}

std::optional<double> valueAt(const Curve& curve, int celsius)
{
    // A temperature under the first one wraps to a huge index, so the single bound check below
    // refuses both sides.
    const auto i = static_cast<std::size_t>(celsius - curveFirstCelsius);
    if (i >= curve.points.size() || curve.points[i].placement != Placement::Placed)
        return std::nullopt;
    return curve.values[i];
}
