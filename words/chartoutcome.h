#pragma once

#include "curvereport.h"

#include <array>
#include <string>

// What a Calculate drew, in a few words, for a screen reader to announce: the curves
// on the chart, and for each that does not show whole what keeps it from showing, in
// the summary's words. "抵抗値・発振周波数の曲線を描きました。温度分解能は計算できません
// （N が 0）。"
std::string chartOutcome(const std::array<CurveReport, 3>& reports);
