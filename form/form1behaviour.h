#pragma once

#include "curve.h"
#include "parameterreading.h"

#include <array>
#include <optional>
#include <string>

struct ChartCalculation;

class FormToolkit;

// Form1's behaviour, whatever toolkit shows the window: its two handlers, the chart's
// tooltip at the pointer, and the chart drawn again at another device pixel ratio.
class Form1Behaviour {
public:
    explicit Form1Behaviour(FormToolkit& toolkit);

    // Fills the fields and draws the chart's background; runs before the window shows.
    void Load();
    void Command1_Click();
    // The chart's tooltip for the pointer x pixels right of the plot area's left edge, or
    // over Picture1's border for a negative x.
    std::string toolTipAt(int insidePictureXPx) const;
    // Draws both surfaces again where the window now shows at another ratio: moved to
    // another screen, given another scale, or zoomed.
    void followDevicePixelRatio(double ratio);

private:
    void drawBackground();
    void setPictureAutoRedraw(bool on);
    FieldTexts fieldTexts() const;
    void tellOutcome(const ChartCalculation& chart);
    void describeChart(std::string summary);
    void announce(std::string outcome);

    FormToolkit& m_toolkit;
    bool m_loaded = false;
    bool m_pictureAutoRedraw = false;
    // The curves on the screen since the last Calculate, to read and draw them again.
    std::optional<std::array<Curve, 3>> m_shownCurves;
    // What the chart shows, in words: the base of its tooltip.
    std::string m_summary;
    // What a screen reader was last told of a Calculate's outcome; empty after a failed
    // one, whose message told it all.
    std::string m_announced;
};
