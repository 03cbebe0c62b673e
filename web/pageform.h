#pragma once

#include "canvassurface.h"
#include "curve.h"
#include "form1layout.h"
#include "parameterreading.h"

#include <array>
#include <optional>
#include <string>

// The desktop's Form1 as the page shows it: the same controls from the layout table, the
// same two handlers, the same words; the browser is the toolkit.
class PageForm {
public:
    PageForm();

    // Fills the fields and draws the chart's background; runs before the page shows it.
    void Load();
    void Command1_Click();
    // The chart's tooltip for the pointer x CSS pixels right of the plot area's left edge,
    // or over the border for -1.
    std::string toolTipAt(int insidePictureXPx) const;
    // Draws both areas again at the browser's ratio, when it has changed: moved to
    // another screen, or zoomed.
    void followDevicePixelRatio();

private:
    void createControls();
    void createControl(const ControlLayout& layout);
    FieldTexts fieldTexts() const;
    void reportUnreadableField(const FieldError& error);
    void describeChart(std::string summary);

    CanvasSurface m_form;    // the window's own drawing: the axis labels
    CanvasSurface m_picture; // Picture1's inside: the grid and the curves
    // The curves on the screen since the last Calculate, to draw them again.
    std::optional<std::array<Curve, 3>> m_shownCurves;
    std::string m_summary;
};
