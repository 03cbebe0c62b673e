#include "curve.h"

#include "circuitmodel.h"
#include "defaults.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

// Which kinds of placement failure a curve has.
struct CurveFaults {
    bool valueNotPositive = false;
    bool valueNotFinite = false;
    bool any() const { return valueNotPositive || valueNotFinite; }
};

CurveFaults faultsOf(const Curve& curve)
{
    CurveFaults faults;
    for (const ChartPoint& point : curve.points) {
        faults.valueNotPositive |= point.placement == Placement::ValueNotPositive;
        faults.valueNotFinite |= point.placement == Placement::ValueNotFinite;
    }
    return faults;
}

TEST(Curves, DefaultsGiveThreeColouredCurvesOfOnePointPerDegree)
{
    const auto curves = computeCurves(defaultParameters());
    const CurveQuantity order[] = {CurveQuantity::Resistance, CurveQuantity::Frequency,
                                   CurveQuantity::Resolution};
    const Rgb colours[] = {palette::lightGreen, palette::lightRed, palette::lightMagenta};
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(curves[c].quantity, order[c]);
        EXPECT_EQ(curves[c].colour, colours[c]);
        ASSERT_EQ(curves[c].points.size(), 101u);
        for (std::size_t t = 0; t < 101; ++t) {
            const ChartPoint& pt = curves[c].points[t];
            EXPECT_EQ(pt.x, 36.0f * static_cast<float>(t));
            EXPECT_EQ(pt.placement, Placement::Placed);
            // wholly inside the plot area
            EXPECT_GT(pt.y, 0.0f);
            EXPECT_LT(pt.y, 3600.0f);
        }
        EXPECT_FALSE(faultsOf(curves[c]).any());
    }
}

TEST(Curves, DefaultPointsLieWhereTheHandCalculationPutsThem)
{
    // y = 3600 − 1200 log10(value / base), values from the hand-calculated figures.
    const auto curves = computeCurves(defaultParameters());
    const struct {
        std::size_t curve;
        std::size_t celsius;
        double y;
    } figures[] = {
        {0, 0, 1015.95},  {0, 25, 1593.48},  {0, 100, 2861.76},  // resistance
        {1, 0, 2724.356}, {1, 25, 2154.196}, {1, 100, 988.142},  // frequency
        {2, 0, 456.125},  {2, 25, 927.516},  {2, 100, 1756.944}, // resolution
    };
    for (const auto& f : figures)
        EXPECT_NEAR(curves[f.curve].points[f.celsius].y, f.y, 0.01)
            << "curve " << f.curve << " at " << f.celsius << " °C";
}

TEST(Curves, SameParametersGiveIdenticalCurves)
{
    const auto a = computeCurves(defaultParameters());
    const auto b = computeCurves(defaultParameters());
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_EQ(a[c].points, b[c].points);
}

struct Fault {
    const char* what;
    void (*change)(CircuitParameters&);
    CurveFaults resistance, frequency, resolution;
};

std::ostream& operator<<(std::ostream& os, const Fault& f) { return os << f.what; }

class UnplaceableValues : public testing::TestWithParam<Fault> {};

TEST_P(UnplaceableValues, AreMarkedWithTheirReasonAndKept)
{
    CircuitParameters p = defaultParameters();
    GetParam().change(p);
    const auto curves = computeCurves(p);
    const CurveFaults expected[] = {GetParam().resistance, GetParam().frequency,
                                    GetParam().resolution};
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(curves[c].points.size(), 101u);
        const CurveFaults got = faultsOf(curves[c]);
        EXPECT_EQ(got.valueNotPositive, expected[c].valueNotPositive) << "curve " << c;
        EXPECT_EQ(got.valueNotFinite, expected[c].valueNotFinite) << "curve " << c;
    }
}

constexpr CurveFaults none{};
constexpr CurveFaults notPositive{true, false};
constexpr CurveFaults notFinite{false, true};

INSTANTIATE_TEST_SUITE_P(
    Table, UnplaceableValues,
    testing::Values(
        // step = 22050 / 0 = inf
        Fault{"NZero", [](CircuitParameters& p) { p.frequencyStep = 22050.0 / 0.0; }, none, none,
              notFinite},
        // 1 / K = inf: frequency inf, its difference NaN
        Fault{"KZero", [](CircuitParameters& p) { p.K = 0; }, none, notFinite, notFinite},
        Fault{"CZero", [](CircuitParameters& p) { p.C = 0; }, none, notFinite, notFinite},
        // the network shorts: effective resistance 0, frequency inf
        Fault{"RpZero", [](CircuitParameters& p) { p.Rp = 0; }, none, notFinite, notFinite},
        // the frequency does not move with temperature: step / 0
        Fault{"BZero", [](CircuitParameters& p) { p.B = 0; }, none, none, notFinite},
        // the frequency falls: negative resolution
        Fault{"BNegative", [](CircuitParameters& p) { p.B = -3610; }, none, none, notPositive},
        // R + Rs stays negative, so the frequency is negative and falls
        Fault{"R25Negative", [](CircuitParameters& p) { p.R25 = -47000; }, notPositive, notPositive,
              notPositive},
        // exp overflows to inf up to 18 °C, where the frequency becomes inf / inf; at
        // 19 °C (R + Rs) × Rp overflows and the frequency is 0; from 32 °C on R is 0.
        // Between, Rp alone sets the frequency and its rise over 0.1 K is rounding
        // noise: zero, or negative as at 23 °C.
        Fault{"B1e7", [](CircuitParameters& p) { p.B = 1e7; }, CurveFaults{true, true},
              CurveFaults{true, true}, CurveFaults{true, true}},
        // step 2.2e307 Hz: the resolution stays finite, 8.5e305 °C at 0 °C, but
        // 8.5e305 / 0.001 overflows, so its coordinate does not exist
        Fault{"N1eMinus303", [](CircuitParameters& p) { p.frequencyStep = 22050.0 / 1e-303; }, none,
              none, notFinite}),
    [](const testing::TestParamInfo<Fault>& fault) { return std::string(fault.param.what); });

TEST(Curves, KeepTheValueBehindEachPoint)
{
    const auto curves = computeCurves(defaultParameters());
    // R25 exactly at 25 °C; the frequency 1 / (1.3 × 1e-8 × (48 kΩ ∥ 1 GΩ)) there.
    EXPECT_EQ(curves[0].values[25], 47000.0);
    EXPECT_NEAR(curves[1].values[25], 1.0 / (1.3e-8 * (48000.0 * 1e9 / (48000.0 + 1e9))), 1e-9);
    EXPECT_NEAR(curves[2].values[0], 0.417, 0.0005);
}

TEST(Curves, ANegativeResistorDrawsNeitherFrequencyNorResolution)
{
    // Rs = −1 kΩ leaves R + Rs positive and the frequency positive; Rp = −10 kΩ gives
    // a positive frequency from 73 °C on. Neither is a circuit: a positive value of the
    // network is refused, and one without a logarithm keeps that reason. The
    // thermistor's own resistance is placed. Rs = −0 is no negative resistor.
    const struct {
        double rs, rp;
        bool refused;
    } cases[] = {{-1000, 1e9, true}, {1000, -10000, true}, {-0.0, 1e9, false}};
    for (const auto& c : cases) {
        CircuitParameters p = defaultParameters();
        p.Rs = c.rs;
        p.Rp = c.rp;
        const auto curves = computeCurves(p);
        for (std::size_t t = 0; t < curvePointCount; ++t) {
            EXPECT_EQ(curves[0].points[t].placement, Placement::Placed);
            for (std::size_t q : {1u, 2u}) {
                const bool positive = curves[q].values[t] > 0 && std::isfinite(curves[q].values[t]);
                const Placement expected = !positive   ? curves[q].points[t].placement
                                           : c.refused ? Placement::Refused
                                                       : Placement::Placed;
                EXPECT_NE(curves[q].points[t].placement == Placement::Placed, c.refused)
                    << c.rs << ", " << c.rp << " at " << t;
                EXPECT_EQ(curves[q].points[t].placement, expected) << c.rs << ", " << c.rp;
            }
        }
        // The values stay as the formulas give them, a positive frequency at 80 °C.
        EXPECT_GT(curves[1].values[80], 0);
        EXPECT_EQ(curves[1].values[80], oscillatorFrequency(p, curves[0].values[80]));
    }
}

// C = −0.01 μF and B = −3610: the frequency is negative everywhere, and with R growing
// with the temperature it rises towards 0, so the two frequencies give a positive,
// finite resolution. It comes from frequencies without a logarithm and is refused.
TEST(Curves, AResolutionFromNegativeFrequenciesIsRefusedThoughPositive)
{
    CircuitParameters p = defaultParameters();
    p.C = -1e-8;
    p.B = -3610;
    const auto curves = computeCurves(p);
    for (std::size_t t = 0; t < curvePointCount; ++t) {
        EXPECT_LT(curves[1].values[t], 0) << t;
        EXPECT_GT(curves[2].values[t], 0) << t;
        EXPECT_TRUE(std::isfinite(curves[2].values[t])) << t;
        EXPECT_EQ(curves[2].points[t].placement, Placement::Refused) << t;
    }
}

// The resolution is drawn only from two frequencies that have a place and differ by
// more than rounding. B = 1e7: at 19 °C the frequency is 0, and the resolution from it
// positive; at 20–31 °C but 25 °C R is either so large that Reff is Rp or so small that
// R + Rs is Rs, and the two frequencies differ by their last bits at most.
TEST(Curves, AResolutionIsDrawnOnlyFromFrequenciesThatMeanSomething)
{
    CircuitParameters p = defaultParameters();
    p.B = 1e7;
    const auto curves = computeCurves(p);
    EXPECT_EQ(curves[1].values[19], 0.0);
    EXPECT_GT(curves[2].values[19], 0.0);
    EXPECT_EQ(curves[2].points[19].placement, Placement::Refused);
    for (std::size_t t = 20; t <= 31; ++t) {
        if (t != 25) {
            EXPECT_NE(curves[2].points[t].placement, Placement::Placed) << t << " °C";
        }
    }
    EXPECT_EQ(curves[2].points[25].placement, Placement::Placed);
    // The values are those of the formulas, bit for bit, wherever they are drawn.
    for (std::size_t t = 0; t < curvePointCount; ++t) {
        const double expected = temperatureResolution(p, celsiusAt(t));
        EXPECT_TRUE(curves[2].values[t] == expected ||
                    (std::isnan(curves[2].values[t]) && std::isnan(expected)))
            << t << " °C";
    }
}

// The curves hold the formulas' own values, bit for bit, over parameter sets of every
// scale and sign: computing all three in one pass changes none of them.
TEST(Curves, HoldTheFormulasValuesBitForBit)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-30, 30);
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
               (std::isnan(a) && std::isnan(b));
    };
    for (int round = 0; round < 200; ++round) {
        FieldValues v = defaultFieldValues();
        for (double& n : v)
            n *= round % 5 == 0 ? mantissa(random) : std::pow(10.0, exponent(random));
        const CircuitParameters p = parametersOf(v);
        const auto curves = computeCurves(p);
        for (std::size_t i = 0; i < curvePointCount; ++i) {
            const int t = celsiusAt(i);
            const double r = thermistorResistance(p, t + 273.15);
            ASSERT_TRUE(same(curves[0].values[i], r)) << round << ", " << t;
            ASSERT_TRUE(same(curves[1].values[i], oscillatorFrequency(p, r))) << round << ", " << t;
            ASSERT_TRUE(same(curves[2].values[i], temperatureResolution(p, t)))
                << round << ", " << t;
        }
    }
}

TEST(Curves, PointsFarOutsideTheAreaStayPlaced)
{
    CircuitParameters p = defaultParameters();
    p.R25 = 1e300; // 1e297 decades above the top edge, but a finite float coordinate
    const auto curves = computeCurves(p);
    EXPECT_EQ(curves[0].points[25].placement, Placement::Placed);
    EXPECT_NEAR(curves[0].points[25].y, 3600 - 1200 * 297.0, 1.0);
}

} // namespace
