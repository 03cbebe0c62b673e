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

TEST(CurveFindings, DefaultCurvesHaveNone)
{
    EXPECT_TRUE(findingsFor([](FieldValues&) {}).empty());
}

TEST(CurveFindings, ANegativeCLosesFrequencyAndResolutionForOneCause)
{
    // C = −0.01 μF: the frequency is negative at every degree, and so is its rise.
    const std::vector<CurveFinding> expected{{FindingKind::Missing,
                                              {Frequency, Resolution},
                                              Failure{NegativeParameter, {field::C}, {}},
                                              Ranges{{0, 100}},
                                              std::nullopt,
                                              false}};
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
        {FindingKind::WhollyAbove, {Resolution}, std::nullopt, Ranges{{0, 100}}, field::N, false},
        {FindingKind::FieldOff, {Resolution}, std::nullopt, {}, field::N, false}};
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
        {FindingKind::Missing, {Resistance, Frequency}, overflow, Ranges{{0, 18}}, {}, false},
        {FindingKind::Missing, {Resistance}, underflow, Ranges{{20, 100}}, {}, false},
        {FindingKind::WhollyBelow, {Resistance}, std::nullopt, Ranges{{19, 19}}, {}, false},
        {FindingKind::Missing, {Frequency, Resolution}, beyond, Ranges{{19, 19}}, {}, false},
        {FindingKind::Missing, {Frequency}, negativeRs, Ranges{{32, 100}}, {}, false},
        {FindingKind::Missing, {Resolution}, overflow, Ranges{{0, 10}}, {}, false},
        {FindingKind::WhollyAbove,
         {Resolution},
         std::nullopt,
         Ranges{{11, 18}, {20, 100}},
         {},
         false},
    };
    // Every field at its default: no field to name for the curves wholly outside.
    EXPECT_EQ(curveFindings(defaultFieldValues(), reports), expected);
}

// A unit slip: each one field typed in the wrong unit moves curves off their axes,
// and set back to its default puts them all back. R25 = 47000 (47 MΩ, meant as
// ohms) lifts the resistance to 4.1 MΩ at 100 °C, the finest point, drops the
// frequency to 18.7 Hz at its highest and makes the resolution 1000 times coarser.
// Rs = 1000 (1 MΩ) leaves the resistance alone, and the frequency, 1 / (K C (R + Rs)),
// stays under 77 Hz; C = 1000 μF lowers the frequency 100000 times.
TEST(CurveFindings, OneFieldOffItsUnitIsNamedAloneForEveryCurveItMoves)
{
    const struct {
        void (*change)(FieldValues&);
        std::size_t field;
        std::vector<std::pair<CurveQuantity, FindingKind>> outside;
    } cases[] = {
        {[](FieldValues& v) { v[field::R25] = 47000; },
         field::R25,
         {{Resistance, FindingKind::WhollyAbove},
          {Frequency, FindingKind::WhollyBelow},
          {Resolution, FindingKind::WhollyAbove}}},
        {[](FieldValues& v) { v[field::Rs] = 1000; },
         field::Rs,
         {{Frequency, FindingKind::WhollyBelow}, {Resolution, FindingKind::WhollyAbove}}},
        {[](FieldValues& v) { v[field::C] = 1000; },
         field::C,
         {{Frequency, FindingKind::WhollyBelow}, {Resolution, FindingKind::WhollyAbove}}},
    };
    for (const auto& c : cases) {
        std::vector<CurveFinding> expected;
        std::vector<CurveQuantity> curves;
        for (const auto& [curve, kind] : c.outside) {
            expected.push_back({kind, {curve}, std::nullopt, Ranges{{0, 100}}, c.field, false});
            curves.push_back(curve);
        }
        expected.push_back({FindingKind::FieldOff, curves, std::nullopt, {}, c.field, true});
        EXPECT_EQ(findingsFor(c.change), expected) << parameterFields[c.field].name;
    }
}

TEST(CurveFindings, AResolutionFinerThanItsAxisNamesNoField)
{
    // N = 10^12: 0.417 × 2048 / 10^12 ℃ at 0 ℃, wholly below the axis, and no fault.
    const std::vector<CurveFinding> expected{
        {FindingKind::WhollyBelow, {Resolution}, std::nullopt, Ranges{{0, 100}}, {}, false}};
    EXPECT_EQ(findingsFor([](FieldValues& v) { v[field::N] = 1e12; }), expected);
}

TEST(CurveFindings, TwoFieldsOffNameNoneAndLeaveEachCurveItsRemedy)
{
    // R25 = 47000 and C = 1000: back at its default, either leaves a curve outside.
    // C = 0.13 and K = 16.9 each lower the frequency 13 times, together 169 times, to
    // 88.7 Hz at most, and make the resolution 169 times coarser, 5.8 ℃ at the finest:
    // back at its default, either puts every curve back, so neither is the one.
    void (*const changes[])(FieldValues&) = {
        [](FieldValues& v) {
            v[field::R25] = 47000;
            v[field::C] = 1000;
        },
        [](FieldValues& v) {
            v[field::C] = 0.13;
            v[field::K] = 16.9;
        },
    };
    for (const auto change : changes) {
        const auto findings = findingsFor(change);
        ASSERT_FALSE(findings.empty());
        for (const CurveFinding& f : findings) {
            EXPECT_NE(f.kind, FindingKind::FieldOff);
            EXPECT_FALSE(f.field);
        }
    }
}

} // namespace
