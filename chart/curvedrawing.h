#pragma once

#include "curve.h"

#include <array>

class DrawingSurface;

// Each curve as a first point and a segment to every following point, in the
// curve's colour. A point that could not be placed breaks the curve: the next
// placed point starts a new piece.
void drawCurves(DrawingSurface& picture, const std::array<Curve, 3>& curves);
