#include "chartoutcome.h"

#include "defaults.h"
#include "parameterfields.h"

#include <gtest/gtest.h>

namespace {

// Each circuit's curves follow from the defaults' figures by hand: C of 1 μF, a hundred
// times 0.01, divides the frequency by 100 (5.37 Hz to 150 Hz, under 100 Hz at first)
// and multiplies the resolution by 100 (3.43 ℃ at its finest, over 1 ℃); R25 of 47000,
// a thousand times 47, multiplies the resistance by 1000 (4.12 MΩ at its least, over
// 1000 kΩ) and divides the frequency by 1000 (15.0 Hz at most), which multiplies the
// resolution by 1000; R25 of 470, ten times 47, puts 1.42 MΩ over the axis at 0 ℃ and,
// the series 1 kΩ aside, a tenth of 537 Hz under it. R25 of 1e305 kΩ is 1e308 Ω, which
// 3.03 times at 0 ℃ is beyond a double; the network's (R + Rs) · Rp is beyond it at every
// degree.
TEST(ChartOutcome, NamesTheCurvesDrawnAndWhatKeepsTheOthersFromShowingWhole)
{
    const struct {
        const char* circuit;
        std::vector<std::pair<std::size_t, double>> changes;
        const char* outcome;
    } cases[] = {
        {"defaults", {}, "抵抗値・発振周波数・温度分解能の曲線を描きました。"},
        {"N = 0",
         {{field::N, 0}},
         "抵抗値・発振周波数の曲線を描きました。温度分解能は計算できません（N が 0）。"},
        {"Rs < 0",
         {{field::Rs, -1}},
         "抵抗値の曲線を描きました。発振周波数・温度分解能は描きません（Rs が負）。"},
        {"C = 1 μF",
         {{field::C, 1}},
         "抵抗値・発振周波数の曲線を描きました。発振周波数は一部が目盛の範囲外です。"
         "温度分解能は目盛の範囲外です。"},
        {"R25 in ohms",
         {{field::R25, 47000}},
         "曲線を描けませんでした。抵抗値・発振周波数・温度分解能は目盛の範囲外です。"},
        {"R25 = 470, N = 0",
         {{field::R25, 470}, {field::N, 0}},
         "抵抗値・発振周波数の曲線を描きました。抵抗値・発振周波数は一部が目盛の範囲外です。"
         "温度分解能は計算できません（N が 0）。"},
        {"R25 = 1e305",
         {{field::R25, 1e305}},
         "曲線を描けませんでした。抵抗値は一部を計算できません（R25 が大きすぎる）、残りは目盛の"
         "範囲外です。発振周波数・温度分解能は計算できません（R25 が大きすぎる）。"},
    };
    for (const auto& c : cases) {
        FieldValues v = defaultFieldValues();
        for (const auto& [field, value] : c.changes)
            v[field] = value;
        const auto curves = computeCurves(parametersOf(v));
        EXPECT_EQ(chartOutcome(reportCurves(v, curves)), std::string(c.outcome)) << c.circuit;
    }
}

} // namespace
