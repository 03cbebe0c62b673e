#pragma once

#include "firstframeadvances.h"

#include <string>
#include <string_view>
#include <vector>

class RgbaImage;

// What the page's program asks of the browser while it opens the window, taken down at
// build time instead of done (firstframetoolkit.cpp): each call to the document's side
// as the page's script would receive it, and each width or height it read and was given,
// which a browser must give alike for the calls to hold there.
struct FirstFrameRecording {
    struct Measure {
        std::string text; // empty for the font's height
        int pixelSize;
        double answerPx;
    };
    double ratio = 1;
    FirstFrameWidths widths; // what the browsers this frame is for measure
    int windowFontPx = 10;
    bool complete = true;           // false where a width was asked for that its table lacks
    std::vector<std::string> calls; // JSON arrays: the function's name, then its arguments
    std::vector<Measure> measures;

    std::string json() const;
};

// The recording the toolkit's functions write to while the recorder runs Load.
FirstFrameRecording& firstFrameRecording();

std::string jsonString(std::string_view text);
std::string jsonNumber(double value);
// The image as its most common colour and rectangles of the others, each colour's painted
// over those listed before it, which the page's script fills back into the same pixels.
std::string jsonImage(const RgbaImage& image);
