#pragma once

#include "circuitfailure.h"
#include "circuitparameters.h"
#include "curve.h"

#include <array>
#include <optional>
#include <vector>

// Whole degrees from first to last, both included.
struct CelsiusRange {
    int first = 0;
    int last = 0;
    friend constexpr bool operator==(const CelsiusRange&, const CelsiusRange&) = default;
};

// The temperatures at which a curve has no point, for one reason.
struct MissingPart {
    Failure failure;
    std::vector<CelsiusRange> ranges;
    friend bool operator==(const MissingPart&, const MissingPart&) = default;
};

struct ValueAt {
    int celsius = 0;
    double value = 0;
    friend constexpr bool operator==(const ValueAt&, const ValueAt&) = default;
};

// What one curve shows and what it does not, in figures, for the user's messages
// and the chart's summary.
struct CurveReport {
    CurveQuantity quantity = CurveQuantity::Resistance;
    // By reason, in the order of the first temperature each reason takes.
    std::vector<MissingPart> missing;
    // Points that exist but lie under the axis's base or over its top value.
    std::vector<CelsiusRange> below;
    std::vector<CelsiusRange> above;
    // Over the points that exist; empty when none does.
    std::optional<ValueAt> largest;
    std::optional<ValueAt> smallest;

    bool complete() const { return missing.empty(); }
    // Nothing of the curve shows: every point that exists lies beyond one edge.
    bool whollyOutside() const;
    // The temperatures at which the curve has a point.
    std::vector<CelsiusRange> shownTemperatures() const;
};

// From the curves computeCurves made of the typed numbers; the formulas run again only
// to tell why a point is missing, and count in the count where one is given.
std::array<CurveReport, 3> reportCurves(const FieldValues& typed,
                                        const std::array<Curve, 3>& curves,
                                        FormulaCount* count = nullptr);

// The same report without asking the formulas why: every missing point under one
// empty failure. Enough to tell where the curve lies.
CurveReport reportPlacement(const Curve& curve);

// The value at a temperature, when the curve has a point there.
std::optional<double> valueAt(const Curve& curve, int celsius);
