#pragma once

#include "drawingsurface.h"
#include "pagetoolkit.h"
#include "rgbaimage.h"

#include <string>
#include <vector>

// The drawing operations on a canvas of the page, rasterised here into device pixels
// at the device pixel ratio: lines and points land on whole device pixels in their
// colour, with no smoothing. Twips become CSS pixels at 15 to one. Printed text is
// kept as a list and drawn by the browser over the pixels.
class CanvasSurface final : public DrawingSurface {
public:
    CanvasSurface(CanvasId canvas, int widthPx, int heightPx, Rgb background, double ratio);

    double devicePixelRatio() const { return m_ratio; }
    bool autoRedraw() const { return m_autoRedraw; }
    // Blank layers at another ratio, for the owner to draw its content again.
    void remake(double ratio);
    // Puts what the area shows now on its canvas.
    void present() const;

    void setAutoRedraw(bool on) override;
    void Cls() override;
    using DrawingSurface::Line;
    void Line(Twips x1, Twips y1, Twips x2, Twips y2, Rgb colour) override;
    void PSet(Twips x, Twips y, Rgb colour) override;
    void Print(std::string_view text, PrintEnd end) override;

private:
    struct PrintedText {
        std::string text;
        double leftPx;
        double topPx;
        Rgb colour;
    };
    // What one layer holds: its pixels and the texts printed on them.
    struct Layer {
        RgbaImage image;
        std::vector<PrintedText> texts;
    };
    Layer& target() { return m_autoRedraw ? m_persistent : m_screen; }
    const Layer& shown() const { return m_autoRedraw ? m_persistent : m_screen; }

    CanvasId m_canvas;
    int m_widthPx;
    int m_heightPx;
    Rgb m_background;
    double m_ratio;
    // Output made with AutoRedraw on; the screen layer starts from it whenever
    // AutoRedraw goes off or the area is cleared.
    Layer m_persistent;
    Layer m_screen;
    bool m_autoRedraw = false;
};
