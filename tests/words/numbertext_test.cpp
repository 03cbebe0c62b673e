/*
 * Checks numberText against literal strings for the 'g' and 'f' formats. Two tables of cases cover
 * general output and rounding at ties, each run through one loop that streams the inputs into a
 * failure's message. A last test switches the process-wide C locale and puts it back.
 */
#include "numbertext.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    double value;
    char format;
    // Significant digits for 'g', decimals for 'f': 123.456 gives 123.456 with 'g' 6 but 123.46
    // with 'f' 2.
    int precision;
    const char* text;
};

// The texts are what Qt 6.4's QString::number writes for the same arguments.
TEST(NumberText, WritesWhatQtWrites)
{
    const double inf = std::numeric_limits<double>::infinity();
    const NumberCase cases[] = {
        {0, 'g', 6, "0"},
        {-0.0, 'g', 6, "0"},
        {-0.0, 'f', 2, "0.00"},
        {1.5e6, 'g', 3, "1.5e+06"},
        {999999, 'g', 6, "999999"},
        {999999, 'g', 3, "1e+06"},
        {123456, 'g', 3, "1.23e+05"},
        {1e-5, 'g', 3, "1e-05"},
        {0.0001234, 'g', 3, "0.000123"},
        {1e100, 'g', 3, "1e+100"},
        {4.94e-324, 'g', 3, "4.94e-324"},
        {-9.9998886718268301e-321, 'g', 6, "-9.99989e-321"},
        {1.797e308, 'g', 3, "1.8e+308"},
        {100, 'g', 1, "1e+02"},
        {-999.5, 'g', 3, "-1e+03"},
        {123.456, 'g', 6, "123.456"},
        {inf, 'g', 6, "inf"},
        {-inf, 'f', 2, "-inf"},
        {std::nan(""), 'g', 3, "nan"},
        {123.456, 'f', 2, "123.46"},
        {1e16, 'f', 2, "10000000000000000.00"},
        {-0.004, 'f', 2, "-0.00"},
        {0.0005, 'f', 6, "0.000500"},
        {9.995, 'f', 2, "9.99"}, // 9.99499999… in binary
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value, c.format, c.precision), c.text)
            << c.value << ' ' << c.format << c.precision;
}

// A value exactly halfway rounds away from zero, where printf would round to even.
TEST(NumberText, RoundsExactTiesAwayFromZero)
{
    // Binary holds these ties exactly, except 0.005, whose double lies slightly above the half and
    // so rounds up under either rule.
    const NumberCase cases[] = {
        {0.125, 'f', 2, "0.13"},   {2.5, 'f', 0, "3"},      {0.5, 'f', 0, "1"},
        {-2.5, 'f', 0, "-3"},      {1.125, 'g', 3, "1.13"}, {2.5, 'g', 1, "3"},
        {-0.375, 'g', 2, "-0.38"}, {25, 'g', 1, "3e+01"},   {0.005, 'f', 2, "0.01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value, c.format, c.precision), c.text)
            << c.value << ' ' << c.format << c.precision;
}

TEST(NumberText, IgnoresACommaDecimalLocale)
{
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale leaves the locale unchanged, so skipping here needs no restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed here (locale-gen de_DE.UTF-8)";
    const std::string g = numberText(0.0343, 'g', 3);
    const std::string f = numberText(1.6, 'f', 2);
    // Restored before the expectations, so a mismatch cannot leave the comma locale to later
    // tests.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(g, "0.0343");
    EXPECT_EQ(f, "1.60");
}

} // namespace
