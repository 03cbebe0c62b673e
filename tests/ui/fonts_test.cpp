#include "form1.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>

#include "fieldscroll.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

QStringList familiesContaining(const QString& part,
                               QFontDatabase::WritingSystem system = QFontDatabase::Any)
{
    return QFontDatabase::families(system).filter(part, Qt::CaseInsensitive);
}

// Run with FONTCONFIG_FILE hiding Noto Sans CJK (tests/ui/fonts), so that the
// window must find another Japanese font.
TEST(WithoutNotoCjk, FallsBackToAnotherJapaneseFontThatFitsTheBoxes)
{
    // The machine modelled: Qt's own font database knows no Noto CJK face, as where
    // fonts-noto-cjk is not installed, but still knows another Japanese font.
    ASSERT_EQ(familiesContaining(QStringLiteral("CJK")), QStringList());
    // Both P Gothics are installed (scripts/install-deps test), and no Source Han:
    // IPA's comes first.
    ASSERT_EQ(familiesContaining(QStringLiteral("Source Han")), QStringList());
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("IPAPGothic")));
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("VL PGothic")));
    Form1 form;
    form.setMessageSink([](const QString&) {});
    form.Load();
    const QFontInfo info(form.font());
    EXPECT_EQ(info.family(), QStringLiteral("IPAPGothic"));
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
    Form1 form;
    form.setMessageSink([](const QString&) {});
    form.Load();
    form.Command1()->click();
    const QImage plot = form.grab().toImage().copy(46, 60, 240, 240);
    EXPECT_EQ(plot.pixelColor(5, 160), QColor(0, 0, 0)) << "the grid";
    EXPECT_EQ(plot.pixelColor(0, 67), QColor(0, 255, 0)) << "the resistance curve";
}

} // namespace
