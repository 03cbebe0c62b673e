#include "curvereport.h"

#include "defaults.h"
#include "parameterfields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

namespace {

// The numbers typed in the window's units: R25 in kΩ, N as typed.
std::array<CurveReport, 3> reportFor(void (*change)(FieldValues&))
{
    FieldValues v = defaultFieldValues();
    change(v);
    return reportCurves(v, computeCurves(parametersOf(v)));
}

using enum FailureCause;
using Ranges = std::vector<CelsiusRange>;

TEST(CurveReport, DefaultCurvesAreCompleteAndInsideWithTheirExtremes)
{
    const auto reports = reportFor([](FieldValues&) {});
    for (const CurveReport& r : reports) {
        EXPECT_TRUE(r.complete());
        EXPECT_TRUE(r.below.empty());
        EXPECT_TRUE(r.above.empty());
        EXPECT_FALSE(r.whollyOutside());
    }
    // The resolution falls from 0.417 °C at 0 °C to 0.0343 °C at 100 °C.
    ASSERT_TRUE(reports[2].largest && reports[2].smallest);
    EXPECT_EQ(reports[2].largest->celsius, 0);
    EXPECT_NEAR(reports[2].largest->value, 0.417, 0.0005);
    EXPECT_EQ(reports[2].smallest->celsius, 100);
    EXPECT_NEAR(reports[2].smallest->value, 0.0343, 0.00005);
    // The resistance is largest at 0 °C, 3.03 × R25.
    EXPECT_EQ(reports[0].largest->celsius, 0);
    EXPECT_NEAR(reports[0].largest->value / 47000, 3.03, 0.005);
}

TEST(CurveReport, NZeroLosesTheWholeResolutionCurve)
{
    const auto reports = reportFor([](FieldValues& v) { v[field::N] = 0; });
    EXPECT_TRUE(reports[0].complete());
    EXPECT_TRUE(reports[1].complete());
    const std::vector<MissingPart> expected{
        {Failure{FrequencyStepInfinite, {field::N}, {}}, Ranges{{0, 100}}}};
    EXPECT_EQ(reports[2].missing, expected);
    EXPECT_FALSE(reports[2].largest);
    EXPECT_FALSE(reports[2].whollyOutside()) << "nothing exists to lie outside";
}

TEST(CurveReport, NOneLiftsTheResolutionWhollyAboveItsAxis)
{
    // 2048 times the default: 854 °C at 0 °C down to 70 °C at 100 °C, all over 1 °C.
    const auto reports = reportFor([](FieldValues& v) { v[field::N] = 1; });
    EXPECT_TRUE(reports[2].complete());
    EXPECT_EQ(reports[2].above, (Ranges{{0, 100}}));
    EXPECT_TRUE(reports[2].whollyOutside());
    EXPECT_FALSE(reports[1].whollyOutside());
}

TEST(CurveReport, PartlyOutsideIsNotWhollyOutside)
{
    // R25 = 470 kΩ: 1424 kΩ at 0 °C, 1023 kΩ at 7 °C and 977 kΩ at 8 °C.
    const auto reports = reportFor([](FieldValues& v) { v[field::R25] = 470; });
    EXPECT_EQ(reports[0].above, (Ranges{{0, 7}}));
    EXPECT_FALSE(reports[0].whollyOutside());
}

struct EdgeCase {
    const char* name;
    void (*change)(FieldValues&);
    std::size_t curve;
    Ranges below, above;
    bool whollyOutside;
};

std::ostream& operator<<(std::ostream& os, const EdgeCase& c) { return os << c.name; }

class CurveEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(CurveEdges, SortPointsBelowOnAndAboveTheAxis)
{
    const EdgeCase& c = GetParam();
    const CurveReport r = reportFor(c.change)[c.curve];
    EXPECT_TRUE(r.complete());
    EXPECT_EQ(r.below, c.below);
    EXPECT_EQ(r.above, c.above);
    EXPECT_EQ(r.whollyOutside(), c.whollyOutside);
}

// The thermistor is R25 exactly at 25 °C (its exponent is 0), and falls with the
// temperature: 1041.6 × R25 / 1000 at 24 °C, 960.3 × R25 / 1000 at 26 °C.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveEdges,
    testing::Values(
        // 1 kΩ at 25 °C lies on the lowest line; 960 Ω at 26 °C is below it.
        EdgeCase{"OnTheBase", [](FieldValues& v) { v[field::R25] = 1; }, 0, Ranges{{26, 100}},
                 Ranges{}, false},
        // 1000 kΩ at 25 °C lies on the top line; 1042 kΩ at 24 °C is above it.
        EdgeCase{"OnTheTop", [](FieldValues& v) { v[field::R25] = 1000; }, 0, Ranges{},
                 Ranges{{0, 24}}, false},
        // B = 1e6 multiplies the resistance by exp(−1e6 × 1.1212e-5) = 1.35e-5 from 25
        // to 26 °C: 2000 kΩ, above the top, then 27.0 Ω, below the base. No point lies
        // on the axis, yet the curve crosses it and is not beyond one edge.
        EdgeCase{"AboveThenBelow",
                 [](FieldValues& v) {
                     v[field::R25] = 2000;
                     v[field::B] = 1e6;
                 },
                 0, Ranges{{26, 100}}, Ranges{{0, 25}}, false},
        // R25 = 100 Ω: 303 Ω at 0 °C, the largest, is still under 1 kΩ.
        EdgeCase{"WhollyBelow", [](FieldValues& v) { v[field::R25] = 0.1; }, 0, Ranges{{0, 100}},
                 Ranges{}, true},
        // N = 2048000, a thousand times the default: 0.000417 °C at 0 °C, the
        // largest, under 0.001 °C.
        EdgeCase{"ResolutionWhollyBelow", [](FieldValues& v) { v[field::N] = 2048000; }, 2,
                 Ranges{{0, 100}}, Ranges{}, true}),
    [](const testing::TestParamInfo<EdgeCase>& c) { return std::string(c.param.name); });

// The failure of the missing part that holds the degree, if any.
std::optional<Failure> failureAt(const CurveReport& r, int celsius)
{
    for (const MissingPart& m : r.missing)
        for (const CelsiusRange& range : m.ranges)
            if (range.first <= celsius && celsius <= range.last)
                return m.failure;
    return std::nullopt;
}

TEST(CurveReport, AHugeBOverflowsAndUnderflowsTheResistance)
{
    // B = 1e7: exp overflows up to 18 °C and falls to 0 from 32 °C; 47 kΩ exactly at
    // 25 °C lies inside, 19–24 °C above 1000 kΩ, 26–31 °C below 1 kΩ.
    const auto reports = reportFor([](FieldValues& v) { v[field::B] = 1e7; });
    const std::vector<MissingPart> resistance{
        {Failure{ResistanceOverflow, {field::B}, {}}, Ranges{{0, 18}}},
        {Failure{ResistanceUnderflow, {field::B}, {}}, Ranges{{32, 100}}}};
    EXPECT_EQ(reports[0].missing, resistance);
    EXPECT_EQ(reports[0].above, (Ranges{{19, 24}}));
    EXPECT_EQ(reports[0].below, (Ranges{{26, 31}}));
    // The frequency: NaN from inf / inf to 18 °C, 0 at 19 °C where (R + Rs) × Rp
    // overflows, 0.0769 Hz (Rp alone) to 24 °C, 76.9 kHz (Rs alone) from 26 °C.
    const std::vector<MissingPart> frequency{
        {Failure{ResistanceOverflow, {field::B}, {}}, Ranges{{0, 18}}},
        {Failure{CalculationOverflow, {field::B}, {}}, Ranges{{19, 19}}}};
    EXPECT_EQ(reports[1].missing, frequency);
    EXPECT_EQ(reports[1].below, (Ranges{{20, 24}}));
    EXPECT_TRUE(reports[1].above.empty());
    EXPECT_EQ(failureAt(reports[0], 0), resistance[0].failure);
    EXPECT_EQ(failureAt(reports[0], 18), resistance[0].failure);
    EXPECT_EQ(failureAt(reports[0], 19), std::nullopt);
    EXPECT_EQ(failureAt(reports[0], 31), std::nullopt);
    EXPECT_EQ(failureAt(reports[0], 32), resistance[1].failure);
    EXPECT_EQ(failureAt(reports[1], 19), frequency[1].failure);
}

TEST(CurveReport, ANegativeResistorLosesTheNetworksCurvesForOneCause)
{
    // Rs = −47 kΩ: R + Rs is 0 at 25 °C and positive below, negative above; the
    // curves miss every degree alike, for the negative resistor, and the thermistor's
    // own curve is whole.
    const auto reports = reportFor([](FieldValues& v) { v[field::Rs] = -47; });
    EXPECT_TRUE(reports[0].complete());
    const std::vector<MissingPart> refused{
        {Failure{ResistorNegative, {field::Rs}, {}}, Ranges{{0, 100}}}};
    EXPECT_EQ(reports[1].missing, refused);
    EXPECT_EQ(reports[2].missing, refused);
}

TEST(CurveReport, AFiniteValueWithoutACoordinateIsMissing)
{
    // N = 1e-303: the resolution is 8.5e305 °C at 0 °C, finite, but 8.5e305 / 0.001
    // overflows; at 100 °C 7.0e304 / 0.001 does not, and the point lies far above.
    const auto reports = reportFor([](FieldValues& v) { v[field::N] = 1e-303; });
    ASSERT_EQ(reports[2].missing.size(), 1u);
    EXPECT_EQ(reports[2].missing[0].failure, (Failure{CalculationOverflow, {}, {}}));
    EXPECT_EQ(reports[2].missing[0].ranges.front().first, 0);
    EXPECT_EQ(reports[2].above.back().last, 100);
}

} // namespace

namespace {

// Over many parameter sets, typed as a user might slip (a field thousands of times
// off, zero, negative, at the edges of double range), every cause names only fields
// that are off their default, and calls small only fields it names: a field holding
// its default is never blamed, and no example repeats what a field holds.
TEST(CurveReport, EveryCauseNamesOnlyFieldsOffTheirDefault)
{
    const FieldValues defaults = defaultFieldValues();
    const double factors[] = {0.0,  -0.0,   -1.0, 1e-320, 1e-300, 1e-6,
                              1e-3, 1000.0, 1e6,  1e300,  -1e3,   1.0};
    std::mt19937_64 random(21);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(factors) - 1);
    std::uniform_int_distribution<int> changed(1, 3);
    std::uniform_int_distribution<std::size_t> anyField(0, parameterFieldCount - 1);
    for (int round = 0; round < 300; ++round) {
        FieldValues v = defaults;
        for (int k = changed(random); k > 0; --k) {
            const std::size_t f = anyField(random);
            v[f] = defaults[f] * factors[pick(random)];
        }
        for (const CurveReport& r : reportCurves(v, computeCurves(parametersOf(v))))
            for (const MissingPart& m : r.missing) {
                for (const std::size_t f : m.failure.fields)
                    EXPECT_NE(v[f], defaults[f])
                        << parameterFields[f].name << " in round " << round;
                EXPECT_EQ(m.failure.smallFields & m.failure.fields, m.failure.smallFields);
            }
        if (HasFailure())
            break;
    }
}

} // namespace
