#include "pagefont.h"

#include "captions.h"
#include "form1layout.h"
#include "pagelook.h"
#include "pagetoolkit.h"
#include "parameterfields.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct TextFit {
    std::string text;
    int widthPx;
};

// A name caption reaches under its field; only the part left of it shows.
std::vector<TextFit> textsToFit()
{
    std::vector<TextFit> fits;
    for (const ControlLayout& c : form1Controls) {
        const int width = pixels(c.widthTwips);
        switch (c.kind) {
        case ControlKind::TextBox:
            fits.push_back(
                {std::string(parameterFields.at(static_cast<std::size_t>(c.index)).defaultText),
                 width - pageLook::textBoxFramePx});
            break;
        case ControlKind::FieldCaption:
            if (c.captionText == CaptionText::FieldName) {
                fits.push_back({controlCaption(c),
                                pixels(fieldBoxLayout(c.field).leftTwips) - pixels(c.leftTwips)});
                break;
            }
            [[fallthrough]];
        case ControlKind::AxisCaption:
            fits.push_back({controlCaption(c), width});
            break;
        case ControlKind::Button:
            fits.push_back({controlCaption(c), width - pageLook::buttonFramePx});
            break;
        case ControlKind::Picture:
            break;
        }
    }
    return fits;
}

} // namespace

int windowFontPixelSize()
{
    const std::vector<TextFit> texts = textsToFit();
    for (int px = 10; px > 8; --px)
        if (std::all_of(texts.begin(), texts.end(),
                        [&](const TextFit& t) { return textAdvancePx(t.text, px) <= t.widthPx; }))
            return px;
    return 8;
}
