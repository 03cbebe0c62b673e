#include "quantitytext.h"

#include "numbertext.h"
#include "parameterreading.h"
#include "textpattern.h"

#include <algorithm>
#include <cmath>

namespace {

// One row for each curve, in the curves' order.
const QuantityText quantityTexts[] = {
    {CurveQuantity::Resistance, "抵抗値", "Ω", SiPrefixes::All, "kΩ", 1000},
    {CurveQuantity::Frequency, "発振周波数", "Hz", SiPrefixes::All, "Hz", 1},
    {CurveQuantity::Resolution, "温度分解能", "℃", SiPrefixes::None, "℃", 1},
};

// An axis counted in its values' own unit writes its edges with a prefix, "100 kHz";
// the others keep their caption's unit, "1000 kΩ".
bool edgesTakePrefix(const QuantityText& q)
{
    return q.prefixes != SiPrefixes::None && q.valuesPerAxisUnit == 1;
}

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

// "1.00e+303", "1.10e+103", "-2.50e-07": three significant digits, the zeros kept. A
// value that rounds up beyond the largest double (from 1.795e+308 on) is cut to
// "1.79e+308" instead, so that no text shows a number no double holds.
std::string scientificText(double value)
{
    std::string text = numberText(value, 'g', 3);
    if (!readNumber(text))
        return value < 0 ? "-1.79e+308" : "1.79e+308";
    if (text.find('e') == std::string::npos) {
        // 'g' writes 0.0001 to 0.000999 without an exponent: "5.00e-04" from "0.0005".
        const double rounded = *readNumber(text);
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
        const int digits = std::abs(exponent);
        return numberText(rounded / std::pow(10.0, exponent), 'f', 2) +
               (exponent < 0 ? "e-" : "e+") + (digits < 10 ? "0" : "") + std::to_string(digits);
    }
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const std::size_t digits =
        mantissa.size() - (mantissa[0] == '-') - (mantissa.find('.') != std::string::npos);
    if (mantissa.find('.') == std::string::npos)
        mantissa += '.';
    mantissa.append(3 - digits, '0');
    return mantissa + text.substr(e);
}

bool prefixAllowed(int group, SiPrefixes prefixes)
{
    return prefixes == SiPrefixes::All || group == 0;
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
    return siValue(value, q.unit, q.prefixes);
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

std::string siValue(double value, std::string_view unit, SiPrefixes prefixes)
{
    if (!std::isfinite(value) || value == 0)
        return numberWithUnit(numberText(value), unit);
    static constexpr std::string_view prefixNames[] = {"p", "n", "μ", "m", "", "k", "M", "G", "T"};
    constexpr int unprefixed = 4;
    // Round to three digits first, so that 999.6 becomes "1.00 k", not "1000".
    const double rounded = roundedToThreeDigits(value);
    if (!std::isfinite(rounded))
        return numberWithUnit(scientificText(value), unit);
    const int group = static_cast<int>(std::floor(std::log10(std::fabs(rounded)) / 3));
    if (group > unprefixed)
        return numberWithUnit(scientificText(value), unit);
    if (!prefixAllowed(group, prefixes) || group < -unprefixed)
        return plainValue(value, unit);
    const double mantissa = rounded / std::pow(10.0, 3 * group);
    const double magnitude = std::fabs(mantissa);
    const int decimals = magnitude >= 100 ? 0 : magnitude >= 10 ? 1 : 2;
    return numberText(mantissa, 'f', decimals) + ' ' +
           std::string(prefixNames[group + unprefixed]) + std::string(unit);
}

std::string plainValue(double value, std::string_view unit)
{
    if (!std::isfinite(value) || value == 0)
        return numberWithUnit(numberText(value), unit);
    const double magnitude = std::fabs(roundedToThreeDigits(value));
    if (magnitude < 1e-3 || magnitude >= 1e3)
        return numberWithUnit(scientificText(value), unit);
    // Three significant digits, counted after rounding: 0.09996 gives "0.100".
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const int decimals = std::max(0, 2 - exponent);
    return numberText(value, 'f', decimals) + ' ' + std::string(unit);
}
