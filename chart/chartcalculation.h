#pragma once

#include "circuitparameters.h"
#include "curve.h"
#include "curvefindings.h"
#include "curvereport.h"
#include "fieldset.h"

#include <array>
#include <vector>

struct FormulaCount;

// Everything one 計算 gives: the curves to draw and read at the pointer, what each shows
// and misses, and what the chart cannot show with the fields to blame. The texts are
// made of it and compute nothing more.
struct ChartCalculation {
    std::array<Curve, 3> curves;
    std::array<CurveReport, 3> reports;
    // The chart's own findings, then those that setting the fields they give an
    // example for back to their defaults brings to light, round after round: with
    // C = 0 and N = 0 the resolution misses every point for C, and then for N.
    std::vector<CurveFinding> findings;
    // The fields the findings give an example for. The advice is complete where all
    // of them set to it together leave a calculation without findings; it is not
    // where a round finds only what no example mends: curves wholly outside that
    // several sets of fields could explain, a step out of range that names no field,
    // a resolution finer than its axis.
    FieldSet advised;
    bool adviceComplete = true;
};

// From the numbers as typed, in the window's units. The formulas run once for each
// quantity at each temperature, and again only where the diagnosis tries the fields;
// a given count counts every evaluation.
ChartCalculation calculateChart(const FieldValues& typed, FormulaCount* count = nullptr);
// The same from the curves computeCurves has made of the typed numbers already, for a
// caller that shows them before the rest is worked out.
ChartCalculation calculateChart(const FieldValues& typed, const std::array<Curve, 3>& curves,
                                FormulaCount* count = nullptr);
