/*
 * Carries the program's requests across to the page's script and brings its answers back. The C++
 * functions flatten texts, rectangles and colours into pointers and numbers, which is what an
 * EM_JS function can take, and the JavaScript bodies rebuild them as strings and arrays for the
 * pageToolkit object, which must exist before the first call. Nothing is remembered here between
 * calls: texts, font and focus belong to the document. Field text is the one answer that comes
 * back in allocated memory, which fieldText frees.
 */
#include "pagetoolkit.h"

#include "canvasgeometry.h"
#include "rgbaimage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// Each call hands its texts over as UTF-8 bytes and a length; the page's script (page.js)
// holds the document side of each function.

namespace {

// clang-format off
EM_JS(void, jsSetDocumentTitle, (const char* title, int length), {
    pageToolkit.setDocumentTitle(UTF8ToString(title, length));
});
// The length bounds each read, since a string_view need not end in NUL. UTF8ToString makes a
// JavaScript string of its own, so the bytes have to last only for the call.
EM_JS(void, jsCreateTextBox, (const char* control, int controlLength, int field, int left,
                              int top, int width, int height, const char* name, int nameLength,
                              const char* tip, int tipLength, int maxLength), {
    pageToolkit.createTextBox(UTF8ToString(control, controlLength), field,
                              [left, top, width, height], UTF8ToString(name, nameLength),
                              UTF8ToString(tip, tipLength), maxLength);
});
EM_JS(void, jsCreateCaption, (const char* control, int controlLength, int left, int top,
                              int width, int height, const char* text, int length,
                              int buddyField), {
    pageToolkit.createCaption(UTF8ToString(control, controlLength), [left, top, width, height],
                              UTF8ToString(text, length), buddyField);
});
EM_JS(void, jsCreateButton, (const char* control, int controlLength, int left, int top,
                             int width, int height, const char* text, int length), {
    pageToolkit.createButton(UTF8ToString(control, controlLength), [left, top, width, height],
                             UTF8ToString(text, length));
});
// The six colour channels cross one by one and are regrouped here, so their order must match the
// call in createPicture: shadow first, then light, each as red, green, blue.
EM_JS(void, jsCreatePicture, (const char* control, int controlLength, int left, int top,
                              int width, int height, int border, int shadowR, int shadowG,
                              int shadowB, int lightR, int lightG, int lightB, const char* name,
                              int length), {
    pageToolkit.createPicture(UTF8ToString(control, controlLength), [left, top, width, height],
                              border, [shadowR, shadowG, shadowB], [lightR, lightG, lightB],
                              UTF8ToString(name, length));
});
EM_JS(void, jsSetWindowFont, (int pixelSize), { pageToolkit.setWindowFont(pixelSize); });
EM_JS(double, jsTextAdvance, (const char* text, int length, int pixelSize), {
    return pageToolkit.textAdvance(UTF8ToString(text, length), pixelSize);
});
EM_JS(double, jsWindowFontHeight, (), { return pageToolkit.windowFontHeight(); });
EM_JS(void, jsSetFieldText, (int field, const char* text, int length), {
    pageToolkit.setFieldText(field, UTF8ToString(text, length));
});
// The text in memory the caller frees, and its length in bytes: a NUL typed in the field
// is part of it, not its end.
EM_JS(char*, jsFieldText, (int field, int* length), {
    const text = pageToolkit.fieldText(field);
    const size = lengthBytesUTF8(text) + 1;
    const bytes = _malloc(size);
    stringToUTF8(text, bytes, size);
    HEAP32[length >> 2] = size - 1;
    return bytes;
});
EM_JS(void, jsFocusField, (int field), { pageToolkit.focusField(field); });
EM_JS(void, jsSetChartDescription, (const char* text, int length), {
    pageToolkit.setChartDescription(UTF8ToString(text, length));
});
// The flag crosses as an integer; the comparison turns it back into a real boolean, the same form
// the build-time recording writes.
EM_JS(void, jsShowMessage, (const char* text, int length, int focusField, int information), {
    pageToolkit.showMessage(UTF8ToString(text, length), focusField, information !== 0);
});
EM_JS(void, jsAnnounce, (const char* text, int length), {
    pageToolkit.announce(UTF8ToString(text, length));
});
EM_JS(double, jsDevicePixelRatio, (), { return pageToolkit.devicePixelRatio(); });
// Four bytes a pixel, so 300 × 200 spans 240000 bytes. subarray gives a view of the program's
// memory and no copy: it holds for this call only, as the image may be freed or the memory grow
// afterwards.
EM_JS(void, jsPutCanvasImage, (int canvas, const unsigned char* bytes, int width, int height,
                               int canvasWidth, int canvasHeight, int border), {
    pageToolkit.putCanvasImage(canvas, HEAPU8.subarray(bytes, bytes + width * height * 4), width,
                               height, [canvasWidth, canvasHeight], border);
});
EM_JS(void, jsFillCanvasText, (int canvas, const char* text, int length, double x, double y,
                               int r, int g, int b), {
    pageToolkit.fillCanvasText(canvas, UTF8ToString(text, length), x, y, [r, g, b]);
});
// No pixels cross, only the size and the colour, which moves from last here to the place
// putCanvasImage gives its bytes.
EM_JS(void, jsFillCanvas, (int canvas, int width, int height, int canvasWidth, int canvasHeight,
                           int border, int r, int g, int b), {
    pageToolkit.fillCanvasImage(canvas, [r, g, b], width, height, [canvasWidth, canvasHeight],
                                border);
});
// clang-format on

int length(std::string_view text) { return static_cast<int>(text.size()); }

} // namespace

void setDocumentTitle(std::string_view title) { jsSetDocumentTitle(title.data(), length(title)); }

void createTextBox(std::string_view name, int field, PixelRect rect,
                   std::string_view accessibleName, std::string_view toolTip, int maxLength)
{
    jsCreateTextBox(name.data(), length(name), field, rect.left, rect.top, rect.width, rect.height,
                    accessibleName.data(), length(accessibleName), toolTip.data(), length(toolTip),
                    maxLength);
}

void createCaption(std::string_view name, PixelRect rect, std::string_view text, int buddyField)
{
    jsCreateCaption(name.data(), length(name), rect.left, rect.top, rect.width, rect.height,
                    text.data(), length(text), buddyField);
}

void createButton(std::string_view name, PixelRect rect, std::string_view caption)
{
    jsCreateButton(name.data(), length(name), rect.left, rect.top, rect.width, rect.height,
                   caption.data(), length(caption));
}

void createPicture(std::string_view name, PixelRect outer, int borderPx, Rgb shadow, Rgb light,
                   std::string_view accessibleName)
{
    jsCreatePicture(name.data(), length(name), outer.left, outer.top, outer.width, outer.height,
                    borderPx, shadow.r, shadow.g, shadow.b, light.r, light.g, light.b,
                    accessibleName.data(), length(accessibleName));
}

void setWindowFont(int pixelSize) { jsSetWindowFont(pixelSize); }

// Size 0 stands for the window's current font size, and the script is left to resolve it.
double textAdvancePx(std::string_view text) { return textAdvancePx(text, 0); }

double textAdvancePx(std::string_view text, int pixelSize)
{
    return jsTextAdvance(text.data(), length(text), pixelSize);
}

double windowFontHeightPx() { return jsWindowFontHeight(); }

// No copy is kept on this side, so a later fieldText returns what the document holds then,
// including what was typed since.
void setFieldText(int field, std::string_view text)
{
    jsSetFieldText(field, text.data(), length(text));
}

std::string fieldText(int field)
{
    // Filled in by the script through its address; HEAP32 counts in four-byte integers, hence the
    // shift by 2 there. The name hides the length function within this body.
    int length = 0;
    // The script allocates with the program's own malloc, so std::free is the matching release,
    // and the pointer frees the bytes even if building the string throws. An empty field still
    // allocates one byte, for the closing NUL.
    const std::unique_ptr<char, decltype(&std::free)> bytes(jsFieldText(field, &length),
                                                            &std::free);
    // Built from the count, so a NUL inside the text does not cut it short: "a", NUL, "b" is
    // allocated as 4 bytes and comes back as 3.
    return std::string(bytes.get(), static_cast<std::size_t>(length));
}

void focusField(int field) { jsFocusField(field); }

void setChartDescription(std::string_view summary)
{
    jsSetChartDescription(summary.data(), length(summary));
}

void showMessage(std::string_view text, int focusField, MessageKind kind)
{
    // A focusField of -1 passes through unchanged, for no field.
    jsShowMessage(text.data(), length(text), focusField, kind == MessageKind::Information);
}

void announceInLiveRegion(std::string_view text) { jsAnnounce(text.data(), length(text)); }

double devicePixelRatio() { return jsDevicePixelRatio(); }

void putCanvasImage(CanvasId canvas, const RgbaImage& image, double ratio)
{
    // The image's size alone does not give the canvas's size or the border's width in device
    // pixels, so both are worked out here and sent along with it.
    const CanvasGeometry g = canvasGeometry(canvas, image.width(), image.height(), ratio);
    jsPutCanvasImage(static_cast<int>(canvas), image.bytes(), image.width(), image.height(),
                     g.widthDevicePx, g.heightDevicePx, g.borderDevicePx);
}

void fillCanvas(CanvasId canvas, int widthDevicePx, int heightDevicePx, Rgb colour, double ratio)
{
    // The same geometry as for a real image of this size, so switching between a plain fill and a
    // drawn image does not move or resize the canvas.
    const CanvasGeometry g = canvasGeometry(canvas, widthDevicePx, heightDevicePx, ratio);
    jsFillCanvas(static_cast<int>(canvas), widthDevicePx, heightDevicePx, g.widthDevicePx,
                 g.heightDevicePx, g.borderDevicePx, colour.r, colour.g, colour.b);
}

void fillCanvasText(CanvasId canvas, std::string_view text, double xPx, double yPx, Rgb colour)
{
    // No ratio or geometry goes along, as the text is added to a canvas already set up. It has to
    // follow putCanvasImage or fillCanvas, which clear printed text.
    jsFillCanvasText(static_cast<int>(canvas), text.data(), length(text), xPx, yPx, colour.r,
                     colour.g, colour.b);
}
