#include "keeptogether.h"

#include <gtest/gtest.h>

namespace {

const std::string nbsp = "\u00A0";
const std::string joiner = "\u2060";

TEST(KeptTogether, HoldsNumbersToTheirUnitsAndFormulasTogetherButNotToKana)
{
    const struct {
        std::string message;
        std::string kept;
    } cases[] = {
        {"（例：3610）", "（例：" + joiner + "3610）"},
        {"44100 / 2 / N が", "44100" + nbsp + "/" + nbsp + "2" + nbsp + "/" + nbsp + "N が"},
        {"0.001〜1 ℃ の", "0.001〜" + joiner + "1" + nbsp + "℃ の"},
        {"R25 が 0 のため", "R25 が 0 のため"},
        {"Hz\n・K", "Hz\n・K"},
        // A word joiner before a number only: a joiner blocks a break and is copied
        // with the text, so none goes before a field's name, kana or kanji.
        {"（例：-0.5）", "（例：" + joiner + "-0.5）"},
        {"（例：C = 0.01、K = 1.3）",
         "（例：C" + nbsp + "=" + nbsp + "0.01、K" + nbsp + "=" + nbsp + "1.3）"},
        {"37 ℃：抵抗値 29.4 kΩ", "37" + nbsp + "℃：抵抗値 29.4" + nbsp + "kΩ"},
        {"温度分解能：対数目盛に描けません", "温度分解能：対数目盛に描けません"},
        {"（全域）：N が 0", "（全域）：N が 0"},
        {"：かな", "：かな"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keptTogether(c.message), c.kept) << c.message;
}

} // namespace
