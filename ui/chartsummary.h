#pragma once

#include "curve.h"
#include "curvereport.h"

#include <QString>

#include <array>

// The chart in numbers, for its tooltip and a screen reader: each curve's values and
// where it leaves its axis.
QString chartSummary(const std::array<Curve, 3>& curves, const std::array<CurveReport, 3>& reports);
// The same before the first Calculate and after a failed one.
QString noCurvesSummary();
