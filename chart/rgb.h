#pragma once

#include <cstdint>

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Entries 0, 2, 10, 12 and 13 of the classic 16-colour palette, and three more.
namespace palette {
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb green{0, 128, 0};
inline constexpr Rgb lightGreen{0, 255, 0};
inline constexpr Rgb lightRed{255, 0, 0};
inline constexpr Rgb lightMagenta{255, 0, 255};
inline constexpr Rgb grey{128, 128, 128};
inline constexpr Rgb lightCyan{128, 255, 255};
// The chart's background in both front ends, under any palette: Fusion's light window
// colour, on which the black and grey grid shows.
inline constexpr Rgb chartBackground{239, 239, 239};
} // namespace palette
