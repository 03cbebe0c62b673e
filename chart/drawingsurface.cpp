#include "drawingsurface.h"

std::string printedNumber(int number)
{
    return (number < 0 ? "" : " ") + std::to_string(number) + " ";
}
