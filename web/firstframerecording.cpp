#include "firstframerecording.h"

#include "rgbaimage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

FirstFrameRecording& firstFrameRecording()
{
    static FirstFrameRecording recording;
    return recording;
}

// UTF-8 as it is, with the characters JSON escapes escaped, and "<" too: the recording
// sits in a data block of the page, which "</script" would end.
std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || c == '<') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The fewest digits that bring the same double back.
std::string jsonNumber(double value)
{
    char text[32];
    for (int digits = 1;; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (digits == 17 || std::strtod(text, nullptr) == value)
            return text;
    }
}

namespace {

std::uint32_t key(Rgb c) { return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b; }

} // namespace

std::string jsonImage(const RgbaImage& image)
{
    const int width = image.width(), height = image.height();
    std::map<std::uint32_t, int> counts;
    std::vector<Rgb> colours;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (++counts[key(image.pixel(x, y))] == 1)
                colours.push_back(image.pixel(x, y));
    // The commonest first: the fill, which no rectangle repeats.
    std::stable_sort(colours.begin(), colours.end(),
                     [&](Rgb a, Rgb b) { return counts[key(a)] > counts[key(b)]; });

    // Each rectangle a run along a row, as far down as the rows below repeat it; colour by
    // colour, so that the page sets each colour once. No two rectangles overlap.
    std::vector<bool> covered(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto at = [&](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    };
    const auto free = [&](int x, int y, Rgb colour) {
        return !covered[at(x, y)] && image.pixel(x, y) == colour;
    };
    std::string rects;
    for (std::size_t c = 1; c < colours.size(); ++c) {
        const Rgb colour = colours[c];
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!free(x, y, colour))
                    continue;
                int right = x + 1;
                while (right < width && free(right, y, colour))
                    ++right;
                int bottom = y + 1;
                while (bottom < height) {
                    bool same = true;
                    for (int i = x; i < right && same; ++i)
                        same = free(i, bottom, colour);
                    if (!same)
                        break;
                    ++bottom;
                }
                for (int j = y; j < bottom; ++j)
                    for (int i = x; i < right; ++i)
                        covered[at(i, j)] = true;
                if (!rects.empty())
                    rects += ',';
                rects += std::to_string(c) + ',' + std::to_string(x) + ',' + std::to_string(y) +
                         ',' + std::to_string(right - x) + ',' + std::to_string(bottom - y);
            }
        }
    }
    std::string palette;
    for (const Rgb c : colours)
        palette += (palette.empty() ? "[" : ",[") + std::to_string(c.r) + ',' +
                   std::to_string(c.g) + ',' + std::to_string(c.b) + ']';
    return "{\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) +
           ",\"colours\":[" + palette + "],\"rects\":[" + rects + "]}";
}

std::string FirstFrameRecording::json() const
{
    std::string out = "{\"ratio\":" + jsonNumber(ratio) + ",\"measures\":[";
    for (std::size_t i = 0; i < measures.size(); ++i)
        out += (i ? ",[" : "[") + jsonString(measures[i].text) + ',' +
               std::to_string(measures[i].pixelSize) + ',' + jsonNumber(measures[i].answerPx) + ']';
    out += "],\"calls\":[";
    for (std::size_t i = 0; i < calls.size(); ++i)
        out += (i ? "," : "") + calls[i];
    return out + "]}";
}
