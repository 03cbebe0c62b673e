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

INSTANTIATE_TEST_SUITE_P(
    Table, Failures,
    testing::Values(
        Case{"defaults", [](CircuitParameters&) {}, 0, fine, fine, fine},
        // 22050 / 0 Hz
        Case{"N=0", [](CircuitParameters& p) { p.frequencyStep = 22050.0 / 0.0; }, 50, fine, fine,
             Failure{FrequencyStepInfinite, bit(field::N)}},
        Case{"N<0", [](CircuitParameters& p) { p.frequencyStep = 22050.0 / -2048; }, 50, fine, fine,
             Failure{FrequencyStepNegative, bit(field::N)}},
        // 1 / (K × C × Reff) with C or K zero is infinite
        Case{"C=0", [](CircuitParameters& p) { p.C = 0; }, 50, fine,
             Failure{FrequencyInfinite, bit(field::C)}, Failure{FrequencyInfinite, bit(field::C)}},
        Case{"C=K=0", [](CircuitParameters& p) { p.C = 0, p.K = 0; }, 50, fine,
             Failure{FrequencyInfinite, bit(field::C) | bit(field::K)},
             Failure{FrequencyInfinite, bit(field::C) | bit(field::K)}},
        // Reff = (R + Rs) × 0 / (R + Rs) = 0
        Case{"Rp=0", [](CircuitParameters& p) { p.Rp = 0; }, 50, fine,
             Failure{NetworkShorted, bit(field::Rp)}, Failure{NetworkShorted, bit(field::Rp)}},
        // R(25 °C) = 47 kΩ, so Rs = -47 kΩ makes R + Rs = 0 there, and only there
        Case{"R+Rs=0", [](CircuitParameters& p) { p.Rs = -47000; }, 25, fine,
             Failure{NetworkShorted, bit(field::Rs)}, Failure{NetworkShorted, bit(field::Rs)}},
        // (47 kΩ + 1 kΩ) + Rp = 0 at 25 °C; 0.1 K higher the frequency exists, and the
        // difference to the frequency −0 at 25 °C gives a resolution
        Case{"(R+Rs)+Rp=0", [](CircuitParameters& p) { p.Rp = -48000; }, 25, fine,
             Failure{NetworkShorted, bit(field::Rs) | bit(field::Rp)}, fine},
        // the frequency is the same at T and T + 0.1 K
        Case{"B=0", [](CircuitParameters& p) { p.B = 0; }, 50, fine, fine,
             Failure{BZero, bit(field::B)}},
        Case{"B<0", [](CircuitParameters& p) { p.B = -3610; }, 50, fine, fine,
             Failure{BNegative, bit(field::B)}},
        // R + Rs < 0: a negative frequency, which falls as T rises
        Case{"R25<0", [](CircuitParameters& p) { p.R25 = -47000; }, 50,
             Failure{R25NotPositive, bit(field::R25)}, Failure{NegativeParameter, bit(field::R25)},
             Failure{NegativeParameter, bit(field::R25)}},
        Case{"R25=0", [](CircuitParameters& p) { p.R25 = 0; }, 50,
             Failure{R25NotPositive, bit(field::R25)}, fine, Failure{FrequencyConstant, 0}},
        Case{"K<0", [](CircuitParameters& p) { p.K = -1.3; }, 50, fine,
             Failure{NegativeParameter, bit(field::K)}, Failure{NegativeParameter, bit(field::K)}},
        // R + Rs < 0: the frequency is negative but rises towards 0 as R falls, so
        // the resolution is positive
        Case{"Rs<-R", [](CircuitParameters& p) { p.Rs = -1e6; }, 50, fine,
             Failure{NegativeParameter, bit(field::Rs)}, fine},
        // B = 1e7: at 0 °C the exponent 1e7 × (1/273.15 − 1/298.15) = 3070 overflows;
        // at 50 °C it is −2596, and exp underflows to 0, so R + Rs = Rs: the
        // frequency exists but does not change over 0.1 K
        Case{"B=1e7 cold", [](CircuitParameters& p) { p.B = 1e7; }, 0,
             Failure{ResistanceOverflow, bit(field::B) | bit(field::R25)},
             Failure{ResistanceOverflow, bit(field::B) | bit(field::R25)},
             Failure{ResistanceOverflow, bit(field::B) | bit(field::R25)}},
        Case{"B=1e7 warm", [](CircuitParameters& p) { p.B = 1e7; }, 50,
             Failure{ResistanceUnderflow, bit(field::B)}, fine, Failure{FrequencyConstant, 0}},
        // at 19 °C R = 6.6e303 Ω is finite, but (R + Rs) × Rp overflows: f = 0; 0.1 K
        // higher it does not, and the difference from 0 gives a resolution
        Case{"B=1e7 at 19", [](CircuitParameters& p) { p.B = 1e7; }, 19, fine,
             Failure{BeyondDoubleRange, 0}, fine}));

} // namespace
