#include "chartcalculation.h"

#include "formulacount.h"
#include "parameterfields.h"

#include <gtest/gtest.h>

namespace {

// What one 計算 evaluates, each quantity at one temperature counting once. The curves
// take 3 × 101 evaluations in doubles. A field off its default whose curves all leave
// their axes is tried back at its default: the curves once more. A point without a
// value is explained by traced runs: for N = 0 the resolution's own run and the two
// frequencies it came from, at each of the 101 degrees.
TEST(ChartCalculation, EvaluatesEachQuantityOncePerDegreeBesideTheDiagnosissTrials)
{
    const struct {
        const char* what;
        std::size_t field;
        double typed;
        FormulaCount expected;
    } cases[] = {
        {"defaults", field::R25, 47, {303, 0}},
        {"R25 in ohms, every curve off its axis", field::R25, 47000, {303 + 303, 0}},
        {"N = 0, no resolution", field::N, 0, {303, 3 * 101}},
    };
    for (const auto& c : cases) {
        FieldValues typed = fieldDefaults;
        typed[c.field] = c.typed;
        FormulaCount count;
        const ChartCalculation chart = calculateChart(typed, &count);
        EXPECT_EQ(count.plain, c.expected.plain) << c.what;
        EXPECT_EQ(count.traced, c.expected.traced) << c.what;
        EXPECT_EQ(chart.findings.empty(), c.typed == 47) << c.what;
    }
}

} // namespace
