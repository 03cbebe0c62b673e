/*
 * Pins the texts of the seven input fields, looked up by position 0 to 6 in the order R25, B, C,
 * Rs, Rp, N, K, and the chart's accessible name. A changed order or wording in the field table
 * fails here.
 */
#include "captions.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldTexts, CaptionsLabelsAndAccessibleNamesComeFromTheFieldTable)
{
    const char* const captions[] = {"R25=", "B=", "C=", "Rs=", "Rp=", "N=", "K="};
    const char* const labels[] = {"R25（kΩ）", "B（K）", "C（μF）", "Rs（kΩ）",
                                  "Rp（kΩ）",  "N",      "K"};
    for (std::size_t i = 0; i < 7; ++i) {
        // Wrapping the literal in std::string makes this compare characters, not the addresses of
        // two literals.
        EXPECT_EQ(fieldCaption(i), std::string(captions[i]));
        EXPECT_EQ(fieldLabel(i), std::string(labels[i]));
    }
    const char* const names[] = {"R25（kΩ）：25 ℃ でのサーミスタの抵抗値",
                                 "B（K）：サーミスタの B 定数",
                                 "C（μF）：発振回路のコンデンサの容量",
                                 "Rs（kΩ）：サーミスタに直列につなぐ抵抗",
                                 "Rp（kΩ）：サーミスタと Rs の直列回路に並列につなぐ抵抗",
                                 "N：周波数の刻み 44100 / 2 / N Hz を決める数",
                                 "K：発振回路の定数"};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(fieldAccessibleName(i), std::string(names[i]));
    EXPECT_EQ(chartAccessibleName(), std::string("グラフ"));
}

TEST(FieldTexts, EachFieldsToolTipGivesItsMeaningUnitAndDefault)
{
    EXPECT_EQ(fieldToolTip(0), std::string("R25（kΩ）：25 ℃ でのサーミスタの抵抗値（初期値 47）"));
    EXPECT_EQ(fieldToolTip(5),
              std::string("N：周波数の刻み 44100 / 2 / N Hz を決める数（初期値 2048）"));
    // Rp's tip adds a sentence after the default, inside the same brackets; the other two tips
    // checked end at the number.
    EXPECT_EQ(fieldToolTip(4),
              std::string("Rp（kΩ）：サーミスタと Rs の直列回路に並列につなぐ抵抗（初期値 "
                          "1000000。並列抵抗を実質的につながない値です）"));
}

} // namespace
