#pragma once

#include "rgb.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// Device pixels as a canvas's ImageData holds them: rows top to bottom, four bytes a
// pixel in the order red, green, blue, alpha, every pixel opaque.
//
// The bytes are made uninitialised and filled four at a time. In the page, a loop over
// every byte of the window through calls, as a vector's own construction and fill are at
// -Oz, is hot enough that the browser compiles it again with its optimising compiler,
// which costs the page's process megabytes that a plain script page never spends.
class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int widthPx, int heightPx, Rgb fill);
    RgbaImage(const RgbaImage& other);
    RgbaImage& operator=(const RgbaImage& other);
    // What is moved from is left an empty image.
    RgbaImage(RgbaImage&& other) noexcept;
    RgbaImage& operator=(RgbaImage&& other) noexcept;
    ~RgbaImage() = default;

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::uint8_t* bytes() const { return m_bytes.get(); }

    void fill(Rgb colour);
    // A pixel outside the image is not drawn: the area clips.
    void setPixel(int x, int y, Rgb colour);
    Rgb pixel(int x, int y) const;

private:
    std::size_t size() const;

    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<std::uint8_t[]> m_bytes;
};
