/*
 * Builds the window from the form's layout table through the page toolkit's functions, then passes
 * the form's later requests on to them. The two canvas surfaces are made before the constructor's
 * body runs; title, font, controls and focus follow in that order. Texts live in the document and
 * are asked for afresh, while drawing goes to the surfaces and is shown by present.
 */
#include "pageform.h"

#include "captions.h"
#include "keeptogether.h"
#include "pagefont.h"
#include "pagelook.h"
#include "parameterfields.h"
#include "parameterreading.h"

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

// Evaluated while compiling, for plotSizePx: in a table without a Picture the search would end
// past the last control, and reading there is an error in a constant expression.
constexpr const ControlLayout& pictureLayout()
{
    return *std::find_if(form1Controls.begin(), form1Controls.end(),
                         [](const ControlLayout& c) { return c.kind == ControlKind::Picture; });
}

// Comes off both sides in plotSizePx: a picture 300 pixels wide with a border of 2 would leave
// 296.
constexpr int pictureBorderPx = pixels(pictureBorderTwips);
// The plot area inside Picture1's border, square.
constexpr int plotSizePx = pixels(pictureLayout().widthTwips) - 2 * pictureBorderPx;

} // namespace

PageForm::PageForm()
    : m_form(CanvasId::Form, pixels(form1WidthTwips), pixels(form1HeightTwips), palette::lightCyan,
             devicePixelRatio())
    , m_picture(CanvasId::Picture, plotSizePx, plotSizePx, palette::chartBackground,
                devicePixelRatio())
{
    setDocumentTitle(form1Caption);
    // The size is worked out before the font is set, which works because windowFontPixelSize names
    // a size in each measurement instead of relying on the window's.
    setWindowFont(windowFontPixelSize());
    createControls();
    // Last, since the text box of field 0 has to be in the document to take the focus.
    focusField(0);
}

void PageForm::createControls()
{
    // The table's order becomes the focus order, so moving a row there changes how the keyboard
    // goes through the window.
    for (const ControlLayout& c : form1Controls)
        createControl(c);
}

void PageForm::createControl(const ControlLayout& c)
{
    const std::string name = designName(c);
    switch (c.kind) {
    case ControlKind::TextBox: {
        // A text box's index is also its field number, so it must be 0 or more: -1 would turn into
        // a huge unsigned value.
        const auto field = static_cast<std::size_t>(c.index);
        createTextBox(name, c.index, pixelRect(c), fieldAccessibleName(field), fieldToolTip(field),
                      static_cast<int>(fieldTextMaxLength));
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

std::string PageForm::fieldText(std::size_t field) const
{
    // Without the leading :: the name would find this member and call itself without end.
    return ::fieldText(static_cast<int>(field));
}

void PageForm::setFieldText(std::size_t field, std::string_view text)
{
    ::setFieldText(static_cast<int>(field), text);
}

// Laid out so that a line breaks where the dialog is narrower than it, but never between a
// number and its unit.
void PageForm::showMessage(std::string_view text, MessageKind kind,
                           std::optional<std::size_t> selectedAfter)
{
    ::showMessage(keptTogether(text), selectedAfter ? static_cast<int>(*selectedAfter) : -1, kind);
}

// The tooltip is the form's toolTipAt, which the script asks for wherever the pointer is.
void PageForm::describeChart(std::string_view summary, std::string_view)
{
    setChartDescription(summary);
}

void PageForm::announce(std::string_view outcome) { announceInLiveRegion(outcome); }

void PageForm::present()
{
    m_form.present();
    m_picture.present();
}

void PageForm::remakeSurfaces(double ratio)
{
    // Both get the same ratio, since surfaceRatio answers for the two from m_form alone.
    m_form.remake(ratio);
    m_picture.remake(ratio);
}
