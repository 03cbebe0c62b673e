#include "chartbackground.h"

#include "chartscale.h"
#include "drawingsurface.h"

#include <cmath>
#include <string_view>

namespace {

constexpr auto full = static_cast<Twips>(plotSize);

void horizontal(DrawingSurface& s, PreciseTwips y, Rgb colour)
{
    const auto yf = static_cast<Twips>(y);
    s.Line(0, yf, full, yf, colour);
}

void vertical(DrawingSurface& s, PreciseTwips x, Rgb colour)
{
    const auto xf = static_cast<Twips>(x);
    s.Line(xf, 0, xf, full, colour);
}

void drawGrid(DrawingSurface& picture)
{
    // Black between the decades, grey at 2× to 9× within each.
    for (int i = 1; i < decadesPerAxis; ++i)
        horizontal(picture, plotSize - twipsPerDecade * i, palette::black);
    for (int i = 0; i < decadesPerAxis; ++i)
        for (int j = 2; j <= 9; ++j)
            horizontal(picture,
                       plotSize - twipsPerDecade * std::log(j) / std::log(10.0) -
                           twipsPerDecade * i,
                       palette::grey);
    for (int i = 1; i <= 3; ++i)
        vertical(picture, 900.0 * i, palette::black);
    for (int i = 0; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            vertical(picture, 900.0 * i + 180.0 * j, palette::grey);
}

// "10" with the exponent raised 70 twips behind it, pulled back by backStep.
void printDecade(DrawingSurface& form, PreciseTwips x, PreciseTwips y, Twips backStep, int exponent)
{
    form.setCurrentX(static_cast<Twips>(x));
    form.setCurrentY(static_cast<Twips>(y));
    form.Print("10", PrintEnd::Continue);
    form.setCurrentX(form.CurrentX() - backStep);
    form.setCurrentY(form.CurrentY() - 70);
    form.Print(printedNumber(exponent), PrintEnd::NextLine);
}

// A column of decade labels beside the plot area, in window twips: the lowest label's
// start, each higher one a decade above it.
struct DecadeColumn {
    Rgb colour;
    PreciseTwips left;
    PreciseTwips lowestTop;
    Twips backStep;
    int lowestExponent;
    int labelCount;
};

// In drawing order: frequency (10^2 to 10^5 Hz), resistance (10^0 to 10^3 kΩ) at the
// left, resolution (10^-2 to 10^0 ℃) at the right, whose bottom decade has no label.
constexpr DecadeColumn decadeColumns[] = {
    {frequencyAxis.labelColour, 20, 4450, 50, 2, decadesPerAxis + 1},
    {resistanceAxis.labelColour, 350, 4450, 50, 0, decadesPerAxis + 1},
    // The resolution's base, 10^-3, has no label: its column starts one decade up.
    {resolutionAxis.labelColour, 4350, 3250, 20, -2, decadesPerAxis},
};

void drawLabels(DrawingSurface& form)
{
    for (const DecadeColumn& column : decadeColumns) {
        form.setForeColor(column.colour);
        for (int i = 0; i < column.labelCount; ++i)
            printDecade(form, column.left, column.lowestTop - twipsPerDecade * i, column.backStep,
                        column.lowestExponent + i);
    }
    // 0, 25, 50, 75 and 100 ℃ below the chart.
    form.setForeColor(palette::black);
    for (int i = 0; i <= 4; ++i) {
        form.setCurrentX(static_cast<Twips>(900 * i + 550));
        form.setCurrentY(4550);
        form.Print(printedNumber(25 * i), PrintEnd::NextLine);
    }
}

} // namespace

void drawChartBackground(DrawingSurface& picture, DrawingSurface& form)
{
    drawGrid(picture);
    drawLabels(form);
}
