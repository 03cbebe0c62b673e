#pragma once

#include "curvereport.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

enum class FindingKind : std::uint8_t {
    Missing,     // no point, for the finding's failure
    WhollyBelow, // every point that exists lies under the axis's base
    WhollyAbove, // every point that exists lies over the axis's top
};

// One thing the chart cannot show. Curves that miss the same temperatures for the
// same failure share one Missing finding; a curve wholly outside its axis has a
// finding of its own.
struct CurveFinding {
    FindingKind kind = FindingKind::Missing;
    // In the order the curves are drawn; exactly one unless kind is Missing.
    std::vector<CurveQuantity> curves;
    // Why the points are missing; empty for a curve wholly outside.
    std::optional<Failure> failure;
    // The temperatures without a point, or, for a curve wholly outside, those whose
    // point lies beyond the edge.
    std::vector<CelsiusRange> ranges;
    friend bool operator==(const CurveFinding&, const CurveFinding&) = default;
};

// Curve by curve, each curve's missing parts in their order and then whether it lies
// wholly outside; a missing part equal to an earlier curve's joins that finding.
std::vector<CurveFinding> curveFindings(const std::array<CurveReport, 3>& reports);
