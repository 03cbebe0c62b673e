#include "quantitytext.h"

#include "numbertext.h"
#include "parameterreading.h"
#include "textpattern.h"

#include <algorithm>
#include <cmath>

namespace {

// One row for each curve, in the curves' order.
const QuantityText quantityTexts[] = {
    {CurveQuantity::Resistance, "抵抗値", "Ω", true, "kΩ", 1000},
    {CurveQuantity::Frequency, "発振周波数", "Hz", true, "Hz", 1},
    {CurveQuantity::Resolution, "温度分解能", "℃", false, "℃", 1},
};

// An axis counted in its values' own unit writes its edges with a prefix, "100 kHz";
// the others keep their caption's unit, "1000 kΩ".
bool edgesTakePrefix(const QuantityText& q) { return q.takesSiPrefix && q.valuesPerAxisUnit == 1; }

bool allTemperatures(const std::vector<CelsiusRange>& ranges)
{
    return ranges.size() == 1 && ranges[0].first == curveFirstCelsius &&
           ranges[0].last == curveLastCelsius;
}

// The value as its three significant digits write it; one that rounds up beyond the
// largest double becomes infinite.
double roundedToThreeDigits(double value)
{
    return readNumber(numberText(value, 'g', 3)).value_or(std::copysign(HUGE_VAL, value));
}

std::string numberWithUnit(const std::string& number, std::string_view unit)
{
    return number + ' ' + std::string(unit);
}

} // namespace

const QuantityText& quantityText(CurveQuantity quantity)
{
    return *std::find_if(std::begin(quantityTexts), std::end(quantityTexts),
                         [&](const QuantityText& q) { return q.quantity == quantity; });
}

std::string quantityName(CurveQuantity quantity)
{
    return std::string(quantityText(quantity).name);
}

std::string axisCaption(CurveQuantity quantity)
{
    return '(' + std::string(quantityText(quantity).axisUnit) + ')';
}

std::string valueText(CurveQuantity quantity, double value)
{
    const QuantityText& q = quantityText(quantity);
    return q.takesSiPrefix ? siValue(value, q.unit) : plainValue(value, q.unit);
}

std::string edgeText(CurveQuantity quantity, double value, bool withUnit)
{
    const QuantityText& q = quantityText(quantity);
    double number = value / q.valuesPerAxisUnit;
    std::string unit(q.axisUnit);
    if (edgesTakePrefix(q) && number >= 1000) {
        number /= 1000;
        unit.insert(0, 1, 'k');
    }
    const std::string text = numberText(number, 'g', 6);
    return withUnit ? text + ' ' + unit : text;
}

std::string axisRange(CurveQuantity quantity)
{
    const LogAxis& axis = axisOf(quantity);
    // "1〜1000 kΩ" shares its unit; "100 Hz〜100 kHz" writes both.
    return edgeText(quantity, axis.base, edgesTakePrefix(quantityText(quantity))) + "〜" +
           edgeText(quantity, axis.top());
}

std::string edgeBeyond(CurveQuantity quantity, bool above)
{
    const LogAxis& axis = axisOf(quantity);
    return edgeText(quantity, above ? axis.top() : axis.base);
}

std::string celsiusRanges(const std::vector<CelsiusRange>& ranges)
{
    if (allTemperatures(ranges))
        return filledIn("%1〜%2 ℃ の全域",
                        {std::to_string(curveFirstCelsius), std::to_string(curveLastCelsius)});
    std::vector<std::string> parts;
    for (const CelsiusRange& r : ranges)
        parts.push_back(r.first == r.last ? filledIn("%1 ℃", {std::to_string(r.first)})
                                          : filledIn("%1〜%2 ℃", {std::to_string(r.first),
                                                                  std::to_string(r.last)}));
    return joined(parts, "、");
}

std::string celsiusRanges(const std::vector<CelsiusRange>& ranges, std::string_view particle)
{
    return celsiusRanges(ranges) + (allTemperatures(ranges) ? "" : " ") + std::string(particle);
}

std::string siValue(double value, std::string_view unit)
{
    if (!std::isfinite(value) || value == 0)
        return numberWithUnit(numberText(value), unit);
    static constexpr std::string_view prefixes[] = {"p", "n", "μ", "m", "", "k", "M", "G", "T"};
    constexpr int unprefixed = 4;
    // Round to three digits first, so that 999.6 becomes "1.00 k", not "1000".
    const double rounded = roundedToThreeDigits(value);
    const int group = static_cast<int>(std::floor(std::log10(std::fabs(rounded)) / 3));
    if (group < -unprefixed || group > unprefixed)
        return numberWithUnit(numberText(value, 'g', 3), unit);
    const double mantissa = rounded / std::pow(10.0, 3 * group);
    const double magnitude = std::fabs(mantissa);
    const int decimals = magnitude >= 100 ? 0 : magnitude >= 10 ? 1 : 2;
    return numberText(mantissa, 'f', decimals) + ' ' + std::string(prefixes[group + unprefixed]) +
           std::string(unit);
}

std::string plainValue(double value, std::string_view unit)
{
    if (!std::isfinite(value) || value == 0)
        return numberWithUnit(numberText(value), unit);
    const double magnitude = std::fabs(roundedToThreeDigits(value));
    if (magnitude < 1e-4 || magnitude >= 1e6)
        return numberWithUnit(numberText(value, 'g', 3), unit);
    // Three significant digits, counted after rounding: 0.09996 gives "0.100".
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const int decimals = std::max(0, 2 - exponent);
    return numberText(value, 'f', decimals) + ' ' + std::string(unit);
}
