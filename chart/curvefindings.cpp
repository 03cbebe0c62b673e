#include "curvefindings.h"

#include "circuitformulas.h"
#include "parameterfields.h"

#include <algorithm>
#include <cmath>

namespace {

// Curves wholly outside their axes that call for fields to blame. A resolution finer
// than its axis is no fault on its own, only beside other curves outside or points
// missing, as with B = 1e7.
bool anyOffItsAxis(const std::array<CurveReport, 3>& reports)
{
    const auto fineResolution = [](const CurveReport& r) {
        return r.quantity == CurveQuantity::Resolution && r.above.empty();
    };
    const bool outside = std::any_of(reports.begin(), reports.end(),
                                     [](const CurveReport& r) { return r.whollyOutside(); });
    const bool otherFault = std::any_of(reports.begin(), reports.end(), [&](const CurveReport& r) {
        return !r.complete() || (r.whollyOutside() && !fineResolution(r));
    });
    return outside && otherFault;
}

bool anyWhollyOutside(const FieldValues& typed, FormulaCount* count)
{
    const auto curves = computeCurves(formulas::parametersFrom<CircuitParameters>(typed), count);
    return std::any_of(curves.begin(), curves.end(),
                       [](const Curve& c) { return reportPlacement(c).whollyOutside(); });
}

FieldValues withDefaults(FieldValues typed, FieldSet fields)
{
    for (const std::size_t f : fields)
        typed[f] = fieldDefaults[f];
    return typed;
}

FieldSet offDefault(const FieldValues& typed)
{
    FieldSet off;
    for (std::size_t f = 0; f < typed.size(); ++f)
        if (typed[f] != fieldDefaults[f])
            off.insert(f);
    return off;
}

// The smallest sets of fields off their default that, set back to it together, leave
// no curve wholly outside, in the order of their lowest field. Setting every field
// back always does, so one set at least is found.
std::vector<FieldSet> fewestFieldsBack(const FieldValues& typed, FormulaCount* count)
{
    std::vector<std::size_t> off;
    for (const std::size_t f : offDefault(typed))
        off.push_back(f);
    const unsigned subsets = 1u << off.size();
    for (std::size_t size = 1; size <= off.size(); ++size) {
        std::vector<FieldSet> found;
        for (unsigned bits = 1; bits < subsets; ++bits) {
            FieldSet fields;
            for (std::size_t i = 0; i < off.size(); ++i)
                if (bits & (1u << i))
                    fields.insert(off[i]);
            if (fields.size() == size && !anyWhollyOutside(withDefaults(typed, fields), count))
                found.push_back(fields);
        }
        if (!found.empty()) {
            std::sort(found.begin(), found.end(), [](FieldSet a, FieldSet b) {
                return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
            });
            return found;
        }
    }
    return {};
}

// Whether a number too large (or too small) for the field may have been typed in the
// unit one prefix below (above) its own: Ω or MΩ for kΩ, nF for μF. No one counts a
// capacitor in mF, and a field without a prefix has no unit to slip.
bool unitSlipPossible(std::size_t f, bool larger)
{
    const ParameterField& field = parameterFields[f];
    return field.unitPowerOfTen != 0 && (larger || field.baseUnit != "F");
}

// The fields of a FieldOff finding whose number is off by one prefix step of its unit:
// read that step back, with the other fields at their defaults, it leaves no curve
// wholly outside either.
FieldSet unitSlipsAmong(const FieldValues& typed, FieldSet fields, FieldSet larger,
                        FormulaCount* count)
{
    FieldSet slips;
    for (const std::size_t f : fields) {
        if (!unitSlipPossible(f, larger.contains(f)))
            continue;
        FieldValues read = withDefaults(typed, fields);
        read[f] = larger.contains(f) ? typed[f] / 1000 : typed[f] * 1000;
        if (!anyWhollyOutside(read, count))
            slips.insert(f);
    }
    return slips;
}

CurveFinding missing(CurveQuantity quantity, const MissingPart& part)
{
    CurveFinding f;
    f.curves = {quantity};
    f.failure = part.failure;
    f.ranges = part.ranges;
    return f;
}

} // namespace

std::vector<CurveFinding> curveFindings(const FieldValues& typed,
                                        const std::array<CurveReport, 3>& reports,
                                        FormulaCount* count)
{
    const std::vector<FieldSet> back =
        anyOffItsAxis(reports) ? fewestFieldsBack(typed, count) : std::vector<FieldSet>{};
    FieldSet explaining;
    for (const FieldSet fields : back)
        explaining |= fields;
    std::vector<CurveFinding> findings;
    std::vector<CurveQuantity> outside;
    for (const CurveReport& r : reports) {
        for (const MissingPart& m : r.missing) {
            auto same = std::find_if(findings.begin(), findings.end(), [&](const CurveFinding& f) {
                return f.kind == FindingKind::Missing && f.failure == m.failure &&
                       f.ranges == m.ranges;
            });
            if (same != findings.end())
                same->curves.push_back(r.quantity);
            else
                findings.push_back(missing(r.quantity, m));
        }
        if (r.whollyOutside()) {
            const bool above = !r.above.empty();
            CurveFinding f;
            f.kind = above ? FindingKind::WhollyAbove : FindingKind::WhollyBelow;
            f.curves = {r.quantity};
            f.ranges = r.shownTemperatures();
            f.fields = explaining;
            findings.push_back(f);
            outside.push_back(r.quantity);
        }
    }
    if (back.size() == 1) {
        FieldSet larger;
        for (const std::size_t f : back.front())
            if (std::abs(typed[f]) > std::abs(fieldDefaults[f]))
                larger.insert(f);
        CurveFinding f;
        f.kind = FindingKind::FieldOff;
        f.curves = outside;
        f.fields = back.front();
        f.largerFields = larger;
        f.unitSlips = unitSlipsAmong(typed, back.front(), larger, count);
        findings.push_back(f);
    } else if (back.size() > 1) {
        CurveFinding f;
        f.kind = FindingKind::FieldsInDoubt;
        f.curves = outside;
        f.fields = explaining;
        f.alternatives = back;
        findings.push_back(f);
    }
    return findings;
}

FieldSet fieldsWithExample(const CurveFinding& finding)
{
    switch (finding.kind) {
    case FindingKind::Missing:
        return finding.failure ? finding.failure->fields : FieldSet{};
    case FindingKind::FieldOff:
        return finding.fields;
    case FindingKind::WhollyBelow:
    case FindingKind::WhollyAbove:
    case FindingKind::FieldsInDoubt:
        break;
    }
    return {};
}
