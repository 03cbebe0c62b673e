/*
 * Lets a test read back what was drawn: each drawing call appends its coordinates and colour to a
 * public list in call order, then moves the current position, which is where Print puts its text.
 */
#pragma once

#include "drawingsurface.h"

#include <string>
#include <vector>

// Records what is drawn; every printed character is 100 twips wide, every line 200 high.
class RecordingSurface : public DrawingSurface {
public:
    struct Line {
        Twips x1, y1, x2, y2;
        Rgb colour;
    };
    struct Printed {
        Twips x, y;
        Rgb colour;
        std::string text;
        PrintEnd end;
    };

    struct Point {
        Twips x, y;
        Rgb colour;
    };

    std::vector<Line> lines;
    std::vector<Point> points;
    std::vector<Printed> printed;

    // Both do nothing, so the lists keep growing across a Cls and the position stays where it was.
    void setAutoRedraw(bool) override {}
    void Cls() override {}
    using DrawingSurface::Line;
    // This override would hide the base's other Line overloads, such as the one without a start,
    // but for the using-declaration above.
    void Line(Twips x1, Twips y1, Twips x2, Twips y2, Rgb colour) override
    {
        lines.push_back({x1, y1, x2, y2, colour});
        m_x = x2;
        m_y = y2;
    }
    void PSet(Twips x, Twips y, Rgb colour) override
    {
        points.push_back({x, y, colour});
        m_x = x;
        m_y = y;
    }
    Rgb ForeColor() const override { return m_fore; }
    void setForeColor(Rgb colour) override { m_fore = colour; }
    Twips CurrentX() const override { return m_x; }
    void setCurrentX(Twips x) override { m_x = x; }
    Twips CurrentY() const override { return m_y; }
    void setCurrentY(Twips y) override { m_y = y; }
    void Print(std::string_view text, PrintEnd end) override
    {
        // Recorded before the move, so x and y are where the text starts; "ab" from 0 with
        // Continue then leaves x at 200.
        printed.push_back({m_x, m_y, m_fore, std::string(text), end});
        if (end == PrintEnd::Continue) {
            m_x += 100.0f * static_cast<Twips>(text.size());
        } else {
            m_x = 0;
            m_y += 200;
        }
    }

private:
    Twips m_x = 0, m_y = 0;
    Rgb m_fore = palette::black;
};
