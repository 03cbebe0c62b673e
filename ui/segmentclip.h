#pragma once

#include <QLineF>
#include <QRectF>

#include <optional>

// The part of a segment inside a rectangle, in double precision (Liang–Barsky), or
// nothing when no part is inside or a coordinate is not finite. The raster engine
// misbehaves on coordinates far outside the device, so every segment passes here.
std::optional<QLineF> clipSegment(const QLineF& segment, const QRectF& bounds);
