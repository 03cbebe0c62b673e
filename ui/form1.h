#pragma once

#include "curve.h"
#include "form1layout.h"
#include "parameterreading.h"
#include "qtdrawingsurface.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStyle;

// The tool's only window: seven parameter fields, the Calculate button and the chart.
class Form1 final : public QWidget {
public:
    // Shows a message to the user and returns when it has been read.
    using MessageSink = std::function<void(const QString& message)>;

    Form1();

    // Fills the fields and draws the chart's background; runs before the first show.
    void Load();

    QLineEdit* Text1(int index) const { return m_text1.at(static_cast<std::size_t>(index)); }
    QLabel* Label1(int index) const { return m_label1.at(static_cast<std::size_t>(index)); }
    QPushButton* Command1() const { return m_command1; }
    PictureBox* Picture1() const { return m_picture1; }

    void setMessageSink(MessageSink sink) { m_showMessage = std::move(sink); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeWindow();
    void createControls();
    QWidget* createControl(const ControlLayout& layout);
    void linkCaptionsToFields();
    void describeControls();
    void lendFamilyToOtherWindows();

    void Command1_Click();
    FieldTexts fieldTexts() const;
    void reportUnreadableField(const FieldError& error);
    void describeChart(const std::string& summary);
    QString chartToolTipAt(QPoint insidePicturePx) const;
    void followDevicePixelRatio();

    std::array<QLineEdit*, controlCount(ControlKind::TextBox)> m_text1{};
    std::array<QLabel*, controlCount(ControlKind::FieldCaption)> m_label1{};
    std::array<QLabel*, controlCount(ControlKind::AxisCaption)> m_label2{};
    QPushButton* m_command1 = nullptr;
    PictureBox* m_picture1 = nullptr;
    QStyle* m_controlStyle = nullptr; // owned as a child QObject
    QtDrawingSurface m_form;          // the window's own drawing: the axis labels
    // The curves on the screen since the last Calculate, to draw them again.
    std::optional<std::array<Curve, 3>> m_shownCurves;
    // What the chart shows, in words: its accessible description and the base of its
    // tooltip.
    std::string m_summary;
    MessageSink m_showMessage;
};
