/*
 * Cuts a segment to a rectangle by narrowing the stretch of t, 0 at its start and 1 at its end,
 * edge by edge.
 */
#include "segmentclip.h"

#include <algorithm>
#include <cmath>

std::optional<Segment> clipSegment(const Segment& segment, const ClipBounds& bounds)
{
    const double x1 = segment.x1, y1 = segment.y1;
    const double dx = segment.x2 - segment.x1, dy = segment.y2 - segment.y1;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(dx) || !std::isfinite(dy))
        return std::nullopt;
    double enter = 0.0, leave = 1.0;
    // Each edge as p × t <= q: p the rate of approach, q the distance inside.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - bounds.left, bounds.right - x1, y1 - bounds.top, bounds.bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            // A segment parallel to this edge stays beyond it for every t; one lying on the edge
            // is kept.
            if (q[i] < 0.0)
                return std::nullopt;
        } else {
            // From x = -5 to 15 with left = 0, p is -20 and q is -5, so it enters at t = 0.25.
            const double t = q[i] / p[i];
            if (p[i] < 0.0)
                enter = std::max(enter, t);
            else
                leave = std::min(leave, t);
        }
    }
    if (enter > leave)
        return std::nullopt;
    return Segment{x1 + enter * dx, y1 + enter * dy, x1 + leave * dx, y1 + leave * dy};
}
