#pragma once

#include "circuitparameters.h"
#include "curve.h"
#include "curvefindings.h"
#include "curvereport.h"

#include <array>
#include <vector>

struct FormulaCount;

// Everything one 計算 gives: the curves to draw and read at the pointer, what each shows
// and misses, and what the chart cannot show with the fields to blame. The texts are
// made of it and compute nothing more.
struct ChartCalculation {
    std::array<Curve, 3> curves;
    std::array<CurveReport, 3> reports;
    std::vector<CurveFinding> findings;
};

// From the numbers as typed, in the window's units. The formulas run once for each
// quantity at each temperature, and again only where the diagnosis tries the fields;
// a given count counts every evaluation.
ChartCalculation calculateChart(const FieldValues& typed, FormulaCount* count = nullptr);
// The same from the curves computeCurves has made of the typed numbers already, for a
// caller that shows them before the rest is worked out.
ChartCalculation calculateChart(const FieldValues& typed, const std::array<Curve, 3>& curves,
                                FormulaCount* count = nullptr);
