#include "circuitfailure.h"

#include "circuitmodel.h"
#include "parameterfields.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

bool positiveFinite(double v) { return std::isfinite(v) && v > 0; }

constexpr std::uint8_t bit(std::size_t fieldIndex)
{
    return static_cast<std::uint8_t>(1u << fieldIndex);
}

Failure failure(FailureCause cause, std::uint8_t fields = 0) { return {cause, fields}; }

enum class Operation : std::uint8_t { Sum, Product, Quotient };

// One operation of a formula, with the fields its operands are made from.
struct Step {
    double a, b, result;
    Operation operation;
    std::uint8_t fields;
};

using Steps = std::vector<Step>;

// An infinite result of finite operands, other than a division by 0 (which the
// callers name as such), or 0 from a product or quotient of non-zero finite operands.
// A sum of finite operands that is 0 is a cancellation, not an underflow.
std::optional<FailureCause> outOfRange(const Step& s)
{
    if (!std::isfinite(s.a) || !std::isfinite(s.b))
        return std::nullopt;
    if (std::isinf(s.result) && !(s.operation == Operation::Quotient && s.b == 0))
        return FailureCause::CalculationOverflow;
    if (s.result == 0 && s.operation != Operation::Sum && s.a != 0 && s.b != 0)
        return FailureCause::CalculationUnderflow;
    return std::nullopt;
}

constexpr std::uint8_t resistanceFields = bit(field::R25) | bit(field::B);
constexpr std::uint8_t seriesFields = resistanceFields | bit(field::Rs);
constexpr std::uint8_t networkFields = seriesFields | bit(field::Rp);
constexpr std::uint8_t frequencyFields = networkFields | bit(field::C) | bit(field::K);

// oscillatorFrequency's operations, in its order.
Steps frequencySteps(const CircuitParameters& p, Kelvin absolute)
{
    using enum Operation;
    const Ohm r = thermistorResistance(p, absolute);
    const Ohm series = r + p.Rs;
    const double product = series * p.Rp;
    const Ohm sum = series + p.Rp;
    const Ohm effective = product / sum;
    const double inverseK = 1.0 / p.K;
    const double perFarad = inverseK / p.C;
    return {{r, p.Rs, series, Sum, seriesFields},
            {series, p.Rp, product, Product, networkFields},
            {series, p.Rp, sum, Sum, networkFields},
            {product, sum, effective, Quotient, networkFields},
            {1.0, p.K, inverseK, Quotient, bit(field::K)},
            {inverseK, p.C, perFarad, Quotient, bit(field::K) | bit(field::C)},
            {perFarad, effective, perFarad / effective, Quotient, frequencyFields}};
}

// temperatureResolution's operations after its two frequencies.
Steps resolutionSteps(const CircuitParameters& p, Celsius temperature)
{
    using enum Operation;
    const Kelvin absolute = temperature + kelvinAtZeroCelsius;
    const Hertz f1 = frequencySteps(p, absolute).back().result;
    const Hertz f2 = frequencySteps(p, absolute + resolutionStep).back().result;
    const Hertz delta = f2 - f1;
    const double quotient = p.frequencyStep / delta;
    constexpr std::uint8_t all = frequencyFields | bit(field::N);
    return {{f2, f1, delta, Sum, frequencyFields},
            {p.frequencyStep, delta, quotient, Quotient, all},
            {quotient, resolutionStep, quotient * resolutionStep, Product, all}};
}

CircuitParameters withNeutral(CircuitParameters p, std::size_t fieldIndex)
{
    switch (fieldIndex) {
    case field::R25:
        p.R25 = 1;
        break;
    case field::B:
        p.B = 0;
        break;
    case field::C:
        p.C = 1;
        break;
    case field::Rs:
        p.Rs = 0;
        break;
    case field::Rp:
        p.Rp = 1;
        break;
    case field::N:
        p.frequencyStep = 1;
        break;
    case field::K:
        p.K = 1;
        break;
    }
    return p;
}

// The resistors, C and K for which the test holds, as field bits.
std::uint8_t fieldsWhere(const CircuitParameters& p, bool (*test)(double))
{
    const struct {
        double value;
        std::size_t field;
    } values[] = {{p.R25, field::R25},
                  {p.Rs, field::Rs},
                  {p.Rp, field::Rp},
                  {p.C, field::C},
                  {p.K, field::K}};
    std::uint8_t fields = 0;
    for (const auto& v : values)
        if (test(v.value))
            fields |= bit(v.field);
    return fields;
}

// The first operation that leaves double range, and the fields each of which, made
// neutral, brings that operation back to a finite non-zero result.
std::optional<Failure>
firstStepOutOfRange(const CircuitParameters& p,
                    const std::function<Steps(const CircuitParameters&)>& steps)
{
    const Steps taken = steps(p);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const std::optional<FailureCause> cause = outOfRange(taken[i]);
        if (!cause)
            continue;
        std::uint8_t named = 0;
        for (std::size_t f = 0; f < parameterFieldCount; ++f)
            if (taken[i].fields & bit(f)) {
                const double neutral = steps(withNeutral(p, f))[i].result;
                if (std::isfinite(neutral) && neutral != 0)
                    named |= bit(f);
            }
        return failure(*cause, named);
    }
    return std::nullopt;
}

} // namespace

std::optional<Failure> resistanceFailure(const CircuitParameters& p, Kelvin absolute)
{
    const Ohm r = thermistorResistance(p, absolute);
    if (positiveFinite(r))
        return std::nullopt;
    if (p.R25 == 0)
        return failure(FailureCause::R25Zero, bit(field::R25));
    if (!(p.R25 > 0))
        return failure(FailureCause::R25Negative, bit(field::R25));
    if (r == 0)
        return failure(FailureCause::ResistanceUnderflow, bit(field::B));
    return failure(FailureCause::ResistanceOverflow, bit(field::B) | bit(field::R25));
}

std::optional<Failure> frequencyFailure(const CircuitParameters& p, Kelvin absolute)
{
    const Ohm r = thermistorResistance(p, absolute);
    if (positiveFinite(oscillatorFrequency(p, r)))
        return std::nullopt;
    if (!std::isfinite(r))
        return resistanceFailure(p, absolute);
    std::uint8_t zero = 0;
    if (p.C == 0)
        zero |= bit(field::C);
    if (p.K == 0)
        zero |= bit(field::K);
    if (zero)
        return failure(FailureCause::FrequencyInfinite, zero);
    std::uint8_t shorted = 0;
    if (p.Rp == 0)
        shorted |= bit(field::Rp);
    if (r + p.Rs == 0)
        shorted |= bit(field::Rs);
    if ((r + p.Rs) + p.Rp == 0)
        shorted |= bit(field::Rs) | bit(field::Rp);
    if (shorted)
        return failure(FailureCause::NetworkShorted, shorted);
    if (const std::uint8_t negative = fieldsWhere(p, [](double v) { return v < 0; }))
        return failure(FailureCause::NegativeParameter, negative);
    // A field so large that its conversion to ohms or farads overflowed.
    const std::uint8_t infinite = fieldsWhere(p, [](double v) { return std::isinf(v); });
    if (infinite)
        return failure(FailureCause::CalculationOverflow, infinite);
    // With finite non-zero operands of one sign, only a step out of range is left;
    // the fallback names no field.
    return firstStepOutOfRange(
               p, [absolute](const CircuitParameters& q) { return frequencySteps(q, absolute); })
        .value_or(failure(FailureCause::CalculationOverflow));
}

std::optional<Failure> resolutionFailure(const CircuitParameters& p, Celsius temperature)
{
    if (positiveFinite(temperatureResolution(p, temperature)))
        return std::nullopt;
    // The same two samples the resolution takes: the absolute temperature first.
    const Kelvin absolute = temperature + kelvinAtZeroCelsius;
    if (auto f = frequencyFailure(p, absolute))
        return f;
    if (auto f = frequencyFailure(p, absolute + resolutionStep))
        return f;
    if (std::isinf(p.frequencyStep))
        return failure(FailureCause::FrequencyStepInfinite, bit(field::N));
    if (p.frequencyStep < 0)
        return failure(FailureCause::FrequencyStepNegative, bit(field::N));
    const Hertz f1 = oscillatorFrequency(p, thermistorResistance(p, absolute));
    const Hertz f2 = oscillatorFrequency(p, thermistorResistance(p, absolute + resolutionStep));
    if (f2 == f1) {
        // With no thermistor resistance there is nothing for the temperature to change.
        if (p.R25 == 0)
            return failure(FailureCause::R25Zero, bit(field::R25));
        return p.B == 0 ? failure(FailureCause::BZero, bit(field::B))
                        : failure(FailureCause::FrequencyConstant);
    }
    if (f2 < f1)
        return p.B < 0 ? failure(FailureCause::BNegative, bit(field::B))
                       : failure(FailureCause::FrequencyFalls,
                                 fieldsWhere(p, [](double v) { return v < 0; }));
    return firstStepOutOfRange(p,
                               [temperature](const CircuitParameters& q) {
                                   return resolutionSteps(q, temperature);
                               })
        .value_or(failure(FailureCause::CalculationOverflow));
}
