#pragma once

#include "circuitparameters.h"
#include "curvereport.h"

#include <string>

#include <array>

// What the window tells a user whose curves do not show whole: one line per finding
// under a heading, each with its curves, its temperatures, its cause in terms of the
// fields and what to change; empty when every curve shows in full.
std::string curveFindingsMessage(const FieldValues& typed,
                                 const std::array<CurveReport, 3>& reports);
