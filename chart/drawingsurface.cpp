/*
 * Formats a number for Print: 5 becomes " 5 ", -5 becomes "-5 ".
 */
#include "drawingsurface.h"

std::string printedNumber(int number)
{
    std::string text = number < 0 ? "" : " ";
    text += std::to_string(number);
    text += ' ';
    return text;
}
