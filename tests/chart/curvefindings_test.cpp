#include "curvefindings.h"

#include "../model/defaults.h"
#include "parameterfields.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint8_t bit(std::size_t f) { return static_cast<std::uint8_t>(1u << f); }

std::vector<CurveFinding> findingsFor(void (*change)(CircuitParameters&))
{
    CircuitParameters p = defaultParameters();
    change(p);
    return curveFindings(reportCurves(p, computeCurves(p)));
}

using enum FailureCause;
using enum CurveQuantity;
using Ranges = std::vector<CelsiusRange>;

TEST(CurveFindings, DefaultCurvesHaveNone)
{
    EXPECT_TRUE(findingsFor([](CircuitParameters&) {}).empty());
}

TEST(CurveFindings, ANegativeCLosesFrequencyAndResolutionForOneCause)
{
    // C = −0.01 μF: the frequency is negative at every degree, and so is its rise.
    const std::vector<CurveFinding> expected{{FindingKind::Missing,
                                              {Frequency, Resolution},
                                              Failure{NegativeParameter, bit(field::C)},
                                              Ranges{{0, 100}}}};
    EXPECT_EQ(findingsFor([](CircuitParameters& p) { p.C = -1e-8; }), expected);
}

TEST(CurveFindings, ANegativeR25KeepsTheResistancesCauseApartFromTheFrequencys)
{
    // R25 = −47 kΩ: the thermistor is negative at every degree, and so, with 1 kΩ in
    // series and 10^9 Ω beside it, is the oscillator's resistance, −141 kΩ at 0 °C to
    // −3.1 kΩ at 100 °C. The frequency fails for a cause of its own over the same
    // degrees, the resolution with it.
    const std::vector<CurveFinding> findings =
        findingsFor([](CircuitParameters& p) { p.R25 = -47e3; });
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].curves, std::vector{Resistance});
    EXPECT_EQ(findings[1].curves, (std::vector{Frequency, Resolution}));
    for (const CurveFinding& f : findings) {
        EXPECT_EQ(f.kind, FindingKind::Missing);
        EXPECT_TRUE(f.failure);
        EXPECT_EQ(f.ranges, (Ranges{{0, 100}}));
    }
    EXPECT_NE(findings[0].failure, findings[1].failure);
}

TEST(CurveFindings, NOneLeavesTheResolutionWhollyAbove)
{
    const std::vector<CurveFinding> expected{
        {FindingKind::WhollyAbove, {Resolution}, std::nullopt, Ranges{{0, 100}}}};
    EXPECT_EQ(findingsFor([](CircuitParameters& p) { p.frequencyStep = 22050.0; }), expected);
}

// Reports made by hand, so that equal failures over unequal ranges, unequal failures
// over equal ranges and curves wholly beyond either edge meet in one set. The
// frequency's 19 °C matches the resistance's wholly-below finding in its ranges and
// must still not join it.
TEST(CurveFindings, MergeOnlyEqualFailuresOverEqualRangesInCurveOrder)
{
    const Failure overflow{ResistanceOverflow, bit(field::B) | bit(field::R25)};
    const Failure underflow{ResistanceUnderflow, bit(field::B)};
    const Failure beyond{CalculationOverflow, 0};
    const Failure negativeRs{NegativeParameter, bit(field::Rs)};

    std::array<CurveReport, 3> reports;
    reports[0].quantity = Resistance;
    reports[0].missing = {{overflow, {{0, 18}}}, {underflow, {{20, 100}}}};
    reports[0].below = {{19, 19}};
    reports[0].largest = reports[0].smallest = ValueAt{19, 500};

    reports[1].quantity = Frequency;
    reports[1].missing = {{overflow, {{0, 18}}}, {beyond, {{19, 19}}}, {negativeRs, {{32, 100}}}};
    reports[1].largest = reports[1].smallest = ValueAt{20, 1000};

    reports[2].quantity = Resolution;
    reports[2].missing = {{overflow, {{0, 10}}}, {beyond, {{19, 19}}}};
    reports[2].above = {{11, 18}, {20, 100}};
    reports[2].largest = reports[2].smallest = ValueAt{11, 5};

    const std::vector<CurveFinding> expected{
        {FindingKind::Missing, {Resistance, Frequency}, overflow, Ranges{{0, 18}}},
        {FindingKind::Missing, {Resistance}, underflow, Ranges{{20, 100}}},
        {FindingKind::WhollyBelow, {Resistance}, std::nullopt, Ranges{{19, 19}}},
        {FindingKind::Missing, {Frequency, Resolution}, beyond, Ranges{{19, 19}}},
        {FindingKind::Missing, {Frequency}, negativeRs, Ranges{{32, 100}}},
        {FindingKind::Missing, {Resolution}, overflow, Ranges{{0, 10}}},
        {FindingKind::WhollyAbove, {Resolution}, std::nullopt, Ranges{{11, 18}, {20, 100}}},
    };
    EXPECT_EQ(curveFindings(reports), expected);
}

} // namespace
