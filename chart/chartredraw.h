#pragma once

#include "curve.h"

#include <array>
#include <optional>

class DrawingSurface;

// The whole chart again on surfaces just made blank, at another device pixel ratio: the
// grid and the labels persistent, as Load leaves them, then the curves last shown, in the
// picture's AutoRedraw setting from before, so that they last as long as they did.
void redrawChart(DrawingSurface& picture, DrawingSurface& form, bool pictureAutoRedraw,
                 const std::optional<std::array<Curve, 3>>& shownCurves);
