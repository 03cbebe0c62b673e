/*
 * Turns curve quantities, their values and temperature ranges into the window's text. Functions
 * that take a quantity look up its row in one constant table, so name, units, prefix rule and axis
 * scale stay in step. A value then goes to siValue or plainValue; an axis edge goes through
 * edgeText, which axisRange and edgeBeyond supply from axisOf. The Celsius texts are built from
 * the list of ranges alone.
 */
#include "quantitytext.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// One row for each curve, in the curves' order.
const QuantityText quantityTexts[] = {
    {CurveQuantity::Resistance, u"抵抗値", u"Ω", true, u"kΩ", 1000},
    {CurveQuantity::Frequency, u"発振周波数", u"Hz", true, u"Hz", 1},
    {CurveQuantity::Resolution, u"温度分解能", u"℃", false, u"℃", 1},
};

// An axis counted in its values' own unit writes its edges with a prefix, "100 kHz";
// the others keep their caption's unit, "1000 kΩ".
bool edgesTakePrefix(const QuantityText& q) { return q.takesSiPrefix && q.valuesPerAxisUnit == 1; }

// Only a single range with exactly these ends counts; two adjoining ranges that together cover the
// scale are still listed one by one.
bool allTemperatures(const std::vector<CelsiusRange>& ranges)
{
    return ranges.size() == 1 && ranges[0].first == curveFirstCelsius &&
           ranges[0].last == curveLastCelsius;
}

} // namespace

const QuantityText& quantityText(CurveQuantity quantity)
{
    // The result is dereferenced without a check, so a new CurveQuantity needs its row before it
    // is passed here.
    return *std::find_if(std::begin(quantityTexts), std::end(quantityTexts),
                         [&](const QuantityText& q) { return q.quantity == quantity; });
}

QString quantityName(CurveQuantity quantity) { return quantityText(quantity).name.toString(); }

QString axisCaption(CurveQuantity quantity)
{
    return u'(' + quantityText(quantity).axisUnit.toString() + u')';
}

QString valueText(CurveQuantity quantity, double value)
{
    const QuantityText& q = quantityText(quantity);
    return q.takesSiPrefix ? siValue(value, q.unit.toString())
                           : plainValue(value, q.unit.toString());
}

QString edgeText(CurveQuantity quantity, double value, bool withUnit)
{
    const QuantityText& q = quantityText(quantity);
    // 1000000 Ω becomes 1000 and stays "1000 kΩ", since the caption's unit already has its prefix;
    // 100000 Hz stays 100000 here and becomes "100 kHz" below.
    double number = value / q.valuesPerAxisUnit;
    QString unit = q.axisUnit.toString();
    if (edgesTakePrefix(q) && number >= 1000) {
        number /= 1000;
        unit.prepend(u'k');
    }
    // Six digits keep 1000 out of exponent notation, which 'g' with three would give as "1e+03".
    const QString text = QString::number(number, 'g', 6);
    return withUnit ? text + u' ' + unit : text;
}

QString axisRange(CurveQuantity quantity)
{
    const LogAxis& axis = axisOf(quantity);
    // "1〜1000 kΩ" shares its unit; "100 Hz〜100 kHz" writes both.
    return edgeText(quantity, axis.base, edgesTakePrefix(quantityText(quantity))) +
           QStringLiteral("〜") + edgeText(quantity, axis.top());
}

QString edgeBeyond(CurveQuantity quantity, bool above)
{
    const LogAxis& axis = axisOf(quantity);
    return edgeText(quantity, above ? axis.top() : axis.base);
}

QString celsiusRanges(const std::vector<CelsiusRange>& ranges)
{
    if (allTemperatures(ranges))
        return QStringLiteral("%1〜%2 ℃ の全域").arg(curveFirstCelsius).arg(curveLastCelsius);
    // An empty list leaves no parts and gives an empty string.
    QStringList parts;
    for (const CelsiusRange& r : ranges)
        parts << (r.first == r.last ? QStringLiteral("%1 ℃").arg(r.first)
                                    : QStringLiteral("%1〜%2 ℃").arg(r.first).arg(r.last));
    return parts.join(QStringLiteral("、"));
}

QString celsiusRanges(const std::vector<CelsiusRange>& ranges, const QString& particle)
{
    // The whole-range phrase ends in a word, so the particle joins it directly; a listed range
    // ends in ℃ and takes a space first.
    return celsiusRanges(ranges) + (allTemperatures(ranges) ? QString() : QStringLiteral(" ")) +
           particle;
}

QString siValue(double value, const QString& unit)
{
    // Zero has no logarithm, and an infinity or NaN no usable group, so these are written without
    // a prefix.
    if (!std::isfinite(value) || value == 0)
        return QString::number(value) + u' ' + unit;
    static constexpr const char16_t* prefixes[] = {u"p", u"n", u"μ", u"m", u"",
                                                   u"k", u"M", u"G", u"T"};
    constexpr int unprefixed = 4;
    // Round to three digits first, so that 999.6 becomes "1.00 k", not "1000".
    const double rounded = QString::number(value, 'g', 3).toDouble();
    // The floor, not truncation, picks the group for small values: 0.00005 has log10 / 3 of about
    // -1.43, so group -2, "50.0 μ".
    const int group = static_cast<int>(std::floor(std::log10(std::fabs(rounded)) / 3));
    // Keeps the index inside the prefix table; 1e15 would be group 5 and is written "1e+15".
    if (group < -unprefixed || group > unprefixed)
        return QString::number(value, 'g', 3) + u' ' + unit;
    const double mantissa = rounded / std::pow(10.0, 3 * group);
    const double magnitude = std::fabs(mantissa);
    // Digits before the point plus decimals make three: 4.12, 41.2, 412.
    const int decimals = magnitude >= 100 ? 0 : magnitude >= 10 ? 1 : 2;
    return QString::number(mantissa, 'f', decimals) + u' ' +
           QString::fromUtf16(prefixes[group + unprefixed]) + unit;
}

QString plainValue(double value, const QString& unit)
{
    if (!std::isfinite(value) || value == 0)
        return QString::number(value) + u' ' + unit;
    const double magnitude = std::fabs(QString::number(value, 'g', 3).toDouble());
    // Outside this range fixed notation would grow long, so 0.00005 is written "5e-05".
    if (magnitude < 1e-4 || magnitude >= 1e6)
        return QString::number(value, 'g', 3) + u' ' + unit;
    // Three significant digits, counted after rounding: 0.09996 gives "0.100".
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    // 0.0343 has exponent -2 and gets 4 decimals; from 100 up there are none, and 12345 keeps all
    // its integer digits.
    const int decimals = std::max(0, 2 - exponent);
    return QString::number(value, 'f', decimals) + u' ' + unit;
}
