/*
 * Answers the toolkit's calls from one shared FakePage: measurements come from its settings, and
 * whatever is put on a canvas is appended to its lists in call order.
 */
#include "fakepagetoolkit.h"

FakePage& fakePage()
{
    static FakePage page;
    return page;
}

void setWindowFont(int pixelSize) { fakePage().windowFontPx = pixelSize; }

double textAdvancePx(std::string_view text) { return textAdvancePx(text, fakePage().windowFontPx); }

double textAdvancePx(std::string_view text, int pixelSize)
{
    // By default "10" at 10 pixels is 0.7 * 10 * 2 = 14 px wide.
    return fakePage().advancePx(text, pixelSize);
}

double windowFontHeightPx() { return fakePage().lineHeightPx; }

void putCanvasImage(CanvasId canvas, const RgbaImage& image, double ratio)
{
    fakePage().images.push_back({canvas, image, ratio});
}

// Kept as the image it stands for.
void fillCanvas(CanvasId canvas, int widthDevicePx, int heightDevicePx, Rgb colour, double ratio)
{
    putCanvasImage(canvas, RgbaImage(widthDevicePx, heightDevicePx, colour), ratio);
}

void fillCanvasText(CanvasId canvas, std::string_view text, double xPx, double yPx, Rgb colour)
{
    // Copies the text, as a view need not outlive the call.
    fakePage().texts.push_back(
        {canvas, std::string(text), xPx, yPx, colour, fakePage().images.size()});
}
