#include "tracednumber.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

const double inf = std::numeric_limits<double>::infinity();

TracedNumber operate(Operation operation, const TracedNumber& a, const TracedNumber& b)
{
    switch (operation) {
    case Operation::Sum:
        return a + b;
    case Operation::Difference:
        return a - b;
    case Operation::Product:
        return a * b;
    case Operation::Quotient:
        return a / b;
    case Operation::Exponential:
        break;
    }
    return exp(a);
}

// A step leaves range only from finite operands: one that takes an infinity or a NaN
// made by an earlier step is no new exit, whichever side it stands on.
TEST(TracedNumber, LeavesRangeOnlyFromFiniteOperands)
{
    const struct {
        Operation operation;
        double a, b;
        RangeExit exit;
    } cases[] = {
        {Operation::Product, 1e200, 1e200, RangeExit::Overflow},
        {Operation::Product, 1e-200, 1e-200, RangeExit::Underflow},
        {Operation::Quotient, 1, 0, RangeExit::None}, // a division by zero
        {Operation::Sum, 1, -1, RangeExit::None},     // a cancellation
        {Operation::Exponential, 1000, 0, RangeExit::Overflow},
        {Operation::Exponential, -1000, 0, RangeExit::Underflow},
        {Operation::Product, inf, 2, RangeExit::None},
        {Operation::Product, 2, inf, RangeExit::None},
        {Operation::Sum, 1, inf, RangeExit::None},
        {Operation::Difference, 1, -inf, RangeExit::None},
        {Operation::Quotient, 2, inf, RangeExit::None}, // 0 from an infinite divisor
        {Operation::Product, 2, std::nan(""), RangeExit::None},
        {Operation::Exponential, inf, 0, RangeExit::None},
    };
    for (const auto& c : cases) {
        Trace trace;
        const TracedNumber a{c.a, {0}, &trace};
        const TracedNumber b{c.b, {1}, &trace};
        operate(c.operation, a, b);
        ASSERT_EQ(trace.size(), 1u);
        EXPECT_EQ(trace[0].exit, c.exit)
            << static_cast<int>(c.operation) << ": " << c.a << ", " << c.b;
    }
}

} // namespace
