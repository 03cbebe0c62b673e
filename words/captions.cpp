/*
 * Builds the Japanese and symbolic texts of the parameter fields by stacking them: name, then
 * label with unit, then label with meaning, then that with the default. The field index ties it
 * together, since the two arrays here are read by the same index as parameterFields and must keep
 * its order.
 */
#include "captions.h"

#include "circuitparameters.h"
#include "parameterfields.h"
#include "quantitytext.h"
#include "textpattern.h"

#include <array>
#include <string_view>

namespace {

// In the field table's order.
constexpr std::array<std::string_view, parameterFieldCount> fieldMeanings{
    "25 ℃ でのサーミスタの抵抗値",
    "サーミスタの B 定数",
    "発振回路のコンデンサの容量",
    "サーミスタに直列につなぐ抵抗",
    "サーミスタと Rs の直列回路に並列につなぐ抵抗",
    "周波数の刻み %1 Hz を決める数",
    "発振回路の定数",
};

// What a default means to the circuit, where that is not plain: Rp's 10^9 Ω leaves the
// network practically without it.
constexpr std::array<std::string_view, parameterFieldCount> defaultNotes{
    "", "", "", "", "。並列抵抗を実質的につながない値です", "", "",
};

} // namespace

std::string fieldName(std::size_t field) { return std::string(parameterFields.at(field).name); }

std::string fieldCaption(std::size_t field) { return fieldName(field) + '='; }

std::string fieldLabel(std::size_t field)
{
    const std::string_view unit = parameterFields.at(field).unit;
    return unit.empty() ? fieldName(field) : filledIn("%1（%2）", {fieldName(field), unit});
}

std::string fieldMeaning(std::size_t field)
{
    const std::string_view meaning = fieldMeanings.at(field);
    // N's meaning is the one with a placeholder, so the others are returned as they stand.
    return field == field::N ? filledIn(meaning, {frequencyStepFormula()}) : std::string(meaning);
}

std::string frequencyStepFormula()
{
    // Cast to int because to_string of a double would write six decimals into the formula.
    return filledIn("%1 / 2 / N", {std::to_string(static_cast<int>(sampleRate))});
}

std::string fieldAccessibleName(std::size_t field)
{
    return fieldLabel(field) + "：" + fieldMeaning(field);
}

std::string fieldToolTip(std::size_t field)
{
    // The note follows the default without a separator, so a note that is not empty brings its own
    // leading "。".
    return filledIn("%1（初期値 %2%3）",
                    {fieldAccessibleName(field), parameterFields.at(field).defaultText,
                     defaultNotes.at(field)});
}

std::string chartAccessibleName() { return "グラフ"; }
