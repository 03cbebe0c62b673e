#include "defaults.h"
#include "parameterreading.h"

#include <clocale>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

namespace {

struct Reading {
    const char* text;
    std::optional<double> value; // nullopt: refused
};

std::ostream& operator<<(std::ostream& os, const Reading& r) { return os << '"' << r.text << '"'; }

class ReadNumber : public testing::TestWithParam<Reading> {};

TEST_P(ReadNumber, AcceptsDecimalsAndRefusesTheRest)
{
    const Reading r = GetParam();
    const std::optional<double> got = readNumber(r.text);
    ASSERT_EQ(got.has_value(), r.value.has_value());
    if (r.value) {
        EXPECT_EQ(*got, *r.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadNumber,
    testing::Values(
        // accepted
        Reading{"47", 47.0}, Reading{"0.01", 0.01}, Reading{"1.3", 1.3}, Reading{"-3610", -3610.0},
        Reading{"+5", 5.0}, Reading{"1e6", 1e6}, Reading{"1.5E-3", 1.5e-3}, Reading{"2.", 2.0},
        Reading{".5", 0.5}, Reading{"  47\t", 47.0},
        Reading{"\u3000"
                "47\u3000",
                47.0},
        Reading{"１０００００００", 1e7}, Reading{"４７", 47.0}, Reading{"０．０１", 0.01},
        Reading{"－５", -5.0}, Reading{"１ｅ６", 1e6}, Reading{"１.５Ｅ－３", 1.5e-3},
        Reading{"0", 0.0}, Reading{"1e308", 1e308},
        // refused
        Reading{"", std::nullopt}, Reading{"   ", std::nullopt}, Reading{"\u3000", std::nullopt},
        Reading{"abc", std::nullopt}, Reading{"1,5", std::nullopt}, Reading{"12abc", std::nullopt},
        Reading{"0x10", std::nullopt}, Reading{"nan", std::nullopt}, Reading{"inf", std::nullopt},
        Reading{"-inf", std::nullopt}, Reading{"1e999", std::nullopt},
        Reading{"-1e999", std::nullopt}, Reading{"1e-999", std::nullopt},
        Reading{".", std::nullopt}, Reading{"-", std::nullopt}, Reading{"1e", std::nullopt},
        Reading{"1e+", std::nullopt}, Reading{"1 2", std::nullopt}, Reading{"--1", std::nullopt},
        Reading{"1.2.3", std::nullopt}, Reading{"e5", std::nullopt},
        Reading{"４７ｋ", std::nullopt}, Reading{"47\n", std::nullopt},
        Reading{"\xEF\xBC", std::nullopt}, Reading{"\xE3\x80", std::nullopt},
        Reading{"4\xC3\xA9"
                "7",
                std::nullopt}));

TEST(ReadParameters, DefaultTextsGiveSiUnits)
{
    const ParameterReading reading = readParameters(defaultFieldTexts());
    ASSERT_TRUE(reading.parameters);
    EXPECT_FALSE(reading.error);
    const CircuitParameters& p = *reading.parameters;
    EXPECT_DOUBLE_EQ(p.R25, 47000);
    EXPECT_DOUBLE_EQ(p.B, 3610);
    EXPECT_DOUBLE_EQ(p.C, 1e-8);
    EXPECT_DOUBLE_EQ(p.Rs, 1000);
    EXPECT_DOUBLE_EQ(p.Rp, 1e9);
    EXPECT_DOUBLE_EQ(p.frequencyStep, 22050.0 / 2048); // a little under 10.8 Hz
    EXPECT_DOUBLE_EQ(p.K, 1.3);
}

TEST(ReadParameters, ReportsTheFirstUnreadableField)
{
    FieldTexts texts = defaultFieldTexts();
    texts[5] = "abc";
    texts[2] = "0,01";
    const ParameterReading reading = readParameters(texts);
    EXPECT_FALSE(reading.parameters);
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(reading.error->index, 2u);
    EXPECT_EQ(reading.error->text, "0,01");
    EXPECT_EQ(reading.error->problem, TextProblem::DecimalComma);

    texts[2] = "0.01";
    const ParameterReading second = readParameters(texts);
    ASSERT_TRUE(second.error);
    EXPECT_EQ(second.error->index, 5u);
    EXPECT_EQ(second.error->text, "abc");
}

struct Diagnosis {
    std::size_t field;
    const char* text;
    TextProblem problem;
    const char* example;
};

std::ostream& operator<<(std::ostream& os, const Diagnosis& d)
{
    return os << "field " << d.field << " \"" << d.text << '"';
}

class FieldTextProblem : public testing::TestWithParam<Diagnosis> {};

TEST_P(FieldTextProblem, IsNamedWithAnExampleInTheFieldsOwnUnit)
{
    const Diagnosis d = GetParam();
    FieldTexts texts = defaultFieldTexts();
    texts[d.field] = d.text;
    const ParameterReading reading = readParameters(texts);
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(reading.error->index, d.field);
    EXPECT_EQ(reading.error->text, d.text) << "the typed text is kept as it was";
    EXPECT_EQ(reading.error->problem, d.problem);
    EXPECT_EQ(reading.error->example, d.example);
}

using enum TextProblem;
INSTANTIATE_TEST_SUITE_P(
    Table, FieldTextProblem,
    testing::Values(
        // Empty and blank fields suggest the field's default.
        Diagnosis{2, "", Empty, "0.01"}, Diagnosis{5, " \u3000", Empty, "2048"},
        // One comma where the point belongs; "1,000,000" is no decimal comma.
        Diagnosis{6, "1,5", DecimalComma, "1.5"}, Diagnosis{2, " 0,01 ", DecimalComma, "0.01"},
        Diagnosis{1, "３６１０，５", DecimalComma, "3610.5"},
        Diagnosis{4, "1,000,000", NotANumber, "1000000"},
        // A prefix or unit the field counts in: the number as typed.
        Diagnosis{0, "10k", UnitAfterNumber, "10"}, Diagnosis{0, "10kΩ", UnitAfterNumber, "10"},
        Diagnosis{0, "47 k", UnitAfterNumber, "47"}, Diagnosis{0, "47K", UnitAfterNumber, "47"},
        Diagnosis{2, "0.01u", UnitAfterNumber, "0.01"},
        Diagnosis{2, "0.01μF", UnitAfterNumber, "0.01"},
        Diagnosis{2, "0.01µF", UnitAfterNumber, "0.01"},
        Diagnosis{1, "3610K", UnitAfterNumber, "3610"},
        Diagnosis{0, "１０ｋ", UnitAfterNumber, "10"},
        // Another prefix: the same amount in the field's unit (1 MΩ = 1000 kΩ,
        // 4.7 nF = 0.0047 μF, 1000000 Ω = 1000 kΩ, 2 k = 2000).
        Diagnosis{4, "1MΩ", UnitAfterNumber, "1000"},
        Diagnosis{2, "4.7n", UnitAfterNumber, "0.0047"},
        Diagnosis{4, "1000000Ω", UnitAfterNumber, "1000"},
        Diagnosis{3, "1.5 kohm", UnitAfterNumber, "1.5"},
        Diagnosis{5, "2k", UnitAfterNumber, "2000"},
        // A word behind the number that is no unit of the field: the number as typed.
        Diagnosis{6, "1.3x", UnitAfterNumber, "1.3"},
        // Anything else suggests the default.
        Diagnosis{5, "abc", NotANumber, "2048"}, Diagnosis{1, "1e", NotANumber, "3610"},
        Diagnosis{0, "k10", NotANumber, "47"}, Diagnosis{0, "10k5", NotANumber, "47"},
        Diagnosis{0, "1e999", NotANumber, "47"}));

TEST(ReadParameters, IgnoresACommaDecimalLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed here (locale-gen de_DE.UTF-8)";
    const ParameterReading reading = readParameters(defaultFieldTexts());
    const std::optional<double> comma = readNumber("0,01");
    std::setlocale(LC_ALL, previous.c_str());

    ASSERT_TRUE(reading.parameters);
    EXPECT_DOUBLE_EQ(reading.parameters->C, 1e-8);
    EXPECT_DOUBLE_EQ(reading.parameters->K, 1.3);
    EXPECT_FALSE(comma);
}

} // namespace
