/*
 * Puts the three curves into words for a tooltip and a screen reader. chartSummary joins one
 * curveSummary for each curve; that gives values at fixed temperatures, then the ranges where the
 * curve is off its axis or cannot be calculated, with the cause from failureInBrief. chartToolTip
 * splits the joined summary into lines and puts the reading, if there is one, above them.
 */
#include "chartsummary.h"

#include "curvemessages.h"
#include "quantitytext.h"

#include <QStringList>

namespace {

// The temperatures at which the summary gives every curve's value.
constexpr int summaryCelsius[] = {0, 25, 100};

QString valueOrDash(CurveQuantity quantity, const std::optional<double>& value)
{
    return value ? valueText(quantity, *value) : QStringLiteral("—");
}

// "計算できません（C が負）", one brief cause after another.
QString notComputable(const std::vector<MissingPart>& parts)
{
    QStringList causes;
    for (const MissingPart& m : parts)
        causes << failureInBrief(m.failure);
    // Several missing parts can have the same cause, and without their ranges here they would read
    // as repeats.
    causes.removeDuplicates();
    return QStringLiteral("計算できません（%1）").arg(causes.join(QStringLiteral("、")));
}

QString curveSummary(const Curve& curve, const CurveReport& r)
{
    const CurveQuantity q = curve.quantity;
    // A report without a largest value gets the causes alone, with no temperatures or ranges.
    if (!r.largest)
        return quantityName(q) + QStringLiteral("：") + notComputable(r.missing);
    QStringList values;
    for (const int celsius : summaryCelsius)
        values << QStringLiteral("%1（%2 ℃）")
                      .arg(valueOrDash(q, valueAt(curve, celsius)))
                      .arg(celsius);
    QString part = quantityName(q) + u' ' + values.join(QStringLiteral("・"));
    // smallest is read on the strength of the check on largest above, so a report must set both or
    // neither.
    if (q == CurveQuantity::Resolution)
        part += QStringLiteral("、最大 %1（%2 ℃）、最小 %3（%4 ℃）")
                    .arg(valueText(q, r.largest->value))
                    .arg(r.largest->celsius)
                    .arg(valueText(q, r.smallest->value))
                    .arg(r.smallest->celsius);
    if (!r.below.empty())
        part += QStringLiteral("、%1 %2 未満で目盛の範囲外")
                    .arg(celsiusRanges(r.below, QStringLiteral("では")), edgeBeyond(q, false));
    if (!r.above.empty())
        part += QStringLiteral("、%1 %2 を超えて目盛の範囲外")
                    .arg(celsiusRanges(r.above, QStringLiteral("では")), edgeBeyond(q, true));
    for (const MissingPart& m : r.missing)
        part +=
            QStringLiteral("、%1計算できません（%2）")
                .arg(celsiusRanges(m.ranges, QStringLiteral("では")), failureInBrief(m.failure));
    return part;
}

} // namespace

QString chartSummary(const std::array<Curve, 3>& curves, const std::array<CurveReport, 3>& reports)
{
    QStringList parts;
    for (std::size_t c = 0; c < curves.size(); ++c)
        parts << curveSummary(curves[c], reports[c]);
    // chartToolTip looks for this same character to break the lines; change both together.
    return parts.join(QStringLiteral("／"));
}

QString noCurvesSummary() { return QStringLiteral("「計算」を押すとグラフに曲線を描きます。"); }

QString readingText(const CurveReading& reading)
{
    // reading.values carries no names: this order must match the order in which it is filled, one
    // entry for each value.
    constexpr CurveQuantity order[] = {CurveQuantity::Resistance, CurveQuantity::Frequency,
                                       CurveQuantity::Resolution};
    QStringList values;
    for (std::size_t i = 0; i < reading.values.size(); ++i)
        values << quantityName(order[i]) + u' ' + valueOrDash(order[i], reading.values[i]);
    return QStringLiteral("%1 ℃：%2").arg(reading.celsius).arg(values.join(QStringLiteral("、")));
}

QString chartToolTip(const QString& summary, const QString& reading)
{
    QString lines = QString(summary).replace(u'／', u'\n');
    return reading.isEmpty() ? lines : reading + u'\n' + lines;
}
