#pragma once

#include "twips.h"

#include <cstdint>

// Whether a value found a place on its logarithmic axis, and if not, why.
enum class Placement : std::uint8_t {
    Placed,
    ValueNotPositive, // zero or negative: no logarithm
    ValueNotFinite,   // inf or NaN, or a coordinate a float cannot hold
    Refused,          // computed from a negative Rs or Rp: a value that means nothing
};

// A position in plot-area twips. x and y mean nothing unless the point is Placed.
struct ChartPoint {
    Twips x = 0;
    Twips y = 0;
    Placement placement = Placement::Placed;
    friend constexpr bool operator==(const ChartPoint&, const ChartPoint&) = default;
};
