#pragma once

#include "rgb.h"
#include "twips.h"

#include <string>
#include <string_view>

// How a Print statement ends: with the continuation mark the print position stays
// on the line right behind the text; otherwise it moves to the start of the next line.
enum class PrintEnd { NextLine, Continue };

// The drawing operations the chart needs of a window area, positions in twips from
// the area's top-left inner corner, y downwards. Output outside the area is clipped.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // While on, output goes into the persistent image that the area shows whenever
    // it is painted; switching it off keeps that image as the background.
    virtual void setAutoRedraw(bool on) = 0;
    // Removes the output made while AutoRedraw was off; the persistent image stays,
    // unless AutoRedraw is on, when it is cleared too. The print position goes to (0, 0).
    virtual void Cls() = 0;
    // A solid line one pixel wide; the current position becomes its end.
    virtual void Line(Twips x1, Twips y1, Twips x2, Twips y2, Rgb colour) = 0;
    // Line from the current position.
    void Line(Twips x2, Twips y2, Rgb colour) { Line(CurrentX(), CurrentY(), x2, y2, colour); }
    // One pixel; the current position becomes (x, y).
    virtual void PSet(Twips x, Twips y, Rgb colour) = 0;

    // Draws text with its top-left at the print position in ForeColor, on a
    // transparent background.
    virtual void Print(std::string_view text, PrintEnd end) = 0;

    // The drawing state every surface keeps alike: the colour of printed text and the
    // current position, which Line, PSet, Print and Cls move.
    Rgb ForeColor() const { return m_foreColor; }
    void setForeColor(Rgb colour) { m_foreColor = colour; }
    Twips CurrentX() const { return m_currentX; }
    void setCurrentX(Twips x) { m_currentX = x; }
    Twips CurrentY() const { return m_currentY; }
    void setCurrentY(Twips y) { m_currentY = y; }

protected:
    void setCurrentPosition(Twips x, Twips y)
    {
        m_currentX = x;
        m_currentY = y;
    }

private:
    Rgb m_foreColor = palette::black;
    Twips m_currentX = 0;
    Twips m_currentY = 0;
};

// A number as Print shows it: a blank (or "-") before the digits and a blank after.
std::string printedNumber(int number);
