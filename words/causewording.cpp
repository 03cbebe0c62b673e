#include "causewording.h"

#include "captions.h"
#include "parameterfields.h"
#include "textpattern.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint8_t bit(std::size_t field) { return static_cast<std::uint8_t>(1u << field); }

using enum FailureCause;

constexpr std::optional<std::uint8_t> anyFields;
constexpr std::string_view notComputed = "計算できません";
constexpr std::string_view notOnLogAxis = "対数目盛に描けません";

const CauseWording causeWordings[] = {
    {R25Zero, anyFields,
     "R25 が 0 のため、抵抗値が 0 になり、対数目盛に描けません。R25 には正の値を入力して"
     "ください%2。",
     "R25 が 0", notOnLogAxis},
    {R25Negative, anyFields,
     "R25 が負のため、抵抗値が負になり、対数目盛に描けません。R25 には正の値を入力して"
     "ください%2。",
     "R25 が負", notOnLogAxis},
    // Either of the two may be the one: the exponential of a large B, or a large R25
    // times it.
    {ResistanceOverflow, bit(field::R25) | bit(field::B),
     "R25 または B が大きすぎて、抵抗値が倍精度で扱える範囲を超えます。R25 と B を見直して"
     "ください%2。",
     "R25 または B が大きすぎる", notComputed},
    {ResistanceOverflow, anyFields,
     "%1 が大きすぎて、抵抗値が倍精度で扱える範囲を超えます。%1 を見直してください%2。",
     "%1 が大きすぎる", notComputed},
    {ResistanceUnderflow, anyFields,
     "B が大きすぎて、抵抗値が倍精度で扱える範囲を下回り、0 になります。B を見直してください%2。",
     "B が大きすぎる", notComputed},
    {NetworkShorted, bit(field::Rp),
     "Rp が 0 のため回路が短絡し、発振周波数が無限大になります。Rp には正の値を入力して"
     "ください%2。",
     "Rp が 0", notComputed},
    {NetworkShorted, bit(field::Rs),
     "サーミスタの抵抗値と Rs の和が 0 になって回路が短絡し、発振周波数が無限大になります。"
     "Rs を見直してください%2。",
     "サーミスタの抵抗値と Rs の和が 0", notComputed},
    {NetworkShorted, anyFields,
     "(R + Rs) + Rp が 0 になり、合成抵抗 Reff を計算できません。%1 を見直してください%2。",
     "(R + Rs) + Rp が 0", notComputed},
    {FrequencyInfinite, anyFields,
     "%1 が 0 のため、発振周波数が無限大になります。%1 には正の値を入力してください%2。", "%1 が 0",
     notComputed},
    {NegativeParameter, anyFields,
     "%1 が負のため、発振周波数が負になります。%1 には正の値を入力してください%2。", "%1 が負",
     notOnLogAxis},
    {FrequencyStepInfinite, anyFields,
     "N が 0 のため、周波数の刻み %3 が無限大になります。N には正の値を入力してください%2。",
     "%1 が 0", notComputed},
    {FrequencyStepNegative, anyFields,
     "N が負のため、周波数の刻み %3 と温度分解能が負になります。N には正の値を入力して"
     "ください%2。",
     "%1 が負", notOnLogAxis},
    {BZero, anyFields,
     "B が 0 のため、発振周波数が温度で変わらず、温度分解能が無限大になります。B には"
     "サーミスタの B 定数を入力してください%2。",
     "%1 が 0", notComputed},
    {BNegative, anyFields,
     "B が負のため、温度が上がると発振周波数が下がり、温度分解能が負になります。負の値は"
     "対数目盛に描けません。B には正の値を入力してください%2。",
     "%1 が負", notOnLogAxis},
    {FrequencyConstant, 0,
     "発振周波数が 0.1 ℃ の温度変化で変わらず、温度分解能が無限大になります。B、Rs と Rp を見直して"
     "ください。",
     "発振周波数が温度で変わらない", notComputed},
    {FrequencyConstant, anyFields,
     "発振周波数が 0.1 ℃ の温度変化で変わらず、温度分解能が無限大になります。%1 を見直して"
     "ください。",
     "発振周波数が温度で変わらない", notComputed},
    {FrequencyFalls, 0,
     "温度が上がると発振周波数が下がるため、温度分解能が負になります。Rs、Rp、C と K を見直して"
     "ください。",
     "温度が上がると発振周波数が下がる", notOnLogAxis},
    {FrequencyFalls, anyFields,
     "温度が上がると発振周波数が下がるため、温度分解能が負になります。%1 を見直してください。",
     "温度が上がると発振周波数が下がる", notOnLogAxis},
    // Without fields the step that left range is not known, nor which way it left.
    {CalculationOverflow, 0,
     "値が大きすぎるか小さすぎて、計算の途中で倍精度で扱える範囲を外れます。桁の大きすぎる"
     "値や小さすぎる値がないか、各欄を見直してください。",
     "値が大きすぎる", notComputed},
    {CalculationOverflow, anyFields,
     "%1 の値が大きすぎて、計算の途中で倍精度で扱える範囲を超えます。%1 の桁を見直して"
     "ください%2。",
     "%1 が大きすぎる", notComputed},
    {CalculationUnderflow, 0,
     "値が大きすぎるか小さすぎて、計算の途中で倍精度で扱える範囲を外れます。桁の大きすぎる"
     "値や小さすぎる値がないか、各欄を見直してください。",
     "値が小さすぎる", notComputed},
    {CalculationUnderflow, anyFields,
     "%1 の値が小さすぎて、計算の途中で倍精度で扱える範囲を下回り、0 になります。%1 の桁を"
     "見直してください%2。",
     "%1 が小さすぎる", notComputed},
};

std::vector<std::size_t> fieldsIn(std::uint8_t fields)
{
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < parameterFieldCount; ++i)
        if (fields & (1u << i))
            indices.push_back(i);
    return indices;
}

// "B と R25", "R25、Rs と Rp": the fields whose bits are set, in index order.
std::string fieldList(std::uint8_t fields)
{
    std::vector<std::string> names;
    for (const std::size_t i : fieldsIn(fields))
        names.push_back(fieldName(i));
    if (names.size() <= 1)
        return joined(names, "");
    const std::string last = names.back();
    names.pop_back();
    return joined(names, "、") + " と " + last;
}

std::string fieldDefault(std::size_t field)
{
    return std::string(parameterFields.at(field).defaultText);
}

// "（例：0.01）", or "（例：C = 0.01、K = 1.3）" for several fields: their defaults.
std::string defaultsAsExample(std::uint8_t fields)
{
    const std::vector<std::size_t> indices = fieldsIn(fields);
    if (indices.empty())
        return {};
    if (indices.size() == 1)
        return filledIn("（例：%1）", {fieldDefault(indices[0])});
    std::vector<std::string> parts;
    for (const std::size_t i : indices)
        parts.push_back(filledIn("%1 = %2", {fieldName(i), fieldDefault(i)}));
    return filledIn("（例：%1）", {joined(parts, "、")});
}

std::string worded(std::string_view pattern, const Failure& failure)
{
    return filledIn(pattern, {fieldList(failure.fields), defaultsAsExample(failure.fields),
                              frequencyStepFormula()});
}

} // namespace

const CauseWording& causeWording(const Failure& failure)
{
    const auto holds = [&](const CauseWording& w) {
        return w.cause == failure.cause && (!w.fields || *w.fields == failure.fields);
    };
    const auto* row = std::find_if(std::begin(causeWordings), std::end(causeWordings), holds);
    // Every cause has a row for any fields; should one be missing, the cause is told
    // as a step out of range, unknown which.
    return row != std::end(causeWordings) ? *row : causeWording({CalculationOverflow, 0});
}

std::string causeMessage(const Failure& failure)
{
    return worded(causeWording(failure).message, failure);
}

std::string failureInBrief(const Failure& failure)
{
    return worded(causeWording(failure).brief, failure);
}
