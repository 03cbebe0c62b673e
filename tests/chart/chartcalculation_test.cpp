#include "chartcalculation.h"

#include "formulacount.h"
#include "parameterfields.h"

#include <gtest/gtest.h>

namespace {

// What one 計算 evaluates, each quantity at one temperature counting once. The curves
// take 3 × 101 evaluations in doubles. Curves wholly outside their axes try the fields
// off their default back at it, and a field with a unit read one prefix over: for
// R25 = 47000 the curves twice more. A point without a value is explained by traced
// runs: for N = 0 the resolution's own run and the two frequencies it came from, at
// each of the 101 degrees. Then the advice is followed, the fields named set to their
// examples, and the curves computed once more to see that nothing is left.
TEST(ChartCalculation, EvaluatesEachQuantityOncePerDegreeBesideTheDiagnosissTrials)
{
    const struct {
        const char* what;
        std::size_t field;
        double typed;
        FormulaCount expected;
    } cases[] = {
        {"defaults", field::R25, 47, {303, 0}},
        {"R25 in ohms, every curve off its axis", field::R25, 47000, {303 + 2 * 303 + 303, 0}},
        {"N = 0, no resolution", field::N, 0, {303 + 303, 3 * 101}},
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

// The fields the findings give an example for, over the rounds, and whether setting
// them all to it is the whole advice. The last two end in findings no example mends:
// C or K, either back at its default; a resolution under its axis, which is no fault.
TEST(ChartCalculation, AdvisesEveryFieldAtFaultAndSaysWhetherThatIsAll)
{
    using namespace field;
    const struct {
        const char* what;
        void (*change)(FieldValues&);
        FieldSet advised;
        bool complete;
    } cases[] = {
        {"defaults", [](FieldValues&) {}, {}, true},
        {"R25 in ohms, C in nF", [](FieldValues& v) { v[R25] = 47000, v[C] = 10; }, {R25, C}, true},
        {"C = 0, then N = 0", [](FieldValues& v) { v[C] = 0, v[N] = 0; }, {C, N}, true},
        {"N = 0, then B < 0", [](FieldValues& v) { v[B] = -3610, v[N] = 0; }, {B, N}, true},
        {"C or K", [](FieldValues& v) { v[C] = 0.13, v[K] = 16.9; }, {}, false},
        {"C = 0, then a fine resolution",
         [](FieldValues& v) { v[C] = 0, v[N] = 1e12; },
         {C},
         false},
    };
    for (const auto& c : cases) {
        FieldValues typed = fieldDefaults;
        c.change(typed);
        const ChartCalculation chart = calculateChart(typed);
        EXPECT_EQ(chart.advised, c.advised) << c.what;
        EXPECT_EQ(chart.adviceComplete, c.complete) << c.what;
    }
}

} // namespace
