#pragma once

#include "messagekind.h"
#include "rgb.h"

#include <string>
#include <string_view>

class RgbaImage;

// What the page asks of the browser: the controls in the document, their texts and
// focus, the message dialog, and the canvases. Positions and
// sizes are CSS pixels from the top-left of the window's box.

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

void setDocumentTitle(std::string_view title);

// Controls go into the document in the order they are made, which is the focus order,
// each marked with its design name ("Text1(0)", "Command1"). A text box takes up to
// maxLength UTF-16 code units, a longer paste cut there.
void createTextBox(std::string_view name, int field, PixelRect rect,
                   std::string_view accessibleName, std::string_view toolTip, int maxLength);
// A caption whose buddy field, when it has one (0 or more), is named by it and takes the
// focus when it is clicked.
void createCaption(std::string_view name, PixelRect rect, std::string_view text, int buddyField);
void createButton(std::string_view name, PixelRect rect, std::string_view caption);
// The drawing area: a canvas inside a sunken border of borderPx on each side, in the
// shadow colour above and left and the light one below and right.
void createPicture(std::string_view name, PixelRect outer, int borderPx, Rgb shadow, Rgb light,
                   std::string_view accessibleName);

// The window's font, in the Japanese families, at a whole pixel size.
void setWindowFont(int pixelSize);
// Width and line height of text in the window's font, in CSS pixels, unrounded.
double textAdvancePx(std::string_view text);
// The same at another pixel size, to find the size at which every text fits.
double textAdvancePx(std::string_view text, int pixelSize);
double windowFontHeightPx();

void setFieldText(int field, std::string_view text);
std::string fieldText(int field);
void focusField(int field);
// What a screen reader reads for the chart besides its name, and the chart's tooltip
// where the pointer gives no reading.
void setChartDescription(std::string_view summary);

// A modal alert dialog titled with the document's title, with the warning icon or the
// information icon. Closed, it gives the focus to the field named (its whole text
// selected), or back to where it was for -1.
void showMessage(std::string_view text, int focusField, MessageKind kind);

// The page's polite live region takes the text, which a screen reader then reads once;
// an empty text leaves it silent.
void announceInLiveRegion(std::string_view text);

// The device pixels per CSS pixel the page shows at now, as the script reads it.
double devicePixelRatio();

// The two canvases: the window's box, under the controls, and the drawing area's inside.
enum class CanvasId { Form, Picture };
// Puts the image, made at the ratio, on the canvas, replacing its content and its printed
// text.
void putCanvasImage(CanvasId canvas, const RgbaImage& image, double ratio);
// The same for an image of widthDevicePx × heightDevicePx all in one colour, which the
// program need not hold.
void fillCanvas(CanvasId canvas, int widthDevicePx, int heightDevicePx, Rgb colour, double ratio);
// Text in the window's font with its top-left at (xPx, yPx), over what the canvas shows.
void fillCanvasText(CanvasId canvas, std::string_view text, double xPx, double yPx, Rgb colour);
