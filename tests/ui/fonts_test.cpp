#include "form1.h"
#include "loadedwindow.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>

#include "fieldscroll.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

// Run with FONTCONFIG_FILE hiding Noto Sans CJK (tests/ui/fonts), so that the
// window must find another Japanese font.
TEST(WithoutNotoCjk, FallsBackToAnotherJapaneseFontThatFitsTheBoxes)
{
    // The machine modelled: Qt's own font database knows no Noto CJK face, as where
    // fonts-noto-cjk is not installed, but still knows IPA P Gothic and VL P Gothic.
    ASSERT_EQ(QFontDatabase::families().filter(QStringLiteral("CJK")), QStringList());
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("IPAPGothic")));
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("VL PGothic")))
        << "fonts-vlgothic is not installed (scripts/install-deps test)";
    LoadedWindow window;
    Form1& form = window.form;
    // The first of the list that is installed, not any Japanese font. fontconfig gives a
    // family its name in the locale's language where the font has one (「IPA Pゴシック」
    // under ja_JP), so the name expected is the one IPA P Gothic itself resolves to here.
    const QString ipaPGothic = QFontInfo(QFont(QStringLiteral("IPAPGothic"))).family();
    ASSERT_NE(ipaPGothic, QFontInfo(QFont(QStringLiteral("VL PGothic"))).family());
    EXPECT_EQ(QFontInfo(form.font()).family(), ipaPGothic);
    // The button's text has its glyphs in that font, not empty boxes.
    const QRawFont raw = QRawFont::fromFont(form.Command1()->font());
    EXPECT_TRUE(raw.supportsCharacter(U'計'));
    EXPECT_TRUE(raw.supportsCharacter(U'算'));
    form.show();
    for (int i = 0; i < 7; ++i)
        EXPECT_LE(endScrollPx(form.Text1(i)), 1) << "field " << i;
}

// Run with FONTCONFIG_FILE hiding every Japanese font.
TEST(WithoutJapaneseFonts, StartsAndDrawsItsChart)
{
    ASSERT_EQ(QFontDatabase::families(QFontDatabase::Japanese), QStringList());
    LoadedWindow window;
    window.calculate();
    const QImage plot = window.picture();
    EXPECT_EQ(plot.pixelColor(5, frequencyDecadeRow), QColor(0, 0, 0)) << "the grid";
    EXPECT_EQ(plot.pixelColor(0, defaultCurveRows[0].resistanceRow), QColor(0, 255, 0))
        << "the resistance curve";
}

} // namespace
