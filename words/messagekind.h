#pragma once

#include "curvefindings.h"

#include <cstdint>
#include <vector>

// How a message box presents its message: with the warning icon where something the
// user typed is at fault, with the information icon where nothing is.
enum class MessageKind : std::uint8_t { Warning, Information };

// The kind of the message made of these findings: information where the only ones are
// a resolution wholly below its axis, finer than the axis shows, which is a better
// sensor and no fault; a warning beside any other finding.
MessageKind curveFindingsKind(const std::vector<CurveFinding>& findings);
