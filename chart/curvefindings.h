#pragma once

#include "circuitparameters.h"
#include "curvereport.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

enum class FindingKind : std::uint8_t {
    Missing,     // no point, for the finding's failure
    WhollyBelow, // every point that exists lies under the axis's base
    WhollyAbove, // every point that exists lies over the axis's top
    // One field, set back to its default, puts every curve that lies wholly outside
    // back on its axis: a unit slip such as R25 = 47000 meant in ohms.
    FieldOff,
};

// One thing the chart cannot show. Curves that miss the same temperatures for the
// same failure share one Missing finding; a curve wholly outside its axis has a
// finding of its own.
struct CurveFinding {
    FindingKind kind = FindingKind::Missing;
    // In the order the curves are drawn; exactly one for a curve wholly outside, and
    // for FieldOff the curves wholly outside.
    std::vector<CurveQuantity> curves;
    // Why the points are missing; empty unless kind is Missing.
    std::optional<Failure> failure;
    // The temperatures without a point, or, for a curve wholly outside, those whose
    // point lies beyond the edge; empty for FieldOff.
    std::vector<CelsiusRange> ranges;
    // FieldOff: the field. A curve wholly outside: the field that explains it, when
    // a FieldOff finding names one, so that the curve needs no remedy of its own.
    std::optional<std::size_t> field;
    // FieldOff: whether the field is larger in magnitude than its default.
    bool fieldLarger = false;
    friend bool operator==(const CurveFinding&, const CurveFinding&) = default;
};

// Curve by curve, each curve's missing parts in their order and then whether it lies
// wholly outside; a missing part equal to an earlier curve's joins that finding. Last,
// where curves lie wholly outside, the one field that explains them all, if one does.
// The trials that name a field compute the curves again, and count in the count where
// one is given.
std::vector<CurveFinding> curveFindings(const FieldValues& typed,
                                        const std::array<CurveReport, 3>& reports,
                                        FormulaCount* count = nullptr);

// The one field not at its default that, set back to it, leaves no curve wholly
// outside its axis; empty when no curve is off its axis, or when no field or several
// do. A resolution wholly below its axis, finer than it shows, is off it only beside
// another curve outside or missing points.
std::optional<std::size_t> fieldOffTheAxes(const FieldValues& typed,
                                           const std::array<CurveReport, 3>& reports,
                                           FormulaCount* count = nullptr);
