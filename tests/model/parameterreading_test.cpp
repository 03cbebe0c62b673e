#include "defaults.h"
#include "parameterreading.h"
#include "testname.h"

#include <clocale>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

// Found by argument-dependent lookup, so in the enums' namespace.
std::ostream& operator<<(std::ostream& os, TextProblem p)
{
    static constexpr const char* names[] = {
        "Empty",           "DecimalComma", "ThousandsSeparator", "AmbiguousComma",
        "UnitAfterNumber", "TooLarge",     "TooSmall",           "SchematicNotation",
        "StrayCharacter",  "TooLong",      "NotANumber"};
    return os << names[static_cast<int>(p)];
}

std::ostream& operator<<(std::ostream& os, TypedUnit u)
{
    static constexpr const char* names[] = {"FieldUnit", "OtherUnit", "NotAUnit"};
    return os << names[static_cast<int>(u)];
}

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
        // a cell pasted from a spreadsheet ends in a line break
        Reading{"47\n", 47.0}, Reading{"47\r\n", 47.0}, Reading{"\t0.01\r", 0.01},
        // U+2212 MINUS SIGN, as Japanese input methods type it, alone or before
        // full-width digits, and in an exponent
        Reading{"\u221247", -47.0}, Reading{"\u2212４７", -47.0}, Reading{"1e\u22123", 1e-3},
        Reading{"\u3000"
                "47\u3000",
                47.0},
        // the long-vowel mark that the minus key types in kana mode, full or half
        // width, before a digit or a point, also in an exponent
        Reading{"\u30FC47", -47.0}, Reading{"\uFF7047", -47.0}, Reading{"\u30FC.5", -0.5},
        Reading{"1e\u30FC3", 1e-3},
        // a no-break space copied from a web page is a blank
        Reading{"\u00A047\u00A0", 47.0}, Reading{"１０００００００", 1e7}, Reading{"４７", 47.0},
        Reading{"０．０１", 0.01}, Reading{"－５", -5.0}, Reading{"１ｅ６", 1e6},
        Reading{"１.５Ｅ－３", 1.5e-3}, Reading{"0", 0.0}, Reading{"1e308", 1e308},
        Reading{"0e999", 0.0}, Reading{"1.7976931348623157e308", 1.7976931348623157e308},
        // subnormals are numbers: 4.9e-324 is the smallest, 3e-324 rounds up to it
        Reading{"4e-320", 4e-320}, Reading{"-4e-320", -4e-320}, Reading{"4.9e-324", 4.9e-324},
        Reading{"3e-324", 4.9e-324},
        // refused
        Reading{"", std::nullopt}, Reading{"   ", std::nullopt}, Reading{"\u3000", std::nullopt},
        Reading{"abc", std::nullopt}, Reading{"1,5", std::nullopt}, Reading{"12abc", std::nullopt},
        Reading{"0x10", std::nullopt}, Reading{"nan", std::nullopt}, Reading{"inf", std::nullopt},
        Reading{"-inf", std::nullopt}, Reading{"1e999", std::nullopt},
        Reading{"-1e999", std::nullopt}, Reading{"1e-999", std::nullopt},
        Reading{"1.7976931348623159e308", std::nullopt}, Reading{"2e-324", std::nullopt},
        Reading{".", std::nullopt}, Reading{"-", std::nullopt}, Reading{"1e", std::nullopt},
        Reading{"1e+", std::nullopt}, Reading{"1 2", std::nullopt}, Reading{"--1", std::nullopt},
        Reading{"1.2.3", std::nullopt}, Reading{"e5", std::nullopt},
        Reading{"４７ｋ", std::nullopt}, Reading{"4\n7", std::nullopt},
        Reading{"\u2212\u221247", std::nullopt}, Reading{"47\u2212", std::nullopt},
        Reading{"\u30FC", std::nullopt}, Reading{"47\u30FC", std::nullopt},
        Reading{"\u30FC\u30FC47", std::nullopt}, Reading{"47\u202E", std::nullopt},
        Reading{"\xEF\xBC", std::nullopt}, Reading{"\xE3\x80", std::nullopt},
        Reading{"4\xC3\xA9"
                "7",
                std::nullopt}),
    [](const testing::TestParamInfo<Reading>& i) { return testName(i.param.text); });

// A NUL is no end of the text: what follows it still counts.
TEST(ReadNumber, RefusesANulAndWhatFollowsIt)
{
    using namespace std::string_view_literals;
    EXPECT_FALSE(readNumber("47\0abc"sv));
    EXPECT_FALSE(readNumber("47\0"sv));
    EXPECT_FALSE(readNumber("\0"sv));
}

// A field holds 400 UTF-16 units at most, and a text that long may be a cut paste:
// it reads as no number, one unit shorter still does. An ideographic space is one
// unit in three bytes.
TEST(ReadNumber, RefusesATextAsLongAsAFieldTakes)
{
    EXPECT_EQ(readNumber(std::string(397, '0') + "47"), 47.0);
    EXPECT_FALSE(readNumber(std::string(398, '0') + "47"));
    std::string spaced = "47";
    for (int i = 0; i < 397; ++i)
        spaced += "\u3000";
    EXPECT_EQ(readNumber(spaced), 47.0);
    EXPECT_FALSE(readNumber(spaced + "\u3000"));
}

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

TEST(ReadParameters, ConvertsInTheOrderOfTheFormulas)
{
    // Values for which n × 0.000001 differs from n / 1000000, n × 1000 from
    // n / 0.001, and (44100 / 2) / N from 22050 × (1 / N): the conversion is the
    // product, and the step a single division.
    FieldTexts texts = defaultFieldTexts();
    texts[field::R25] = "0.47";
    texts[field::C] = "0.1";
    texts[field::Rs] = "0.35";
    texts[field::Rp] = "0.41";
    texts[field::N] = "19";
    texts[field::B] = "-0";
    texts[field::K] = "-0";
    const ParameterReading reading = readParameters(texts);
    ASSERT_TRUE(reading.parameters);
    const CircuitParameters& p = *reading.parameters;
    EXPECT_EQ(p.R25, 0.47 * 1000);
    EXPECT_EQ(p.C, 0.1 * 0.000001);
    EXPECT_EQ(p.Rs, 0.35 * 1000);
    EXPECT_EQ(p.Rp, 0.41 * 1000);
    EXPECT_EQ(p.frequencyStep, (44100.0 / 2) / 19);
    EXPECT_TRUE(p.B == 0 && std::signbit(p.B)) << "a fields without a prefix is taken as typed";
    EXPECT_TRUE(p.K == 0 && std::signbit(p.K));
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
    const char* alternative = "";
    // For UnitAfterNumber: the letters as the error gives them, and what they are.
    const char* unit = "";
    TypedUnit typedUnit = TypedUnit::NotAUnit;
};

std::ostream& operator<<(std::ostream& os, const Diagnosis& d)
{
    return os << parameterFields[d.field].name << " \"" << d.text << '"';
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
    EXPECT_TRUE(readNumber(reading.error->example)) << "the example reads as a number";
    EXPECT_EQ(reading.error->alternative, d.alternative);
    EXPECT_EQ(reading.error->unit, d.unit);
    EXPECT_EQ(reading.error->typedUnit, d.typedUnit);
}

std::string diagnosisName(const testing::TestParamInfo<Diagnosis>& info)
{
    return std::string(parameterFields[info.param.field].name) + '_' + testName(info.param.text);
}

using enum TextProblem;
using enum TypedUnit;
constexpr std::size_t R25 = field::R25, B = field::B, C = field::C, Rs = field::Rs, Rp = field::Rp,
                      N = field::N, K = field::K;

INSTANTIATE_TEST_SUITE_P(Blank, FieldTextProblem,
                         testing::Values(Diagnosis{C, "", Empty, "0.01"},
                                         Diagnosis{N, " \u3000", Empty, "2048"}),
                         diagnosisName);

INSTANTIATE_TEST_SUITE_P(
    Commas, FieldTextProblem,
    testing::Values(
        // A comma where the point belongs: any single comma but one before three digits.
        Diagnosis{K, "1,5", DecimalComma, "1.5"}, Diagnosis{C, " 0,01 ", DecimalComma, "0.01"},
        Diagnosis{B, "３６１０，５", DecimalComma, "3610.5"},
        Diagnosis{K, "12,3456", DecimalComma, "12.3456"},
        Diagnosis{C, "0,125", DecimalComma, "0.125"}, // no group begins with 0
        Diagnosis{K, "1,5e3", DecimalComma, "1.5e3"},
        // Four digits before the comma are no group of thousands.
        Diagnosis{Rp, "1000,000", DecimalComma, "1000.000"},
        // Before the comma no group at all: a decimal comma, whatever digits follow.
        Diagnosis{K, ",5", DecimalComma, ".5"}, Diagnosis{C, ",000", DecimalComma, ".000"},
        // Commas grouping digits in threes; ",000" after one comma is no decimal, and
        // neither is a comma before a point.
        Diagnosis{Rp, "1,000", ThousandsSeparator, "1000"},
        Diagnosis{R25, "47,000", ThousandsSeparator, "47000"},
        Diagnosis{Rp, "1,000,000", ThousandsSeparator, "1000000"},
        Diagnosis{Rp, "1,500,000", ThousandsSeparator, "1500000"},
        Diagnosis{Rs, "-1,000", ThousandsSeparator, "-1000"},
        Diagnosis{R25, "1,500.5", ThousandsSeparator, "1500.5"},
        Diagnosis{Rp, "１，０００", ThousandsSeparator, "1000"},
        // One comma before three digits other than 000: both readings, 1500 and 1.5.
        Diagnosis{Rp, "1,500", AmbiguousComma, "1500", "1.5"},
        Diagnosis{R25, "12,345", AmbiguousComma, "12345", "12.345"},
        Diagnosis{B, "-3,610", AmbiguousComma, "-3610", "-3.61"},
        // Commas that are neither, and a decimal comma whose mended text is still
        // no number ("1.5x"), suggest the default.
        Diagnosis{K, "1,5x", NotANumber, "1.3"}, Diagnosis{Rp, "1,00,000", NotANumber, "1000000"},
        Diagnosis{Rp, "1,,000", NotANumber, "1000000"}, Diagnosis{K, "1,5,5", NotANumber, "1.3"}),
    diagnosisName);

INSTANTIATE_TEST_SUITE_P(
    OutOfRange, FieldTextProblem,
    testing::Values(
        // A number beyond the largest double (1.797…e308), or other than 0 and under
        // half the smallest subnormal (4.9e-324): the default is suggested.
        Diagnosis{R25, "1e400", TooLarge, "47"}, Diagnosis{Rp, "-1e400", TooLarge, "1000000"},
        Diagnosis{R25, "１ｅ４００", TooLarge, "47"},
        Diagnosis{C, "1.7976931348623159e308", TooLarge, "0.01"},
        Diagnosis{C, "123456789e301", TooLarge, "0.01"},
        Diagnosis{N, "1e99999999999999999999", TooLarge, "2048"},
        Diagnosis{C, "1e-400", TooSmall, "0.01"}, Diagnosis{C, "-1e-400", TooSmall, "0.01"},
        Diagnosis{K, "2e-324", TooSmall, "1.3"}, Diagnosis{K, "0.0001e-321", TooSmall, "1.3"},
        Diagnosis{K, "1000e-330", TooSmall, "1.3"},
        // with a unit behind it the letters are still told
        Diagnosis{R25, "1e400k", TooLarge, "47", "", "k", FieldUnit},
        // the amount in the field's unit out of range: 1e300 G = 1e306 kΩ fits, 1e303 G
        // = 1e309 kΩ does not; 1e-310 p = 1e-316 μF fits, 1e-320 p rounds to 0 μF
        Diagnosis{Rp, "1e300G", UnitAfterNumber, "1e+306", "", "G", OtherUnit},
        Diagnosis{Rp, "1e303G", TooLarge, "1000000", "", "G", OtherUnit},
        Diagnosis{C, "1e-320p", TooSmall, "0.01", "", "p", OtherUnit}),
    diagnosisName);

INSTANTIATE_TEST_SUITE_P(UnitOfTheField, FieldTextProblem,
                         testing::Values(
                             // The field's own unit or prefix: the number as typed is the example.
                             Diagnosis{R25, "10k", UnitAfterNumber, "10", "", "k", FieldUnit},
                             Diagnosis{R25, "47kΩ", UnitAfterNumber, "47", "", "kΩ", FieldUnit},
                             Diagnosis{R25, "47 k", UnitAfterNumber, "47", "", "k", FieldUnit},
                             Diagnosis{R25, "47K", UnitAfterNumber, "47", "", "K", FieldUnit},
                             Diagnosis{Rs, "1.5 kohm", UnitAfterNumber, "1.5", "", "kohm",
                                       FieldUnit},
                             Diagnosis{Rs, "1kOhms", UnitAfterNumber, "1", "", "kOhms", FieldUnit},
                             Diagnosis{R25, "１０ｋ", UnitAfterNumber, "10", "", "k", FieldUnit},
                             Diagnosis{C, "0.01u", UnitAfterNumber, "0.01", "", "u", FieldUnit},
                             Diagnosis{C, "0.01uF", UnitAfterNumber, "0.01", "", "uF", FieldUnit},
                             Diagnosis{C, "0.01μF", UnitAfterNumber, "0.01", "", "μF", FieldUnit},
                             Diagnosis{C, "0.01µF", UnitAfterNumber, "0.01", "", "µF", FieldUnit},
                             Diagnosis{B, "3610K", UnitAfterNumber, "3610", "", "K", FieldUnit},
                             Diagnosis{B, "3610 K", UnitAfterNumber, "3610", "", "K", FieldUnit}),
                         diagnosisName);

INSTANTIATE_TEST_SUITE_P(
    OtherUnit, FieldTextProblem,
    testing::Values(
        // Another prefix or unit: the same amount in the field's unit. 1 MΩ = 1000 kΩ,
        // 1 GΩ = 10^6 kΩ, 1000000 Ω = 1000 kΩ whether written Ω or ohm.
        Diagnosis{Rp, "1MΩ", UnitAfterNumber, "1000", "", "MΩ", OtherUnit},
        Diagnosis{Rp, "1Mohm", UnitAfterNumber, "1000", "", "Mohm", OtherUnit},
        Diagnosis{Rp, "1GΩ", UnitAfterNumber, "1000000", "", "GΩ", OtherUnit},
        Diagnosis{Rp, "1000000Ω", UnitAfterNumber, "1000", "", "Ω", OtherUnit},
        Diagnosis{Rp, "1000000ohm", UnitAfterNumber, "1000", "", "ohm", OtherUnit},
        Diagnosis{Rs, "1000 ohms", UnitAfterNumber, "1", "", "ohms", OtherUnit},
        Diagnosis{R25, "47000Ω", UnitAfterNumber, "47", "", "Ω", OtherUnit},
        Diagnosis{R25, "470mΩ", UnitAfterNumber, "0.00047", "", "mΩ", OtherUnit},
        // 0 MΩ is 0 kΩ: a zero that stays zero is no underflow
        Diagnosis{Rp, "0MΩ", UnitAfterNumber, "0", "", "MΩ", OtherUnit},
        // 100 nF = 0.1 μF, 4.7 nF = 0.0047 μF, 10000 pF = 0.01 μF, 1 mF = 1000 μF,
        // 0.01 F = 10000 μF
        Diagnosis{C, "100n", UnitAfterNumber, "0.1", "", "n", OtherUnit},
        Diagnosis{C, "4.7n", UnitAfterNumber, "0.0047", "", "n", OtherUnit},
        Diagnosis{C, "10nF", UnitAfterNumber, "0.01", "", "nF", OtherUnit},
        Diagnosis{C, "10000pF", UnitAfterNumber, "0.01", "", "pF", OtherUnit},
        Diagnosis{C, "1mF", UnitAfterNumber, "1000", "", "mF", OtherUnit},
        Diagnosis{C, "0.01F", UnitAfterNumber, "10000", "", "F", OtherUnit},
        // the smallest prefix: 1 pF = 10^-6 μF, in plain digits like every example
        Diagnosis{C, "1p", UnitAfterNumber, "0.000001", "", "p", OtherUnit},
        // a plain number counts ones: 2 k = 2000
        Diagnosis{N, "2k", UnitAfterNumber, "2000", "", "k", OtherUnit},
        Diagnosis{B, "3kK", UnitAfterNumber, "3000", "", "kK", OtherUnit}),
    diagnosisName);

INSTANTIATE_TEST_SUITE_P(
    Schematic, FieldTextProblem,
    testing::Values(
        // The prefix where the point belongs: 4k7 = 4.7 kΩ, in R25's own kΩ; 2M2 =
        // 2.2 MΩ = 2200 kΩ; 4R7 = 4.7 Ω = 0.0047 kΩ; 4n7 = 4.7 nF = 0.0047 μF; 10u =
        // no point to replace, a unit after a number.
        Diagnosis{R25, "4k7", SchematicNotation, "4.7", "4.7 kΩ", "k", FieldUnit},
        Diagnosis{R25, "４ｋ７", SchematicNotation, "4.7", "4.7 kΩ", "k", FieldUnit},
        Diagnosis{R25, "10k5", SchematicNotation, "10.5", "10.5 kΩ", "k", FieldUnit},
        Diagnosis{Rp, "2M2", SchematicNotation, "2200", "2.2 MΩ", "M", OtherUnit},
        Diagnosis{Rs, "4R7", SchematicNotation, "0.0047", "4.7 Ω", "R", OtherUnit},
        Diagnosis{C, "4n7", SchematicNotation, "0.0047", "4.7 nF", "n", OtherUnit},
        Diagnosis{C, "4μ7", SchematicNotation, "4.7", "4.7 μF", "μ", FieldUnit},
        Diagnosis{C, "10u", UnitAfterNumber, "10", "", "u", FieldUnit},
        // Not a schematic's notation: B's K is the kelvin, K and N have no unit, a
        // second point or a unit behind the digits
        Diagnosis{B, "3k6", NotANumber, "3610"}, Diagnosis{N, "2k048", NotANumber, "2048"},
        Diagnosis{R25, "4k7.5", NotANumber, "47"}, Diagnosis{R25, "4k7Ω", NotANumber, "47"},
        Diagnosis{C, "4F7", NotANumber, "0.01"}),
    diagnosisName);

INSTANTIATE_TEST_SUITE_P(
    NoUnitOfTheField, FieldTextProblem,
    testing::Values(
        // Letters the field does not count in: the number as typed.
        Diagnosis{K, "1.3x", UnitAfterNumber, "1.3", "", "x", NotAUnit},
        Diagnosis{N, "2048Hz", UnitAfterNumber, "2048", "", "Hz", NotAUnit},
        Diagnosis{C, "0.01kΩ", UnitAfterNumber, "0.01", "", "kΩ", NotAUnit},
        Diagnosis{R25, "47F", UnitAfterNumber, "47", "", "F", NotAUnit},
        Diagnosis{R25, "47 kΩ cm", UnitAfterNumber, "47", "", "kΩ cm", NotAUnit},
        // a squared unit is a unit, if not one the reading converts
        Diagnosis{C, "0.01㎌", UnitAfterNumber, "0.01", "", "㎌", NotAUnit},
        Diagnosis{B, "3610℃", UnitAfterNumber, "3610", "", "℃", NotAUnit},
        // behind the number the long-vowel mark is a kana, no sign
        Diagnosis{R25, "47\u30FC", UnitAfterNumber, "47", "", "\u30FC", NotAUnit}),
    diagnosisName);

INSTANTIATE_TEST_SUITE_P(
    NotANumber, FieldTextProblem,
    testing::Values(
        // Anything else suggests the default; a long-vowel mark anywhere but before a
        // digit is a letter.
        Diagnosis{N, "abc", NotANumber, "2048"}, Diagnosis{B, "1e", NotANumber, "3610"},
        Diagnosis{R25, "1ek", NotANumber, "47"}, Diagnosis{R25, "k10", NotANumber, "47"},
        Diagnosis{N, "\u30FC", NotANumber, "2048"}, Diagnosis{N, "4\t7", NotANumber, "2048"}),
    diagnosisName);

// A paste that filled the field, digits or not; the text as it is, not its blanks.
TEST(ReadParameters, RefusesAFullFieldAsTooLong)
{
    FieldTexts texts = defaultFieldTexts();
    texts[field::N] = std::string(fieldTextMaxLength, '4');
    const ParameterReading digits = readParameters(texts);
    ASSERT_TRUE(digits.error);
    EXPECT_EQ(digits.error->index, field::N);
    EXPECT_EQ(digits.error->problem, TextProblem::TooLong);
    EXPECT_EQ(digits.error->example, "2048");
    texts[field::N] = std::string(fieldTextMaxLength + 1000, ' ');
    EXPECT_EQ(readParameters(texts).error->problem, TextProblem::TooLong);
    texts[field::N] = std::string(fieldTextMaxLength - 1, ' ');
    EXPECT_EQ(readParameters(texts).error->problem, TextProblem::Empty);
}

struct Stray {
    std::size_t field;
    std::string_view text;
    std::string_view from; // the typed text from the first stray character on
    const char* example;
};

std::ostream& operator<<(std::ostream& os, const Stray& d)
{
    return os << parameterFields[d.field].name << ' ' << testName(d.text);
}

class StrayText : public testing::TestWithParam<Stray> {};

TEST_P(StrayText, IsFoundWhereverItStands)
{
    const Stray d = GetParam();
    FieldTexts texts = defaultFieldTexts();
    texts[d.field] = std::string(d.text);
    const ParameterReading reading = readParameters(texts);
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(reading.error->problem, TextProblem::StrayCharacter);
    EXPECT_EQ(reading.error->text, d.text);
    EXPECT_EQ(reading.error->character, d.from);
    EXPECT_EQ(reading.error->example, d.example);
}

using namespace std::string_view_literals;

// An emoji, a symbol or a control character is no unit: the number around it, where
// it stands at an end, is the example, else the default.
INSTANTIATE_TEST_SUITE_P(
    Table, StrayText,
    testing::Values(Stray{R25, "47😀", "😀", "47"}, Stray{K, "2😀😀", "😀😀", "2"},
                    Stray{Rp, "5kΩ😀", "😀", "1000000"}, Stray{K, "😀 2.5", "😀 2.5", "2.5"},
                    Stray{B, "47～", "～", "47"}, Stray{B, "47~", "~", "47"},
                    Stray{B, "47%", "%", "47"}, Stray{K, "%2%1", "%2%1", "1.3"},
                    Stray{N, "4😀7", "😀7", "2048"},
                    // a NUL is a character like any other, and a field holding one is not empty
                    Stray{B, "47\0abc"sv, "\0abc"sv, "3610"}, Stray{N, "\0"sv, "\0"sv, "2048"},
                    Stray{N, "2\x7F"sv, "\x7F"sv, "2"}, Stray{K, "1.3\u202E", "\u202E", "1.3"},
                    Stray{K, "\u200B1.3", "\u200B1.3", "1.3"},
                    // a full-width symbol as typed, not folded
                    Stray{B, "3610＃", "＃", "3610"}),
    [](const testing::TestParamInfo<Stray>& i) {
        return std::string(parameterFields[i.param.field].name) + '_' + testName(i.param.text);
    });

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
