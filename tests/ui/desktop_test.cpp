/*
 * Renders the loaded window under a dark and a high-contrast palette and measures colour contrast
 * in the picture, then opens it under three Qt styles and checks that the fields show their
 * default texts whole. Palette and style belong to the whole application, so the tests set them
 * before building a window and put the old ones back once it is gone.
 */
#include "form1.h"
#include "loadedwindow.h"
#include "picturebox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>

#include "fieldscroll.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(QColor c)
{
    // Undoes the sRGB curve for a channel of 0 to 255; the weights below add up to 1, so black
    // gives 0 and white 1.
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// The order of the colours does not matter: equal ones give 1, black and white (1 + 0.05) / 0.05 =
// 21.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Antialiasing blends glyph edges with the background, so the darkest pixel stands for the text;
// white comes back if nothing is darker.
QColor darkestIn(const QImage& image, QRect rect)
{
    QColor darkest = Qt::white;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (luminance(image.pixelColor(x, y)) < luminance(darkest))
                darkest = image.pixelColor(x, y);
    return darkest;
}

QPalette darkPalette()
{
    // The colours of qt6ct's "darker" scheme, where the captions once vanished.
    QPalette p(QColor(70, 70, 70), QColor(34, 32, 32));
    p.setColor(QPalette::WindowText, QColor(240, 240, 240));
    p.setColor(QPalette::Text, QColor(240, 240, 240));
    p.setColor(QPalette::Base, QColor(50, 50, 50));
    p.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    return p;
}

QPalette highContrastPalette()
{
    QPalette p(Qt::black, Qt::black);
    for (auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    return p;
}

class Palettes : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        saved = QApplication::palette();
        // std::string compares the characters; two const char* would compare addresses.
        QApplication::setPalette(GetParam() == std::string("dark") ? darkPalette()
                                                                   : highContrastPalette());
    }
    void TearDown() override { QApplication::setPalette(saved); }
    QPalette saved;
};

TEST_P(Palettes, KeepCaptionsAndGridLegibleOnTheWindowsOwnColours)
{
    LoadedWindow window;
    Form1& form = window.form;
    const QImage w = form.grab().toImage();
    const QColor lightCyan(128, 255, 255);
    for (QLabel* label : form.findChildren<QLabel*>()) {
        // Black on this cyan gives about 17.7; a caption in the palette's near-white would leave
        // the cyan as the darkest pixel and a ratio near 1.
        const QColor text = darkestIn(w, label->geometry());
        EXPECT_GE(contrast(text, lightCyan), 7.0) << label->objectName().toStdString();
    }
    // The 10× line of the frequency axis at plot row 160, beside plain background.
    const QImage p = w.copy(plotLeftPx, plotTopPx, plotSizePx, plotSizePx);
    EXPECT_EQ(p.pixelColor(5, frequencyDecadeRow), QColor(0, 0, 0));
    EXPECT_GE(contrast(p.pixelColor(5, frequencyDecadeRow), p.pixelColor(5, 100)), 7.0);
    // Text boxes follow the desktop, legibly.
    const QLineEdit* field = form.Text1(0);
    EXPECT_GE(
        contrast(field->palette().color(QPalette::Text), field->palette().color(QPalette::Base)),
        7.0);
}

// Each case is named after its value, a plain word.
std::string nameOf(const testing::TestParamInfo<const char*>& param) { return param.param; }

INSTANTIATE_TEST_SUITE_P(DarkAndHighContrast, Palettes, testing::Values("dark", "highContrast"),
                         nameOf);

class Styles : public testing::TestWithParam<const char*> {};

TEST_P(Styles, ShowEveryDefaultTextWhole)
{
    QStyle* style = QStyleFactory::create(QString::fromLatin1(GetParam()));
    // create returns null for a style it does not know, and stopping here leaves the current style
    // in place.
    ASSERT_TRUE(style) << GetParam() << " is not installed (scripts/install-deps test)";
    // setStyle deletes the old style, so its name is kept, not a pointer.
    const QString previous = QApplication::style()->name();
    QApplication::setStyle(style);
    {
        // The inner block destroys the window before the style changes back.
        LoadedWindow window;
        Form1& form = window.form;
        form.show();
        EXPECT_EQ(form.font().pixelSize(), 10);
        for (int i = 0; i < 7; ++i) {
            QLineEdit* edit = form.Text1(i);
            EXPECT_LE(endScrollPx(edit), 1) << GetParam() << ", field " << i;
            EXPECT_EQ(edit->size(), (i == 1 || i == 4 || i == 6) ? QSize(43, 18) : QSize(35, 18));
        }
    }
    QApplication::setStyle(previous);
}

INSTANTIATE_TEST_SUITE_P(FusionAdwaitaWindows, Styles,
                         testing::Values("Fusion", "Adwaita", "Windows"), nameOf);

} // namespace
