/*
 * Works out the curves of the typed fields, then what each shows and what is wrong, and repeats
 * this with the blamed fields set back to their defaults until a round finds nothing or blames no
 * field still off its default. The result keeps the first round's curves and reports; later rounds
 * add only findings and advised fields.
 */
#include "chartcalculation.h"

#include "circuitformulas.h"

#include <algorithm>

namespace {

struct Round {
    std::array<Curve, 3> curves;
    std::array<CurveReport, 3> reports;
    std::vector<CurveFinding> findings;
};

Round calculated(const FieldValues& typed, const std::array<Curve, 3>& curves, FormulaCount* count)
{
    Round r;
    r.curves = curves;
    r.reports = reportCurves(typed, r.curves, count);
    r.findings = curveFindings(typed, r.reports, count);
    return r;
}

Round calculated(const FieldValues& typed, FormulaCount* count)
{
    return calculated(
        typed, computeCurves(formulas::parametersFrom<CircuitParameters>(typed), count), count);
}

} // namespace

ChartCalculation calculateChart(const FieldValues& typed, FormulaCount* count)
{
    return calculateChart(
        typed, computeCurves(formulas::parametersFrom<CircuitParameters>(typed), count), count);
}

// The curves must come from the same typed numbers, since the findings are judged from both.
ChartCalculation calculateChart(const FieldValues& typed, const std::array<Curve, 3>& curves,
                                FormulaCount* count)
{
    Round round = calculated(typed, curves, count);
    ChartCalculation c{round.curves, round.reports, round.findings, {}, true};
    // Each round sets at least one more field back, so there are at most seven.
    FieldValues followed = typed;
    while (!round.findings.empty()) {
        // Only fields still off their default count, so every further round has fewer of them left
        // and the loop ends.
        FieldSet named;
        for (const CurveFinding& f : round.findings)
            for (const std::size_t field : fieldsWithExample(f))
                if (followed[field] != fieldDefaults[field])
                    named.insert(field);
        if (named.empty()) {
            c.adviceComplete = false;
            break;
        }
        c.advised |= named;
        for (const std::size_t field : named)
            followed[field] = fieldDefaults[field];
        round = calculated(followed, count);
        // A finding that outlasts a round is equal to the one already held and is listed once.
        for (const CurveFinding& f : round.findings)
            if (std::find(c.findings.begin(), c.findings.end(), f) == c.findings.end())
                c.findings.push_back(f);
    }
    return c;
}
