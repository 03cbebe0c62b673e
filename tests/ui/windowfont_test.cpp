#include "windowfont.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

qreal roomFor(const std::vector<TextFit>& texts, const QString& text)
{
    const auto t =
        std::find_if(texts.begin(), texts.end(), [&](const TextFit& f) { return f.text == text; });
    return t == texts.end() ? -1 : t->widthPx;
}

TEST(WindowFont, EachTextHasTheRoomItsBoxLeavesIt)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const int frame = fusion->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const std::vector<TextFit> texts = textsToFit(*fusion);
    // A name caption ends where its field begins: "R25=" from 60 to 480 twips, "Rs="
    // from 150; a unit caption has its whole box, 315 twips.
    EXPECT_EQ(roomFor(texts, QStringLiteral("R25=")), (480 - 60) / 15);
    EXPECT_EQ(roomFor(texts, QStringLiteral("Rs=")), (480 - 150) / 15);
    EXPECT_EQ(roomFor(texts, QStringLiteral("μF")), 285 / 15);
    EXPECT_EQ(roomFor(texts, QStringLiteral("(kΩ)")), 465 / 15);
    EXPECT_EQ(roomFor(texts, QStringLiteral("計算")), 645 / 15 - 2 * frame);
    // Rp's 645 twips less the frame and the line edit's 2 pixels a side, of which the
    // field gives back 1 on the left and 3 on the right.
    EXPECT_EQ(roomFor(texts, QStringLiteral("1000000")), 645 / 15 - 2 * frame - 4 + 4);
    EXPECT_EQ(texts.size(), 24u) << "every control but the chart";
}

TEST(WindowFont, StepsDownFromTenPixelsToTheFirstSizeThatFits)
{
    QFont font;
    const std::vector<TextFit> one{{QStringLiteral("1000000"), 0}};
    std::vector<TextFit> texts = one;
    // Room for the text at 9 pixels but not at 10.
    font.setPixelSize(9);
    texts[0].widthPx = QFontMetricsF(font).horizontalAdvance(texts[0].text);
    EXPECT_EQ(largestFitting(font, texts).pixelSize(), 9);
    texts[0].widthPx = 1e6;
    EXPECT_EQ(largestFitting(font, texts).pixelSize(), 10);
    // No room at any size: 8 pixels, the smallest that is still legible.
    texts[0].widthPx = 1;
    EXPECT_EQ(largestFitting(font, texts).pixelSize(), 8);
}

TEST(WindowFont, TakesTheSizeAtWhichEveryTextFitsNotJustOne)
{
    QFont font;
    font.setPixelSize(9);
    const QString tight = QStringLiteral("1000000");
    // Room for "1000000" at 9 pixels but not at 10; "計算" has room at any size.
    const TextFit onlyAtNine{tight, QFontMetricsF(font).horizontalAdvance(tight)};
    const TextFit always{QStringLiteral("計算"), 1e6};
    for (const std::vector<TextFit>& texts :
         {std::vector{always, onlyAtNine}, std::vector{onlyAtNine, always}})
        EXPECT_EQ(largestFitting(font, texts).pixelSize(), 9) << texts.front().text.toStdString();
}

TEST(WindowFont, AnotherWindowKeepsItsSizeAndTakesTheFamilies)
{
    QFont window;
    window.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic")});
    window.setPixelSize(10);
    QFont own(QStringLiteral("DejaVu Sans"), 9);
    const QFont lent = inWindowFamily(own, window);
    EXPECT_EQ(lent.families(), window.families());
    EXPECT_EQ(lent.pointSize(), 9);
}

} // namespace
