#include "itembreaks.h"

#include <gtest/gtest.h>

namespace {

// The expected texts mark a word joiner as "^" and a no-break space as "_".
std::string marked(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '^')
            out += "\u2060";
        else if (c == '_')
            out += "\u00A0";
        else
            out += c;
    }
    return out;
}

TEST(BrokenOnlyBetweenItems, JoinsEverythingButTheEndsOfItemsAndLines)
{
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        // the reading: breaks after each "、" only; "℃：" holds without a joiner
        {"37 ℃：抵抗値 29.4 kΩ、発振周波数 2.53 kHz",
         "37_℃：^抵^抗^値_29.4_kΩ、発^振^周^波^数_2.53_kHz"},
        // a value with its temperature is one item; "（" opens and "）・" closes
        // without a joiner
        {"温度分解能 0.417 ℃（0 ℃）・0.169 ℃（25 ℃）、最も粗い",
         "温^度^分^解^能_0.417_℃^（0_℃）・0.169_℃^（25_℃）、最^も^粗^い"},
        // the word a narrow page once broke
        {"100 ℃ を超えて目盛の範囲外", "100_℃_を^超^え^て^目^盛^の^範^囲^外"},
        // no value: the dash holds to its temperature as a number would
        {"—（0 ℃）・—（25 ℃）", "—^（0_℃）・—^（25_℃）"},
        // a line of its own ends where it ends, the next starts free
        {"抵抗値 142 kΩ\n発振周波数：計算できません（N が 0）",
         "抵^抗^値_142_kΩ\n発^振^周^波^数：^計^算^で^き^ま^せ^ん^（N_が_0）"},
        {"0〜18 ℃ では", "0^〜^18_℃_で^は"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(brokenOnlyBetweenItems(c.text), marked(c.kept)) << c.text;
}

} // namespace
