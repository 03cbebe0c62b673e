#pragma once

#include "form1behaviour.h"
#include "form1layout.h"
#include "formtoolkit.h"
#include "qtdrawingsurface.h"

#include <QWidget>

#include <array>
#include <functional>

class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStyle;

// The tool's only window: seven parameter fields, the Calculate button and the chart,
// made as Qt widgets from the layout table. It is the form's toolkit; the form's
// behaviour does the rest.
class Form1 final : public QWidget, private FormToolkit {
public:
    // Shows a message to the user and returns when it has been read.
    using MessageSink = std::function<void(const QString& message, MessageKind kind)>;

    Form1();

    // Fills the fields and draws the chart's background; runs before the first show.
    void Load() { m_behaviour.Load(); }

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

    std::string fieldText(std::size_t field) const override;
    void setFieldText(std::size_t field, std::string_view text) override;
    void showMessage(std::string_view text, MessageKind kind,
                     std::optional<std::size_t> selectedAfter) override;
    void describeChart(std::string_view summary, std::string_view toolTip) override;
    // As said by the button just pressed, which has the focus.
    void announce(std::string_view outcome) override;
    DrawingSurface& formSurface() override { return m_form; }
    DrawingSurface& pictureSurface() override;
    void presentPicture() override;
    // The surfaces ask for their widgets' paint as they draw; the window paints from them.
    void present() override {}
    double surfaceRatio() const override { return m_form.devicePixelRatio(); }
    void remakeSurfaces(double ratio) override;

    std::array<QLineEdit*, controlCount(ControlKind::TextBox)> m_text1{};
    std::array<QLabel*, controlCount(ControlKind::FieldCaption)> m_label1{};
    std::array<QLabel*, controlCount(ControlKind::AxisCaption)> m_label2{};
    QPushButton* m_command1 = nullptr;
    PictureBox* m_picture1 = nullptr;
    QStyle* m_controlStyle = nullptr; // owned as a child QObject
    QtDrawingSurface m_form;          // the window's own drawing: the axis labels
    MessageSink m_showMessage;
    Form1Behaviour m_behaviour{*this};
};
