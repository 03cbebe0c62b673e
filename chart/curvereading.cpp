/*
 * Looks up the three curves at one degree through valueAt, keeping each gap empty.
 */
#include "curvereading.h"

#include "curvereport.h"

CurveReading readingAt(const std::array<Curve, 3>& curves, int celsius)
{
    return {
        celsius,
        {valueAt(curves[0], celsius), valueAt(curves[1], celsius), valueAt(curves[2], celsius)}};
}
