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

void drawLabels(DrawingSurface& form)
{
    form.setForeColor(frequencyAxis.labelColour);
    for (int i = 0; i <= decadesPerAxis; ++i)
        printDecade(form, 20, 4450 - twipsPerDecade * i, 50, i + 2);
    form.setForeColor(resistanceAxis.labelColour);
    for (int i = 0; i <= decadesPerAxis; ++i)
        printDecade(form, 350, 4450 - twipsPerDecade * i, 50, i);
    // The resolution's base, 10^-3, has no label: its column starts one decade up.
    form.setForeColor(resolutionAxis.labelColour);
    for (int i = 0; i < decadesPerAxis; ++i)
        printDecade(form, 4350, 3250 - twipsPerDecade * i, 20, i - 2);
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
