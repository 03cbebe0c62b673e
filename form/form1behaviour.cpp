#include "form1behaviour.h"

#include "chartbackground.h"
#include "chartcalculation.h"
#include "chartoutcome.h"
#include "chartscale.h"
#include "chartsummary.h"
#include "curvedrawing.h"
#include "curvemessages.h"
#include "curvereading.h"
#include "drawingsurface.h"
#include "fieldmessages.h"
#include "formtoolkit.h"

Form1Behaviour::Form1Behaviour(FormToolkit& toolkit)
    : m_toolkit(toolkit)
{
}

void Form1Behaviour::Load()
{
    for (std::size_t i = 0; i < parameterFields.size(); ++i)
        m_toolkit.setFieldText(i, parameterFields[i].defaultText);
    drawBackground();
    m_loaded = true;
    m_shownCurves.reset();
    describeChart(noCurvesSummary());
    m_toolkit.present();
}

// The grid and the axis labels go into the persistent images, so that Cls keeps them:
// AutoRedraw on for Form1, then for Picture1.
void Form1Behaviour::drawBackground()
{
    m_toolkit.formSurface().setAutoRedraw(true);
    setPictureAutoRedraw(true);
    drawChartBackground(m_toolkit.pictureSurface(), m_toolkit.formSurface());
}

void Form1Behaviour::setPictureAutoRedraw(bool on)
{
    m_pictureAutoRedraw = on;
    m_toolkit.pictureSurface().setAutoRedraw(on);
}

void Form1Behaviour::Command1_Click()
{
    DrawingSurface& picture = m_toolkit.pictureSurface();
    setPictureAutoRedraw(false);
    picture.Cls();
    m_shownCurves.reset();
    const ParameterReading reading = readParameters(fieldTexts());
    if (reading.error) {
        m_toolkit.presentPicture();
        describeChart(noCurvesSummary());
        announce({});
        m_toolkit.showMessage(unreadableFieldMessage(*reading.error), MessageKind::Warning,
                              reading.error->index);
        return;
    }
    const auto curves = computeCurves(*reading.parameters);
    drawCurves(picture, curves);
    m_shownCurves = curves;
    // The curves are on the screen before their report is worked out: that takes longer
    // than the curves themselves.
    m_toolkit.presentPicture();
    tellOutcome(calculateChart(*reading.values, curves));
}

FieldTexts Form1Behaviour::fieldTexts() const
{
    FieldTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_toolkit.fieldText(i);
    return texts;
}

// The curves in words: the chart's summary, what a screen reader is told, and the
// message where a curve does not show whole. The outcome goes first: a message box may
// hold the program until it is closed.
void Form1Behaviour::tellOutcome(const ChartCalculation& chart)
{
    describeChart(chartSummary(chart.curves, chart.reports));
    announce(chartOutcome(chart.reports));
    if (const std::string message = curveFindingsMessage(chart.findings); !message.empty())
        m_toolkit.showMessage(message, curveFindingsKind(chart.findings), std::nullopt);
}

void Form1Behaviour::describeChart(std::string summary)
{
    m_summary = std::move(summary);
    m_toolkit.describeChart(m_summary, chartToolTip(m_summary));
}

// Each outcome once: a Calculate that draws what the last one drew tells nothing new.
void Form1Behaviour::announce(std::string outcome)
{
    if (outcome == m_announced)
        return;
    m_announced = std::move(outcome);
    m_toolkit.announce(m_announced);
}

// The curves at the whole degree under the pointer, above the summary; the summary alone
// over the border, before the first Calculate and after a failed one.
std::string Form1Behaviour::toolTipAt(int insidePictureXPx) const
{
    if (!m_shownCurves || insidePictureXPx < 0)
        return chartToolTip(m_summary);
    // The pixel's centre, in the plot area's twips.
    const PreciseTwips x = (insidePictureXPx + 0.5) * twipsPerPixel;
    return chartToolTip(m_summary, readingText(readingAt(*m_shownCurves, nearestCelsius(x))));
}

// Surfaces made at one ratio look wrong at any other: both are made again and take the
// same background, and the curves of the last Calculate in the picture's AutoRedraw
// setting from before, so that they last as long as they did. Before Load there is
// nothing to draw.
void Form1Behaviour::followDevicePixelRatio(double ratio)
{
    if (!m_loaded || ratio == m_toolkit.surfaceRatio())
        return;
    const bool pictureAutoRedraw = m_pictureAutoRedraw;
    m_toolkit.remakeSurfaces(ratio);
    drawBackground();
    setPictureAutoRedraw(pictureAutoRedraw);
    if (m_shownCurves)
        drawCurves(m_toolkit.pictureSurface(), *m_shownCurves);
    m_toolkit.present();
}
