#include "decimaltext.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The texts a user may type once the reading has checked them, and the awkward cases
// of decimal to binary: halfway between two doubles, beyond 2^53, at the edges of the
// normal and subnormal ranges, and beyond either end.
const char* const decimalTexts[] = {
    "0",
    "-0",
    "+0.0e5",
    "47",
    "3610",
    "0.01",
    "1.3",
    "1000000",
    "+1.5",
    "-2.5e-3",
    "1E6",
    "1e+6",
    ".5",
    "5.",
    "00012.3400",
    "3.141592653589793238462643383279502884197",
    "0.1000000000000000055511151231257827021181583404541015625",
    "9007199254740993",
    "9007199254740992.5",
    "1e23",
    "8.98846567431158e307",
    "1.7976931348623157e308",
    "1.7976931348623158e308",
    "1.7976931348623159e308",
    "2.2250738585072011e-308",
    "2.2250738585072012e-308",
    "2.2250738585072014e-308",
    "4.9406564584124654e-324",
    "2.4703282292062328e-324",
    "2.4703282292062327e-324",
    "1e-310",
    "-1e-320",
    "1e400",
    "-1e400",
    "1e-400",
    "0e-400",
    "0.000000000000000000000000000000000000000000000001e-300",
    "123456789012345678901234567890e-20",
};

std::string shown(const std::optional<double>& value)
{
    return value ? std::to_string(std::bit_cast<std::uint64_t>(*value)) : "none";
}

#ifdef THERMISTOR_HAS_FROM_CHARS_DOUBLE
TEST(ParseDecimal, StrtodInTheCLocaleReadsEveryTextAsFromCharsDoesBitForBit)
{
    for (const char* text : decimalTexts)
        EXPECT_EQ(shown(parseDecimalWithStrtod(text)), shown(parseDecimalWithFromChars(text)))
            << text;
}

// Every double the table reads, scaled as the fields scale them, and values whose
// shortest text is long or sits at the switch between plain digits and an exponent.
TEST(ShortestText, PrintfAtOneLengthAfterAnotherWritesWhatToCharsWrites)
{
    std::vector<double> values{1e-6,         9.999999999999999e-7,
                               1e21,         9.999999999999999e20,
                               1e-7,         1.5e21,
                               0.1 + 0.2,    1.0 / 3,
                               -2.0 / 3,     0x1p-1074,
                               0x1p-1022,    0x1p+1023,
                               5e-324,       -1e300,
                               123456789.125};
    for (const char* text : decimalTexts)
        if (const std::optional<double> value = parseDecimalWithFromChars(text))
            for (const double scale : {1.0, 1e-3, 1e3, 1e6, 1e-9})
                values.push_back(*value * scale);
    for (int k = -60; k <= 80; ++k)
        values.push_back(std::ldexp(1.0, k));
    std::mt19937_64 random(20);
    for (int i = 0; i < 20000; ++i)
        if (const double any = std::bit_cast<double>(random()); std::isfinite(any))
            values.push_back(any);
    for (const double v : values)
        EXPECT_EQ(shortestTextWithPrintf(v), shortestTextWithToChars(v)) << shown(v);
}
#endif

// Plain digits from 10^-6 up to, not including, 10^21; an exponent beyond either end.
TEST(ShortestText, WritesPlainDigitsFromAMillionthToJustBelowTenToTheTwentyFirst)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1e-6, "0.000001"},
        {-1e-6, "-0.000001"},
        {0.000125, "0.000125"},
        {1e-7, "1e-07"},
        {1.5e-7, "1.5e-07"},
        {1e20, "100000000000000000000"}, // 2^20 × 5^20, held exactly
        {-1e20, "-100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortestText(c.value), c.text) << c.text;
}

// Figures from the binary layout itself, for the path a build without from_chars takes.
TEST(ParseDecimal, StrtodPathGivesTheNearestDoubleOrNothing)
{
    const struct {
        const char* text;
        std::optional<std::uint64_t> bits;
    } cases[] = {
        {"1", 0x3FF0000000000000},
        {"-2.5e-3", 0xBF647AE147AE147B},
        {"9007199254740993", 0x4340000000000000},        // halfway, to the even 2^53
        {"1.7976931348623157e308", 0x7FEFFFFFFFFFFFFF},  // the largest double
        {"2.2250738585072011e-308", 0x000FFFFFFFFFFFFF}, // the largest subnormal
        {"4.9406564584124654e-324", 0x0000000000000001}, // the smallest
        {"-0", 0x8000000000000000},
        {"1e400", std::nullopt},
        {"1e-400", std::nullopt},
        {"2.4703282292062327e-324", std::nullopt}, // under half the smallest: 0
    };
    for (const auto& c : cases) {
        const std::optional<double> value = parseDecimalWithStrtod(c.text);
        ASSERT_EQ(value.has_value(), c.bits.has_value()) << c.text;
        if (value) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), *c.bits) << c.text;
        }
    }
}

} // namespace
