/*
 * Keeps an opaque RGBA image in one heap block whose byte addresses follow from the two
 * dimensions. Copies get a block of their own; moves hand the block over and zero the source's
 * dimensions, so a null block goes with size 0. The constructor's fill sets alpha to 255 and
 * setPixel changes only the colour bytes, so pixels stay opaque.
 */
#include "rgbaimage.h"

#include <cstring>
#include <utility>

namespace {
constexpr std::size_t bytesPerPixel = 4;
} // namespace

// Left uninitialised: fill writes every byte.
RgbaImage::RgbaImage(int widthPx, int heightPx, Rgb fill)
    : m_width(widthPx)
    , m_height(heightPx)
    , m_bytes(new std::uint8_t[size()])
{
    this->fill(fill);
}

RgbaImage::RgbaImage(const RgbaImage& other)
    : m_width(other.m_width)
    , m_height(other.m_height)
    , m_bytes(other.m_bytes ? new std::uint8_t[other.size()] : nullptr)
{
    if (m_bytes)
        std::memcpy(m_bytes.get(), other.m_bytes.get(), size());
}

RgbaImage& RgbaImage::operator=(const RgbaImage& other)
{
    // The copy is complete before the move assignment touches this image, so a failed allocation
    // leaves the old pixels in place.
    if (this != &other)
        *this = RgbaImage(other);
    return *this;
}

RgbaImage::RgbaImage(RgbaImage&& other) noexcept
    : m_width(std::exchange(other.m_width, 0))
    , m_height(std::exchange(other.m_height, 0))
    , m_bytes(std::move(other.m_bytes))
{
}

RgbaImage& RgbaImage::operator=(RgbaImage&& other) noexcept
{
    m_width = std::exchange(other.m_width, 0);
    m_height = std::exchange(other.m_height, 0);
    m_bytes = std::move(other.m_bytes);
    return *this;
}

std::size_t RgbaImage::size() const
{
    // Widened before multiplying: 30000 × 20000 × 4 is 2,400,000,000, more than a 32-bit int
    // holds.
    return static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * bytesPerPixel;
}

// A pixel's four bytes in one store each.
void RgbaImage::fill(Rgb colour)
{
    const std::uint8_t pixel[bytesPerPixel] = {colour.r, colour.g, colour.b, 255};
    std::uint8_t* const end = m_bytes.get() + size();
    for (std::uint8_t* p = m_bytes.get(); p != end; p += bytesPerPixel)
        std::memcpy(p, pixel, bytesPerPixel);
}

void RgbaImage::setPixel(int x, int y, Rgb colour)
{
    // Checked before the address is formed: x equal to m_width would otherwise land on the next
    // row's first pixel.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    std::uint8_t* const p =
        m_bytes.get() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                         static_cast<std::size_t>(x)) *
                            bytesPerPixel;
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
}

Rgb RgbaImage::pixel(int x, int y) const
{
    // The caller must stay inside the image. With a width of 10, pixel (3, 2) starts at byte (2 ×
    // 10 + 3) × 4 = 92.
    const std::uint8_t* const p =
        m_bytes.get() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                         static_cast<std::size_t>(x)) *
                            bytesPerPixel;
    return {p[0], p[1], p[2]};
}
