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
    };
    for (const auto& c : cases)
        EXPECT_EQ(keptTogether(c.message), c.kept) << c.message;
}

} // namespace
