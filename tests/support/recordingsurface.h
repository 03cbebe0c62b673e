/*
 * Keeps each line, point and print as data in its own list, in call order, and moves the current
 * position after it, so that a test can read back what was drawn.
 */
#pragma once

#include "drawingsurface.h"

#include <string>
#include <vector>

// Records what is drawn, and whether AutoRedraw was on for it; every printed character is
// 100 twips wide, every line 200 high.
class RecordingSurface : public DrawingSurface {
public:
    struct Line {
        Twips x1, y1, x2, y2;
        Rgb colour;
        bool persistent;
    };
    struct Printed {
        Twips x, y;
        Rgb colour;
        std::string text;
        PrintEnd end;
        bool persistent;
    };

    struct Point {
        Twips x, y;
        Rgb colour;
    };

    std::vector<Line> lines;
    std::vector<Point> points;
    std::vector<Printed> printed;
    bool autoRedraw = false;

    void setAutoRedraw(bool on) override { autoRedraw = on; }
    // The records outlast a clear.
    void Cls() override {}
    using DrawingSurface::Line;
    void Line(Twips x1, Twips y1, Twips x2, Twips y2, Rgb colour) override
    {
        lines.push_back({x1, y1, x2, y2, colour, autoRedraw});
        setCurrentPosition(x2, y2);
    }
    void PSet(Twips x, Twips y, Rgb colour) override
    {
        points.push_back({x, y, colour});
        setCurrentPosition(x, y);
    }
    void Print(std::string_view text, PrintEnd end) override
    {
        // Recorded before the position moves, so x and y are where the text starts.
        printed.push_back(
            {CurrentX(), CurrentY(), ForeColor(), std::string(text), end, autoRedraw});
        // From (0, 0), "abc" with Continue leaves the position at (300, 0); any other ending goes
        // to (0, 200).
        if (end == PrintEnd::Continue) {
            setCurrentX(CurrentX() + 100.0f * static_cast<Twips>(text.size()));
        } else {
            setCurrentPosition(0, CurrentY() + 200);
        }
    }
};
