/*
 * The operators compute their double first and pass it to record, which unites the operands' field
 * sets, hands the trace on and appends the step with rangeExit's verdict. The trace is borrowed:
 * its pointer is copied from result to result, so the vector must outlive the evaluation.
 */
#include "tracednumber.h"

#include <cmath>

namespace {

RangeExit rangeExit(Operation operation, double a, double b, double result)
{
    const bool unary = operation == Operation::Exponential;
    // An infinity or NaN that came in as an operand is not this step's doing: 1e200 * 1e200 is an
    // Overflow, but adding 1 to that infinity is None.
    if (!std::isfinite(a) || (!unary && !std::isfinite(b)))
        return RangeExit::None;
    if (std::isinf(result))
        return operation == Operation::Quotient && b == 0 ? RangeExit::None : RangeExit::Overflow;
    const bool scaling = operation == Operation::Product || operation == Operation::Quotient;
    if (result == 0 && ((scaling && a != 0 && b != 0) || unary))
        return RangeExit::Underflow;
    return RangeExit::None;
}

TracedNumber record(Operation operation, const TracedNumber& a, const TracedNumber& b,
                    double result)
{
    // Where both operands carry a trace, the step goes to a's alone.
    TracedNumber r{result, a.fields | b.fields, a.trace ? a.trace : b.trace};
    if (r.trace)
        r.trace->push_back({operation, a.value, b.value, result, r.fields,
                            rangeExit(operation, a.value, b.value, result)});
    return r;
}

} // namespace

TracedNumber operator+(const TracedNumber& a, const TracedNumber& b)
{
    return record(Operation::Sum, a, b, a.value + b.value);
}

TracedNumber operator-(const TracedNumber& a, const TracedNumber& b)
{
    return record(Operation::Difference, a, b, a.value - b.value);
}

TracedNumber operator*(const TracedNumber& a, const TracedNumber& b)
{
    return record(Operation::Product, a, b, a.value * b.value);
}

TracedNumber operator/(const TracedNumber& a, const TracedNumber& b)
{
    return record(Operation::Quotient, a, b, a.value / b.value);
}

TracedNumber exp(const TracedNumber& x)
{
    return record(Operation::Exponential, x, constant(0), std::exp(x.value));
}
