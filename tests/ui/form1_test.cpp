#include "form1.h"
#include "picturebox.h"
#include "translation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

// The plot area's top-left inner pixel in the window: Picture1 at (44, 58) plus a
// 2-pixel border.
constexpr int plotLeft = 46;
constexpr int plotTop = 60;
constexpr int plotSizePx = 240;

const QColor black(0, 0, 0);
const QColor grey(128, 128, 128);
const QColor lightGreen(0, 255, 0);
const QColor lightRed(255, 0, 0);
const QColor lightMagenta(255, 0, 255);

class Window : public testing::Test {
protected:
    void SetUp() override
    {
        form.setMessageSink([this](const QString& m) { messages.push_back(m); });
        form.Load();
    }

    QImage picture()
    {
        return form.grab().toImage().copy(plotLeft, plotTop, plotSizePx, plotSizePx);
    }
    void calculate() { form.Command1()->click(); }
    std::vector<QString> texts() const
    {
        std::vector<QString> t;
        for (int i = 0; i < 7; ++i)
            t.push_back(form.Text1(i)->text());
        return t;
    }
    void showActive()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    Form1 form;
    std::vector<QString> messages;
};

int count(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

int countWhere(const QImage& image, QRect rect, const std::function<bool(QColor)>& is)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += is(image.pixelColor(x, y));
    return n;
}

TEST_F(Window, ControlsSitWhereTheLayoutPutsThem)
{
    // Pixels at 15 twips each; the kind and text of every control, in focus-order number.
    const struct {
        const char* name;
        const char* className;
        QRect geometry;
        const char* text;
    } controls[] = {
        {"Text1(0)", "QLineEdit", {32, 2, 35, 18}, "47"},
        {"Label1(0)", "QLabel", {4, 6, 55, 11}, "R25="},
        {"Text1(1)", "QLineEdit", {114, 2, 43, 18}, "3610"},
        {"Label1(1)", "QLabel", {98, 6, 21, 11}, "B="},
        {"Text1(2)", "QLineEdit", {198, 2, 35, 18}, "0.01"},
        {"Label1(2)", "QLabel", {182, 6, 21, 11}, "C="},
        {"Command1", "QPushButton", {266, 4, 43, 27}, "計算"},
        {"Picture1", "QFrame", {44, 58, 244, 244}, ""},
        {"Label1(3)", "QLabel", {70, 6, 21, 11}, "kΩ"},
        {"Label1(4)", "QLabel", {160, 6, 17, 11}, "K"},
        {"Label1(5)", "QLabel", {234, 6, 19, 11}, "μF"},
        {"Label2(0)", "QLabel", {2, 40, 31, 15}, "(Hz)"},
        {"Label2(1)", "QLabel", {156, 316, 25, 15}, "(℃)"},
        {"Label2(2)", "QLabel", {26, 40, 31, 15}, "(kΩ)"},
        {"Text1(3)", "QLineEdit", {32, 20, 35, 18}, "1"},
        {"Text1(4)", "QLineEdit", {114, 20, 43, 18}, "1000000"},
        {"Text1(5)", "QLineEdit", {198, 20, 35, 18}, "2048"},
        {"Label1(6)", "QLabel", {10, 22, 31, 11}, "Rs="},
        {"Label1(7)", "QLabel", {94, 24, 31, 11}, "Rp="},
        {"Label1(8)", "QLabel", {182, 24, 31, 11}, "N="},
        {"Label1(9)", "QLabel", {70, 24, 21, 11}, "kΩ"},
        {"Label1(10)", "QLabel", {160, 24, 21, 11}, "kΩ"},
        {"Label2(3)", "QLabel", {288, 40, 25, 15}, "(℃)"},
        {"Text1(6)", "QLineEdit", {114, 38, 43, 18}, "1.3"},
        {"Label1(11)", "QLabel", {98, 42, 31, 11}, "K="},
    };
    EXPECT_EQ(form.windowTitle(), QStringLiteral("サーミスタの温度特性と発振周波数"));
    EXPECT_EQ(form.size(), QSize(314, 332));
    EXPECT_EQ(form.pos(), QPoint(76, 101));
    EXPECT_EQ(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 25);
    for (const auto& c : controls) {
        auto* w = form.findChild<QWidget*>(c.name, Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(w) << c.name;
        EXPECT_STREQ(w->metaObject()->className(), c.className) << c.name;
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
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
    const std::vector<QWidget*> order = {
        form.Text1(0), form.Text1(1), form.Text1(2), form.Command1(), form.Picture1(),
        form.Text1(3), form.Text1(4), form.Text1(5), form.Text1(6),   form.Text1(0)};
    EXPECT_EQ(QApplication::focusWidget(), order[0]);
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "after " << i << " Tabs";
    }
}

TEST_F(Window, ResizingMovesNothing)
{
    const QRect before = form.Picture1()->geometry();
    form.resize(800, 700);
    EXPECT_EQ(form.Picture1()->geometry(), before);
    EXPECT_EQ(form.Command1()->geometry(), QRect(266, 4, 43, 27));
}

TEST_F(Window, StartsWithGridAndLabelsAndNoCurve)
{
    const QImage p = picture();
    // Rows: decades at 2400 and 1200 twips, 2× and 9× of the bottom and top decades at
    // 3238.76 and 54.91 twips. Columns: 25 °C at 900, 5 °C at 180 twips.
    EXPECT_EQ(p.pixelColor(5, 160), black);
    EXPECT_EQ(p.pixelColor(5, 80), black);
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
        return count(p.copy(r), black) + count(p.copy(r), grey);
    };
    EXPECT_EQ(gridPixels(QRect(0, 0, 240, 1)), 19);
    EXPECT_EQ(gridPixels(QRect(0, 0, 1, 240)), 26);
    EXPECT_EQ(count(p, lightGreen) + count(p, lightRed) + count(p, lightMagenta), 0);

    // Decade labels in their colours, beside their decade lines.
    const QImage w = form.grab().toImage();
    const auto isRed = [](QColor c) { return c.red() > 200 && c.green() < 110 && c.blue() < 110; };
    // Text is antialiased over the light cyan: judge the hue, not the exact colour.
    const auto isGreen = [](QColor c) { return c.red() < 70 && c.green() > c.blue() + 40; };
    const auto isMagenta = [](QColor c) {
        return c.red() > 200 && c.blue() > 200 && c.green() < 110;
    };
    const auto isBlack = [](QColor c) { return c.red() < 80 && c.green() < 110 && c.blue() < 110; };
    for (int i = 0; i < 4; ++i) {
        const int top = (4450 - 1200 * i) / 15; // window pixels
        EXPECT_GT(countWhere(w, QRect(0, top - 6, 22, 22), isRed), 10) << "10^" << i + 2 << " Hz";
        EXPECT_GT(countWhere(w, QRect(23, top - 6, 21, 22), isGreen), 5) << "10^" << i << " kΩ";
        // The glyphs' full-coverage pixels carry the label colour itself, (0, 128, 0);
        // a brighter green would leave none of them.
        EXPECT_GT(count(w.copy(23, top - 6, 21, 22), QColor(0, 128, 0)), 3) << "10^" << i;
    }
    for (int i = 0; i < 3; ++i) {
        const int top = (3250 - 1200 * i) / 15;
        EXPECT_GT(countWhere(w, QRect(290, top - 6, 24, 22), isMagenta), 10) << "10^" << i - 2;
    }
    EXPECT_EQ(countWhere(w, QRect(290, 3250 / 15 + 80, 24, 22), isMagenta), 0) << "no 10^-3";
    for (int i = 0; i < 5; ++i) {
        const int left = (900 * i + 550) / 15;
        EXPECT_GT(countWhere(w, QRect(left, 303, 26, 13), isBlack), 5) << 25 * i << " °C";
    }
}

TEST_F(Window, CalculateDrawsTheDefaultCurvesThroughTheirPixels)
{
    calculate();
    EXPECT_TRUE(messages.empty());
    const QImage p = picture();
    // Pixel = floor(twips / 15) of x = 36 T and y = 3600 − 1200 log10(value / base), with
    // the values from a hand calculation of the default circuit.
    const struct {
        int celsius;
        int resistanceRow, frequencyRow, resolutionRow;
    } samples[] = {{0, 67, 181, 30},   {10, 83, 165, 43},  {20, 99, 150, 56},
                   {30, 113, 136, 67}, {50, 138, 112, 86}, {60, 150, 101, 94},
                   {75, 166, 86, 104}, {90, 181, 73, 113}, {99, 189, 66, 116}};
    for (const auto& s : samples) {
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
            int n = 0;
            for (int later = c; later < 3; ++later)
                n += count(p.copy(x, 0, 1, plotSizePx), order[later]);
            EXPECT_GT(n, 0) << "curve " << c << ", column " << x;
        }
}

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
    for (QImage* image : {&outside, &outsideBefore})
        for (int y = plotTop; y < plotTop + plotSizePx; ++y)
            for (int x = plotLeft; x < plotLeft + plotSizePx; ++x)
                image->setPixelColor(x, y, Qt::white);
    EXPECT_EQ(outside, outsideBefore);
}

TEST_F(Window, AFieldThatIsNotANumberIsNamedAndSelected)
{
    showActive();
    const QImage startUp = picture();
    calculate();
    form.Text1(5)->setText("abc");
    const std::vector<QString> before = texts();
    calculate();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QStringLiteral("N の「abc」は数値として読み取れません。数値を入力して"
                                          "ください（例: 2048）。"));
    EXPECT_EQ(picture(), startUp) << "old curves gone, grid kept";
    EXPECT_EQ(QApplication::focusWidget(), form.Text1(5));
    EXPECT_EQ(form.Text1(5)->selectedText(), "abc");
    EXPECT_EQ(texts(), before);

    // The first bad field in index order is the one named.
    form.Text1(1)->setText("");
    calculate();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1],
              QStringLiteral("B（K）が空欄です。数値を入力してください（例: 3610）。"));
    EXPECT_EQ(QApplication::focusWidget(), form.Text1(1));
}

TEST_F(Window, FieldsAndChartAreNamedAndTheChartSummarisesItsCurves)
{
    const char* const names[] = {"R25（kΩ）: 25 ℃ でのサーミスタの抵抗値",
                                 "B（K）: サーミスタの B 定数",
                                 "C（μF）: 発振回路のコンデンサの容量",
                                 "Rs（kΩ）: サーミスタに直列につなぐ抵抗",
                                 "Rp（kΩ）: サーミスタと Rs の組に並列につなぐ抵抗",
                                 "N: 周波数の刻み 44100 / 2 / N Hz を決める数",
                                 "K: 発振回路の定数"};
    // Each field's caption, in the layout's Label1 numbering, is its buddy.
    const int captionOf[] = {0, 1, 2, 6, 7, 8, 11};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(form.Text1(i)->accessibleName(), QString::fromUtf8(names[i]));
        EXPECT_EQ(form.Label1(captionOf[i])->buddy(), form.Text1(i));
    }
    EXPECT_EQ(form.Label1(7)->text(), "Rp=");
    EXPECT_EQ(form.Label1(10)->text(), QStringLiteral("kΩ"));
    EXPECT_EQ(form.Command1()->accessibleName(), QString()) << "the button reads its own text";

    const QString none = QStringLiteral("曲線は表示されていません。「計算」を押すと描きます。");
    EXPECT_EQ(form.Picture1()->accessibleName(), QStringLiteral("グラフ"));
    EXPECT_EQ(form.Picture1()->accessibleDescription(), none);
    calculate();
    const QString summary = QStringLiteral(
        "抵抗値 142 kΩ（0 ℃）・47.0 kΩ（25 ℃）・4.12 kΩ（100 ℃）／発振周波数 537 Hz・"
        "1.60 kHz・15.0 kHz／温度分解能 最大 0.417 ℃（0 ℃）、最小 0.0343 ℃（100 ℃）");
    EXPECT_EQ(form.Picture1()->accessibleDescription(), summary);
    EXPECT_EQ(form.Picture1()->toolTip(), QString(summary).replace(u'／', u'\n'));
    form.Text1(2)->setText("x");
    calculate();
    EXPECT_EQ(form.Picture1()->accessibleDescription(), none) << "a failed Calculate shows none";
    EXPECT_EQ(form.Picture1()->toolTip(), none);
}

// The window lends its font to the application only while it makes its controls: a
// message box, a window of its own, keeps the default size.
TEST(WindowFont, MakingTheWindowLeavesTheApplicationFontAsItWas)
{
    const QFont before = QGuiApplication::font();
    Form1 form;
    EXPECT_EQ(QGuiApplication::font(), before);
    EXPECT_NE(form.font(), before);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(form.Text1(i)->font(), form.font()) << i;
}

TEST(QtTexts, AFieldsContextMenuIsInJapanese)
{
    ASSERT_TRUE(installJapaneseQtTranslation(*QCoreApplication::instance()))
        << "qtbase_ja.qm is not installed (scripts/install-deps test)";
    Form1 form;
    const std::unique_ptr<QMenu> menu(form.Text1(0)->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    ASSERT_GE(texts.size(), 7);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("元に戻す"))) << texts[0].toStdString();
    EXPECT_FALSE(texts.join(u' ').contains(QStringLiteral("Undo")));
    EXPECT_FALSE(texts.join(u' ').contains(QStringLiteral("Select All")));
}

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

TEST_F(Window, ANegativeBDrawsWhatItCanAndSaysWhichCurveIsIncomplete)
{
    form.Text1(1)->setText("-3610");
    const std::vector<QString> before = texts();
    calculate();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              QStringLiteral("グラフに描けない曲線があります。\n・温度分解能（0〜100 ℃ のすべて）: "
                             "B が負のため、温度が上がると発振周波数が下がり、温度分解能が負になり"
                             "ます。負の値は対数目盛に描けません。B には正の値を入力してください"
                             "（例: 3610）。"));
    const QImage p = picture();
    EXPECT_GT(count(p, lightGreen), 0);
    EXPECT_GT(count(p, lightRed), 0);
    EXPECT_EQ(count(p, lightMagenta), 0);
    EXPECT_EQ(texts(), before);
}

TEST_F(Window, ExtremeFieldsFinishAtOnceAndTheToolKeepsWorking)
{
    const struct {
        int field;
        const char* text;
    } extremes[] = {{0, "1e300"}, {0, "1e-300"}, {1, "1e7"},    {1, "1e300"}, {1, "0"},
                    {2, "0"},     {2, "1e-300"}, {3, "-1e300"}, {4, "0"},     {4, "1e-300"},
                    {5, "0"},     {5, "1e300"},  {6, "0"},      {6, "-1"},    {6, "1e300"}};
    for (const auto& e : extremes) {
        form.Load();
        form.Text1(e.field)->setText(e.text);
        QElapsedTimer timer;
        timer.start();
        calculate();
        EXPECT_LT(timer.elapsed(), 500) << "field " << e.field << " = " << e.text;
    }
    form.Load();
    messages.clear();
    calculate();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(picture().pixelColor(0, 67), lightGreen);
}

} // namespace
