#pragma once

#include <string>
#include <vector>

// A text a control must show whole, and the pixels its box leaves for it.
struct TextRoom {
    std::string text;
    double widthPx;
};

// What a front end's text boxes and button take of their width for frame and margins,
// in logical pixels.
struct ControlChromePx {
    double textBox;
    double button;
};

// Every caption, the button's and every field's default text, with their room: a name
// caption reaches under its field, so only the part left of the field counts.
std::vector<TextRoom> textsToFit(const ControlChromePx& chrome);
