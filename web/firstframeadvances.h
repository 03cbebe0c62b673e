#pragma once

#include <array>
#include <string_view>

// The widths the browser gives the window's texts, as Chromium 156 and Firefox 153 lay
// out Noto Sans CJK JP, the first of the page's families, on Debian 12 and 13: the two
// agree to within 0.02 px. The first frame is made with them at build time; a browser
// whose own widths differ from these by more than the page allows (page.js) waits for
// the program instead. A text missing here leaves the page without a first frame, and
// the build says which: its width is pageToolkit.textAdvance(text, px) in either browser.
struct TextAdvance {
    std::string_view text;
    int pixelSize;
    double advancePx;
};

inline constexpr double firstFrameFontHeightPx = 15; // ascent and descent at 10 px

inline constexpr auto firstFrameAdvances = std::to_array<TextAdvance>({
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
