#pragma once

#include "curvefindings.h"

#include <string>
#include <vector>

// What the window tells a user whose curves do not show whole: one line per finding
// under a heading, each with its curves, its temperatures, its cause in terms of the
// fields and what to change; empty when there is no finding.
std::string curveFindingsMessage(const std::vector<CurveFinding>& findings);
