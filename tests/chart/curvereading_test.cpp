#include "curvereading.h"

#include "defaults.h"

#include <gtest/gtest.h>

namespace {

struct Expected {
    int celsius;
    double ohms, hertz, resolution;
};

// The default circuit: R25 47 kΩ, B 3610 K, C 1e-8 F, Rs 1 kΩ, Rp 1e9 Ω, K 1.3 and a
// step of 22050 / 2048 = 10.7666 Hz. At 37 °C, by hand:
//   T = 310.15 K; 1/T − 1/298.15 = −12 / (310.15 × 298.15) = −12 / 92471.22 = −1.29770e-4
//   R = 47000 × exp(3610 × −1.29770e-4) = 47000 × exp(−0.468470) = 47000 × 0.625959
//     = 29420.1 Ω
//   (R + Rs) ∥ Rp = 30420.1 × 1e9 / (1e9 + 30420.1) = 30419.2 Ω
//   f = 1 / (1.3 × 1e-8 × 30419.2) = 1 / 3.95449e-4 = 2528.77 Hz
//   at 310.25 K: −12.1 / 92501.04 = −1.308094e-4, × 3610 = −0.472222,
//     R = 47000 × 0.623616 = 29309.9 Ω, (R + Rs) ∥ Rp = 30309.0 Ω, f = 2537.96 Hz
//   resolution = 10.7666 / (2537.96 − 2528.77) × 0.1 = 10.7666 / 9.191 × 0.1 = 0.11714 °C
// The same steps give 142.356 kΩ, 536.665 Hz and 0.41677 °C at 0 °C, and 4.12284 kΩ,
// 15015.8 Hz and 0.034346 °C at 100 °C.
TEST(CurveReading, GivesTheDefaultCircuitsValuesAtAWholeDegree)
{
    const auto curves = computeCurves(defaultParameters());
    const Expected table[] = {
        {0, 142356, 536.665, 0.41677},
        {37, 29420.1, 2528.77, 0.11714},
        {100, 4122.84, 15015.8, 0.034346},
    };
    for (const Expected& e : table) {
        const CurveReading r = readingAt(curves, e.celsius);
        EXPECT_EQ(r.celsius, e.celsius);
        ASSERT_TRUE(r.values[0] && r.values[1] && r.values[2]) << e.celsius << " °C";
        EXPECT_NEAR(*r.values[0], e.ohms, e.ohms * 1e-5) << e.celsius << " °C";
        EXPECT_NEAR(*r.values[1], e.hertz, e.hertz * 1e-5) << e.celsius << " °C";
        EXPECT_NEAR(*r.values[2], e.resolution, e.resolution * 1e-4) << e.celsius << " °C";
    }
}

TEST(CurveReading, LeavesEmptyWhatACurveDoesNotShow)
{
    CircuitParameters p = defaultParameters();
    p.frequencyStep = 22050.0 / 0.0; // N = 0: no resolution anywhere
    const auto curves = computeCurves(p);
    const CurveReading r = readingAt(curves, 25);
    EXPECT_EQ(r.values[0], 47000.0);
    EXPECT_TRUE(r.values[1]);
    EXPECT_FALSE(r.values[2]);
    for (int celsius : {-1, 101})
        EXPECT_EQ(readingAt(curves, celsius), (CurveReading{celsius, {}}));
}

TEST(CurveReading, GivesAValueOffItsAxis)
{
    CircuitParameters p = defaultParameters();
    p.R25 = 100; // 100 Ω at 25 °C, under the resistance axis's 1 kΩ
    EXPECT_EQ(readingAt(computeCurves(p), 25).values[0], 100.0);
}

} // namespace
