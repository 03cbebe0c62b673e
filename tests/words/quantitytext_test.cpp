#include "quantitytext.h"

#include <gtest/gtest.h>

namespace {

struct ValueCase {
    double value;
    const char* unit;
    const char* text;
};

TEST(SiValue, RoundsToThreeDigitsBeforeChoosingThePrefix)
{
    const ValueCase cases[] = {{142000, "Ω", "142 kΩ"}, {47000, "Ω", "47.0 kΩ"},
                               {999.6, "Ω", "1.00 kΩ"}, {4.7e-9, "F", "4.70 nF"},
                               {1, "Hz", "1.00 Hz"},    {-0.5, "Hz", "-500 mHz"},
                               {10, "Hz", "10.0 Hz"},   {1.5e12, "Ω", "1.50 TΩ"}};
    for (const auto& c : cases)
        EXPECT_EQ(siValue(c.value, std::string(c.unit)), std::string(c.text)) << c.value;
}

TEST(PlainValue, KeepsThreeSignificantDigitsWithoutAPrefix)
{
    const ValueCase cases[] = {{0.09996, "℃", "0.100 ℃"},
                               {0.0343, "℃", "0.0343 ℃"},
                               {854.2, "℃", "854 ℃"},
                               {0.0005, "℃", "0.000500 ℃"},
                               {1e-7, "℃", "1e-07 ℃"}};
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
