#pragma once

// Facts of the window as it starts, with the default fields, that the window tests
// and the end-to-end tests share: logical pixels at scale 1, 15 twips to a pixel.

// The plot area's top-left inner pixel in the window: Picture1's corner (660, 870)
// twips plus its 30-twip border.
inline constexpr int plotLeftPx = 46;
inline constexpr int plotTopPx = 60;
inline constexpr int plotSizePx = 240;

// Rows, in plot-area pixels, of the resistance, frequency and resolution curves at a
// temperature: floor((3600 − 1200 log10(value / base)) / 15) of x = 36 T, from a hand
// calculation of the default circuit.
struct CurveRows {
    int celsius, resistanceRow, frequencyRow, resolutionRow;
};
inline constexpr CurveRows defaultCurveRows[] = {
    {0, 67, 181, 30},   {10, 83, 165, 43},  {20, 99, 150, 56},
    {30, 113, 136, 67}, {50, 138, 112, 86}, {60, 150, 101, 94},
    {75, 166, 86, 104}, {90, 181, 73, 113}, {99, 189, 66, 116}};

// The plot-area row of the frequency axis's 10× decade line, at 2400 twips.
inline constexpr int frequencyDecadeRow = 160;
