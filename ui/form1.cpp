#include "form1.h"

#include "chartbackground.h"
#include "curvedrawing.h"
#include "form1layout.h"
#include "messages.h"
#include "parameterreading.h"
#include "picturebox.h"
#include "qtdrawingsurface.h"
#include "toolfont.h"
#include "utf8text.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

namespace {

QRect pixelRect(const ControlLayout& c)
{
    return {pixels(c.leftTwips), pixels(c.topTwips), pixels(c.widthTwips), pixels(c.heightTwips)};
}

const QColor lightCyan(palette::lightCyan.r, palette::lightCyan.g, palette::lightCyan.b);
const QColor black(palette::black.r, palette::black.g, palette::black.b);

} // namespace

Form1::Form1()
    : m_form(*this, QSize(pixels(form1WidthTwips), pixels(form1HeightTwips)), lightCyan)
{
    setWindowTitle(fromUtf8(form1Caption));
    // The layout's pixel sizes are Fusion's: other styles pad text boxes until their
    // numbers no longer fit. The palette stays the desktop's.
    m_controlStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    m_controlStyle->setParent(this);
    setFont(toolFont(*m_controlStyle));
    // The window's own colours: black text on light cyan, whatever the palette says.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, lightCyan);
    colours.setColor(QPalette::WindowText, black);
    setPalette(colours);
    setAutoFillBackground(true);
    resize(pixels(form1WidthTwips), pixels(form1HeightTwips));
    move(pixels(form1LeftTwips), pixels(form1TopTwips));

    // A line edit lays out its text once in the application's font before it takes
    // the window's: while the controls are made, that is the window's font too, and
    // no second font is loaded for it.
    const QFont applicationFont = QGuiApplication::font();
    QGuiApplication::setFont(font());
    QWidget* previousInFocusChain = nullptr;
    for (const ControlLayout& c : form1Controls) {
        QWidget* control = createControl(c);
        control->setObjectName(c.index < 0
                                   ? fromUtf8(c.name)
                                   : QStringLiteral("%1(%2)").arg(fromUtf8(c.name)).arg(c.index));
        control->setStyle(m_controlStyle);
        control->setGeometry(pixelRect(c));
        if (control->focusPolicy() != Qt::NoFocus) {
            if (previousInFocusChain)
                setTabOrder(previousInFocusChain, control);
            previousInFocusChain = control;
        }
    }
    QGuiApplication::setFont(applicationFont);
    for (const ControlLayout& c : form1Controls)
        if (c.captionText == CaptionText::FieldName)
            m_label1.at(static_cast<std::size_t>(c.index))->setBuddy(m_text1.at(c.field));
    for (std::size_t i = 0; i < m_text1.size(); ++i) {
        m_text1[i]->setAccessibleName(fieldAccessibleName(i));
        // Wide captions reach under the text box to their right; the box stays readable.
        m_text1[i]->raise();
    }
    m_text1[0]->setFocus();
    m_picture1->setAccessibleName(QStringLiteral("グラフ"));
    describeChart(noCurvesSummary());

    m_showMessage = [this](const QString& message) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
        // A window of its own does not inherit the form's font: the same Japanese
        // family, at the desktop's size, keeps kana and Latin letters of one design.
        QFont font = box.font();
        font.setFamilies(this->font().families());
        box.setFont(font);
        box.exec();
    };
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
    case ControlKind::Caption: {
        auto* label = new QLabel(controlCaption(c), this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return (c.name == "Label1" ? m_label1.at(index) : m_label2.at(index)) = label;
    }
    case ControlKind::Button:
        m_command1 = new QPushButton(controlCaption(c), this);
        m_command1->setAutoDefault(false);
        connect(m_command1, &QPushButton::clicked, this, &Form1::Command1_Click);
        return m_command1;
    case ControlKind::Picture:
        // The grid is black and grey: the chart keeps the style's light window colour
        // even when the desktop's palette is dark.
        return m_picture1 =
                   new PictureBox(pixelRect(c).size(), pixels(pictureBorderTwips),
                                  m_controlStyle->standardPalette().color(QPalette::Window), this);
    }
    return nullptr;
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
    const auto reports = reportCurves(*reading.parameters, curves);
    describeChart(chartSummary(curves, reports));
    if (const QString message = curveFindingsMessage(reports); !message.isEmpty())
        m_showMessage(message);
}

void Form1::describeChart(const QString& summary)
{
    // One curve a line: the whole summary on one line runs off a laptop's screen.
    m_picture1->setToolTip(QString(summary).replace(u'／', u'\n'));
    m_picture1->setAccessibleDescription(summary);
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
    m_showMessage(unreadableFieldMessage(error));
    QLineEdit* field = m_text1.at(error.index);
    field->setFocus();
    field->selectAll();
}

// Moved to a screen of another scale, the window draws its content again at the new
// ratio: the same background, and the curves of the last Calculate.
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
    m_form.setAutoRedraw(true);
    picture.setAutoRedraw(true);
    drawChartBackground(picture, m_form);
    picture.setAutoRedraw(pictureAutoRedraw);
    if (m_shownCurves)
        drawCurves(picture, *m_shownCurves);
}

bool Form1::event(QEvent* event)
{
    // A window that moves to another screen hears of it before its next paint.
    if (event->type() == QEvent::ScreenChangeInternal)
        followDevicePixelRatio();
    return QWidget::event(event);
}

void Form1::paintEvent(QPaintEvent*)
{
    followDevicePixelRatio(); // also when the ratio changed on the same screen

    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_form.shownImage());
}
