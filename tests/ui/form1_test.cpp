/*
 * Drives the real window through its widgets and checks what a user would meet: geometry, focus
 * order, plotted pixels, messages, accessible texts and tooltips. Most tests start from a window
 * with Load already run and its messages collected, type into a Text1 field, click Command1
 * through calculate(), then look at picture(), whose coordinates are pixels of the plot area
 * alone. Expected messages and summaries often come from calling the same library functions
 * directly, so those tests check the wiring and not the wording. Tests of focus or painting first
 * show and activate the window.
 */
#include "form1.h"
#include "picturebox.h"
#include "translation.h"

#include "captions.h"
#include "chartcalculation.h"
#include "chartsummary.h"
#include "curvemessages.h"
#include "fieldmessages.h"
#include "loadedwindow.h"
#include "showntooltip.h"
#include "utf8text.h"

#include "defaults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>
#include <vector>

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

const QColor black(0, 0, 0);
const QColor grey(128, 128, 128);
// The resistance curve; lightRed is the frequency and lightMagenta the resolution. They are
// painted in that order, so a later curve hides an earlier one where they cross.
const QColor lightGreen(0, 255, 0);
const QColor lightRed(255, 0, 0);
const QColor lightMagenta(255, 0, 255);

// Protected inheritance makes form, messages and picture() plain names inside each TEST_F body,
// whose class derives from this one. GoogleTest builds a new fixture for each test, so no field
// text or message carries over.
class Window : public testing::Test, protected LoadedWindow {
protected:
    // The field texts in the type readParameters takes, so that a test can work out for itself
    // which error the window met.
    FieldTexts fieldTexts() const
    {
        FieldTexts t;
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = form.Text1(static_cast<int>(i))->text().toStdString();
        return t;
    }
    // A copy of the seven texts, compared before and after to show that a calculation leaves what
    // was typed alone.
    std::vector<QString> texts() const
    {
        std::vector<QString> t;
        for (int i = 0; i < 7; ++i)
            t.push_back(form.Text1(i)->text());
        return t;
    }
    // For tests of focus and painting. Activation arrives as an event, so the helper runs the
    // event loop until it comes or the wait times out. ASSERT_TRUE requires a function that
    // returns void.
    void showActive()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

// Counts exact matches: a pixel blended by antialiasing does not count.
int count(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Both bounds are inclusive, as QRect::right() is left + width − 1. The rectangle must lie within
// the image: outside it QImage gives an invalid colour, whose components read 0 and would pass a
// test for black.
int countWhere(const QImage& image, QRect rect, const std::function<bool(QColor)>& is)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += is(image.pixelColor(x, y));
    return n;
}

// Finds each control by its object name. The window is not shown, so no window manager can shift
// the position or size checked here.
TEST_F(Window, ControlsSitWhereTheLayoutPutsThem)
{
    // The layout in twips, the kind and the text of every control, in focus-order
    // number; 15 twips make a pixel.
    const struct {
        const char* name;
        const char* className;
        int left, top, width, height;
        const char* text;
    } controls[] = {
        {"Text1(0)", "QLineEdit", 480, 30, 525, 270, "47"},
        {"Label1(0)", "QLabel", 60, 90, 825, 165, "R25="},
        {"Text1(1)", "QLineEdit", 1710, 30, 645, 270, "3610"},
        {"Label1(1)", "QLabel", 1470, 90, 315, 165, "B="},
        {"Text1(2)", "QLineEdit", 2970, 30, 525, 270, "0.01"},
        {"Label1(2)", "QLabel", 2730, 90, 315, 165, "C="},
        {"Command1", "QPushButton", 3990, 60, 645, 405, "計算"},
        {"Picture1", "QFrame", 660, 870, 3660, 3660, ""},
        {"Label1(3)", "QLabel", 1050, 90, 315, 165, "kΩ"},
        {"Label1(4)", "QLabel", 2400, 90, 255, 165, "K"},
        {"Label1(5)", "QLabel", 3510, 90, 285, 165, "μF"},
        {"Label2(0)", "QLabel", 30, 600, 465, 225, "(Hz)"},
        {"Label2(1)", "QLabel", 2340, 4740, 375, 225, "(℃)"},
        {"Label2(2)", "QLabel", 390, 600, 465, 225, "(kΩ)"},
        {"Text1(3)", "QLineEdit", 480, 300, 525, 270, "1"},
        {"Text1(4)", "QLineEdit", 1710, 300, 645, 270, "1000000"},
        {"Text1(5)", "QLineEdit", 2970, 300, 525, 270, "2048"},
        {"Label1(6)", "QLabel", 150, 330, 465, 165, "Rs="},
        {"Label1(7)", "QLabel", 1410, 360, 465, 165, "Rp="},
        {"Label1(8)", "QLabel", 2730, 360, 465, 165, "N="},
        {"Label1(9)", "QLabel", 1050, 360, 315, 165, "kΩ"},
        {"Label1(10)", "QLabel", 2400, 360, 315, 165, "kΩ"},
        {"Label2(3)", "QLabel", 4320, 600, 375, 225, "(℃)"},
        {"Text1(6)", "QLineEdit", 1710, 570, 645, 270, "1.3"},
        {"Label1(11)", "QLabel", 1470, 630, 465, 165, "K="},
    };
    EXPECT_EQ(form.windowTitle(), QStringLiteral("サーミスタの温度特性と発振周波数"));
    EXPECT_EQ(form.size(), QSize(314, 332));
    EXPECT_EQ(form.pos(), QPoint(76, 101));
    // The table has 25 rows too, so a control added to the window without a row fails here.
    EXPECT_EQ(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 25);
    for (const auto& c : controls) {
        auto* w = form.findChild<QWidget*>(c.name, Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(w) << c.name;
        EXPECT_STREQ(w->metaObject()->className(), c.className) << c.name;
        // Every measure in the table is a multiple of 15, so the divisions are exact: Text1(0)
        // sits at 480 / 15 = 32 and 30 / 15 = 2, and is 35 by 18 pixels.
        EXPECT_EQ(w->geometry(), QRect(c.left / 15, c.top / 15, c.width / 15, c.height / 15))
            << c.name;
        // Stays null for Picture1, which is a bare frame; a null QString equals the empty one
        // expected.
        QString text;
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            text = edit->text();
        else if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QPushButton*>(w))
            text = button->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
    }
    EXPECT_EQ(form.Label1(0)->text(), "R25=");
    EXPECT_EQ(form.Text1(4)->cursorPosition(), 0) << "a long default shows its first digits";
    EXPECT_FALSE(form.Command1()->isDefault());
    EXPECT_FALSE(form.Command1()->autoDefault());
    // "R25=" reaches under its field: the field is on top where they overlap.
    EXPECT_EQ(form.childAt(40, 10), form.Text1(0));
}

TEST_F(Window, FocusStartsInTheFirstFieldAndTabsInTheLayoutsOrder)
{
    showActive();
    // The first field stands at the end again to show that Tab wraps round. Picture1 is a stop as
    // well, between Command1 and Text1(3).
    const std::vector<QWidget*> order = {
        form.Text1(0), form.Text1(1), form.Text1(2), form.Command1(), form.Picture1(),
        form.Text1(3), form.Text1(4), form.Text1(5), form.Text1(6),   form.Text1(0)};
    EXPECT_EQ(QApplication::focusWidget(), order[0]);
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Each Tab goes to the widget that has the focus now, as from a keyboard, so one wrong
        // stop shifts the rest of the walk.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "after " << i << " Tabs";
    }
}

TEST_F(Window, ResizingMovesNothing)
{
    const QRect before = form.Picture1()->geometry();
    form.resize(800, 700);
    EXPECT_EQ(form.Picture1()->geometry(), before);
    // The table's 3990, 60, 645 and 405 twips, each divided by 15.
    EXPECT_EQ(form.Command1()->geometry(), QRect(266, 4, 43, 27));
}

TEST_F(Window, StartsWithGridAndLabelsAndNoCurve)
{
    const QImage p = picture();
    // Rows: decades at 2400 and 1200 twips, 2× and 9× of the bottom and top decades at
    // 3238.76 and 54.91 twips. Columns: 25 °C at 900, 5 °C at 180 twips.
    EXPECT_EQ(p.pixelColor(5, 160), black);
    EXPECT_EQ(p.pixelColor(5, 80), black);
    // Within a decade of 1200 twips a line sits at the logarithm of its multiple: 3600 − 1200 ·
    // log10(2) = 3238.76 twips, or 215.9 pixels, is row 215. For 9× in the top decade, 1200 − 1200
    // · log10(9) = 54.91 twips is row 3.
    EXPECT_EQ(p.pixelColor(5, 215), grey);
    EXPECT_EQ(p.pixelColor(5, 3), grey);
    EXPECT_EQ(p.pixelColor(60, 100), black);
    EXPECT_EQ(p.pixelColor(12, 100), grey);
    EXPECT_EQ(p.pixelColor(5, 100), QColor(0xef, 0xef, 0xef)) << "Fusion's light window colour";
    // Crossings: the columns are drawn last.
    EXPECT_EQ(p.pixelColor(60, 215), black);
    EXPECT_EQ(p.pixelColor(12, 160), grey);
    // The border frames the area: row 0 and column 0 carry only the crossing lines,
    // 3 + 16 columns and 2 + 24 rows.
    const auto gridPixels = [&](QRect r) {
        // Grid lines are one pixel wide, so on a strip one pixel thick the sum is the number of
        // lines that cross it.
        return count(p.copy(r), black) + count(p.copy(r), grey);
    };
    // The 19 columns are the steps of 5 ℃ from 5 to 95, with 25, 50 and 75 in black. The 26 rows
    // are the two inner decade lines and the multiples 2 to 9 in each of three decades.
    EXPECT_EQ(gridPixels(QRect(0, 0, 240, 1)), 19);
    EXPECT_EQ(gridPixels(QRect(0, 0, 1, 240)), 26);
    EXPECT_EQ(count(p, lightGreen) + count(p, lightRed) + count(p, lightMagenta), 0);

    // Decade labels in their colours, beside their decade lines.
    const QImage w = form.grab().toImage();
    // Pixels near the full hue pass and the paler edges of glyphs do not, so the checks below ask
    // for just a few pixels.
    const auto isRed = [](QColor c) { return c.red() > 200 && c.green() < 110 && c.blue() < 110; };
    // Text is antialiased over the light cyan: judge the hue, not the exact colour.
    const auto isGreen = [](QColor c) { return c.red() < 70 && c.green() > c.blue() + 40; };
    const auto isMagenta = [](QColor c) {
        return c.red() > 200 && c.blue() > 200 && c.green() < 110;
    };
    const auto isBlack = [](QColor c) { return c.red() < 80 && c.green() < 110 && c.blue() < 110; };
    for (int i = 0; i < 4; ++i) {
        // A decade is 1200 twips or 80 pixels, so the tops are 296, 216, 136 and 56. The Hz and kΩ
        // labels share these heights and are told apart by their strips, x 0 to 21 and x 23 to 43.
        const int top = (4450 - 1200 * i) / 15; // window pixels
        EXPECT_GT(countWhere(w, QRect(0, top - 6, 22, 22), isRed), 10) << "10^" << i + 2 << " Hz";
        EXPECT_GT(countWhere(w, QRect(23, top - 6, 21, 22), isGreen), 5) << "10^" << i << " kΩ";
        // The glyphs' full-coverage pixels carry the label colour itself, (0, 128, 0);
        // a brighter green would leave none of them.
        EXPECT_GT(count(w.copy(23, top - 6, 21, 22), QColor(0, 128, 0)), 3) << "10^" << i;
    }
    for (int i = 0; i < 3; ++i) {
        // Starts one decade higher than the labels on the left, at 216: the resolution has three
        // labels, 10^-2 to 10^0.
        const int top = (3250 - 1200 * i) / 15;
        EXPECT_GT(countWhere(w, QRect(290, top - 6, 24, 22), isMagenta), 10) << "10^" << i - 2;
    }
    // A fourth label would be 80 pixels below the lowest one.
    EXPECT_EQ(countWhere(w, QRect(290, 3250 / 15 + 80, 24, 22), isMagenta), 0) << "no 10^-3";
    for (int i = 0; i < 5; ++i) {
        // 25 ℃ is 900 twips or 60 pixels, so the labels start at 36, 96, 156, 216 and 276.
        const int left = (900 * i + 550) / 15;
        EXPECT_GT(countWhere(w, QRect(left, 303, 26, 13), isBlack), 5) << 25 * i << " °C";
    }
}

TEST_F(Window, CalculateDrawsTheDefaultCurvesThroughTheirPixels)
{
    calculate();
    EXPECT_TRUE(messages.empty());
    const QImage p = picture();
    for (const auto& s : defaultCurveRows) {
        // 36 twips make a degree and 15 a pixel: 25 ℃ is 900 twips, column 60.
        const int x = 36 * s.celsius / 15;
        EXPECT_EQ(p.pixelColor(x, s.resistanceRow), lightGreen) << s.celsius << " °C";
        EXPECT_EQ(p.pixelColor(x, s.frequencyRow), lightRed) << s.celsius << " °C";
        EXPECT_EQ(p.pixelColor(x, s.resolutionRow), lightMagenta) << s.celsius << " °C";
    }
    // Each curve is one connected line across the area: a pixel of it in every column,
    // unless a curve drawn later crosses it there.
    const QColor order[] = {lightGreen, lightRed, lightMagenta};
    for (int c = 0; c < 3; ++c)
        for (int x = 0; x < plotSizePx; ++x) {
            // Adds up the curve's own colour and those painted after it. For the resistance curve
            // any of the three will do, for the resolution curve magenta alone.
            int n = 0;
            for (int later = c; later < 3; ++later)
                n += count(p.copy(x, 0, 1, plotSizePx), order[later]);
            EXPECT_GT(n, 0) << "curve " << c << ", column " << x;
        }
}

// A second click with the same fields must neither leave traces of the first drawing nor add to
// it.
TEST_F(Window, CalculatingAgainGivesTheSamePictureAndKeepsTheBackground)
{
    const QImage background = form.grab().toImage();
    calculate();
    const QImage first = form.grab().toImage();
    calculate();
    EXPECT_EQ(form.grab().toImage(), first);

    // Outside the plot area nothing changed: the labels are on the window.
    QImage outside = first;
    QImage outsideBefore = background;
    // Blanks the plot area in both images, so that the comparison is of the rest of the window.
    // The copies detach on their first write, so first and background keep their pixels.
    for (QImage* image : {&outside, &outsideBefore})
        for (int y = plotTopPx; y < plotTopPx + plotSizePx; ++y)
            for (int x = plotLeftPx; x < plotLeftPx + plotSizePx; ++x)
                image->setPixelColor(x, y, Qt::white);
    EXPECT_EQ(outside, outsideBefore);
}

TEST_F(Window, AFieldThatIsNotANumberIsNamedAndSelected)
{
    showActive();
    // Taken before the first calculation, so it holds the bare grid that a failed calculation must
    // return to.
    const QImage startUp = picture();
    calculate();
    form.Text1(5)->setText("abc");
    const std::vector<QString> before = texts();
    calculate();

    ASSERT_EQ(messages.size(), 1u);
    // Worked out from the fields as they now stand; dereferencing the error relies on one of them
    // being unreadable.
    EXPECT_EQ(messages[0], fromUtf8(unreadableFieldMessage(*readParameters(fieldTexts()).error)));
    EXPECT_EQ(picture(), startUp) << "old curves gone, grid kept";
    EXPECT_EQ(QApplication::focusWidget(), form.Text1(5));
    EXPECT_EQ(form.Text1(5)->selectedText(), "abc");
    EXPECT_EQ(texts(), before);

    // The first bad field in index order is the one named.
    form.Text1(1)->setText("");
    // Fields 1 and 5 are now both unreadable.
    calculate();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], fromUtf8(unreadableFieldMessage(*readParameters(fieldTexts()).error)));
    // Pins the index itself: the comparison above uses the same reader for both sides and would
    // agree on a wrong field.
    EXPECT_EQ(readParameters(fieldTexts()).error->index, 1u);
    EXPECT_EQ(QApplication::focusWidget(), form.Text1(1));
}

TEST_F(Window, FieldsAndChartAreNamedAndTheChartSummarisesItsCurves)
{
    // Each field's caption, in the layout's Label1 numbering, is its buddy.
    const int captionOf[] = {0, 1, 2, 6, 7, 8, 11};
    // captionOf turns a field's index into its label's: Rs is field 3 but Label1(6), K is field 6
    // but Label1(11).
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(form.Text1(i)->accessibleName(),
                  fromUtf8(fieldAccessibleName(static_cast<std::size_t>(i))));
        EXPECT_EQ(form.Label1(captionOf[i])->buddy(), form.Text1(i));
    }
    // The other five of the twelve labels hold units, which are not the captions of a field.
    for (const int unitCaption : {3, 4, 5, 9, 10})
        EXPECT_EQ(form.Label1(unitCaption)->buddy(), nullptr) << "Label1(" << unitCaption << ")";
    EXPECT_EQ(form.Label1(7)->text(), "Rp=");
    EXPECT_EQ(form.Label1(10)->text(), QStringLiteral("kΩ"));
    EXPECT_EQ(form.Command1()->accessibleName(), QString()) << "the button reads its own text";

    const QString none = fromUtf8(noCurvesSummary());
    EXPECT_EQ(form.Picture1()->accessibleName(), fromUtf8(chartAccessibleName()));
    EXPECT_EQ(form.Picture1()->accessibleDescription(), none);
    calculate();
    // Rebuilt from the default values without the window, so a match also shows that the window
    // calculated from those values.
    const auto curves = computeCurves(defaultParameters());
    const QString summary =
        fromUtf8(chartSummary(curves, reportCurves(defaultFieldValues(), curves)));
    EXPECT_EQ(form.Picture1()->accessibleDescription(), summary);
    // The tooltip is the same summary with each full-width slash turned into a line break.
    EXPECT_EQ(form.Picture1()->toolTip(), QString(summary).replace(u'／', u'\n'));
    // Makes C unreadable, which must clear the summary left by the calculation above.
    form.Text1(2)->setText("x");
    calculate();
    EXPECT_EQ(form.Picture1()->accessibleDescription(), none) << "a failed Calculate shows none";
    EXPECT_EQ(form.Picture1()->toolTip(), none);
}

TEST_F(Window, TheChartsToolTipReadsTheCurvesAtTheDegreeUnderThePointer)
{
    showActive();
    // A pixel column of the plot area, at half height, in Picture1's coordinates.
    const auto toolTipOver = [&](int plotColumn) {
        // contentsRect() starts inside the frame, so plotColumn counts from the left edge of the
        // plot area.
        const QPoint at = form.Picture1()->contentsRect().topLeft() + QPoint(plotColumn, 120);
        // Sending the event directly needs neither a real mouse nor the hover delay.
        QHelpEvent event(QEvent::ToolTip, at, form.Picture1()->mapToGlobal(at));
        QApplication::sendEvent(form.Picture1(), &event);
        return shownToolTipText();
    };
    EXPECT_EQ(toolTipOver(88), fromUtf8(chartToolTip(noCurvesSummary())))
        << "no reading before 計算";

    calculate();
    const QImage drawn = picture();
    const QString summary = form.Picture1()->accessibleDescription();
    // Column 88 is 1327.5 twips at its centre, 36.9 ℃; the form's own test reads the other
    // degrees. The values are a hand calculation of the default circuit.
    const char* const reading = "37 ℃：抵抗値 29.4 kΩ、発振周波数 2.53 kHz、温度分解能 0.117 ℃";
    EXPECT_EQ(toolTipOver(88), fromUtf8(chartToolTip(summary.toStdString(), reading)));
    // On the sunken border, outside the plot area, the summary alone.
    const QPoint border(0, 120);
    QHelpEvent onBorder(QEvent::ToolTip, border, form.Picture1()->mapToGlobal(border));
    QApplication::sendEvent(form.Picture1(), &onBorder);
    EXPECT_EQ(shownToolTipText(), fromUtf8(chartToolTip(summary.toStdString())))
        << "no reading on the border";
    EXPECT_EQ(picture(), drawn) << "the reading draws nothing";
    EXPECT_EQ(form.Picture1()->accessibleDescription(), summary) << "and stays out of the summary";
    // The tooltip keeps the summary itself: a description changed by another hand
    // does not reach it.
    form.Picture1()->setAccessibleDescription(QStringLiteral("x"));
    EXPECT_EQ(toolTipOver(88), fromUtf8(chartToolTip(summary.toStdString(), reading)));

    // A failed calculation must also drop the curves that the reading comes from.
    form.Text1(2)->setText("x");
    calculate();
    EXPECT_EQ(toolTipOver(88), fromUtf8(chartToolTip(noCurvesSummary())))
        << "no reading after a failure";
}

// The window lends its font to the application only while it makes its controls: a
// message box, a window of its own, keeps the default size.
TEST(WindowFont, MakingTheWindowLeavesTheApplicationFontAsItWas)
{
    const QFont before = QGuiApplication::font();
    Form1 form;
    EXPECT_EQ(QGuiApplication::font(), before);
    // Without this the test would also pass if the window never took a font of its own.
    EXPECT_NE(form.font(), before);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(form.Text1(i)->font(), form.font()) << i;
}

// Tooltips share one font across the application. It gets a known family and size before the
// window is made, so that the family replaced and the size left alone can each be seen.
TEST(WindowFont, TheToolTipsAreInTheWindowsFamily)
{
    QToolTip::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    Form1 form;
    EXPECT_EQ(QToolTip::font().families(), form.font().families());
    EXPECT_EQ(QToolTip::font().pointSize(), 9) << "at the tooltips' own size";
}

TEST(QtTexts, AFieldsContextMenuIsInJapanese)
{
    // Must come before the menu is made, since Qt translates the action texts at that moment.
    ASSERT_TRUE(installJapaneseQtTranslation(*QCoreApplication::instance()))
        << "qtbase_ja.qm is not installed (scripts/install-deps test)";
    Form1 form;
    // The caller owns the menu that createStandardContextMenu() returns.
    const std::unique_ptr<QMenu> menu(form.Text1(0)->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    // Undo, redo, cut, copy, paste, delete and select all make seven. Stopping here also keeps
    // texts[0] valid.
    ASSERT_GE(texts.size(), 7);
    // Compares the start alone, because a mnemonic and a shortcut can follow the words.
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("元に戻す"))) << texts[0].toStdString();
    EXPECT_FALSE(texts.join(u' ').contains(QStringLiteral("Undo")));
    EXPECT_FALSE(texts.join(u' ').contains(QStringLiteral("Select All")));
}

// Types two of the default values again with full-width digits and a full-width point; the picture
// must match pixel for pixel.
TEST_F(Window, FullWidthDigitsAreReadLikeTheirAsciiTwins)
{
    calculate();
    const QImage ascii = picture();
    form.Text1(1)->setText(QStringLiteral("３６１０"));
    form.Text1(2)->setText(QStringLiteral("０．０１"));
    calculate();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(picture(), ascii);
}

// Rs = −1 kΩ gives a positive frequency at every degree, and a resolution; neither is
// drawn from a resistor that does not exist, and the message says why.
TEST_F(Window, ANegativeRsDrawsTheThermistorAlone)
{
    form.Text1(3)->setText("-1");
    calculate();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].indexOf(QStringLiteral("Rs が負です。")), -1)
        << messages[0].toStdString();
    // The thermistor's resistance does not depend on Rs, so its curve remains.
    const QImage p = picture();
    EXPECT_GT(count(p, lightGreen), 0);
    EXPECT_EQ(count(p, lightRed), 0);
    EXPECT_EQ(count(p, lightMagenta), 0);
}

// Notes each paint of the widget it watches.
class PaintLog final : public QObject {
public:
    // Starts watching at once and keeps a reference to log, which must outlive this object.
    // QObject removes the filter when it is destroyed.
    PaintLog(QWidget& widget, std::vector<QString>& log)
        : m_log(log)
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_log.push_back(QStringLiteral("paint"));
        // Passes the event on, so the widget still paints; true would swallow it.
        return false;
    }

private:
    std::vector<QString>& m_log;
};

// The curves are on the screen within the click, before their report is worked out and
// a message waits for the user, not at the event loop's next turn.
TEST_F(Window, TheCurvesArePaintedBeforeTheirMessageShows)
{
    // A hidden window gets no paint events.
    showActive();
    std::vector<QString> log;
    const PaintLog paints(*form.Picture1(), log);
    // Replaces the sink that fills messages, so that paints and messages land in one log that
    // shows their order.
    form.setMessageSink(
        [&](const QString&, MessageKind) { log.push_back(QStringLiteral("message")); });
    form.Text1(1)->setText("-3610");
    calculate();
    // Equality asks for exactly one paint and one message, in this order.
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("paint"), QStringLiteral("message")}));
}

TEST_F(Window, ANegativeBDrawsWhatItCanAndSaysWhichCurveIsIncomplete)
{
    form.Text1(1)->setText("-3610");
    const std::vector<QString> before = texts();
    calculate();
    ASSERT_EQ(messages.size(), 1u);
    // The default values with B alone changed go through calculateChart without the window, and
    // its findings give the message expected.
    FieldValues negativeB = defaultFieldValues();
    negativeB[field::B] = -3610;
    EXPECT_EQ(messages[0], fromUtf8(curveFindingsMessage(calculateChart(negativeB).findings)));
    const QImage p = picture();
    EXPECT_GT(count(p, lightGreen), 0);
    EXPECT_GT(count(p, lightRed), 0);
    EXPECT_EQ(count(p, lightMagenta), 0);
    EXPECT_EQ(texts(), before);
}

TEST_F(Window, ExtremeFieldsFinishAtOnceAndTheToolKeepsWorking)
{
    // Each text is a well-formed number: zeros, negatives, and magnitudes from 1e-300 to 1e300.
    const struct {
        int field;
        const char* text;
    } extremes[] = {{0, "1e300"}, {0, "1e-300"}, {1, "1e7"},    {1, "1e300"}, {1, "0"},
                    {2, "0"},     {2, "1e-300"}, {3, "-1e300"}, {4, "0"},     {4, "1e-300"},
                    {5, "0"},     {5, "1e300"},  {6, "0"},      {6, "-1"},    {6, "1e300"}};
    for (const auto& e : extremes) {
        // Puts the defaults back, so that each round has just one extreme field.
        form.Load();
        form.Text1(e.field)->setText(e.text);
        QElapsedTimer timer;
        timer.start();
        calculate();
        // Milliseconds of wall-clock time for one click, drawing included.
        EXPECT_LT(timer.elapsed(), 500) << "field " << e.field << " = " << e.text;
    }
    form.Load();
    // Messages from the extreme rounds have piled up and would hide whether the last calculation
    // adds one.
    messages.clear();
    calculate();
    EXPECT_TRUE(messages.empty());
    // At 0 ℃ the default thermistor, 47 kΩ at 25 ℃ with B = 3610, has about 142 kΩ. With 1 kΩ at
    // the bottom of the axis that is 3600 − 1200 · log10(142), about 1016 twips, so row 67.
    EXPECT_EQ(picture().pixelColor(0, 67), lightGreen);
}

} // namespace
