/*
 * Converts temperatures to plot twips and back linearly, and values to heights logarithmically.
 */
#include "chartscale.h"

#include <algorithm>
#include <cmath>

PreciseTwips temperatureToX(int celsius) { return twipsPerCelsius * celsius; }

int nearestCelsius(PreciseTwips x)
{
    // Negated so that NaN also ends here and never reaches lround.
    if (!(x > 0))
        return 0;
    return static_cast<int>(std::lround(std::min(x, plotSize) / twipsPerCelsius));
}

PreciseTwips valueToY(const LogAxis& axis, double value)
{
    // Ten times the base gives 3600 - 1200 = 2400.
    return plotSize - ((twipsPerDecade * std::log(value / axis.base)) / std::log(10.0));
}
