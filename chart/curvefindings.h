#pragma once

#include "circuitparameters.h"
#include "curvereport.h"
#include "fieldset.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

enum class FindingKind : std::uint8_t {
    Missing,     // no point, for the finding's failure
    WhollyBelow, // every point that exists lies under the axis's base
    WhollyAbove, // every point that exists lies over the axis's top
    // The fewest fields that, set back to their defaults together, put every curve
    // that lies wholly outside back on its axis, where no other as few do: a unit slip
    // such as R25 = 47000 meant in ohms, or two, R25 = 47000 with C = 10.
    FieldOff,
    // Several such sets of fields, equally few: any of them puts the curves back, and
    // none is the one to name with an example.
    FieldsInDoubt,
};

// One thing the chart cannot show. Curves that miss the same temperatures for the
// same failure share one Missing finding; a curve wholly outside its axis has a
// finding of its own.
struct CurveFinding {
    FindingKind kind = FindingKind::Missing;
    // In the order the curves are drawn; exactly one for a curve wholly outside, and
    // for FieldOff and FieldsInDoubt the curves wholly outside.
    std::vector<CurveQuantity> curves;
    // Why the points are missing; empty unless kind is Missing.
    std::optional<Failure> failure;
    // The temperatures without a point, or, for a curve wholly outside, those whose
    // point lies beyond the edge; empty for FieldOff and FieldsInDoubt.
    std::vector<CelsiusRange> ranges;
    // FieldOff: the fields. A curve wholly outside: the fields of the FieldOff or
    // FieldsInDoubt finding that explains it, so that the curve needs no remedy of its
    // own. FieldsInDoubt: every field of its sets.
    FieldSet fields;
    // FieldOff: those of the fields larger in magnitude than their default.
    FieldSet largerFields;
    // FieldOff: those of the fields whose number, read a thousand times smaller where
    // it is larger than its default or a thousand times larger where it is smaller,
    // puts the curves back too: typed in the unit one prefix below or above the
    // field's, 47000 for 47 kΩ meant in ohms, 0.01 for 10 kΩ meant in MΩ.
    FieldSet unitSlips;
    // FieldsInDoubt: the sets, in the order of their lowest field.
    std::vector<FieldSet> alternatives;
    friend bool operator==(const CurveFinding&, const CurveFinding&) = default;
};

// Curve by curve, each curve's missing parts in their order and then whether it lies
// wholly outside; a missing part equal to an earlier curve's joins that finding. Last,
// where curves lie wholly outside, the fields that explain them all. The trials that
// name fields compute the curves again, and count in the count where one is given.
std::vector<CurveFinding> curveFindings(const FieldValues& typed,
                                        const std::array<CurveReport, 3>& reports,
                                        FormulaCount* count = nullptr);

// The fields a finding gives an example for, its default: the fields of a missing
// part's failure and of a FieldOff finding; none for the others.
FieldSet fieldsWithExample(const CurveFinding& finding);
