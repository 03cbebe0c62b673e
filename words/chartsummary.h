#pragma once

#include "curve.h"
#include "curvereading.h"
#include "curvereport.h"

#include <string>

#include <array>

// The chart in numbers, for its tooltip and a screen reader: each curve's values at
// 0, 25 and 100 ℃, the resolution's coarsest and finest, where a curve leaves its
// axis and why it has no value. Curves are parted by "／".
std::string chartSummary(const std::array<Curve, 3>& curves,
                         const std::array<CurveReport, 3>& reports);
// The same before the first Calculate and after a failed one.
std::string noCurvesSummary();

// "37 ℃：抵抗値 29.4 kΩ、発振周波数 2.53 kHz、温度分解能 0.117 ℃": the curves at one degree.
std::string readingText(const CurveReading& reading);
// The summary as the tooltip shows it, one curve a line, after the reading at the
// cursor where there is one.
std::string chartToolTip(const std::string& summary, const std::string& reading = {});
