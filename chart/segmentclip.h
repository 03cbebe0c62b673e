#pragma once

#include <optional>

// A line segment in a surface's device pixels, in double precision.
struct Segment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    friend constexpr bool operator==(const Segment&, const Segment&) = default;
};

// An axis-aligned rectangle from (left, top) to (right, bottom), edges included.
struct ClipBounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The part of a segment inside a rectangle (Liang–Barsky), or nothing when no part is
// inside or a coordinate is not finite. A raster engine misbehaves on coordinates far
// outside the device, so every segment a surface draws passes here first.
std::optional<Segment> clipSegment(const Segment& segment, const ClipBounds& bounds);
