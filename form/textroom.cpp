/*
 * Walks the control table once, in its order, and pairs each text with the pixels left for it;
 * Picture1 adds none.
 */
#include "textroom.h"

#include "form1layout.h"
#include "parameterfields.h"

std::vector<TextRoom> textsToFit(const ControlChromePx& chrome)
{
    std::vector<TextRoom> rooms;
    for (const ControlLayout& c : form1Controls) {
        const double width = pixels(c.widthTwips);
        switch (c.kind) {
        case ControlKind::TextBox:
            // A text box's index in Text1 is also its field number.
            rooms.push_back(
                {std::string(parameterFields.at(static_cast<std::size_t>(c.index)).defaultText),
                 width - chrome.textBox});
            break;
        case ControlKind::FieldCaption:
            if (c.captionText == CaptionText::FieldName) {
                // Label1(0) starts at 60 twips and its box at 480, so 420 of its 825 twips count.
                rooms.push_back(
                    {controlCaption(c),
                     double(pixels(fieldBoxLayout(c.field).leftTwips) - pixels(c.leftTwips))});
                break;
            }
            // No text box covers a unit, so its full width counts.
            [[fallthrough]];
        case ControlKind::AxisCaption:
            rooms.push_back({controlCaption(c), width});
            break;
        case ControlKind::Button:
            rooms.push_back({controlCaption(c), width - chrome.button});
            break;
        case ControlKind::Picture:
            break;
        }
    }
    return rooms;
}
