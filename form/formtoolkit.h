#pragma once

#include "messagekind.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class DrawingSurface;

// What Form1's behaviour asks of the toolkit that shows the window: the texts of the
// fields Text1(0) to Text1(6), the message box, the chart's description and tooltip, and
// the two drawing surfaces with their way onto the screen. A front end implements it over
// its own controls and starts the program; it takes no step of a handler.
class FormToolkit {
public:
    virtual ~FormToolkit() = default;

    virtual std::string fieldText(std::size_t field) const = 0;
    // The caret goes to the start, so that a long number shows its first digits.
    virtual void setFieldText(std::size_t field, std::string_view text) = 0;

    // Shows the message over the window. Once the user has closed it, the field named
    // takes the focus with its whole text selected; without one the focus goes back where
    // it was. A modal message box returns when it is closed, a dialog of its own (the
    // page's) at once: the form does nothing after the call either way.
    virtual void showMessage(std::string_view text, MessageKind kind,
                             std::optional<std::size_t> selectedAfter) = 0;

    // What the chart shows in words, for a screen reader, and the chart's tooltip where
    // the pointer gives no reading.
    virtual void describeChart(std::string_view summary, std::string_view toolTip) = 0;
    // Tells a screen reader what a Calculate drew, politely, after what it is reading; an
    // empty text tells nothing and takes back what the toolkit keeps of the last outcome.
    virtual void announce(std::string_view outcome) = 0;

    // The window's own drawing, the axis labels; Picture1's inside, the grid and curves.
    virtual DrawingSurface& formSurface() = 0;
    virtual DrawingSurface& pictureSurface() = 0;
    // Puts what Picture1's surface holds on the screen before it returns.
    virtual void presentPicture() = 0;
    // Puts what both surfaces hold on the screen; a toolkit that paints from them whenever
    // it paints may leave that to its next paint.
    virtual void present() = 0;
    // The device pixels per logical pixel that both surfaces hold; they are made together.
    virtual double surfaceRatio() const = 0;
    // Both surfaces blank at another ratio, for the form to draw again.
    virtual void remakeSurfaces(double ratio) = 0;
};
