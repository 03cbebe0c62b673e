#include "form1.h"

#include "captions.h"
#include "chartbackground.h"
#include "chartredraw.h"
#include "chartscale.h"
#include "chartsummary.h"
#include "curvedrawing.h"
#include "curvemessages.h"
#include "fieldmessages.h"
#include "parameterreading.h"
#include "picturebox.h"
#include "qtdrawingsurface.h"
#include "rgbcolor.h"
#include "utf8text.h"
#include "warningbox.h"
#include "windowfont.h"
#include "windowlook.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolTip>

namespace {

QRect pixelRect(const ControlLayout& c)
{
    return {pixels(c.leftTwips), pixels(c.topTwips), pixels(c.widthTwips), pixels(c.heightTwips)};
}

QLabel* createCaption(const ControlLayout& c, QWidget* parent)
{
    auto* label = new QLabel(fromUtf8(controlCaption(c)), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QString objectNameOf(const ControlLayout& c)
{
    return c.index < 0 ? fromUtf8(c.name)
                       : QStringLiteral("%1(%2)").arg(fromUtf8(c.name)).arg(c.index);
}

} // namespace

Form1::Form1()
    : m_form(*this, QSize(pixels(form1WidthTwips), pixels(form1HeightTwips)),
             toQColor(palette::lightCyan))
{
    setWindowTitle(fromUtf8(form1Caption));
    m_controlStyle = createControlStyle(*this);
    setFont(windowFont(*m_controlStyle));
    fixWindowColours(*this);
    placeWindow();
    createControls();
    linkCaptionsToFields();
    describeControls();
    lendFamilyToOtherWindows();
    m_text1[0]->setFocus();
    describeChart(noCurvesSummary());
    m_showMessage = [this](const QString& message) { showWarning(*this, message); };
}

void Form1::placeWindow()
{
    resize(pixels(form1WidthTwips), pixels(form1HeightTwips));
    move(pixels(form1LeftTwips), pixels(form1TopTwips));
}

void Form1::createControls()
{
    // A line edit lays out its text once in the application's font before it takes
    // the window's: while the controls are made, that is the window's font too, and
    // no second font is loaded for it.
    const QFont applicationFont = QGuiApplication::font();
    QGuiApplication::setFont(font());
    QWidget* previousInFocusChain = nullptr;
    for (const ControlLayout& c : form1Controls) {
        QWidget* control = createControl(c);
        control->setObjectName(objectNameOf(c));
        control->setStyle(m_controlStyle);
        control->setGeometry(pixelRect(c));
        if (control->focusPolicy() != Qt::NoFocus) {
            if (previousInFocusChain)
                setTabOrder(previousInFocusChain, control);
            previousInFocusChain = control;
        }
    }
    QGuiApplication::setFont(applicationFont);
    // Wide captions reach under the text box to their right; the box stays readable.
    for (QLineEdit* field : m_text1)
        field->raise();
}

QWidget* Form1::createControl(const ControlLayout& c)
{
    const auto index = static_cast<std::size_t>(c.index);
    switch (c.kind) {
    case ControlKind::TextBox: {
        auto* edit = new QLineEdit(this);
        edit->setTextMargins(fieldTextMargins());
        return m_text1.at(index) = edit;
    }
    case ControlKind::FieldCaption:
        return m_label1.at(index) = createCaption(c, this);
    case ControlKind::AxisCaption:
        return m_label2.at(index) = createCaption(c, this);
    case ControlKind::Button:
        m_command1 = new QPushButton(fromUtf8(controlCaption(c)), this);
        m_command1->setAutoDefault(false);
        connect(m_command1, &QPushButton::clicked, this, &Form1::Command1_Click);
        return m_command1;
    case ControlKind::Picture:
        return m_picture1 = new PictureBox(pixelRect(c).size(), pixels(pictureBorderTwips),
                                           chartBackground(*m_controlStyle), this);
    }
    return nullptr;
}

// A name caption is its field's buddy; a unit caption is no one's.
void Form1::linkCaptionsToFields()
{
    for (const ControlLayout& c : form1Controls)
        if (c.captionText == CaptionText::FieldName)
            m_label1.at(static_cast<std::size_t>(c.index))->setBuddy(m_text1.at(c.field));
}

// Names for a screen reader, and what each field means for a pointer that rests on it.
void Form1::describeControls()
{
    for (std::size_t i = 0; i < m_text1.size(); ++i) {
        m_text1[i]->setAccessibleName(fromUtf8(fieldAccessibleName(i)));
        m_text1[i]->setToolTip(fromUtf8(fieldToolTip(i)));
    }
    m_picture1->setAccessibleName(fromUtf8(chartAccessibleName()));
    m_picture1->setToolTipAt([this](QPoint inside) { return chartToolTipAt(inside); });
}

// The tooltips are the tool's own windows too.
void Form1::lendFamilyToOtherWindows()
{
    QToolTip::setFont(inWindowFamily(QToolTip::font(), font()));
}

void Form1::Load()
{
    for (std::size_t i = 0; i < m_text1.size(); ++i) {
        m_text1[i]->setText(fromUtf8(parameterFields[i].defaultText));
        m_text1[i]->setCursorPosition(0); // a long number shows its first digits
    }
    m_form.setAutoRedraw(true);
    m_picture1->surface().setAutoRedraw(true);
    drawChartBackground(m_picture1->surface(), m_form);
}

void Form1::Command1_Click()
{
    QtDrawingSurface& picture = m_picture1->surface();
    picture.setAutoRedraw(false);
    picture.Cls();
    m_shownCurves.reset();
    const ParameterReading reading = readParameters(fieldTexts());
    if (reading.error) {
        describeChart(noCurvesSummary());
        reportUnreadableField(*reading.error);
        return;
    }
    const auto curves = computeCurves(*reading.parameters);
    drawCurves(picture, curves);
    // On the screen now, not after the report below and a turn of the event loop.
    m_picture1->repaint();
    m_shownCurves = curves;
    const auto reports = reportCurves(*reading.values, curves);
    describeChart(chartSummary(curves, reports));
    if (const std::string message = curveFindingsMessage(*reading.values, reports);
        !message.empty())
        m_showMessage(fromUtf8(message));
}

void Form1::describeChart(const std::string& summary)
{
    m_summary = summary;
    m_picture1->setToolTip(fromUtf8(chartToolTip(summary)));
    m_picture1->setAccessibleDescription(fromUtf8(summary));
}

// The curves at the whole degree under the pointer, above the summary; nothing before
// the first Calculate or after a failed one.
QString Form1::chartToolTipAt(QPoint insidePicturePx) const
{
    if (!m_shownCurves)
        return {};
    // The pixel's centre, in the plot area's twips.
    const PreciseTwips x = (insidePicturePx.x() + 0.5) * twipsPerPixel;
    const CurveReading reading = readingAt(*m_shownCurves, nearestCelsius(x));
    return fromUtf8(chartToolTip(m_summary, readingText(reading)));
}

FieldTexts Form1::fieldTexts() const
{
    FieldTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_text1[i]->text().toStdString();
    return texts;
}

void Form1::reportUnreadableField(const FieldError& error)
{
    m_showMessage(fromUtf8(unreadableFieldMessage(error)));
    QLineEdit* field = m_text1.at(error.index);
    field->setFocus();
    field->selectAll();
}

// Moved to a screen of another scale, or given another scale where it is, the window
// draws its content again at the new ratio before it paints: the same background,
// and the curves of the last Calculate.
void Form1::followDevicePixelRatio()
{
    const qreal ratio = devicePixelRatioF();
    QtDrawingSurface& picture = m_picture1->surface();
    // Load switches the window's AutoRedraw on for good; before it there is nothing to redo.
    if (!m_form.autoRedraw() ||
        (ratio == m_form.devicePixelRatio() && ratio == picture.devicePixelRatio()))
        return;
    const bool pictureAutoRedraw = picture.autoRedraw();
    m_form.remake(ratio);
    picture.remake(ratio);
    redrawChart(picture, m_form, pictureAutoRedraw, m_shownCurves);
}

void Form1::paintEvent(QPaintEvent*)
{
    followDevicePixelRatio();

    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_form.shownImage());
}
