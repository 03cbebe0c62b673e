#pragma once

#include <array>
#include <span>
#include <string_view>

// The widths the browsers give the window's texts, and the window font's height, in CSS
// pixels, as they lay out Noto Sans CJK JP, the first of the page's families, on Debian 12
// and 13. The first frame is made with each table at build time; a browser whose own
// widths differ from every table by more than the page allows (page.js) waits for the
// program instead. A text missing from a table leaves the page without that table's
// frame, and the build says which: its width is pageToolkit.textAdvance(text, px) in the
// browser, its height pageToolkit.windowFontHeight(px).
struct TextAdvance {
    std::string_view text;
    int pixelSize;
    double advancePx;
};

struct FontHeight {
    int pixelSize;
    double heightPx; // ascent and descent
};

struct FirstFrameWidths {
    std::span<const TextAdvance> advances;
    std::span<const FontHeight> fontHeights;
};

// Chromium 156 and Firefox 153, which agree to within 0.02 px.
inline constexpr auto commonBrowserAdvances = std::to_array<TextAdvance>({
    // Every caption and default text, to choose the window's font size.
    {"47", 10, 11.1},
    {"R25=", 10, 23.0},
    {"3610", 10, 22.2},
    {"B=", 10, 12.1167},
    {"0.01", 10, 19.4333},
    {"C=", 10, 11.9333},
    {"計算", 10, 20.0},
    {"kΩ", 10, 13.1},
    {"K", 10, 6.4667},
    {"μF", 10, 11.8},
    {"(Hz)", 10, 18.8},
    {"(℃)", 10, 16.7667},
    {"(kΩ)", 10, 19.8667},
    {"1", 10, 5.55},
    {"1000000", 10, 38.85},
    {"2048", 10, 22.2},
    {"Rs=", 10, 16.5833},
    {"Rp=", 10, 18.1},
    {"N=", 10, 12.7833},
    {"1.3", 10, 13.8833},
    {"K=", 10, 12.0167},
    // The axis labels as the chart prints them.
    {"10", 10, 11.1},
    {" 0 ", 10, 10.0167},
    {" 1 ", 10, 10.0167},
    {" 2 ", 10, 10.0167},
    {" 3 ", 10, 10.0167},
    {" 4 ", 10, 10.0167},
    {" 5 ", 10, 10.0167},
    {"-1 ", 10, 11.25},
    {"-2 ", 10, 11.25},
    {" 25 ", 10, 15.5667},
    {" 50 ", 10, 15.5667},
    {" 75 ", 10, 15.5667},
    {" 100 ", 10, 21.1167},
});

inline constexpr auto commonBrowserFontHeights = std::to_array<FontHeight>({{10, 15}});

// WebKitGTK 2.50 and 2.52, which give whole pixels; with these widths the window takes
// a font of 9 px.
inline constexpr auto webKitAdvances = std::to_array<TextAdvance>({
    // Every caption and default text at 10 px, where the window's font size is chosen.
    {"47", 10, 12},
    {"R25=", 10, 24},
    {"3610", 10, 24},
    {"B=", 10, 13},
    {"0.01", 10, 21},
    {"C=", 10, 12},
    {"計算", 10, 20},
    {"kΩ", 10, 14},
    {"K", 10, 6},
    {"μF", 10, 12},
    {"(Hz)", 10, 18},
    {"(℃)", 10, 16},
    {"(kΩ)", 10, 20},
    {"1", 10, 6},
    {"1000000", 10, 42},
    {"2048", 10, 24},
    {"Rs=", 10, 17},
    {"Rp=", 10, 18},
    {"N=", 10, 13},
    {"1.3", 10, 15},
    {"K=", 10, 12},
    {"10", 10, 12},
    {" 0 ", 10, 10},
    {" 1 ", 10, 10},
    {" 2 ", 10, 10},
    {" 3 ", 10, 10},
    {" 4 ", 10, 10},
    {" 5 ", 10, 10},
    {"-1 ", 10, 11},
    {"-2 ", 10, 11},
    {" 25 ", 10, 16},
    {" 50 ", 10, 16},
    {" 75 ", 10, 16},
    {" 100 ", 10, 22},
    // The same at 9 px, the size the window takes, with the axis labels.
    {"47", 9, 10},
    {"R25=", 9, 21},
    {"3610", 9, 20},
    {"B=", 9, 11},
    {"0.01", 9, 18},
    {"C=", 9, 11},
    {"計算", 9, 18},
    {"kΩ", 9, 12},
    {"K", 9, 6},
    {"μF", 9, 11},
    {"(Hz)", 9, 17},
    {"(℃)", 9, 15},
    {"(kΩ)", 9, 18},
    {"1", 9, 5},
    {"1000000", 9, 35},
    {"2048", 9, 20},
    {"Rs=", 9, 15},
    {"Rp=", 9, 17},
    {"N=", 9, 12},
    {"1.3", 9, 13},
    {"K=", 9, 11},
    {"10", 9, 10},
    {" 0 ", 9, 9},
    {" 1 ", 9, 9},
    {" 2 ", 9, 9},
    {" 3 ", 9, 9},
    {" 4 ", 9, 9},
    {" 5 ", 9, 9},
    {"-1 ", 9, 10},
    {"-2 ", 9, 10},
    {" 25 ", 9, 14},
    {" 50 ", 9, 14},
    {" 75 ", 9, 14},
    {" 100 ", 9, 19},
});
inline constexpr auto webKitFontHeights = std::to_array<FontHeight>({{10, 15}, {9, 13}});

inline constexpr std::array firstFrameWidths = {
    FirstFrameWidths{commonBrowserAdvances, commonBrowserFontHeights},
    FirstFrameWidths{webKitAdvances, webKitFontHeights},
};
