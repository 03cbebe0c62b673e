#include "rgbaimage.h"

#include <cstddef>

namespace {
constexpr std::size_t bytesPerPixel = 4;
} // namespace

RgbaImage::RgbaImage(int widthPx, int heightPx, Rgb fill)
    : m_width(widthPx)
    , m_height(heightPx)
    , m_bytes(static_cast<std::size_t>(widthPx) * static_cast<std::size_t>(heightPx) *
              bytesPerPixel)
{
    this->fill(fill);
}

void RgbaImage::fill(Rgb colour)
{
    for (std::size_t i = 0; i < m_bytes.size(); i += bytesPerPixel) {
        m_bytes[i] = colour.r;
        m_bytes[i + 1] = colour.g;
        m_bytes[i + 2] = colour.b;
        m_bytes[i + 3] = 255;
    }
}

void RgbaImage::setPixel(int x, int y, Rgb colour)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                           static_cast<std::size_t>(x)) *
                          bytesPerPixel;
    m_bytes[i] = colour.r;
    m_bytes[i + 1] = colour.g;
    m_bytes[i + 2] = colour.b;
}

Rgb RgbaImage::pixel(int x, int y) const
{
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                           static_cast<std::size_t>(x)) *
                          bytesPerPixel;
    return {m_bytes[i], m_bytes[i + 1], m_bytes[i + 2]};
}
