#pragma once

#include "fieldset.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum class Operation : std::uint8_t { Sum, Difference, Product, Quotient, Exponential };

// How one step of a formula left the range of finite non-zero doubles. A quotient
// by 0 is a division by zero, and a sum or difference that is 0 is a cancellation:
// neither leaves range.
enum class RangeExit : std::uint8_t {
    None,
    Overflow,  // infinite from finite operands
    Underflow, // 0 from a product, quotient or exponential of non-zero finite operands
};

// One operation as it ran: its operands (b is unused for the exponential), its result
// and the fields its operands were made from.
struct TracedStep {
    Operation operation = Operation::Sum;
    double a = 0;
    double b = 0;
    double result = 0;
    FieldSet fields;
    RangeExit exit = RangeExit::None;
};

// The operations of one evaluation, in the order they ran.
using Trace = std::vector<TracedStep>;

// A double that remembers the fields it was computed from, and appends each operation
// on it to a trace. A plain double in the same expression is a constant: no fields.
struct TracedNumber {
    double value = 0;
    FieldSet fields;
    Trace* trace = nullptr;
};

TracedNumber operator+(const TracedNumber& a, const TracedNumber& b);
TracedNumber operator-(const TracedNumber& a, const TracedNumber& b);
TracedNumber operator*(const TracedNumber& a, const TracedNumber& b);
TracedNumber operator/(const TracedNumber& a, const TracedNumber& b);
TracedNumber exp(const TracedNumber& x);

inline TracedNumber constant(double v) { return {v, {}, nullptr}; }
inline TracedNumber operator+(double a, const TracedNumber& b) { return constant(a) + b; }
inline TracedNumber operator+(const TracedNumber& a, double b) { return a + constant(b); }
inline TracedNumber operator-(double a, const TracedNumber& b) { return constant(a) - b; }
inline TracedNumber operator-(const TracedNumber& a, double b) { return a - constant(b); }
inline TracedNumber operator*(double a, const TracedNumber& b) { return constant(a) * b; }
inline TracedNumber operator*(const TracedNumber& a, double b) { return a * constant(b); }
inline TracedNumber operator/(double a, const TracedNumber& b) { return constant(a) / b; }
inline TracedNumber operator/(const TracedNumber& a, double b) { return a / constant(b); }
