#include "circuitfailure.h"

#include "circuitformulas.h"
#include "circuitmodel.h"
#include "formulacount.h"
#include "tracednumber.h"

#include <cmath>

namespace {

struct TracedParameters {
    TracedNumber R25, B, C, Rs, Rp, frequencyStep, K;
};

using Quantity = CurveQuantity;

// What is evaluated: the resistance or the frequency at an absolute temperature, or
// the resolution at a Celsius one, as the curves sample them.
struct Sample {
    Quantity quantity = Quantity::Resistance;
    double temperature = 0;
};

// One traced evaluation of a sample: the SI parameters, the value and, for the
// resolution, its two frequencies.
struct Run {
    Trace trace;
    CircuitParameters si;
    double value = 0;
    Hertz f1 = 0;
    Hertz f2 = 0;
};

// parametersFrom converts each field in one step, in index order, before any formula.
constexpr std::size_t conversionSteps = parameterFieldCount;

// The typed numbers a diagnosis works on, and where it counts its evaluations.
struct Typed {
    FieldValues values;
    FormulaCount* count = nullptr;
    double operator[](std::size_t f) const { return values[f]; }
};

Run evaluate(const Typed& typed, const Sample& s)
{
    if (typed.count)
        ++typed.count->traced;
    Run run;
    std::array<TracedNumber, parameterFieldCount> n{};
    for (std::size_t i = 0; i < n.size(); ++i)
        n[i] = {typed.values[i], {i}, &run.trace};
    const auto p = formulas::parametersFrom<TracedParameters>(n);
    run.si = {p.R25.value,           p.B.value, p.C.value, p.Rs.value, p.Rp.value,
              p.frequencyStep.value, p.K.value};
    switch (s.quantity) {
    case Quantity::Resistance:
        run.value = formulas::thermistorResistance(p, s.temperature).value;
        break;
    case Quantity::Frequency:
        run.value =
            formulas::oscillatorFrequency(p, formulas::thermistorResistance(p, s.temperature))
                .value;
        break;
    case Quantity::Resolution: {
        const Kelvin absolute = s.temperature + kelvinAtZeroCelsius;
        const TracedNumber f1 =
            formulas::oscillatorFrequency(p, formulas::thermistorResistance(p, absolute));
        const TracedNumber f2 = formulas::frequencyAboveByOneStep(p, s.temperature);
        run.f1 = f1.value;
        run.f2 = f2.value;
        run.value = formulas::temperatureResolution(p, f1, f2).value;
        break;
    }
    }
    return run;
}

FieldSet fieldsOf(Quantity q)
{
    using namespace field;
    switch (q) {
    case Quantity::Resistance:
        return {R25, B};
    case Quantity::Frequency:
        return {R25, B, C, Rs, Rp, K};
    case Quantity::Resolution:
        break;
    }
    return {R25, B, C, Rs, Rp, N, K};
}

bool atDefault(const Typed& typed, std::size_t f) { return typed[f] == fieldDefaults[f]; }

Typed withDefault(Typed typed, std::size_t f)
{
    typed.values[f] = fieldDefaults[f];
    return typed;
}

FieldSet smallerThanDefault(const Typed& typed, FieldSet fields)
{
    FieldSet small;
    for (const std::size_t f : fields)
        if (std::abs(typed[f]) < std::abs(fieldDefaults[f]))
            small.insert(f);
    return small;
}

// The fields of `candidates` that, each set back to its default alone, pass the test;
// where none does, those of them not at their default. A field at its default is
// never named: setting it back changes nothing.
template <typename Test>
FieldSet fieldsSetRightByDefault(const Typed& typed, FieldSet candidates, Test passes)
{
    FieldSet named, changed;
    for (const std::size_t f : candidates) {
        if (atDefault(typed, f))
            continue;
        changed.insert(f);
        if (passes(withDefault(typed, f)))
            named.insert(f);
    }
    return named.empty() ? changed : named;
}

Failure failureIn(FailureCause cause, const Typed& typed, FieldSet fields)
{
    return {cause, fields, smallerThanDefault(typed, fields)};
}

// The first step in [from, to) of the quantity's own fields that left range.
std::optional<std::size_t> firstExit(const Run& run, Quantity q, std::size_t from, std::size_t to)
{
    const FieldSet own = fieldsOf(q);
    for (std::size_t i = from; i < std::min(to, run.trace.size()); ++i)
        if (run.trace[i].exit != RangeExit::None &&
            (run.trace[i].fields & own) == run.trace[i].fields)
            return i;
    return std::nullopt;
}

// A step that left range, with the fields that each, back at its default, keep it in
// range. Formulas have no branches, so the same step has the same place in every run.
Failure exitFailure(const Typed& typed, const Sample& s, const Run& run, std::size_t step)
{
    const TracedStep& taken = run.trace[step];
    const bool overflow = taken.exit == RangeExit::Overflow;
    const FailureCause cause =
        taken.operation == Operation::Exponential
            ? (overflow ? FailureCause::ResistanceOverflow : FailureCause::ResistanceUnderflow)
            : (overflow ? FailureCause::CalculationOverflow : FailureCause::CalculationUnderflow);
    const FieldSet fields = fieldsSetRightByDefault(typed, taken.fields, [&](const Typed& changed) {
        const double result = evaluate(changed, s).trace[step].result;
        return std::isfinite(result) && result != 0;
    });
    return failureIn(cause, typed, fields);
}

FieldSet negativeAmong(const CircuitParameters& p, FieldSet fields)
{
    const double values[] = {p.R25, p.B, p.C, p.Rs, p.Rp, p.frequencyStep, p.K};
    FieldSet negative;
    for (const std::size_t f : fields)
        if (values[f] < 0)
            negative.insert(f);
    return negative;
}

// A run whose value has a meaning and a place on a logarithmic axis.
bool shown(const Sample& s, const Run& run)
{
    return valueFault(s.quantity, run.si, run.value, run.f1, run.f2) == ValueFault::None;
}

Failure resistanceCause(const Typed& typed, const Sample& s, const Run& run)
{
    if (const auto step = firstExit(run, s.quantity, 0, conversionSteps))
        return exitFailure(typed, s, run, *step);
    if (run.si.R25 == 0)
        return {FailureCause::R25Zero, {field::R25}, {}};
    if (!(run.si.R25 > 0))
        return {FailureCause::R25Negative, {field::R25}, {}};
    if (const auto step = firstExit(run, s.quantity, conversionSteps, run.trace.size()))
        return exitFailure(typed, s, run, *step);
    return {};
}

Failure frequencyCause(const Typed& typed, Kelvin absolute, const Run& run)
{
    const Sample s{Quantity::Frequency, absolute};
    const CircuitParameters& p = run.si;
    if (resistorNegative(p))
        return {FailureCause::ResistorNegative, negativeAmong(p, {field::Rs, field::Rp}), {}};
    if (const auto step = firstExit(run, s.quantity, 0, conversionSteps))
        return exitFailure(typed, s, run, *step);
    const Sample resistance{Quantity::Resistance, absolute};
    const Run r = evaluate(typed, resistance);
    if (!std::isfinite(r.value))
        return resistanceCause(typed, resistance, r);
    FieldSet zero;
    if (p.C == 0)
        zero.insert(field::C);
    if (p.K == 0)
        zero.insert(field::K);
    if (!zero.empty())
        return {FailureCause::FrequencyInfinite, zero, {}};
    if (const FieldSet negative = negativeAmong(p, {field::R25, field::C, field::K});
        !negative.empty())
        return {FailureCause::NegativeParameter, negative, {}};
    if (p.Rp == 0)
        return {FailureCause::NetworkShorted, {field::Rp}, {}};
    if (r.value + p.Rs == 0)
        return {FailureCause::NetworkShorted, {field::Rs}, {}};
    if (const auto step = firstExit(run, s.quantity, conversionSteps, run.trace.size()))
        return exitFailure(typed, s, run, *step);
    return {};
}

std::optional<Failure> frequencyFailureOf(const Typed& typed, Kelvin absolute);

Failure resolutionCause(const Typed& typed, Celsius temperature, const Run& run)
{
    const Sample s{Quantity::Resolution, temperature};
    const CircuitParameters& p = run.si;
    if (resistorNegative(p))
        return {FailureCause::ResistorNegative, negativeAmong(p, {field::Rs, field::Rp}), {}};
    if (const auto step = firstExit(run, s.quantity, 0, conversionSteps))
        return exitFailure(typed, s, run, *step);
    // The same two samples the resolution takes: the absolute temperature first.
    const Kelvin absolute = temperature + kelvinAtZeroCelsius;
    if (auto f = frequencyFailureOf(typed, absolute))
        return *f;
    if (auto f = frequencyFailureOf(typed, absolute + resolutionStep))
        return *f;
    if (std::isinf(p.frequencyStep))
        return {FailureCause::FrequencyStepInfinite, {field::N}, {}};
    if (p.frequencyStep < 0)
        return {FailureCause::FrequencyStepNegative, {field::N}, {}};
    if (const auto step = firstExit(run, s.quantity, conversionSteps, run.trace.size()))
        return exitFailure(typed, s, run, *step);
    // With no thermistor resistance, or a B of 0, there is nothing for the
    // temperature to change.
    if (run.f2 == run.f1 && p.R25 == 0)
        return {FailureCause::FrequencyUnchanged, {field::R25}, {}};
    if (run.f2 == run.f1 && p.B == 0)
        return {FailureCause::FrequencyUnchanged, {field::B}, {}};
    if (run.f2 < run.f1 && p.B < 0)
        return {FailureCause::BNegative, {field::B}, {}};
    if (const FieldSet negative = negativeAmong(p, {field::R25, field::C, field::K});
        run.f2 < run.f1 && !negative.empty())
        return {FailureCause::FrequencyFalls, negative, {}};
    if (run.f2 <= run.f1 || frequencyChangeLost(run.f1, run.f2)) {
        // B > 0 and every field positive: the frequency rises, but by less than a
        // double tells apart at that frequency; rounding gave 0, a fall or a rise.
        const FieldSet fields = fieldsSetRightByDefault(
            typed, fieldsOf(Quantity::Resolution),
            [&](const Typed& changed) { return shown(s, evaluate(changed, s)); });
        return failureIn(FailureCause::FrequencyChangeLost, typed, fields);
    }
    return {};
}

// Empty where the sample's value is shown; else its cause, from the run that gave it.
template <typename Cause>
std::optional<Failure> failureOf(const Typed& typed, const Sample& s, Cause cause)
{
    const Run run = evaluate(typed, s);
    if (shown(s, run))
        return std::nullopt;
    return cause(run);
}

std::optional<Failure> frequencyFailureOf(const Typed& typed, Kelvin absolute)
{
    return failureOf(typed, {Quantity::Frequency, absolute},
                     [&](const Run& run) { return frequencyCause(typed, absolute, run); });
}

} // namespace

std::optional<Failure> resistanceFailure(const FieldValues& typed, Kelvin absolute,
                                         FormulaCount* count)
{
    const Typed t{typed, count};
    const Sample s{Quantity::Resistance, absolute};
    return failureOf(t, s, [&](const Run& run) { return resistanceCause(t, s, run); });
}

std::optional<Failure> frequencyFailure(const FieldValues& typed, Kelvin absolute,
                                        FormulaCount* count)
{
    return frequencyFailureOf({typed, count}, absolute);
}

std::optional<Failure> resolutionFailure(const FieldValues& typed, Celsius temperature,
                                         FormulaCount* count)
{
    const Typed t{typed, count};
    return failureOf(t, {Quantity::Resolution, temperature},
                     [&](const Run& run) { return resolutionCause(t, temperature, run); });
}
