/*
 * Computes the curves, reports on them and compares the summary made from both with Japanese
 * texts, for the defaults and for parameters that spoil a curve; the text shown before any
 * calculation is checked too.
 */
#include "chartsummary.h"

#include "../model/defaults.h"

#include <QStringList>

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartSummary, BeforeTheFirstCalculateSaysHowToDrawTheCurves)
{
    EXPECT_EQ(noCurvesSummary(),
              QStringLiteral("曲線は表示されていません。「計算」を押すと描きます。"));
}

TEST(ChartSummary, GivesTheDefaultCurvesInThreeDigitsWithPrefixes)
{
    const CircuitParameters p = defaultParameters();
    const auto curves = computeCurves(p);
    EXPECT_EQ(chartSummary(curves, reportCurves(p, curves)),
              QStringLiteral("抵抗値 142 kΩ（0 ℃）・47.0 kΩ（25 ℃）・4.12 kΩ（100 ℃）／"
                             "発振周波数 537 Hz・1.60 kHz・15.0 kHz／"
                             "温度分解能 最大 0.417 ℃（0 ℃）、最小 0.0343 ℃（100 ℃）"));
}

TEST(ChartSummary, SaysWhereACurveLeavesItsAxisAndWhatIsMissing)
{
    CircuitParameters p = defaultParameters();
    p.R25 = 470000; // over 1000 kΩ up to 7 °C
    // IEEE division by zero makes the step infinite, which leaves the resolution without values.
    p.frequencyStep = 22050.0 / 0.0;
    const auto curves = computeCurves(p);
    // The full-width slash parts resistance, frequency and resolution; the assertion below keeps
    // the indexing in bounds.
    const QStringList parts = chartSummary(curves, reportCurves(p, curves)).split(u'／');
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], QStringLiteral("抵抗値 1.42 MΩ（0 ℃）・470 kΩ（25 ℃）・41.2 kΩ（100 ℃）"
                                       "、0〜7 ℃ で 1000 kΩ を超え範囲外"));
    EXPECT_EQ(parts[2], QStringLiteral("温度分解能 —、0〜100 ℃ のすべてで描けません"));
}

} // namespace
