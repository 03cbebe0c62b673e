#pragma once

// A twip is 1/1440 inch, 15 to a pixel at 96 pixels per inch. Positions are
// computed in double precision and handed to drawing in single precision.
using Twips = float;
using PreciseTwips = double;

inline constexpr PreciseTwips twipsPerPixel = 15.0;
