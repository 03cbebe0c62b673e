#include "pageform.h"

#include "captions.h"
#include "chartbackground.h"
#include "chartredraw.h"
#include "chartscale.h"
#include "chartsummary.h"
#include "curvedrawing.h"
#include "curvemessages.h"
#include "curvereading.h"
#include "curvereport.h"
#include "fieldmessages.h"
#include "keeptogether.h"
#include "pagefont.h"
#include "pagelook.h"
#include "parameterfields.h"

#include <algorithm>

namespace {

PixelRect pixelRect(const ControlLayout& c)
{
    return {pixels(c.leftTwips), pixels(c.topTwips), pixels(c.widthTwips), pixels(c.heightTwips)};
}

// "Text1(0)", "Command1": the control's design name.
std::string designName(const ControlLayout& c)
{
    std::string name(c.name);
    if (c.index >= 0)
        name += "(" + std::to_string(c.index) + ")";
    return name;
}

constexpr const ControlLayout& pictureLayout()
{
    return *std::find_if(form1Controls.begin(), form1Controls.end(),
                         [](const ControlLayout& c) { return c.kind == ControlKind::Picture; });
}

constexpr int pictureBorderPx = pixels(pictureBorderTwips);
// The plot area inside Picture1's border, square.
constexpr int plotSizePx = pixels(pictureLayout().widthTwips) - 2 * pictureBorderPx;

} // namespace

PageForm::PageForm()
    : m_form(CanvasId::Form, pixels(form1WidthTwips), pixels(form1HeightTwips), palette::lightCyan,
             devicePixelRatio())
    , m_picture(CanvasId::Picture, plotSizePx, plotSizePx, pageLook::chartBackground,
                devicePixelRatio())
{
    setDocumentTitle(form1Caption);
    setWindowFont(windowFontPixelSize());
    createControls();
    focusField(0);
    describeChart(noCurvesSummary());
}

void PageForm::createControls()
{
    for (const ControlLayout& c : form1Controls)
        createControl(c);
}

void PageForm::createControl(const ControlLayout& c)
{
    const std::string name = designName(c);
    switch (c.kind) {
    case ControlKind::TextBox: {
        const auto field = static_cast<std::size_t>(c.index);
        createTextBox(name, c.index, pixelRect(c), fieldAccessibleName(field), fieldToolTip(field));
        return;
    }
    case ControlKind::FieldCaption:
        // A name caption is its field's buddy; a unit caption is no one's.
        createCaption(name, pixelRect(c), controlCaption(c),
                      c.captionText == CaptionText::FieldName ? static_cast<int>(c.field) : -1);
        return;
    case ControlKind::AxisCaption:
        createCaption(name, pixelRect(c), controlCaption(c), -1);
        return;
    case ControlKind::Button:
        createButton(name, pixelRect(c), controlCaption(c));
        return;
    case ControlKind::Picture:
        createPicture(name, pixelRect(c), pictureBorderPx, pageLook::borderShadow,
                      pageLook::borderLight, chartAccessibleName());
        return;
    }
}

void PageForm::Load()
{
    for (std::size_t i = 0; i < parameterFields.size(); ++i)
        setFieldText(static_cast<int>(i), parameterFields[i].defaultText);
    m_form.setAutoRedraw(true);
    m_picture.setAutoRedraw(true);
    drawChartBackground(m_picture, m_form);
    m_form.present();
    m_picture.present();
}

void PageForm::Command1_Click()
{
    m_picture.setAutoRedraw(false);
    m_picture.Cls();
    m_shownCurves.reset();
    const ParameterReading reading = readParameters(fieldTexts());
    if (reading.error) {
        m_picture.present();
        describeChart(noCurvesSummary());
        reportUnreadableField(*reading.error);
        return;
    }
    const auto curves = computeCurves(*reading.parameters);
    drawCurves(m_picture, curves);
    m_picture.present();
    m_shownCurves = curves;
    const auto reports = reportCurves(*reading.values, curves);
    describeChart(chartSummary(curves, reports));
    if (const std::string message = curveFindingsMessage(*reading.values, reports);
        !message.empty())
        showMessage(keptTogether(message), -1);
}

void PageForm::describeChart(std::string summary)
{
    m_summary = std::move(summary);
    setChartDescription(m_summary);
}

// The curves at the whole degree under the pointer, above the summary; the summary
// alone over the border (a negative x), before the first Calculate or after a failed one.
// Kept together as a message is: where the page is narrower than a line, the line breaks,
// but never between a number and its unit.
std::string PageForm::toolTipAt(int insidePictureXPx) const
{
    if (!m_shownCurves || insidePictureXPx < 0)
        return keptTogether(chartToolTip(m_summary));
    // The pixel's centre, in the plot area's twips.
    const PreciseTwips x = (insidePictureXPx + 0.5) * twipsPerPixel;
    const CurveReading reading = readingAt(*m_shownCurves, nearestCelsius(x));
    return keptTogether(chartToolTip(m_summary, readingText(reading)));
}

FieldTexts PageForm::fieldTexts() const
{
    FieldTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = fieldText(static_cast<int>(i));
    return texts;
}

void PageForm::reportUnreadableField(const FieldError& error)
{
    showMessage(keptTogether(unreadableFieldMessage(error)), static_cast<int>(error.index));
}

void PageForm::followDevicePixelRatio()
{
    const double ratio = devicePixelRatio();
    if (ratio == m_form.devicePixelRatio() && ratio == m_picture.devicePixelRatio())
        return;
    const bool pictureAutoRedraw = m_picture.autoRedraw();
    m_form.remake(ratio);
    m_picture.remake(ratio);
    redrawChart(m_picture, m_form, pictureAutoRedraw, m_shownCurves);
    m_form.present();
    m_picture.present();
}
