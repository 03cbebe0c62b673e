#include "quantitytext.h"

#include <gtest/gtest.h>

namespace {

struct ValueCase {
    double value;
    const char* unit;
    const char* text;
};

// Every prefix from pico to tera, micro as 「μ」; rounding to three digits comes
// before the prefix, and beyond tera or under pico the value is in e-notation with
// its three digits.
TEST(SiValue, RoundsToThreeDigitsBeforeChoosingThePrefix)
{
    const ValueCase cases[] = {
        {1.5e-12, "F", "1.50 pF"},
        {4.7e-9, "F", "4.70 nF"},
        {2.2e-6, "F", "2.20 μF"},
        {-0.5, "Hz", "-500 mHz"},
        {1, "Hz", "1.00 Hz"},
        {10, "Hz", "10.0 Hz"},
        {142000, "Ω", "142 kΩ"},
        {47000, "Ω", "47.0 kΩ"},
        {999.6, "Ω", "1.00 kΩ"},
        {3.3e6, "Ω", "3.30 MΩ"},
        {1e9, "Ω", "1.00 GΩ"},
        {1.5e12, "Ω", "1.50 TΩ"},
        {999.6e12, "Ω", "1.00e+15 Ω"},
        {1e303, "Ω", "1.00e+303 Ω"},
        {1.1e103, "Ω", "1.10e+103 Ω"},
        {1e-13, "F", "1.00e-13 F"},
        // rounds up beyond the largest double: cut, never 「1.80e+308」
        {1.7976931348623157e308, "Ω", "1.79e+308 Ω"},
        {-1.7976931348623157e308, "Ω", "-1.79e+308 Ω"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(siValue(c.value, std::string(c.unit)), std::string(c.text)) << c.value;
}

// One rule for every value: three significant digits, a resistance and a frequency
// with the prefix from pico to tera that fits, milli and micro included, and the
// resolution, whose ℃ takes none, plain from 0.001 up to 999 and in e-notation beyond.
TEST(ValueText, EveryQuantityFollowsOneRule)
{
    const struct {
        CurveQuantity quantity;
        double value;
        const char* text;
    } cases[] = {
        {CurveQuantity::Resistance, 0.5, "500 mΩ"},
        {CurveQuantity::Resistance, 1e-4, "100 μΩ"},
        {CurveQuantity::Resistance, 5e-5, "50.0 μΩ"},
        {CurveQuantity::Resistance, 4120, "4.12 kΩ"},
        {CurveQuantity::Resistance, 2.5e15, "2.50e+15 Ω"},
        {CurveQuantity::Resistance, 3.03e-297, "3.03e-297 Ω"},
        {CurveQuantity::Frequency, 0.0769, "76.9 mHz"},
        {CurveQuantity::Frequency, 0.00171, "1.71 mHz"},
        {CurveQuantity::Frequency, 0.0009996, "1.00 mHz"},
        {CurveQuantity::Frequency, 0.9996, "1.00 Hz"},
        {CurveQuantity::Frequency, 6.17e-4, "617 μHz"},
        {CurveQuantity::Frequency, 2.5e-10, "250 pHz"},
        {CurveQuantity::Frequency, 1600, "1.60 kHz"},
        {CurveQuantity::Resolution, 0.0343, "0.0343 ℃"},
        {CurveQuantity::Resolution, 853, "853 ℃"},
        {CurveQuantity::Resolution, 410967, "4.11e+05 ℃"},
        {CurveQuantity::Resolution, 3.43e-5, "3.43e-05 ℃"},
        {CurveQuantity::Resolution, 2.5e6, "2.50e+06 ℃"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueText(c.quantity, c.value), std::string(c.text)) << c.value;
}

// E-notation under 0.001 and from 1000 on, each side of both thresholds, with three
// digits after rounding.
TEST(PlainValue, KeepsThreeSignificantDigitsWithoutAPrefix)
{
    const ValueCase cases[] = {
        {0.09996, "℃", "0.100 ℃"},      {0.0343, "℃", "0.0343 ℃"},
        {854.2, "℃", "854 ℃"},          {0.0005, "℃", "5.00e-04 ℃"},
        {0.001, "℃", "0.00100 ℃"},      {0.0009996, "℃", "0.00100 ℃"},
        {0.0009994, "℃", "9.99e-04 ℃"}, {1e-7, "℃", "1.00e-07 ℃"},
        {999.4, "℃", "999 ℃"},          {999.6, "℃", "1.00e+03 ℃"},
        {1.1e103, "℃", "1.10e+103 ℃"},  {1.7976931348623157e308, "℃", "1.79e+308 ℃"}};
    for (const auto& c : cases)
        EXPECT_EQ(plainValue(c.value, std::string(c.unit)), std::string(c.text)) << c.value;
}

TEST(CelsiusRanges, CallOnlyTheWholeSpanTheWholeRange)
{
    const struct {
        std::vector<CelsiusRange> ranges;
        const char* text;
        const char* withParticle;
    } cases[] = {
        {{{0, 100}}, "0〜100 ℃ の全域", "0〜100 ℃ の全域で"},
        {{{0, 99}}, "0〜99 ℃", "0〜99 ℃ で"},
        {{{1, 100}}, "1〜100 ℃", "1〜100 ℃ で"},
        {{{5, 5}, {7, 9}}, "5 ℃、7〜9 ℃", "5 ℃、7〜9 ℃ で"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(celsiusRanges(c.ranges), std::string(c.text)) << c.text;
        EXPECT_EQ(celsiusRanges(c.ranges, std::string("で")), std::string(c.withParticle))
            << c.text;
    }
}

TEST(QuantityText, EachCurveHasItsNameUnitAndAxisCaption)
{
    EXPECT_EQ(valueText(CurveQuantity::Resistance, 4120), std::string("4.12 kΩ"));
    EXPECT_EQ(valueText(CurveQuantity::Frequency, 1600), std::string("1.60 kHz"));
    EXPECT_EQ(valueText(CurveQuantity::Resolution, 0.0343), std::string("0.0343 ℃"));
    EXPECT_EQ(axisCaption(CurveQuantity::Resistance), std::string("(kΩ)"));
    EXPECT_EQ(axisCaption(CurveQuantity::Frequency), std::string("(Hz)"));
    EXPECT_EQ(axisCaption(CurveQuantity::Resolution), std::string("(℃)"));
    EXPECT_EQ(axisRange(CurveQuantity::Resistance), std::string("1〜1000 kΩ"));
    EXPECT_EQ(axisRange(CurveQuantity::Frequency), std::string("100 Hz〜100 kHz"));
    EXPECT_EQ(axisRange(CurveQuantity::Resolution), std::string("0.001〜1 ℃"));
}

} // namespace
