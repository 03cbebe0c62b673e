#include "chartscale.h"

#include <cmath>

PreciseTwips temperatureToX(int celsius) { return twipsPerCelsius * celsius; }

PreciseTwips valueToY(const LogAxis& axis, double value)
{
    return plotSize - ((twipsPerDecade * std::log(value / axis.base)) / std::log(10.0));
}
