#include "curvefindings.h"

#include "defaults.h"
#include "parameterfields.h"

#include <gtest/gtest.h>

namespace {

// The numbers typed in the window's units: R25 and Rs in kΩ, C in μF.
std::vector<CurveFinding> findingsFor(void (*change)(FieldValues&))
{
    FieldValues v = defaultFieldValues();
    change(v);
    return curveFindings(v, reportCurves(v, computeCurves(parametersOf(v))));
}

using enum FailureCause;
using enum CurveQuantity;
using Ranges = std::vector<CelsiusRange>;

CurveFinding missing(std::vector<CurveQuantity> curves, Failure failure, Ranges ranges)
{
    CurveFinding f;
    f.curves = std::move(curves);
    f.failure = failure;
    f.ranges = std::move(ranges);
    return f;
}

// A curve wholly beyond one edge of its axis, explained by `fields` where they are given.
CurveFinding outside(FindingKind kind, CurveQuantity curve, Ranges ranges, FieldSet fields = {})
{
    CurveFinding f;
    f.kind = kind;
    f.curves = {curve};
    f.ranges = std::move(ranges);
    f.fields = fields;
    return f;
}

CurveFinding fieldOff(std::vector<CurveQuantity> curves, FieldSet fields, FieldSet larger,
                      FieldSet unitSlips)
{
    CurveFinding f;
    f.kind = FindingKind::FieldOff;
    f.curves = std::move(curves);
    f.fields = fields;
    f.largerFields = larger;
    f.unitSlips = unitSlips;
    return f;
}

TEST(CurveFindings, DefaultCurvesHaveNone)
{
    EXPECT_TRUE(findingsFor([](FieldValues&) {}).empty());
}

TEST(CurveFindings, ANegativeCLosesFrequencyAndResolutionForOneCause)
{
    // C = −0.01 μF: the frequency is negative at every degree, and so is its rise.
    const std::vector<CurveFinding> expected{
        missing({Frequency, Resolution}, {NegativeParameter, {field::C}, {}}, {{0, 100}})};
    EXPECT_EQ(findingsFor([](FieldValues& v) { v[field::C] = -0.01; }), expected);
}

TEST(CurveFindings, ANegativeR25KeepsTheResistancesCauseApartFromTheFrequencys)
{
    // R25 = −47 kΩ: the thermistor is negative at every degree, and so, with 1 kΩ in
    // series and 10^9 Ω beside it, is the oscillator's resistance, −141 kΩ at 0 °C to
    // −3.1 kΩ at 100 °C. The frequency fails for a cause of its own over the same
    // degrees, the resolution with it.
    const std::vector<CurveFinding> findings =
        findingsFor([](FieldValues& v) { v[field::R25] = -47; });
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
        outside(FindingKind::WhollyAbove, Resolution, {{0, 100}}, {field::N}),
        fieldOff({Resolution}, {field::N}, {}, {})};
    EXPECT_EQ(findingsFor([](FieldValues& v) { v[field::N] = 1; }), expected);
}

// Reports made by hand, so that equal failures over unequal ranges, unequal failures
// over equal ranges and curves wholly beyond either edge meet in one set. The
// frequency's 19 °C matches the resistance's wholly-below finding in its ranges and
// must still not join it.
TEST(CurveFindings, MergeOnlyEqualFailuresOverEqualRangesInCurveOrder)
{
    const Failure overflow{ResistanceOverflow, {field::B}, {}};
    const Failure underflow{ResistanceUnderflow, {field::B}, {}};
    const Failure beyond{CalculationOverflow, {}, {}};
    const Failure negativeRs{ResistorNegative, {field::Rs}, {}};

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
        missing({Resistance, Frequency}, overflow, {{0, 18}}),
        missing({Resistance}, underflow, {{20, 100}}),
        outside(FindingKind::WhollyBelow, Resistance, {{19, 19}}),
        missing({Frequency, Resolution}, beyond, {{19, 19}}),
        missing({Frequency}, negativeRs, {{32, 100}}),
        missing({Resolution}, overflow, {{0, 10}}),
        outside(FindingKind::WhollyAbove, Resolution, {{11, 18}, {20, 100}}),
    };
    // Every field at its default: no field to name for the curves wholly outside.
    EXPECT_EQ(curveFindings(defaultFieldValues(), reports), expected);
}

// The fewest fields that, set back to their defaults together, put every curve wholly
// outside back on its axis. R25 = 47000 (47 MΩ, meant as ohms) lifts the resistance to
// 4.1 MΩ at 100 °C, its lowest, drops the frequency to 18.7 Hz at its highest and makes
// the resolution 1000 times coarser; read as 47 it is the default. Rs = 1000 (1 MΩ)
// keeps the frequency, 1 / (K C (R + Rs)), under 77 Hz. C = 1000 μF lowers the
// frequency 100000 times; read as 1000 nF it is still 100 times the default, and the
// resolution, 0.0343 ℃ × 100 at its finest, stays above 1 ℃: no unit slip. With
// C = 10 as well as R25 = 47000, neither alone puts the curves back, both together do,
// and each is a unit slip. R25 = 0.01 (10 Ω) lies under 1 kΩ everywhere; read as
// 0.01 MΩ it is 10 kΩ, partly on the axis. R25 = 0.00001 read as MΩ is still 10 Ω.
TEST(CurveFindings, TheFewestFieldsBackOnTheirDefaultsExplainTheCurvesOutside)
{
    using namespace field;
    constexpr auto above = FindingKind::WhollyAbove, below = FindingKind::WhollyBelow;
    const Ranges all{{0, 100}};
    const struct {
        const char* what;
        void (*change)(FieldValues&);
        std::vector<std::pair<CurveQuantity, FindingKind>> outside;
        FieldSet fields, larger, unitSlips;
    } cases[] = {
        {"R25 in ohms",
         [](FieldValues& v) { v[R25] = 47000; },
         {{Resistance, above}, {Frequency, below}, {Resolution, above}},
         {R25},
         {R25},
         {R25}},
        {"Rs in ohms",
         [](FieldValues& v) { v[Rs] = 1000; },
         {{Frequency, below}, {Resolution, above}},
         {Rs},
         {Rs},
         {Rs}},
        {"C a hundred thousand times too large",
         [](FieldValues& v) { v[C] = 1000; },
         {{Frequency, below}, {Resolution, above}},
         {C},
         {C},
         {}},
        {"R25 and C in ohms and nanofarads",
         [](FieldValues& v) { v[R25] = 47000, v[C] = 10; },
         {{Resistance, above}, {Frequency, below}, {Resolution, above}},
         {R25, C},
         {R25, C},
         {R25, C}},
        {"R25 in megohms",
         [](FieldValues& v) { v[R25] = 0.01; },
         {{Resistance, below}},
         {R25},
         {},
         {R25}},
        {"R25 far too small for a unit",
         [](FieldValues& v) { v[R25] = 0.00001; },
         {{Resistance, below}, {Resolution, above}},
         {R25},
         {},
         {}},
    };
    for (const auto& c : cases) {
        std::vector<CurveFinding> expected;
        std::vector<CurveQuantity> curves;
        for (const auto& [curve, kind] : c.outside) {
            expected.push_back(outside(kind, curve, all, c.fields));
            curves.push_back(curve);
        }
        expected.push_back(fieldOff(curves, c.fields, c.larger, c.unitSlips));
        EXPECT_EQ(findingsFor(c.change), expected) << c.what;
    }
}

TEST(CurveFindings, AResolutionFinerThanItsAxisNamesNoField)
{
    // N = 10^12: 0.417 × 2048 / 10^12 ℃ at 0 ℃, wholly below the axis, and no fault.
    const std::vector<CurveFinding> expected{
        outside(FindingKind::WhollyBelow, Resolution, {{0, 100}})};
    EXPECT_EQ(findingsFor([](FieldValues& v) { v[field::N] = 1e12; }), expected);
}

// C = 0.13 and K = 16.9 each lower the frequency 13 times, together 169 times, to
// 88.7 Hz at most, and make the resolution 169 times coarser, 5.8 ℃ at the finest.
// Either back at its default puts both curves back: which one was meant is the user's
// to say, and no finding names one with an example.
TEST(CurveFindings, EquallyFewFieldsThatEachPutTheCurvesBackAreInDoubt)
{
    const auto findings = findingsFor([](FieldValues& v) {
        v[field::C] = 0.13;
        v[field::K] = 16.9;
    });
    ASSERT_EQ(findings.size(), 3u);
    const FieldSet both{field::C, field::K};
    EXPECT_EQ(findings[0], outside(FindingKind::WhollyBelow, Frequency, {{0, 100}}, both));
    EXPECT_EQ(findings[1], outside(FindingKind::WhollyAbove, Resolution, {{0, 100}}, both));
    EXPECT_EQ(findings[2].kind, FindingKind::FieldsInDoubt);
    EXPECT_EQ(findings[2].curves, (std::vector{Frequency, Resolution}));
    EXPECT_EQ(findings[2].alternatives, (std::vector<FieldSet>{{field::C}, {field::K}}));
    for (const CurveFinding& f : findings)
        EXPECT_TRUE(fieldsWithExample(f).empty());
}

} // namespace
