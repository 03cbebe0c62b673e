#pragma once

#include "rgb.h"

#include <cstdint>
#include <vector>

// Device pixels as a canvas's ImageData holds them: rows top to bottom, four bytes a
// pixel in the order red, green, blue, alpha, every pixel opaque.
class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int widthPx, int heightPx, Rgb fill);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::uint8_t* bytes() const { return m_bytes.data(); }

    void fill(Rgb colour);
    // A pixel outside the image is not drawn: the area clips.
    void setPixel(int x, int y, Rgb colour);
    Rgb pixel(int x, int y) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_bytes;
};
