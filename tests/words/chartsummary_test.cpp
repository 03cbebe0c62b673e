#include "chartsummary.h"

#include "defaults.h"
#include "parameterfields.h"
#include "splittext.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartSummary, BeforeTheFirstCalculateSaysHowToDrawTheCurves)
{
    EXPECT_EQ(noCurvesSummary(), std::string("「計算」を押すとグラフに曲線を描きます。"));
}

// Hand figures of the default circuit: 142.356 kΩ, 536.665 Hz and 0.41677 ℃ at 0 ℃;
// 47 kΩ, 1.600 kHz and 0.169 ℃ at 25 ℃; 4.12284 kΩ, 15015.8 Hz and 0.034346 ℃ at 100 ℃.
TEST(ChartSummary, GivesTheDefaultCurvesInThreeDigitsWithPrefixes)
{
    const auto curves = computeCurves(defaultParameters());
    EXPECT_EQ(chartSummary(curves, reportCurves(defaultFieldValues(), curves)),
              std::string("抵抗値 142 kΩ（0 ℃）・47.0 kΩ（25 ℃）・4.12 kΩ（100 ℃）／"
                          "発振周波数 537 Hz（0 ℃）・1.60 kHz（25 ℃）・15.0 kHz（100 ℃）／"
                          "温度分解能 0.417 ℃（0 ℃）・0.169 ℃（25 ℃）・0.0343 ℃（100 ℃）、"
                          "最も粗い 0.417 ℃（0 ℃）、最も細かい 0.0343 ℃（100 ℃）"));
}

TEST(ChartSummary, SaysWhereACurveLeavesItsAxisAndWhyItHasNoValue)
{
    FieldValues v = defaultFieldValues();
    v[field::R25] = 470; // kΩ: over 1000 kΩ up to 7 °C
    v[field::N] = 0;
    const auto curves = computeCurves(parametersOf(v));
    const auto parts = splitText(chartSummary(curves, reportCurves(v, curves)), "／");
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], std::string("抵抗値 1.42 MΩ（0 ℃）・470 kΩ（25 ℃）・41.2 kΩ（100 ℃）"
                                    "、0〜7 ℃ では 1000 kΩ を超えて目盛の範囲外"));
    EXPECT_EQ(parts[2], std::string("温度分解能：計算できません（N が 0）"));
}

// R25 = 47000 and C = 10, two unit slips: the network is (142 MΩ + 1 kΩ) ∥ 1 GΩ =
// 124 MΩ at 0 ℃, so the frequency is 1 / (1.3 × 10 μF × 124 MΩ) = 619 μHz, and the
// resolution a million times the default's, about 4e+05 ℃. Every figure takes the
// same rule: a prefix where Ω and Hz take one, milli and micro alike, e-notation for
// ℃ beyond 999.
TEST(ChartSummary, WritesEveryFigureByOneRule)
{
    FieldValues v = defaultFieldValues();
    v[field::R25] = 47000;
    v[field::C] = 10;
    const auto curves = computeCurves(parametersOf(v));
    const auto parts = splitText(chartSummary(curves, reportCurves(v, curves)), "／");
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1], std::string("発振周波数 617 μHz（0 ℃）・1.71 mHz（25 ℃）・18.7 mHz（100 ℃）"
                                    "、0〜100 ℃ の全域では 100 Hz 未満で目盛の範囲外"));
    EXPECT_EQ(parts[2], std::string("温度分解能 4.11e+05 ℃（0 ℃）・1.62e+05 ℃（25 ℃）・2.22e+04 ℃"
                                    "（100 ℃）、最も粗い 4.11e+05 ℃（0 ℃）、最も細かい 2.22e+04 ℃"
                                    "（100 ℃）、0〜100 ℃ の全域では 1 ℃ を超えて目盛の範囲外"));
}

TEST(ChartSummary, NamesTheLowerEdgeOfACurveBelowItsAxis)
{
    FieldValues v = defaultFieldValues();
    // 10 kΩ at 25 ℃ falls under 1 kΩ above 95.01 ℃: 1/T < 1/298.15 − ln 10 / 3610.
    v[field::R25] = 10;
    const auto curves = computeCurves(parametersOf(v));
    const auto parts = splitText(chartSummary(curves, reportCurves(v, curves)), "／");
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_TRUE(parts[0].ends_with(std::string("、96〜100 ℃ では 1 kΩ 未満で目盛の範囲外")))
        << parts[0];
}

TEST(ChartSummary, AMissingValueIsADashAndTheCurveSaysWhy)
{
    FieldValues v = defaultFieldValues();
    v[field::C] = -0.01;
    auto curves = computeCurves(parametersOf(v));
    const auto parts = splitText(chartSummary(curves, reportCurves(v, curves)), "／");
    EXPECT_EQ(std::vector<std::string>(parts.begin() + 1, parts.end()),
              (std::vector<std::string>{"発振周波数：対数目盛に描けません（C が負）",
                                        "温度分解能：対数目盛に描けません（C が負）"}));

    // One degree without a point, for no cause the formulas know of: a coordinate a
    // float cannot hold.
    curves = computeCurves(defaultParameters());
    curves[1].points[25].placement = Placement::ValueNotFinite;
    EXPECT_EQ(splitText(chartSummary(curves, reportCurves(defaultFieldValues(), curves)), "／")[1],
              std::string("発振周波数 537 Hz（0 ℃）・—（25 ℃）・15.0 kHz（100 ℃）、25 ℃ では"
                          "計算できません（値が大きすぎる）"));
}

TEST(ChartSummary, ACauseThatReadsTheSameForOtherFieldsIsGivenOnce)
{
    const auto curves = computeCurves(defaultParameters());
    auto reports = reportCurves(defaultFieldValues(), curves);
    CurveReport& resolution = reports[2];
    resolution = CurveReport{};
    resolution.quantity = CurveQuantity::Resolution;
    resolution.missing = {
        {{FailureCause::NegativeParameter, {field::C}, {}}, {{0, 40}}},
        {{FailureCause::BNegative, {field::B}, {}}, {{41, 60}}},
        {{FailureCause::FrequencyFalls, {field::C}, {}}, {{61, 100}}},
    };
    EXPECT_EQ(splitText(chartSummary(curves, reports), "／")[2],
              std::string("温度分解能：対数目盛に描けません（C が負、B が負）"));
}

// A zero resistance is computed, it is the log axis that cannot hold it.
TEST(ChartSummary, AZeroResistanceIsNotOnTheLogAxisRatherThanNotComputed)
{
    FieldValues v = defaultFieldValues();
    v[field::R25] = 0;
    const auto curves = computeCurves(parametersOf(v));
    EXPECT_EQ(splitText(chartSummary(curves, reportCurves(v, curves)), "／")[0],
              std::string("抵抗値：対数目盛に描けません（R25 が 0）"));
}

// C = 1e6 μF, a million times the default: every frequency a million times lower, in
// μHz with micro as 「μ」 (536.665 Hz, 1602.6 Hz and 15015.8 Hz × 10^-8).
TEST(ChartSummary, AFrequencyUnderOneMillihertzTakesMicro)
{
    FieldValues v = defaultFieldValues();
    v[field::C] = 1e6;
    const auto curves = computeCurves(parametersOf(v));
    EXPECT_EQ(
        splitText(chartSummary(curves, reportCurves(v, curves)), "／")[1],
        std::string("発振周波数 5.37 μHz（0 ℃）・16.0 μHz（25 ℃）・150 μHz（100 ℃）、0〜100 ℃ "
                    "の全域では 100 Hz 未満で目盛の範囲外"));
}

TEST(ChartToolTip, PutsTheReadingAtTheCursorAboveTheSummaryOneCurveALine)
{
    const CurveReading reading{37, {29420.1, 2528.77, std::nullopt}};
    EXPECT_EQ(readingText(reading),
              std::string("37 ℃：抵抗値 29.4 kΩ、発振周波数 2.53 kHz、温度分解能 —"));
    EXPECT_EQ(chartToolTip(std::string("a／b／c"), std::string("r")), std::string("r\na\nb\nc"));
    EXPECT_EQ(chartToolTip(std::string("a／b／c")), std::string("a\nb\nc"));
}

} // namespace
