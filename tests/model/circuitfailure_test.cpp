#include "circuitfailure.h"
#include "defaults.h"
#include "parameterfields.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    void (*change)(FieldValues&);
    double celsius;
    // Empty optionals: the value is positive and finite there, and not refused.
    std::optional<Failure> resistance, frequency, resolution;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.what; }

class Failures : public testing::TestWithParam<Case> {};

TEST_P(Failures, NameTheCauseAndTheFieldsAtFault)
{
    const Case c = GetParam();
    FieldValues v = defaultFieldValues();
    c.change(v);
    const double kelvin = c.celsius + 273.15;
    EXPECT_EQ(resistanceFailure(v, kelvin), c.resistance) << "resistance";
    EXPECT_EQ(frequencyFailure(v, kelvin), c.frequency) << "frequency";
    EXPECT_EQ(resolutionFailure(v, c.celsius), c.resolution) << "resolution";
}

using enum FailureCause;
using namespace field;
const std::nullopt_t fine = std::nullopt;
const FieldSet none;

Failure failure(FailureCause cause, FieldSet fields, FieldSet small = {})
{
    return {cause, fields, small};
}

// Every cause, with the fields it names. The numbers are typed in the window's units:
// R25, Rs and Rp in kΩ, C in μF; the defaults are R25 = 47, B = 3610, C = 0.01, Rs = 1,
// Rp = 1000000, N = 2048, K = 1.3, and the frequency step is 22050 / N Hz.
INSTANTIATE_TEST_SUITE_P(
    Table, Failures,
    testing::Values(
        Case{"Defaults", [](FieldValues&) {}, 0, fine, fine, fine},
        // 22050 / 0 Hz is a division by zero, not a step out of range
        Case{"NZero", [](FieldValues& v) { v[N] = 0; }, 50, fine, fine,
             failure(FrequencyStepInfinite, {N})},
        Case{"NNegative", [](FieldValues& v) { v[N] = -2048; }, 50, fine, fine,
             failure(FrequencyStepNegative, {N})},
        // 22050 / 1e-306 = 2.2e310 overflows: N is not 0, it is too small
        Case{"NTiny", [](FieldValues& v) { v[N] = 1e-306; }, 50, fine, fine,
             failure(CalculationOverflow, {N}, {N})},
        // A step out of range names the resistance only when it is the resistance's own:
        // with R25 = 0, N's overflowing step leaves the resistance its own cause
        Case{"R25ZeroNTiny", [](FieldValues& v) { v[R25] = 0, v[N] = 1e-306; }, 50,
             failure(R25Zero, {R25}), fine, failure(CalculationOverflow, {N}, {N})},
        // 1 / (K × C × Reff) with C or K zero is infinite
        Case{"CZero", [](FieldValues& v) { v[C] = 0; }, 50, fine, failure(FrequencyInfinite, {C}),
             failure(FrequencyInfinite, {C})},
        // 1e-320 × 0.000001 rounds to 0 on the way to farads
        Case{"CTiny", [](FieldValues& v) { v[C] = 1e-320; }, 50, fine,
             failure(CalculationUnderflow, {C}, {C}), failure(CalculationUnderflow, {C}, {C})},
        Case{"CAndKZero", [](FieldValues& v) { v[C] = 0, v[K] = 0; }, 50, fine,
             failure(FrequencyInfinite, {C, K}), failure(FrequencyInfinite, {C, K})},
        Case{"KMinusZero", [](FieldValues& v) { v[K] = -0.0; }, 50, fine,
             failure(FrequencyInfinite, {K}), failure(FrequencyInfinite, {K})},
        // Reff = (R + Rs) × 0 / (R + Rs) = 0
        Case{"RpZero", [](FieldValues& v) { v[Rp] = 0; }, 50, fine, failure(NetworkShorted, {Rp}),
             failure(NetworkShorted, {Rp})},
        // no thermistor resistance and no series resistor: R + Rs = 0
        Case{"R25AndRsZero", [](FieldValues& v) { v[R25] = 0, v[Rs] = 0; }, 50,
             failure(R25Zero, {R25}), failure(NetworkShorted, {Rs}), failure(NetworkShorted, {Rs})},
        // a negative resistor is refused whatever the values: at 25 °C R + Rs = 0
        // with Rs = −47 kΩ, at 0 °C the frequency with Rs = −1 kΩ is positive
        Case{"RsMinus47", [](FieldValues& v) { v[Rs] = -47; }, 25, fine,
             failure(ResistorNegative, {Rs}), failure(ResistorNegative, {Rs})},
        Case{"RsMinusOne", [](FieldValues& v) { v[Rs] = -1; }, 0, fine,
             failure(ResistorNegative, {Rs}), failure(ResistorNegative, {Rs})},
        // Rp = −10 kΩ gives a positive frequency from 73 °C on; still refused
        Case{"RpMinusTen", [](FieldValues& v) { v[Rp] = -10; }, 80, fine,
             failure(ResistorNegative, {Rp}), failure(ResistorNegative, {Rp})},
        Case{"RsAndRpNegative", [](FieldValues& v) { v[Rs] = -1, v[Rp] = -1000; }, 50, fine,
             failure(ResistorNegative, {Rs, Rp}), failure(ResistorNegative, {Rs, Rp})},
        // Rs = −0 is no negative resistor
        Case{"RsMinusZero", [](FieldValues& v) { v[Rs] = -0.0; }, 50, fine, fine, fine},
        // the frequency is the same at T and T + 0.1 K
        Case{"BZero", [](FieldValues& v) { v[B] = 0; }, 50, fine, fine,
             failure(FrequencyUnchanged, {B})},
        Case{"BNegative", [](FieldValues& v) { v[B] = -3610; }, 50, fine, fine,
             failure(BNegative, {B})},
        // R + Rs < 0: a negative frequency
        Case{"R25Negative", [](FieldValues& v) { v[R25] = -47; }, 50, failure(R25Negative, {R25}),
             failure(NegativeParameter, {R25}), failure(NegativeParameter, {R25})},
        // R25 = −0.5 kΩ: R = −0.5 kΩ × 0.392 = −196 Ω at 50 °C, R + Rs = 804 Ω, a
        // positive frequency that falls as R rises towards 0
        Case{"R25SlightlyNegative", [](FieldValues& v) { v[R25] = -0.5; }, 50,
             failure(R25Negative, {R25}), fine, failure(FrequencyFalls, {R25})},
        // without a thermistor the frequency is (1/K/C)/(Rs ∥ Rp) at every temperature:
        // Δf = 0, as with B = 0
        Case{"R25Zero", [](FieldValues& v) { v[R25] = 0; }, 50, failure(R25Zero, {R25}), fine,
             failure(FrequencyUnchanged, {R25})},
        Case{"KNegative", [](FieldValues& v) { v[K] = -1.3; }, 50, fine,
             failure(NegativeParameter, {K}), failure(NegativeParameter, {K})},
        Case{"KNegativeRsZero", [](FieldValues& v) { v[K] = -1.3, v[Rs] = 0; }, 50, fine,
             failure(NegativeParameter, {K}), failure(NegativeParameter, {K})},
        // B = 1e7: at 0 °C the exponent 1e7 × (1/273.15 − 1/298.15) = 3070 overflows,
        // and only B is in it; at 50 °C it is −2595 and exp falls to 0, so R + Rs = Rs
        // at both samples of the resolution
        Case{"HugeBCold", [](FieldValues& v) { v[B] = 1e7; }, 0, failure(ResistanceOverflow, {B}),
             failure(ResistanceOverflow, {B}), failure(ResistanceOverflow, {B})},
        Case{"HugeBWarm", [](FieldValues& v) { v[B] = 1e7; }, 50, failure(ResistanceUnderflow, {B}),
             fine, failure(ResistanceUnderflow, {B})},
        // at 19 °C R = 47000 × exp(688.8) = 6.7e303 Ω is finite, but (R + Rs) × 1e9
        // overflows: of R25, B, Rs and Rp only B is off its default. 0.1 K higher R is
        // 10^-3.6 as large, and the difference from f = 0 gives a positive resolution,
        // refused for its first frequency
        Case{"HugeBAt19", [](FieldValues& v) { v[B] = 1e7; }, 19, fine,
             failure(CalculationOverflow, {B}), failure(CalculationOverflow, {B})},
        // R25 = 1e300 kΩ: R = 3.03e303 Ω at 0 °C, and × Rp = 1e9 Ω overflows. Rp
        // holds its default and is not named.
        Case{"HugeR25Cold", [](FieldValues& v) { v[R25] = 1e300; }, 0, fine,
             failure(CalculationOverflow, {R25}), failure(CalculationOverflow, {R25})},
        Case{"HugeR25Warm", [](FieldValues& v) { v[R25] = 1e300; }, 100, fine,
             failure(CalculationOverflow, {R25}), failure(CalculationOverflow, {R25})},
        // Rp = 1e306 kΩ is infinite in ohms
        Case{"HugeRp", [](FieldValues& v) { v[Rp] = 1e306; }, 50, fine,
             failure(CalculationOverflow, {Rp}), failure(CalculationOverflow, {Rp})},
        // Rs = Rp = 1e305 kΩ = 1e308 Ω: (R + Rs) + Rp = 2e308 overflows, and either
        // back at its default mends it: both are named
        Case{"HugeRsAndRp", [](FieldValues& v) { v[Rs] = 1e305, v[Rp] = 1e305; }, 50, fine,
             failure(CalculationOverflow, {Rs, Rp}), failure(CalculationOverflow, {Rs, Rp})},
        // K = 1e-308 and C = 1e-310 μF = 1e-316 F: (1 / K) / C = 1e308 / 1e-316 overflows,
        // and with either back at its default it still does, 7.7e315 and 1e316: where
        // no field alone mends the step, those off their default are named, both small
        Case{"TinyCAndK", [](FieldValues& v) { v[C] = 1e-310, v[K] = 1e-308; }, 50, fine,
             failure(CalculationOverflow, {C, K}, {C, K}),
             failure(CalculationOverflow, {C, K}, {C, K})},
        // 1e306 kΩ is infinite in ohms before any formula
        Case{"HugeR25", [](FieldValues& v) { v[R25] = 1e306; }, 50,
             failure(CalculationOverflow, {R25}), failure(CalculationOverflow, {R25}),
             failure(CalculationOverflow, {R25})},
        // R25 = 1e-200 Ω, Rs = 0, Rp = 1e-200 Ω: (R + Rs) × Rp = 3e-200 × 1e-200 at
        // 0 °C rounds to 0, so Reff = 0 and f = inf. Each of R25 = 47 kΩ, Rs = 1 kΩ
        // and Rp = 1e9 Ω alone keeps the product above 0; all three are small.
        Case{"TinyNetwork", [](FieldValues& v) { v[R25] = 1e-203, v[Rs] = 0, v[Rp] = 1e-203; }, 0,
             fine, failure(CalculationUnderflow, {R25, Rs, Rp}, {R25, Rs, Rp}),
             failure(CalculationUnderflow, {R25, Rs, Rp}, {R25, Rs, Rp})},
        // K = 1e308: f = 6.98e-306 Hz at 0 °C, 0.1 K higher 7.01e-306 Hz, a rise of
        // 3.36e-308 Hz; 10.77 Hz / 3.36e-308 Hz = 3.2e308 overflows. N holds its
        // default; K = 1.3 would keep the quotient in range.
        Case{"HugeK", [](FieldValues& v) { v[K] = 1e308; }, 0, fine, fine,
             failure(CalculationOverflow, {K})},
        // N = 1e308 (a step of 2.2e-304 Hz) and K = 1e-20: f = 2.08e23 Hz at 25 °C and
        // rises by 8.3e20 Hz in 0.1 K; 2.2e-304 / 8.3e20 rounds to 0. N = 2048 or
        // K = 1.3 keeps it above 0; N is too large, K too small.
        Case{"TinyStepHugeRise", [](FieldValues& v) { v[N] = 1e308, v[K] = 1e-20; }, 25, fine, fine,
             failure(CalculationUnderflow, {N, K}, {K})},
        // B = −1005700: R = 47000 × exp(1005700 × (1/298.15 − 1/373.15)) = 1.3e299 Ω at
        // 100 °C, so (R + Rs) × 1e9 = 1.29e308 fits; at 100.1 °C the exponent grows by
        // 1005700 × (1/373.15 − 1/373.25) = 0.72, R doubles and the product
        // overflows. Only the resolution's second sample is out of range.
        Case{"SecondSampleOverflows", [](FieldValues& v) { v[B] = -1005700; }, 100, fine, fine,
             failure(CalculationOverflow, {B})},
        // R25 = −1.002e9 Ω: at 25 °C R + Rs = −1.001999e9 Ω lies below −Rp, so both
        // factors of Reff are negative and f is positive; 0.1 K higher R is 0.99595 times
        // as large, R + Rs + Rp turns positive and f negative. Only the second sample
        // fails, and it is told as the negative R25, not as a falling frequency.
        Case{"SecondSampleNegative", [](FieldValues& v) { v[R25] = -1.002e6; }, 25,
             failure(R25Negative, {R25}), fine, failure(NegativeParameter, {R25})},
        // one degree lower both samples fit, and the frequency falls
        Case{"SecondSampleFitsADegreeLower", [](FieldValues& v) { v[B] = -1005700; }, 99, fine,
             fine, failure(BNegative, {B})},
        // R25 = 1e-300 kΩ: R = 3.9e-298 Ω at 50 °C is nothing beside Rs = 1000 Ω, so
        // R + Rs is 1000 Ω at both samples: the change is lost, through R25
        Case{"TinyR25", [](FieldValues& v) { v[R25] = 1e-300; }, 50, fine, fine,
             failure(FrequencyChangeLost, {R25}, {R25})},
        // B = 1e7 at 23 °C: R = 47000 × exp(226.5) = 7.6e102 Ω, and Reff = Rp ∥ (R + Rs)
        // differs from Rp by Rp² / R = 1.3e-85 Ω, far below one unit in the last place
        // of 1e9: the frequency 0.0769 Hz moves by rounding alone
        Case{"HugeBAt23", [](FieldValues& v) { v[B] = 1e7; }, 23, fine, fine,
             failure(FrequencyChangeLost, {B})},
        // at 24 °C R = 5e53 Ω: the same, and the last bits fall so that f2 − f1 is
        // positive, a few units in the last place of 0.0769 Hz: no measure either
        Case{"HugeBAt24", [](FieldValues& v) { v[B] = 1e7; }, 24, fine, fine,
             failure(FrequencyChangeLost, {B})}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.what); });

} // namespace
