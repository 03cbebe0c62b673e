#include "circuitmodel.h"
#include "defaults.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

// Figures computed by hand (in a separate calculator) from the default fields:
// R25 = 47 kΩ, B = 3610 K, C = 0.01 μF, Rs = 1 kΩ, Rp = 1e9 Ω, N = 2048, K = 1.3.
struct Figure {
    double celsius;
    double resistanceOverR25;
    double frequencyHz;
    double resolutionCelsius;
};

std::ostream& operator<<(std::ostream& os, const Figure& f) { return os << f.celsius << " °C"; }

class DefaultCircuit : public testing::TestWithParam<Figure> {};

TEST_P(DefaultCircuit, MatchesHandCalculation)
{
    const CircuitParameters p = defaultParameters();
    const Figure f = GetParam();
    const double r = thermistorResistance(p, f.celsius + 273.15);
    EXPECT_NEAR(r / p.R25, f.resistanceOverR25, 1e-6 * f.resistanceOverR25);
    EXPECT_NEAR(oscillatorFrequency(p, r), f.frequencyHz, 1e-6 * f.frequencyHz);
    EXPECT_NEAR(temperatureResolution(p, f.celsius), f.resolutionCelsius,
                1e-6 * f.resolutionCelsius);
}

INSTANTIATE_TEST_SUITE_P(Figures, DefaultCircuit,
                         testing::Values(Figure{0, 3.0288477, 536.66529, 0.41676925},
                                         Figure{25, 1.0, 1602.64103, 0.16868235},
                                         Figure{100, 0.0877200, 15015.790, 0.03434631}),
                         [](const testing::TestParamInfo<Figure>& i) {
                             return "At" + std::to_string(static_cast<int>(i.param.celsius)) +
                                    "Celsius";
                         });

TEST(CircuitModel, ResistanceAtReferenceTemperatureIsExactlyR25)
{
    CircuitParameters p = defaultParameters();
    for (double b : {3610.0, -4000.0, 1e6}) {
        p.B = b;
        EXPECT_EQ(thermistorResistance(p, 25 + 273.15), p.R25) << "B = " << b;
    }
}

TEST(CircuitModel, NetworkIsSeriesPairInParallelWithRp)
{
    CircuitParameters p;
    p.Rs = 1000;
    p.Rp = 3000;
    // (2000 + 1000) || 3000 = 1500 Ω; f = 1 / (2 × 1e-6 × 1500) = 1000/3 Hz.
    EXPECT_DOUBLE_EQ(effectiveResistance(p, 2000), 1500);
    p.K = 2;
    p.C = 1e-6;
    EXPECT_DOUBLE_EQ(oscillatorFrequency(p, 2000), 1000.0 / 3);
}

TEST(CircuitModel, ResolutionIsOneStepOverTheFrequencyRiseInATenthKelvin)
{
    // For B = 0 the frequency does not change with temperature: the rise over 0.1 K
    // is zero and the resolution cannot be finite.
    CircuitParameters p = defaultParameters();
    p.B = 0;
    EXPECT_TRUE(std::isinf(temperatureResolution(p, 25)));
    // A negative B makes the frequency fall with temperature: a negative resolution.
    p.B = -3610;
    EXPECT_LT(temperatureResolution(p, 25), 0);
}

TEST(CircuitModel, ResolutionFromAKnownFrequencyIsBitForBitTheSame)
{
    CircuitParameters p = defaultParameters();
    for (double b : {3610.0, -3610.0, 0.0}) {
        p.B = b;
        for (int t = 0; t <= 100; ++t) {
            const double f = oscillatorFrequency(p, thermistorResistance(p, t + 273.15));
            const double plain = temperatureResolution(p, t);
            const double reused = temperatureResolution(p, t, f);
            EXPECT_TRUE(plain == reused || (std::isnan(plain) && std::isnan(reused)))
                << "B = " << b << ", T = " << t;
        }
    }
}

} // namespace
