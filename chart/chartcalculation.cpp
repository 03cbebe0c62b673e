#include "chartcalculation.h"

#include "circuitformulas.h"

ChartCalculation calculateChart(const FieldValues& typed, FormulaCount* count)
{
    return calculateChart(
        typed, computeCurves(formulas::parametersFrom<CircuitParameters>(typed), count), count);
}

ChartCalculation calculateChart(const FieldValues& typed, const std::array<Curve, 3>& curves,
                                FormulaCount* count)
{
    ChartCalculation c;
    c.curves = curves;
    c.reports = reportCurves(typed, c.curves, count);
    c.findings = curveFindings(typed, c.reports, count);
    return c;
}
