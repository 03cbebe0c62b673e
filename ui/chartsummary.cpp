#include "chartsummary.h"

#include "quantitytext.h"

#include <QStringList>

QString chartSummary(const std::array<Curve, 3>& curves, const std::array<CurveReport, 3>& reports)
{
    QStringList parts;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        const Curve& curve = curves[c];
        const CurveReport& r = reports[c];
        const auto value = [&](const std::optional<double>& v) {
            return v ? valueText(curve.quantity, *v) : QStringLiteral("—");
        };
        QString part = quantityName(curve.quantity) + u' ';
        if (curve.quantity == CurveQuantity::Resolution) {
            part += r.largest ? QStringLiteral("最大 %1（%2 ℃）、最小 %3（%4 ℃）")
                                    .arg(value(r.largest->value))
                                    .arg(r.largest->celsius)
                                    .arg(value(r.smallest->value))
                                    .arg(r.smallest->celsius)
                              : QStringLiteral("—");
        } else if (c == 0) {
            part += QStringLiteral("%1（0 ℃）・%2（25 ℃）・%3（100 ℃）")
                        .arg(value(valueAt(curve, 0)), value(valueAt(curve, 25)),
                             value(valueAt(curve, 100)));
        } else {
            part += QStringLiteral("%1・%2・%3")
                        .arg(value(valueAt(curve, 0)), value(valueAt(curve, 25)),
                             value(valueAt(curve, 100)));
        }
        if (!r.below.empty())
            part += QStringLiteral("、%1 %2範囲外")
                        .arg(celsiusRanges(r.below, QStringLiteral("で")),
                             beyondEdge(curve.quantity, false));
        if (!r.above.empty())
            part += QStringLiteral("、%1 %2範囲外")
                        .arg(celsiusRanges(r.above, QStringLiteral("で")),
                             beyondEdge(curve.quantity, true));
        if (!r.complete())
            part += QStringLiteral("、%1描けません")
                        .arg(celsiusRanges(r.missingTemperatures(), QStringLiteral("で")));
        parts << part;
    }
    return parts.join(QStringLiteral("／"));
}

QString noCurvesSummary()
{
    return QStringLiteral("曲線は表示されていません。「計算」を押すと描きます。");
}
