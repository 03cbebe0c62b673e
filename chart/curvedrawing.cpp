/*
 * Draws through the surface's current position: PSet starts a piece and each Line carries on from
 * the last point, so a placed point between two gaps remains a single dot.
 */
#include "curvedrawing.h"

#include "drawingsurface.h"

void drawCurves(DrawingSurface& picture, const std::array<Curve, 3>& curves)
{
    for (const Curve& curve : curves) {
        bool connected = false;
        for (const ChartPoint& point : curve.points) {
            if (point.placement != Placement::Placed) {
                connected = false;
            } else if (connected) {
                picture.Line(point.x, point.y, curve.colour);
            } else {
                picture.PSet(point.x, point.y, curve.colour);
                connected = true;
            }
        }
    }
}
