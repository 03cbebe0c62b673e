#pragma once

#include "logaxis.h"
#include "twips.h"

// The square plot area: origin at its top-left inner corner, y downwards.
inline constexpr PreciseTwips plotSize = 3600.0;
inline constexpr PreciseTwips twipsPerDecade = 1200.0;
inline constexpr PreciseTwips twipsPerCelsius = 36.0;
static_assert(plotSize == twipsPerDecade * decadesPerAxis, "the decades fill the plot height");

// 0 °C on the left edge, 100 °C on the right.
PreciseTwips temperatureToX(int celsius);
// The whole degree whose line lies nearest x, a halfway x taking the higher one. An x
// left of the plot area gives 0 °C and one right of it 100 °C, NaN included as 0.
int nearestCelsius(PreciseTwips x);
// Checks nothing: a value that is zero or negative has no logarithm.
PreciseTwips valueToY(const LogAxis& axis, double value);
