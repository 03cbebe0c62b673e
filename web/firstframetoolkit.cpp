/*
 * Answers the toolkit's functions without a browser: a command becomes one JSON array appended to
 * the shared recording, in the order the program makes them, and a question is answered from data
 * held here. The state kept between calls is the window font's size and the fields' texts:
 * setWindowFont decides what size 0 means in a later measurement, and setFieldText what fieldText
 * gives back. A measurement missing from the tables clears the recording's complete flag and the
 * run goes on.
 */
#include "canvasgeometry.h"
#include "firstframerecording.h"
#include "pagetoolkit.h"
#include "rgbaimage.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>

// The page's toolkit at build time: each call is written down with its arguments in the
// shape page.js's function of the same name takes them, and the widths of text come
// from the recording's table of what the browsers it is for measure.

namespace {

FirstFrameRecording& recording() { return firstFrameRecording(); }

// The arguments are joined as they come, so each must be JSON already; only the function's name is
// quoted here. focusField(0) becomes ["focusField",0], and one string may carry several arguments
// with their commas, as imagePlace's does.
void record(std::string_view function, std::initializer_list<std::string> arguments)
{
    std::string call = "[" + jsonString(function);
    for (const std::string& a : arguments)
        call += "," + a;
    recording().calls.push_back(call + "]");
}

std::string number(int value) { return std::to_string(value); }

std::string jsonRect(PixelRect r)
{
    return "[" + number(r.left) + "," + number(r.top) + "," + number(r.width) + "," +
           number(r.height) + "]";
}

std::string jsonRgb(Rgb c)
{
    return "[" + number(c.r) + "," + number(c.g) + "," + number(c.b) + "]";
}

// Keeps one entry for each pair of text and size: a repeated question leaves the first answer in
// place and the list no longer than it was.
void measured(std::string_view text, int pixelSize, double answerPx)
{
    auto& measures = recording().measures;
    const bool known = std::any_of(measures.begin(), measures.end(), [&](const auto& m) {
        return m.text == text && m.pixelSize == pixelSize;
    });
    if (!known)
        measures.push_back({std::string(text), pixelSize, answerPx});
}

std::map<int, std::string>& fieldTexts()
{
    static std::map<int, std::string> texts;
    return texts;
}

} // namespace

void setDocumentTitle(std::string_view title) { record("setDocumentTitle", {jsonString(title)}); }

void createTextBox(std::string_view name, int field, PixelRect rect,
                   std::string_view accessibleName, std::string_view toolTip, int maxLength)
{
    record("createTextBox", {jsonString(name), number(field), jsonRect(rect),
                             jsonString(accessibleName), jsonString(toolTip), number(maxLength)});
}

void createCaption(std::string_view name, PixelRect rect, std::string_view text, int buddyField)
{
    record("createCaption",
           {jsonString(name), jsonRect(rect), jsonString(text), number(buddyField)});
}

void createButton(std::string_view name, PixelRect rect, std::string_view caption)
{
    record("createButton", {jsonString(name), jsonRect(rect), jsonString(caption)});
}

void createPicture(std::string_view name, PixelRect outer, int borderPx, Rgb shadow, Rgb light,
                   std::string_view accessibleName)
{
    record("createPicture", {jsonString(name), jsonRect(outer), number(borderPx), jsonRgb(shadow),
                             jsonRgb(light), jsonString(accessibleName)});
}

void setWindowFont(int pixelSize)
{
    // Kept as well as recorded, since measurements at size 0 and windowFontHeightPx look up their
    // answers under this size.
    recording().windowFontPx = pixelSize;
    record("setWindowFont", {number(pixelSize)});
}

double textAdvancePx(std::string_view text) { return textAdvancePx(text, 0); }

// Looks for exactly this text at exactly this size, with no estimate from a neighbouring one.
// After setWindowFont(9), size 0 searches under 9, while an explicit 10 searches under 10.
double textAdvancePx(std::string_view text, int pixelSize)
{
    const int px = pixelSize ? pixelSize : recording().windowFontPx;
    const auto advances = recording().widths.advances;
    const auto found = std::find_if(advances.begin(), advances.end(), [&](const TextAdvance& a) {
        return a.text == text && a.pixelSize == px;
    });
    if (found == advances.end()) {
        // A string_view need not end in NUL, so the precision bounds what is printed.
        std::fprintf(stderr, "page-first-frame: no width of \"%.*s\" at %d px in the table\n",
                     static_cast<int>(text.size()), text.data(), px);
        // The 0 returned lets the run continue but would count as fitting a box, so this flag is
        // what marks the recording as resting on a missing width.
        recording().complete = false;
        return 0;
    }
    // Noted under px, not pixelSize, so a question asked with 0 shares its entry with the same one
    // asked by explicit size.
    measured(text, px, found->advancePx);
    return found->advancePx;
}

double windowFontHeightPx()
{
    const int px = recording().windowFontPx;
    const auto heights = recording().widths.fontHeights;
    const auto found = std::find_if(heights.begin(), heights.end(),
                                    [&](const FontHeight& h) { return h.pixelSize == px; });
    if (found == heights.end()) {
        std::fprintf(stderr, "page-first-frame: no font height at %d px in the table\n", px);
        recording().complete = false;
        return 0;
    }
    measured({}, px, found->heightPx);
    return found->heightPx;
}

void setFieldText(int field, std::string_view text)
{
    fieldTexts()[field] = std::string(text);
    record("setFieldText", {number(field), jsonString(text)});
}

// A field not set before gets an empty entry from the map's [] and so reads as empty text.
std::string fieldText(int field) { return fieldTexts()[field]; }

void focusField(int field) { record("focusField", {number(field)}); }

void setChartDescription(std::string_view summary)
{
    record("setChartDescription", {jsonString(summary)});
}

void showMessage(std::string_view text, int focusField, MessageKind kind)
{
    record("showMessage", {jsonString(text), number(focusField),
                           kind == MessageKind::Information ? "true" : "false"});
}

void announceInLiveRegion(std::string_view text) { record("announce", {jsonString(text)}); }

double devicePixelRatio() { return recording().ratio; }

// The arguments after the image, as page.js's putCanvasImage and fillCanvasImage take
// them: the image's size, the canvas's and Picture1's border, in device pixels.
std::string imagePlace(CanvasId canvas, int widthDevicePx, int heightDevicePx, double ratio)
{
    // The browser's toolkit calls the same canvasGeometry, so the recorded place matches what a
    // live call would send for this size and ratio.
    const CanvasGeometry g = canvasGeometry(canvas, widthDevicePx, heightDevicePx, ratio);
    return number(widthDevicePx) + "," + number(heightDevicePx) + ",[" + number(g.widthDevicePx) +
           "," + number(g.heightDevicePx) + "]," + number(g.borderDevicePx);
}

void putCanvasImage(CanvasId canvas, const RgbaImage& image, double ratio)
{
    record("putCanvasImage", {number(static_cast<int>(canvas)), jsonImage(image),
                              imagePlace(canvas, image.width(), image.height(), ratio)});
}

void fillCanvas(CanvasId canvas, int widthDevicePx, int heightDevicePx, Rgb colour, double ratio)
{
    // Recorded under the script's name, fillCanvasImage, with the colour where putCanvasImage has
    // its image; the place that follows has the same four parts.
    record("fillCanvasImage", {number(static_cast<int>(canvas)), jsonRgb(colour),
                               imagePlace(canvas, widthDevicePx, heightDevicePx, ratio)});
}

void fillCanvasText(CanvasId canvas, std::string_view text, double xPx, double yPx, Rgb colour)
{
    record("fillCanvasText", {number(static_cast<int>(canvas)), jsonString(text), jsonNumber(xPx),
                              jsonNumber(yPx), jsonRgb(colour)});
}
