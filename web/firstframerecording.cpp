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

struct Fill {
    int colour, x, y, width, height;
};

// The rectangles that paint an image over its fill, given each pixel's place in the
// painting order (0 for the fill). A rectangle of one colour may reach over pixels of
// its own colour already painted and of the colours painted after it, which paint those
// again; never over the fill or a colour painted before. Each is a run along a row,
// taken as far down as the rows below allow and cut back to the last pixel it paints.
std::vector<Fill> fillsInOrder(const std::vector<int>& order, int width, int height, int colours)
{
    const auto at = [&](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    };
    std::vector<bool> painted(order.size());
    std::vector<Fill> fills;
    for (int c = 1; c < colours; ++c) {
        const auto reachable = [&](int x, int y) { return order[at(x, y)] >= c; };
        const auto wanted = [&](int x, int y) {
            return order[at(x, y)] == c && !painted[at(x, y)];
        };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!wanted(x, y))
                    continue;
                int right = x + 1;
                for (int i = x + 1; i < width && reachable(i, y); ++i)
                    if (wanted(i, y))
                        right = i + 1;
                int bottom = y + 1;
                for (int j = y + 1; j < height; ++j) {
                    bool reached = true, wants = false;
                    for (int i = x; i < right && reached; ++i) {
                        reached = reachable(i, j);
                        wants = wants || wanted(i, j);
                    }
                    if (!reached)
                        break;
                    if (wants)
                        bottom = j + 1;
                }
                for (int j = y; j < bottom; ++j)
                    for (int i = x; i < right; ++i)
                        if (order[at(i, j)] == c)
                            painted[at(i, j)] = true;
                fills.push_back({c, x, y, right - x, bottom - y});
            }
        }
    }
    return fills;
}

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

    // The painting order of the other colours that takes the fewest rectangles, where
    // there are few enough to try every order: the chart's lines cross, and whichever is
    // painted later need not stop at the crossing.
    const auto fillsFor = [&](const std::vector<Rgb>& inOrder) {
        std::map<std::uint32_t, int> place;
        for (std::size_t c = 0; c < inOrder.size(); ++c)
            place[key(inOrder[c])] = static_cast<int>(c);
        std::vector<int> order(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                order[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)] = place[key(image.pixel(x, y))];
        return fillsInOrder(order, width, height, static_cast<int>(inOrder.size()));
    };
    std::vector<Rgb> best = colours;
    std::vector<Fill> fills = fillsFor(colours);
    constexpr std::size_t mostColoursTried = 5;
    if (colours.size() > 2 && colours.size() <= mostColoursTried) {
        const auto byKey = [](Rgb a, Rgb b) { return key(a) < key(b); };
        std::vector<Rgb> tried = colours;
        std::sort(tried.begin() + 1, tried.end(), byKey);
        do {
            std::vector<Fill> candidate = fillsFor(tried);
            if (candidate.size() < fills.size()) {
                fills = std::move(candidate);
                best = tried;
            }
        } while (std::next_permutation(tried.begin() + 1, tried.end(), byKey));
    }

    std::string rects;
    for (const Fill& f : fills) {
        if (!rects.empty())
            rects += ',';
        rects += std::to_string(f.colour) + ',' + std::to_string(f.x) + ',' + std::to_string(f.y) +
                 ',' + std::to_string(f.width) + ',' + std::to_string(f.height);
    }
    std::string palette;
    for (const Rgb c : best)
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
