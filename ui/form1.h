#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QtDrawingSurface;
struct FieldError;

// The tool's only window: seven parameter fields, the Calculate button and the chart.
class Form1 final : public QWidget {
public:
    // Shows a message to the user and returns when it has been read.
    using MessageSink = std::function<void(const QString& message)>;

    Form1();
    ~Form1() override;

    // Fills the fields and draws the chart's background; runs before the first show.
    void Load();

    QLineEdit* Text1(int index) const { return m_text1.at(static_cast<std::size_t>(index)); }
    QLabel* Label1(int index) const { return m_label1.at(static_cast<std::size_t>(index)); }
    QLabel* Label2(int index) const { return m_label2.at(static_cast<std::size_t>(index)); }
    QPushButton* Command1() const { return m_command1; }
    PictureBox* Picture1() const { return m_picture1; }

    void setMessageSink(MessageSink sink) { m_showMessage = std::move(sink); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Command1_Click();
    void reportUnreadableField(const FieldError& error);

    std::array<QLineEdit*, 7> m_text1{};
    std::array<QLabel*, 12> m_label1{};
    std::array<QLabel*, 4> m_label2{};
    QPushButton* m_command1 = nullptr;
    PictureBox* m_picture1 = nullptr;
    std::unique_ptr<QtDrawingSurface> m_form;
    MessageSink m_showMessage;
};
