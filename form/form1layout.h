#pragma once

#include "curve.h"
#include "form1caption.h"
#include "twips.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The window's controls in focus-order number, positions in twips from the
// top-left of the client area. Nothing moves when the window is resized.

// The role a control plays, which is also the control array it belongs to: the
// field captions and their units form Label1, the axes' captions Label2.
enum class ControlKind { TextBox, FieldCaption, AxisCaption, Button, Picture };

// A caption shows its own text, a field's name or unit from the field table, or the
// unit of a curve's axis.
enum class CaptionText { Own, FieldName, FieldUnit, AxisUnit };

struct ControlLayout {
    std::string_view name;
    int index; // within its control array, -1 for a single control
    ControlKind kind;
    int leftTwips;
    int topTwips;
    int widthTwips;
    int heightTwips;
    std::string_view caption;
    CaptionText captionText = CaptionText::Own;
    std::size_t field = 0;                          // for a field's name or unit
    CurveQuantity axis = CurveQuantity::Resistance; // for an axis's unit
};

// The layout's twips in logical pixels; every position in the table is a whole pixel.
inline constexpr int pixels(int twips) { return twips / static_cast<int>(twipsPerPixel); }

inline constexpr int form1WidthTwips = 4710;
inline constexpr int form1HeightTwips = 4980;
inline constexpr int form1LeftTwips = 1140;
inline constexpr int form1TopTwips = 1515;
inline constexpr int pictureBorderTwips = 30;

inline constexpr std::array<ControlLayout, 25> form1Controls{{
    {"Text1", 0, ControlKind::TextBox, 480, 30, 525, 270, ""},
    {"Label1", 0, ControlKind::FieldCaption, 60, 90, 825, 165, "", CaptionText::FieldName, 0},
    {"Text1", 1, ControlKind::TextBox, 1710, 30, 645, 270, ""},
    {"Label1", 1, ControlKind::FieldCaption, 1470, 90, 315, 165, "", CaptionText::FieldName, 1},
    {"Text1", 2, ControlKind::TextBox, 2970, 30, 525, 270, ""},
    {"Label1", 2, ControlKind::FieldCaption, 2730, 90, 315, 165, "", CaptionText::FieldName, 2},
    {"Command1", -1, ControlKind::Button, 3990, 60, 645, 405, "計算"},
    {"Picture1", -1, ControlKind::Picture, 660, 870, 3660, 3660, ""},
    {"Label1", 3, ControlKind::FieldCaption, 1050, 90, 315, 165, "", CaptionText::FieldUnit, 0},
    {"Label1", 4, ControlKind::FieldCaption, 2400, 90, 255, 165, "", CaptionText::FieldUnit, 1},
    {"Label1", 5, ControlKind::FieldCaption, 3510, 90, 285, 165, "", CaptionText::FieldUnit, 2},
    {"Label2", 0, ControlKind::AxisCaption, 30, 600, 465, 225, "", CaptionText::AxisUnit, 0,
     CurveQuantity::Frequency},
    {"Label2", 1, ControlKind::AxisCaption, 2340, 4740, 375, 225, "(℃)"},
    {"Label2", 2, ControlKind::AxisCaption, 390, 600, 465, 225, "", CaptionText::AxisUnit, 0,
     CurveQuantity::Resistance},
    {"Text1", 3, ControlKind::TextBox, 480, 300, 525, 270, ""},
    {"Text1", 4, ControlKind::TextBox, 1710, 300, 645, 270, ""},
    {"Text1", 5, ControlKind::TextBox, 2970, 300, 525, 270, ""},
    {"Label1", 6, ControlKind::FieldCaption, 150, 330, 465, 165, "", CaptionText::FieldName, 3},
    {"Label1", 7, ControlKind::FieldCaption, 1410, 360, 465, 165, "", CaptionText::FieldName, 4},
    {"Label1", 8, ControlKind::FieldCaption, 2730, 360, 465, 165, "", CaptionText::FieldName, 5},
    {"Label1", 9, ControlKind::FieldCaption, 1050, 360, 315, 165, "", CaptionText::FieldUnit, 3},
    {"Label1", 10, ControlKind::FieldCaption, 2400, 360, 315, 165, "", CaptionText::FieldUnit, 4},
    {"Label2", 3, ControlKind::AxisCaption, 4320, 600, 375, 225, "", CaptionText::AxisUnit, 0,
     CurveQuantity::Resolution},
    {"Text1", 6, ControlKind::TextBox, 1710, 570, 645, 270, ""},
    {"Label1", 11, ControlKind::FieldCaption, 1470, 630, 465, 165, "", CaptionText::FieldName, 6},
}};

// How many controls of a kind the table holds: the size of their control array.
inline constexpr std::size_t controlCount(ControlKind kind)
{
    return static_cast<std::size_t>(
        std::count_if(form1Controls.begin(), form1Controls.end(),
                      [&](const ControlLayout& c) { return c.kind == kind; }));
}

// The text box of a field; every field has one.
inline constexpr const ControlLayout& fieldBoxLayout(std::size_t field)
{
    return *std::find_if(form1Controls.begin(), form1Controls.end(), [&](const ControlLayout& c) {
        return c.kind == ControlKind::TextBox && static_cast<std::size_t>(c.index) == field;
    });
}

// What a caption or the button shows: its own text, a field's name or unit, or an
// axis's unit.
std::string controlCaption(const ControlLayout& control);
