#include "curvemessages.h"

#include "captions.h"
#include "causewording.h"
#include "curvefindings.h"
#include "numbertext.h"
#include "parameterfields.h"
#include "parameterreading.h"
#include "quantitytext.h"
#include "textpattern.h"

namespace {

// What the message has already told the user to do: each field's remedy is given
// once, on the first line that names the field.
struct Remedies {
    FieldSet given;
    bool everyField = false; // "各欄の値を見直してください" and its kin

    // Of the fields, those without a remedy yet, now given one.
    FieldSet still(FieldSet fields)
    {
        FieldSet fresh;
        for (const std::size_t f : fields)
            if (!given.contains(f))
                fresh.insert(f);
        given |= fields;
        return fresh;
    }

    // The remedy of a failure, for those of its fields without one yet; a failure
    // without fields has a remedy about every field, given once too.
    std::string of(const Failure& failure)
    {
        if (failure.fields.empty()) {
            const bool first = !everyField;
            everyField = true;
            return first ? remedyOf(failure) : std::string();
        }
        const FieldSet fresh = still(failure.fields);
        return fresh.empty() ? std::string() : remedyOf(failure, fresh);
    }
};

// The SI prefix of 10^power, for the units a field may have been typed in.
std::string prefixOf(int power)
{
    switch (power) {
    case -9:
        return "n";
    case -6:
        return "μ";
    case -3:
        return "m";
    case 3:
        return "k";
    case 6:
        return "M";
    case 9:
        return "G";
    default:
        break;
    }
    return {};
}

// The fewest decimals that write the number back exactly, without an exponent:
// "47000", "0.047", "0.00001".
std::string decimalText(double value)
{
    for (int decimals = 0; decimals < 17; ++decimals) {
        const std::string text = numberText(value, 'f', decimals);
        if (readNumber(text) == value)
            return text;
    }
    return numberText(value, 'f', 17);
}

// How a field is typed, for a number off by one prefix of its unit: its unit, and the
// default in the unit one prefix below (the number is too large) or above it (too
// small), "R25 は kΩ 単位で入力します（47000 Ω なら 47）。".
std::string unitHint(std::size_t f, bool larger)
{
    const ParameterField& field = parameterFields.at(f);
    const int typedPower = field.unitPowerOfTen + (larger ? -3 : 3);
    const double inTypedUnit =
        larger ? fieldDefaults[f] * 1000 : fieldDefaults[f] / 1000; // the default, so typed
    return filledIn("%1 は %2 単位で入力します（%3 %4%5 なら %6）。",
                    {fieldName(f), field.unit, decimalText(inTypedUnit), prefixOf(typedPower),
                     field.baseUnit, field.defaultText});
}

// Which way to change a field, with its default as the example.
std::string changeHint(std::size_t f, bool larger)
{
    return filledIn("%1 を%2してください（例：%3）。", {fieldName(f), larger ? "小さく" : "大きく",
                                                        parameterFields.at(f).defaultText});
}

// "発振周波数・温度分解能", "抵抗値・発振周波数・温度分解能".
std::string curveNames(const std::vector<CurveQuantity>& curves)
{
    std::vector<std::string> names;
    for (const CurveQuantity q : curves)
        names.push_back(quantityName(q));
    return listed(names);
}

// "R25 が大きすぎる", "R25・C が大きすぎる", "R25 が大きすぎ、C が小さすぎる".
std::string sizesOff(const CurveFinding& finding)
{
    FieldSet smaller;
    for (const std::size_t f : finding.fields)
        if (!finding.largerFields.contains(f))
            smaller.insert(f);
    if (smaller.empty())
        return fieldList(finding.largerFields) + " が大きすぎる";
    if (finding.largerFields.empty())
        return fieldList(smaller) + " が小さすぎる";
    return filledIn("%1 が大きすぎ、%2 が小さすぎる",
                    {fieldList(finding.largerFields), fieldList(smaller)});
}

std::string fieldOffLine(const CurveFinding& finding, Remedies& remedies)
{
    std::string hints;
    for (const std::size_t f : finding.fields) {
        const bool larger = finding.largerFields.contains(f);
        if (!remedies.still({f}).empty())
            hints += finding.unitSlips.contains(f) ? unitHint(f, larger) : changeHint(f, larger);
    }
    return filledIn("・%1が目盛の範囲の外にあるのは、%2ためです。%3",
                    {curveNames(finding.curves), sizesOff(finding), hints});
}

// No example would promise the curves back: any of the sets would, and the user knows
// which value was meant.
std::string fieldsInDoubtLine(const CurveFinding& finding)
{
    std::vector<std::string> sets;
    for (const FieldSet fields : finding.alternatives)
        sets.push_back(fieldList(fields));
    return filledIn("・%1は、%2 の%3を初期値に戻すと目盛の範囲に入ります。%4 の値を見直して"
                    "ください。",
                    {curveNames(finding.curves), joined(sets, " か "),
                     sets.size() == 2 ? "どちらか" : "どれか", fieldList(finding.fields)});
}

std::string outsideLine(const CurveFinding& finding)
{
    const CurveQuantity quantity = finding.curves.front();
    const bool above = finding.kind == FindingKind::WhollyAbove;
    if (quantity == CurveQuantity::Resolution && !above)
        // Finer than the axis is a better sensor, not a fault; with no field to blame
        // the line says how to bring it into view.
        return filledIn("・%1は %2 %3 より細かく、目盛の範囲（%4）の下にあります。%5",
                        {quantityName(quantity), celsiusRanges(finding.ranges, "で"),
                         edgeBeyond(quantity, false), axisRange(quantity),
                         finding.fields.empty() ? "温度分解能は N に反比例するので、N を小さく"
                                                  "すると目盛の範囲に入ります。"
                                                : ""});
    return filledIn("・%1は %2 %3 %4、目盛の範囲（%5）の外です。",
                    {quantityName(quantity), celsiusRanges(finding.ranges, "で"),
                     edgeBeyond(quantity, above), above ? "を超え" : "未満となり",
                     axisRange(quantity)});
}

std::string findingLine(const CurveFinding& finding, Remedies& remedies)
{
    switch (finding.kind) {
    case FindingKind::Missing: {
        const Failure failure = finding.failure.value_or(Failure{});
        return filledIn("・%1（%2）：%3%4",
                        {curveNames(finding.curves), celsiusRanges(finding.ranges),
                         causeAlone(failure), remedies.of(failure)});
    }
    case FindingKind::FieldOff:
        return fieldOffLine(finding, remedies);
    case FindingKind::FieldsInDoubt:
        return fieldsInDoubtLine(finding);
    case FindingKind::WhollyAbove:
    case FindingKind::WhollyBelow:
        break;
    }
    return outsideLine(finding);
}

} // namespace

std::string curveFindingsMessage(const std::vector<CurveFinding>& findings)
{
    Remedies remedies;
    std::vector<std::string> lines;
    for (const CurveFinding& finding : findings)
        lines.push_back(findingLine(finding, remedies));
    if (lines.empty())
        return {};
    lines.insert(lines.begin(), "グラフに描けない曲線があります。");
    return joined(lines, "\n");
}
