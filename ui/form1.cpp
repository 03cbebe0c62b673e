#include "form1.h"

#include "announcement.h"

#include "captions.h"
#include "enterpress.h"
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
    m_showMessage = [this](const QString& message, MessageKind kind) {
        showMessageBox(*this, message, kind);
    };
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
        edit->setMaxLength(static_cast<int>(fieldTextMaxLength));
        return m_text1.at(index) = edit;
    }
    case ControlKind::FieldCaption:
        return m_label1.at(index) = createCaption(c, this);
    case ControlKind::AxisCaption:
        return m_label2.at(index) = createCaption(c, this);
    case ControlKind::Button:
        m_command1 = new QPushButton(fromUtf8(controlCaption(c)), this);
        m_command1->setAutoDefault(false);
        new EnterPress(*m_command1);
        connect(m_command1, &QPushButton::clicked, this, [this] { m_behaviour.Command1_Click(); });
        return m_command1;
    case ControlKind::Picture:
        return m_picture1 = new PictureBox(pixelRect(c).size(), pixels(pictureBorderTwips),
                                           chartBackground(), this);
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
    m_picture1->setToolTipAt(
        [this](QPoint inside) { return fromUtf8(m_behaviour.toolTipAt(inside.x())); });
}

// The tooltips are the tool's own windows too.
void Form1::lendFamilyToOtherWindows()
{
    QToolTip::setFont(inWindowFamily(QToolTip::font(), font()));
}

std::string Form1::fieldText(std::size_t field) const
{
    return m_text1.at(field)->text().toStdString();
}

void Form1::setFieldText(std::size_t field, std::string_view text)
{
    QLineEdit* edit = m_text1.at(field);
    edit->setText(fromUtf8(text));
    edit->setCursorPosition(0);
}

void Form1::showMessage(std::string_view text, MessageKind kind,
                        std::optional<std::size_t> selectedAfter)
{
    m_showMessage(fromUtf8(text), kind);
    if (!selectedAfter)
        return;
    QLineEdit* field = m_text1.at(*selectedAfter);
    field->setFocus();
    field->selectAll();
}

void Form1::describeChart(std::string_view summary, std::string_view toolTip)
{
    m_picture1->setToolTip(fromUtf8(toolTip));
    m_picture1->setAccessibleDescription(fromUtf8(summary));
}

DrawingSurface& Form1::pictureSurface() { return m_picture1->surface(); }

// Painted now, not after the rest of the click and a turn of the event loop.
void Form1::announce(std::string_view outcome) { announcePolitely(*m_command1, fromUtf8(outcome)); }

void Form1::presentPicture() { m_picture1->repaint(); }

void Form1::remakeSurfaces(double ratio)
{
    m_form.remake(ratio);
    m_picture1->surface().remake(ratio);
}

// Moved to a screen of another scale, or given another scale where it is, the window
// draws its content again at the new ratio before it paints.
void Form1::paintEvent(QPaintEvent*)
{
    m_behaviour.followDevicePixelRatio(devicePixelRatioF());

    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_form.shownImage());
}
