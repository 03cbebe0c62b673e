/*
 * Holds the circuit formulas to a second, plainly written copy of them, comparing results bit for
 * bit instead of within a tolerance. One helper takes a set of typed field values and a
 * temperature, runs the product's formulas on doubles and again on traced numbers, and checks both
 * against the copy. Two tests feed it: a table that changes one default at a time, and seeded
 * random sets. A last test pins the defaults that both start from.
 */
#include "circuitmodel.h"
#include "defaults.h"
#include "tracednumber.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// The formulas once more, straight from their definition and apart from the product
// code, to hold its values to the last bit.
struct Straight {
    double R25, B, C, Rs, Rp, step, K;
};

Straight straightFrom(const FieldValues& n)
{
    // Order matters to the last bit: C is multiplied by 0.000001, not divided by 1000000, and the
    // step is one division, 22050 / 2048 ≈ 10.77 for the default N.
    return {n[0] * 1000,          n[1] * 1, n[2] * 0.000001, n[3] * 1000, n[4] * 1000,
            (44100.0 / 2) / n[5], n[6] * 1};
}

double straightResistance(const Straight& p, double theta)
{
    // theta is in kelvin. At 298.15 the exponent is 0 and the result is exactly R25.
    return p.R25 * std::exp(p.B * (1 / theta - 1 / (273.15 + 25)));
}

double straightFrequency(const Straight& p, double r)
{
    // Default fields at 25 °C: 47000 + 1000 in parallel with 1e9 is about 47998 Ω, giving about
    // 1602.64 Hz. Regrouping the divisions below could change the last bit.
    const double reff = ((r + p.Rs) * p.Rp) / ((r + p.Rs) + p.Rp);
    return ((1 / p.K) / p.C) / reff;
}

double straightResolution(const Straight& p, double t)
{
    const double f1 = straightFrequency(p, straightResistance(p, t + 273.15));
    // The 0.1 is added after 273.15; t + 273.35 or another grouping may be a different double.
    const double f2 = straightFrequency(p, straightResistance(p, (t + 273.15) + 0.1));
    return (p.step / (f2 - f1)) * 0.1;
}

// Equal as doubles, with the sign of a zero, or both NaN.
bool same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // Comparing bits tells 0.0 from -0.0, which == would call equal.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string describe(const FieldValues& n, double t)
{
    std::ostringstream os;
    // 17 significant digits are enough to recover each double exactly from a failure message.
    os.precision(17);
    os << "T = " << t << ", typed";
    for (const double v : n)
        os << ' ' << v;
    return os.str();
}

// The product's values for one parameter set at one temperature, in double and as
// traced numbers, against the straight copy.
void expectBitIdentical(const FieldValues& n, double t)
{
    const Straight s = straightFrom(n);
    const CircuitParameters p = formulas::parametersFrom<CircuitParameters>(n);
    const double r = thermistorResistance(p, t + 273.15);
    const double f = oscillatorFrequency(p, r);
    const double resolution = temperatureResolution(p, t);
    const double expectedR = straightResistance(s, t + 273.15);
    const double expectedF = straightFrequency(s, expectedR);
    const double expectedResolution = straightResolution(s, t);
    EXPECT_TRUE(same(p.frequencyStep, s.step) && same(p.C, s.C) && same(p.R25, s.R25))
        << describe(n, t);
    EXPECT_TRUE(same(r, expectedR)) << "resistance, " << describe(n, t);
    EXPECT_TRUE(same(f, expectedF)) << "frequency, " << describe(n, t);
    EXPECT_TRUE(same(resolution, expectedResolution)) << "resolution, " << describe(n, t);
    // Passing in the frequency already computed must not change a bit of the resolution.
    EXPECT_TRUE(same(temperatureResolution(p, t, f), expectedResolution)) << describe(n, t);

    // Declared before the numbers that are given its address, so it outlives them.
    Trace trace;
    std::array<TracedNumber, parameterFieldCount> typed{};
    for (std::size_t i = 0; i < typed.size(); ++i)
        typed[i] = {n[i], {i}, &trace};
    // The formulas read parameters by member name, so these names must match theirs.
    struct Traced {
        TracedNumber R25, B, C, Rs, Rp, frequencyStep, K;
    };
    const Traced q = formulas::parametersFrom<Traced>(typed);
    const TracedNumber tr = formulas::thermistorResistance(q, t + 273.15);
    const TracedNumber tf = formulas::oscillatorFrequency(q, tr);
    const TracedNumber tres =
        formulas::temperatureResolution(q, tf, formulas::frequencyAboveByOneStep(q, t));
    EXPECT_TRUE(same(tr.value, expectedR) && same(tf.value, expectedF) &&
                same(tres.value, expectedResolution))
        << "traced, " << describe(n, t);
}

TEST(FormulasOnce, TableOfParameterSetsGivesTheStraightValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    const FieldValues defaults = defaultFieldValues();
    // Each row replaces one default. Rs = -47 cancels R25 at 25 °C, so the network's resistance is
    // 0 and the frequency infinite; C = 1e-320 underflows to 0 once scaled.
    const struct {
        std::size_t field;
        double typed;
    } changes[] = {
        {field::R25, 0.0},   {field::R25, -0.0}, {field::R25, 47000}, {field::R25, 1e-300},
        {field::R25, 1e300}, {field::R25, inf},  {field::B, 0.0},     {field::B, -3610},
        {field::B, 1e7},     {field::C, 0.0},    {field::C, -0.0},    {field::C, 1e-320},
        {field::Rs, -1},     {field::Rs, -47},   {field::Rp, -10},    {field::Rp, 0.0},
        {field::N, 0.0},     {field::N, -0.0},   {field::N, 1e-306},  {field::N, 1e12},
        {field::K, -0.0},    {field::K, 1e308},  {field::K, 1e-20},
    };
    for (const auto& c : changes) {
        FieldValues n = defaults;
        n[c.field] = c.typed;
        // Whole degrees as the curves take them, and two between, where T + 273.15 + 0.1
        // summed from the left and from the right are different doubles.
        for (const double t : {0.0, 23.0, 25.0, 99.0, 100.0, 0.1, 36.6})
            expectBitIdentical(n, t);
    }
}

// A typed number drawn from every scale a double has, with zeros of both signs,
// the extremes, subnormals and the field's default among them.
double randomTyped(std::mt19937_64& random, double fieldDefault)
{
    constexpr double specials[] = {0.0,
                                   -0.0,
                                   std::numeric_limits<double>::max(),
                                   -std::numeric_limits<double>::max(),
                                   std::numeric_limits<double>::min(),
                                   std::numeric_limits<double>::denorm_min(),
                                   1e-320,
                                   1e308,
                                   1.0,
                                   -1.0};
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    // Reaches past both ends of the double range, so the power of ten can become 0 or infinity.
    std::uniform_int_distribution<int> exponent(-330, 310);
    std::uniform_real_distribution<double> near(0.5, 2);
    std::uniform_int_distribution<std::size_t> special(0, std::size(specials) - 1);
    // One draw in ten is a special value, two span the scales, and seven stay within half to twice
    // the default.
    switch (kind(random)) {
    case 0:
        return specials[special(random)];
    case 1:
    case 2:
        return mantissa(random) * std::pow(10.0, exponent(random));
    default:
        return fieldDefault * near(random);
    }
}

TEST(FormulasOnce, RandomParameterSetsGiveTheStraightValues)
{
    // A fixed seed repeats the same sets on each run with the same standard library.
    std::mt19937_64 random(20261218);
    const FieldValues defaults = defaultFieldValues();
    std::uniform_int_distribution<int> celsius(0, 100);
    for (int i = 0; i < 20000; ++i) {
        FieldValues n{};
        for (std::size_t f = 0; f < n.size(); ++f)
            n[f] = randomTyped(random, defaults[f]);
        expectBitIdentical(n, celsius(random));
        // EXPECT failures don't end the test, so stop here before thousands of sets repeat the
        // report.
        if (HasFailure())
            break;
    }
}

} // namespace

// The defaults every comparison reads are, bit for bit, the numbers the fields' default
// texts read as: 47, 3610, 0.01, 1, 1000000, 2048 and 1.3.
TEST(FieldDefaults, AreWhatTheDefaultTextsRead)
{
    const FieldValues typed{47, 3610, 0.01, 1, 1000000, 2048, 1.3};
    // None of these values is zero or NaN, so equality here means identical bits.
    EXPECT_EQ(fieldDefaults, typed);
    EXPECT_EQ(fieldDefaults, defaultFieldValues());
}
