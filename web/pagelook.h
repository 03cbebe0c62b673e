#pragma once

#include "rgb.h"

// The colours and frames the desktop's Fusion style gives the window, written out for
// the page, whose browser has no such style. The stylesheet (page.css) draws the text
// boxes and the button with the same room inside.
namespace pageLook {
// The sunken border of Picture1: shadow above and left, light below and right.
inline constexpr Rgb borderShadow{159, 159, 159};
inline constexpr Rgb borderLight{255, 255, 255};
// A text box keeps this much of its width for its frame and the room around its text,
// a button this much for its frame.
inline constexpr int textBoxFramePx = 4;
inline constexpr int buttonFramePx = 4;
} // namespace pageLook
