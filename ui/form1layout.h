#pragma once

#include "twips.h"

#include <array>
#include <cstddef>
#include <string_view>

// The window's controls in focus-order number, positions in twips from the
// top-left of the client area. Nothing moves when the window is resized.
enum class ControlKind { TextBox, Caption, Button, Picture };

// A caption shows its own text, or a field's name or unit from the field table.
enum class CaptionText { Own, FieldName, FieldUnit };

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
    std::size_t field = 0; // for a field's caption
};

// The layout's twips in logical pixels; every position in the table is a whole pixel.
inline constexpr int pixels(int twips) { return twips / static_cast<int>(twipsPerPixel); }

inline constexpr int form1WidthTwips = 4710;
inline constexpr int form1HeightTwips = 4980;
inline constexpr int form1LeftTwips = 1140;
inline constexpr int form1TopTwips = 1515;
inline constexpr int pictureBorderTwips = 30;

inline constexpr std::string_view form1Caption = "サーミスタの温度特性と発振周波数";

using enum ControlKind;
inline constexpr std::array<ControlLayout, 25> form1Controls{{
    {"Text1", 0, TextBox, 480, 30, 525, 270, ""},
    {"Label1", 0, Caption, 60, 90, 825, 165, "", CaptionText::FieldName, 0},
    {"Text1", 1, TextBox, 1710, 30, 645, 270, ""},
    {"Label1", 1, Caption, 1470, 90, 315, 165, "", CaptionText::FieldName, 1},
    {"Text1", 2, TextBox, 2970, 30, 525, 270, ""},
    {"Label1", 2, Caption, 2730, 90, 315, 165, "", CaptionText::FieldName, 2},
    {"Command1", -1, Button, 3990, 60, 645, 405, "計算"},
    {"Picture1", -1, Picture, 660, 870, 3660, 3660, ""},
    {"Label1", 3, Caption, 1050, 90, 315, 165, "", CaptionText::FieldUnit, 0},
    {"Label1", 4, Caption, 2400, 90, 255, 165, "", CaptionText::FieldUnit, 1},
    {"Label1", 5, Caption, 3510, 90, 285, 165, "", CaptionText::FieldUnit, 2},
    {"Label2", 0, Caption, 30, 600, 465, 225, "(Hz)"},
    {"Label2", 1, Caption, 2340, 4740, 375, 225, "(℃)"},
    {"Label2", 2, Caption, 390, 600, 465, 225, "(kΩ)"},
    {"Text1", 3, TextBox, 480, 300, 525, 270, ""},
    {"Text1", 4, TextBox, 1710, 300, 645, 270, ""},
    {"Text1", 5, TextBox, 2970, 300, 525, 270, ""},
    {"Label1", 6, Caption, 150, 330, 465, 165, "", CaptionText::FieldName, 3},
    {"Label1", 7, Caption, 1410, 360, 465, 165, "", CaptionText::FieldName, 4},
    {"Label1", 8, Caption, 2730, 360, 465, 165, "", CaptionText::FieldName, 5},
    {"Label1", 9, Caption, 1050, 360, 315, 165, "", CaptionText::FieldUnit, 3},
    {"Label1", 10, Caption, 2400, 360, 315, 165, "", CaptionText::FieldUnit, 4},
    {"Label2", 3, Caption, 4320, 600, 375, 225, "(℃)"},
    {"Text1", 6, TextBox, 1710, 570, 645, 270, ""},
    {"Label1", 11, Caption, 1470, 630, 465, 165, "", CaptionText::FieldName, 6},
}};
