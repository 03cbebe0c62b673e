/*
 * Turns a calculation failure into Japanese text by looking up a row of patterns and filling it
 * in. causeWording picks the row from the cause and the exact set of fields; worded then fills the
 * row's message, remedy or brief with field names, default values, the frequency step's formula
 * and the direction in which the fields are off. causeMessage is the message followed by the
 * remedy, and both come from the same row. The table is constant, so wording changes are made in
 * its rows, whose order decides which one wins.
 */
#include "causewording.h"

#include "captions.h"
#include "parameterfields.h"
#include "textpattern.h"

#include <algorithm>
#include <vector>

namespace {

using enum FailureCause;

// Not the same as noFields: an optional without a value matches whatever the failure names, while
// an empty set matches only a failure that names no field.
constexpr std::optional<FieldSet> anyFields;
constexpr FieldSet noFields;
constexpr std::string_view notComputed = "計算できません";
constexpr std::string_view notOnLogAxis = "対数目盛に描けません";
// Refused, though a number would come out: no circuit of real parts gives it.
constexpr std::string_view notDrawn = "描きません";

// Without fields the step that left range is not known, nor which way it left.
constexpr std::string_view unknownStep =
    "値が大きすぎるか小さすぎて、計算の途中で倍精度で扱える範囲を外れます。";
// Goes with rows for no fields, so it holds no placeholder: "%1" would come out empty there.
constexpr std::string_view everyFieldsDigits =
    "桁の大きすぎる値や小さすぎる値がないか、各欄を見直してください。";
// "%2" stands before the full stop because the example brings its own brackets, and vanishes
// without a gap when there is no example.
constexpr std::string_view positiveValue = "%1 には正の値を入力してください%2。";
constexpr std::string_view review = "%1 を見直してください%2。";
constexpr std::string_view reviewDigits = "%1 の桁を見直してください%2。";
constexpr std::string_view reviewEveryField = "各欄の値を見直してください。";

// Searched from the top, and the first match wins. A NetworkShorted failure naming just Rp takes
// the row for Rp; naming anything else, it falls through to the row about the sum with Rs. Were
// the anyFields row first, the special one would never be reached. The rows for noFields use no
// placeholders, as there is nothing to name.
const CauseWording causeWordings[] = {
    {R25Zero, anyFields, "R25 が 0 のため、抵抗値が 0 になり、対数目盛に描けません。",
     positiveValue, "R25 が 0", notOnLogAxis},
    {R25Negative, anyFields, "R25 が負のため、抵抗値が負になり、対数目盛に描けません。",
     positiveValue, "R25 が負", notOnLogAxis},
    {ResistanceOverflow, noFields, unknownStep, everyFieldsDigits, "値が大きすぎる", notComputed},
    // Either of the two may be the one: the exponential of a large B, or a large R25
    // times it.
    {ResistanceOverflow, FieldSet{field::R25, field::B},
     "R25 または B が大きすぎて、抵抗値が倍精度で扱える範囲を超えます。", review,
     "R25 または B が大きすぎる", notComputed},
    {ResistanceOverflow, anyFields, "%1 が大きすぎて、抵抗値が倍精度で扱える範囲を超えます。",
     review, "%1 が大きすぎる", notComputed},
    {ResistanceUnderflow, noFields, unknownStep, everyFieldsDigits, "値が小さすぎる", notComputed},
    {ResistanceUnderflow, anyFields,
     "%1 が大きすぎて、抵抗値が倍精度で扱える範囲を下回り、0 になります。", review,
     "%1 が大きすぎる", notComputed},
    {NetworkShorted, FieldSet{field::Rp},
     "Rp が 0 のため回路が短絡し、発振周波数が無限大になります。", positiveValue, "Rp が 0",
     notComputed},
    {NetworkShorted, anyFields,
     "サーミスタの抵抗値と Rs の和が 0 になって回路が短絡し、発振周波数が無限大になります。",
     "Rs を見直してください%2。", "サーミスタの抵抗値と Rs の和が 0", notComputed},
    {FrequencyInfinite, anyFields, "%1 が 0 のため、発振周波数が無限大になります。", positiveValue,
     "%1 が 0", notComputed},
    {NegativeParameter, anyFields, "%1 が負のため、発振周波数が負になります。", positiveValue,
     "%1 が負", notOnLogAxis},
    {ResistorNegative, FieldSet{field::Rs},
     "Rs が負です。負の抵抗では回路にならないため、発振周波数・温度分解能を描きません。",
     "Rs には 0 以上の値を入力してください%2。", "Rs が負", notDrawn},
    {ResistorNegative, FieldSet{field::Rp},
     "Rp が負です。負の抵抗では回路にならないため、発振周波数・温度分解能を描きません。",
     positiveValue, "Rp が負", notDrawn},
    {ResistorNegative, anyFields,
     "%1 が負です。負の抵抗では回路にならないため、発振周波数・温度分解能を描きません。",
     "Rs には 0 以上の値を、Rp には正の値を入力してください%2。", "%1 が負", notDrawn},
    {FrequencyStepInfinite, anyFields, "N が 0 のため、周波数の刻み %3 が無限大になります。",
     positiveValue, "%1 が 0", notComputed},
    {FrequencyStepNegative, anyFields, "N が負のため、周波数の刻み %3 と温度分解能が負になります。",
     positiveValue, "%1 が負", notOnLogAxis},
    {FrequencyUnchanged, FieldSet{field::B},
     "B が 0 のため、発振周波数が温度で変わらず、温度分解能が無限大になります。",
     "B にはサーミスタの B 定数を入力してください%2。", "%1 が 0", notComputed},
    {FrequencyUnchanged, anyFields,
     "%1 が 0 のため、発振周波数が温度で変わらず、温度分解能が無限大になります。", positiveValue,
     "%1 が 0", notComputed},
    {BNegative, anyFields,
     "B が負のため、温度が上がると発振周波数が下がり、温度分解能が負になります。負の値は"
     "対数目盛に描けません。",
     positiveValue, "%1 が負", notOnLogAxis},
    {FrequencyFalls, noFields, "温度が上がると発振周波数が下がるため、温度分解能が負になります。",
     reviewEveryField, "温度が上がると発振周波数が下がる", notOnLogAxis},
    {FrequencyFalls, anyFields,
     "%1 が負のため、温度が上がると発振周波数が下がり、温度分解能が負になります。", positiveValue,
     "%1 が負", notOnLogAxis},
    {FrequencyChangeLost, noFields,
     "0.1 ℃ の温度変化による発振周波数の変化が倍精度で表せる差より小さく、温度分解能を計算"
     "できません。",
     reviewEveryField, "発振周波数の変化が倍精度で表せない", notComputed},
    {FrequencyChangeLost, anyFields,
     "%4、0.1 ℃ の温度変化による発振周波数の変化が倍精度で表せる差より小さくなり、温度分解能"
     "を計算できません。",
     review, "%5ため発振周波数の変化が倍精度で表せない", notComputed},
    {CalculationOverflow, noFields, unknownStep, everyFieldsDigits, "値が大きすぎる", notComputed},
    {CalculationOverflow, anyFields, "%4、計算の途中で倍精度で扱える範囲を超えます。", reviewDigits,
     "%5", notComputed},
    {CalculationUnderflow, noFields, unknownStep, everyFieldsDigits, "値が小さすぎる", notComputed},
    {CalculationUnderflow, anyFields, "%4、計算の途中で倍精度で扱える範囲を下回り、0 になります。",
     reviewDigits, "%5", notComputed},
};

// The default as text from the field table, not a number formatted anew, so the example reads just
// as the field shows it.
std::string fieldDefault(std::size_t field)
{
    return std::string(parameterFields.at(field).defaultText);
}

// "（例：0.01）", or "（例：C = 0.01、K = 1.3）" for several fields: their defaults.
// The fields a cause names never hold their default, so the example is never the
// value already typed.
std::string defaultsAsExample(FieldSet fields)
{
    if (fields.empty())
        return {};
    // A single field needs no name in the example, since the sentence around it has already named
    // it.
    if (fields.size() == 1)
        return filledIn("（例：%1）", {fieldDefault(fields.front())});
    std::vector<std::string> parts;
    for (const std::size_t i : fields)
        parts.push_back(filledIn("%1 = %2", {fieldName(i), fieldDefault(i)}));
    return filledIn("（例：%1）", {joined(parts, "、")});
}

// A failure records only which of its fields are too small; the rest count as too large. With
// fields N and K and smallFields holding K, this gives N. With smallFields empty, every named
// field is large.
FieldSet largeFields(const Failure& f)
{
    FieldSet large;
    for (const std::size_t i : f.fields)
        if (!f.smallFields.contains(i))
            large.insert(i);
    return large;
}

// "R25 の値が大きすぎて", "N の値が小さすぎて", "N の値が大きすぎ、K の値が小さすぎて".
std::string sizeClause(const Failure& f)
{
    // The clause ends in a connecting form, "すぎて", because the message goes on after "%4". With
    // both directions present, the large fields come first, whatever their index order.
    const FieldSet large = largeFields(f);
    if (f.smallFields.empty())
        return filledIn("%1 の値が大きすぎて", {fieldList(large)});
    if (large.empty())
        return filledIn("%1 の値が小さすぎて", {fieldList(f.smallFields)});
    return filledIn("%1 の値が大きすぎ、%2 の値が小さすぎて",
                    {fieldList(large), fieldList(f.smallFields)});
}

// The same in brief: "R25 が大きすぎる", "N が大きすぎ、K が小さすぎる".
std::string sizeInBrief(const Failure& f)
{
    // Same three cases as sizeClause, but ending in the plain form, so that it can stand alone or
    // before "ため".
    const FieldSet large = largeFields(f);
    if (f.smallFields.empty())
        return fieldList(large) + " が大きすぎる";
    if (large.empty())
        return fieldList(f.smallFields) + " が小さすぎる";
    return filledIn("%1 が大きすぎ、%2 が小さすぎる", {fieldList(large), fieldList(f.smallFields)});
}

// The pattern of the failure, "%1" and "%2" naming `fields`: the failure's own, or
// those of them a remedy is still about.
std::string worded(std::string_view pattern, const Failure& failure, FieldSet fields)
{
    // The order of this list fixes what "%1" to "%5" mean in the table. All five are built for
    // every pattern, used or not. Only the first two follow `fields`; the size texts describe the
    // whole failure even when the remedy is narrowed.
    return filledIn(pattern, {fieldList(fields), defaultsAsExample(fields), frequencyStepFormula(),
                              sizeClause(failure), sizeInBrief(failure)});
}

std::string worded(std::string_view pattern, const Failure& failure)
{
    return worded(pattern, failure, failure.fields);
}

} // namespace

std::string fieldList(FieldSet fields)
{
    std::vector<std::string> names;
    for (const std::size_t i : fields)
        names.push_back(fieldName(i));
    return listed(names);
}

// Returns a reference into the static table, so it outlives the failure passed in. The fallback
// call cannot recurse further, because CalculationOverflow has a row for no fields.
const CauseWording& causeWording(const Failure& failure)
{
    const auto holds = [&](const CauseWording& w) {
        // The sets must be equal, not merely overlap: a failure naming R25, B and a third field
        // does not take the row for R25 and B.
        return w.cause == failure.cause && (!w.fields || *w.fields == failure.fields);
    };
    const auto* row = std::find_if(std::begin(causeWordings), std::end(causeWordings), holds);
    // Every cause has a row for any fields; should one be missing, the cause is told
    // as a step out of range, unknown which.
    return row != std::end(causeWordings) ? *row : causeWording({CalculationOverflow, {}, {}});
}

// Joined without a space, as the message already ends in "。".
std::string causeMessage(const Failure& failure) { return causeAlone(failure) + remedyOf(failure); }

std::string causeAlone(const Failure& failure)
{
    return worded(causeWording(failure).message, failure);
}

std::string remedyOf(const Failure& failure) { return remedyOf(failure, failure.fields); }

std::string remedyOf(const Failure& failure, FieldSet fields)
{
    // The row is chosen by the failure's full set and only the filling is narrowed. For a
    // ResistanceOverflow naming R25 and B with `fields` holding B, the row for the pair still
    // applies, and "%1" and the example are about B alone.
    return worded(causeWording(failure).remedy, failure, fields);
}

std::string failureInBrief(const Failure& failure)
{
    return worded(causeWording(failure).brief, failure);
}
