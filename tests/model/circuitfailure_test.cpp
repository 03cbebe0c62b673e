#include "circuitfailure.h"
#include "defaults.h"
#include "parameterfields.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint8_t bit(std::size_t f) { return static_cast<std::uint8_t>(1u << f); }

struct Case {
    const char* what;
    void (*change)(CircuitParameters&);
    double celsius;
    // Empty optionals: the value is positive and finite there.
    std::optional<Failure> resistance, frequency, resolution;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.what; }

class Failures : public testing::TestWithParam<Case> {};

TEST_P(Failures, NameTheCauseAndItsFields)
{
    const Case c = GetParam();
    CircuitParameters p = defaultParameters();
    c.change(p);
    const double kelvin = c.celsius + 273.15;
    EXPECT_EQ(resistanceFailure(p, kelvin), c.resistance) << "resistance";
    EXPECT_EQ(frequencyFailure(p, kelvin), c.frequency) << "frequency";
    EXPECT_EQ(resolutionFailure(p, c.celsius), c.resolution) << "resolution";
}

using enum FailureCause;
const std::nullopt_t fine = std::nullopt;
constexpr std::uint8_t R25 = bit(field::R25), B = bit(field::B), C = bit(field::C),
                       Rs = bit(field::Rs), Rp = bit(field::Rp), N = bit(field::N),
                       K = bit(field::K);

// Every cause, with the fields it names. Parameters in SI units: a field of kΩ is
// 1000 Ω, of μF 1e-6 F; the frequency step is 22050 / N Hz.
INSTANTIATE_TEST_SUITE_P(
    Table, Failures,
    testing::Values(
        Case{"Defaults", [](CircuitParameters&) {}, 0, fine, fine, fine},
        // 22050 / 0 Hz
        Case{"NZero", [](CircuitParameters& p) { p.frequencyStep = 22050.0 / 0.0; }, 50, fine, fine,
             Failure{FrequencyStepInfinite, N}},
        Case{"NNegative", [](CircuitParameters& p) { p.frequencyStep = 22050.0 / -2048; }, 50, fine,
             fine, Failure{FrequencyStepNegative, N}},
        // 1 / (K × C × Reff) with C or K zero is infinite
        Case{"CZero", [](CircuitParameters& p) { p.C = 0; }, 50, fine,
             Failure{FrequencyInfinite, C}, Failure{FrequencyInfinite, C}},
        Case{"CAndKZero", [](CircuitParameters& p) { p.C = 0, p.K = 0; }, 50, fine,
             Failure{FrequencyInfinite, C | K}, Failure{FrequencyInfinite, C | K}},
        Case{"KMinusZero", [](CircuitParameters& p) { p.K = -0.0; }, 50, fine,
             Failure{FrequencyInfinite, K}, Failure{FrequencyInfinite, K}},
        // Reff = (R + Rs) × 0 / (R + Rs) = 0
        Case{"RpZero", [](CircuitParameters& p) { p.Rp = 0; }, 50, fine,
             Failure{NetworkShorted, Rp}, Failure{NetworkShorted, Rp}},
        // R(25 °C) = 47 kΩ, so Rs = -47 kΩ makes R + Rs = 0 there, and only there
        Case{"RPlusRsZero", [](CircuitParameters& p) { p.Rs = -47000; }, 25, fine,
             Failure{NetworkShorted, Rs}, Failure{NetworkShorted, Rs}},
        // (47 kΩ + 1 kΩ) + Rp = 0 at 25 °C; 0.1 K higher the frequency exists, and the
        // difference to the frequency −0 at 25 °C gives a resolution
        Case{"SumWithRpZero", [](CircuitParameters& p) { p.Rp = -48000; }, 25, fine,
             Failure{NetworkShorted, Rs | Rp}, fine},
        // the frequency is the same at T and T + 0.1 K
        Case{"BZero", [](CircuitParameters& p) { p.B = 0; }, 50, fine, fine, Failure{BZero, B}},
        Case{"BNegative", [](CircuitParameters& p) { p.B = -3610; }, 50, fine, fine,
             Failure{BNegative, B}},
        // R + Rs < 0: a negative frequency, which falls as T rises
        Case{"R25Negative", [](CircuitParameters& p) { p.R25 = -47000; }, 50,
             Failure{R25Negative, R25}, Failure{NegativeParameter, R25},
             Failure{NegativeParameter, R25}},
        Case{"R25Zero", [](CircuitParameters& p) { p.R25 = 0; }, 50, Failure{R25Zero, R25}, fine,
             Failure{R25Zero, R25}},
        Case{"KNegative", [](CircuitParameters& p) { p.K = -1.3; }, 50, fine,
             Failure{NegativeParameter, K}, Failure{NegativeParameter, K}},
        // Rs = 0 (or −0) is not negative
        Case{"KNegativeRsZero", [](CircuitParameters& p) { p.K = -1.3, p.Rs = 0; }, 50, fine,
             Failure{NegativeParameter, K}, Failure{NegativeParameter, K}},
        Case{"KNegativeRsMinusZero", [](CircuitParameters& p) { p.K = -1.3, p.Rs = -0.0; }, 50,
             fine, Failure{NegativeParameter, K}, Failure{NegativeParameter, K}},
        // Rp = −1 kΩ: Reff = (143.4 kΩ × −1 kΩ) / 142.4 kΩ ≈ −1.007 kΩ at 0 °C, a
        // finite negative frequency. As R falls Reff = −1 kΩ / (1 − 1 kΩ / (R + Rs))
        // grows in size, so the frequency rises towards 0: a positive resolution.
        Case{"RpMinusOneKiloohm", [](CircuitParameters& p) { p.Rp = -1000; }, 0, fine,
             Failure{NegativeParameter, Rp}, fine},
        // C < 0 as well: the frequency 1 / (K × C × Reff) is positive, and falls
        Case{"CAndRpNegative", [](CircuitParameters& p) { p.C = -1e-8, p.Rp = -1000; }, 0, fine,
             fine, Failure{FrequencyFalls, C | Rp}},
        // R + Rs < 0: the frequency is negative but rises towards 0 as R falls, so
        // the resolution is positive
        Case{"RsBelowMinusR", [](CircuitParameters& p) { p.Rs = -1e6; }, 50, fine,
             Failure{NegativeParameter, Rs}, fine},
        // with K < 0 as well the frequency is positive, 78.290 Hz at 50 °C and
        // 78.285 Hz 0.1 K higher: it falls, and B is positive
        Case{"FallingWithoutB", [](CircuitParameters& p) { p.Rs = -1e6, p.K = -1.3; }, 50, fine,
             fine, Failure{FrequencyFalls, Rs | K}},
        // B = 1e7: at 0 °C the exponent 1e7 × (1/273.15 − 1/298.15) = 3070 overflows;
        // at 50 °C it is −2596, and exp underflows to 0, so R + Rs = Rs: the
        // frequency exists but does not change over 0.1 K
        Case{"HugeBCold", [](CircuitParameters& p) { p.B = 1e7; }, 0,
             Failure{ResistanceOverflow, B | R25}, Failure{ResistanceOverflow, B | R25},
             Failure{ResistanceOverflow, B | R25}},
        Case{"HugeBWarm", [](CircuitParameters& p) { p.B = 1e7; }, 50,
             Failure{ResistanceUnderflow, B}, fine, Failure{FrequencyConstant, 0}},
        // at 19 °C R = 47000 × 1.43e299 = 6.7e303 Ω is finite, but (R + Rs) × 1e9
        // overflows, and Reff = inf, f = 0. With R25 = 1 Ω the product is 1.4e308,
        // with B = 0 or Rp = 1 Ω it is small: all three are named, Rs is not. 0.1 K
        // higher R is 10^-3.6 as large, and the difference from f = 0 gives a resolution
        Case{"HugeBAt19", [](CircuitParameters& p) { p.B = 1e7; }, 19, fine,
             Failure{CalculationOverflow, R25 | B | Rp}, fine},
        // R25 = 1e300 kΩ: R = 3.03e303 Ω at 0 °C, and × Rp = 1e9 Ω overflows; R25 = 1 Ω
        // or Rp = 1 Ω would keep it in range, B = 0 (R = 1e303 Ω) or Rs = 0 would not
        Case{"HugeR25Cold", [](CircuitParameters& p) { p.R25 = 1e303; }, 0, fine,
             Failure{CalculationOverflow, R25 | Rp}, Failure{CalculationOverflow, R25 | Rp}},
        Case{"HugeR25Warm", [](CircuitParameters& p) { p.R25 = 1e303; }, 100, fine,
             Failure{CalculationOverflow, R25 | Rp}, Failure{CalculationOverflow, R25 | Rp}},
        // Rp = 1e306 kΩ is infinite in ohms
        Case{"InfiniteRp", [](CircuitParameters& p) { p.Rp = 1e306 * 1000; }, 50, fine,
             Failure{CalculationOverflow, Rp}, Failure{CalculationOverflow, Rp}},
        // R25 = 1e-200 Ω, Rs = 0, Rp = 1e-200 Ω: (R + Rs) × Rp = 3e-200 × 1e-200 at
        // 0 °C rounds to 0, so Reff = 0 and f = inf. R25 or Rp of 1 Ω would not.
        Case{"TinyNetwork", [](CircuitParameters& p) { p.R25 = 1e-200, p.Rs = 0, p.Rp = 1e-200; },
             0, fine, Failure{CalculationUnderflow, R25 | Rp},
             Failure{CalculationUnderflow, R25 | Rp}},
        // K = 1e308: f = 6.98e-306 Hz at 0 °C, 0.1 K higher 7.01e-306 Hz, a rise of
        // 3.36e-308 Hz; 10.77 Hz / 3.36e-308 Hz = 3.2e308 overflows, while a step of
        // 1 Hz (2.98e307) or K = 1 would not
        Case{"HugeK", [](CircuitParameters& p) { p.K = 1e308; }, 0, fine, fine,
             Failure{CalculationOverflow, K | N}},
        // N = 1e308 (a step of 2.2e-304 Hz) and K = 1e-20: f = 2.08e23 Hz at 25 °C and
        // rises by 8.3e20 Hz in 0.1 K; 2.2e-304 / 8.3e20 rounds to 0. A step of 1 Hz,
        // K = 1, C = 1 F (a rise of 8.3e12 Hz) or R25 = 1 Ω (a frequency that hardly
        // changes) keeps it above 0.
        Case{"TinyStepHugeRise",
             [](CircuitParameters& p) { p.frequencyStep = 22050 / 1e308, p.K = 1e-20; }, 25, fine,
             fine, Failure{CalculationUnderflow, R25 | C | N | K}},
        // B = −1005700: R = 47000 × exp(1005700 × (1/298.15 − 1/373.15)) = 1.3e299 Ω at
        // 100 °C, so (R + Rs) × 1e9 = 1.29e308 fits; at 100.1 °C the exponent grows by
        // 1005700 × (1/373.15 − 1/373.25) = 0.72, R doubles and the product
        // overflows. Only the resolution's second sample is out of range.
        Case{"SecondSampleOverflows", [](CircuitParameters& p) { p.B = -1005700; }, 100, fine, fine,
             Failure{CalculationOverflow, R25 | B | Rp}},
        // one degree lower both samples fit, and the frequency falls
        Case{"SecondSampleFitsADegreeLower", [](CircuitParameters& p) { p.B = -1005700; }, 99, fine,
             fine, Failure{BNegative, B}}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.what); });

} // namespace
