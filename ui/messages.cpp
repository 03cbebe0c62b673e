#include "messages.h"
#include "utf8text.h"

#include <QStringList>

namespace {

QString curveName(CurveQuantity quantity)
{
    switch (quantity) {
    case CurveQuantity::Resistance:
        return QStringLiteral("抵抗値");
    case CurveQuantity::Frequency:
        return QStringLiteral("発振周波数");
    case CurveQuantity::Resolution:
        return QStringLiteral("温度分解能");
    }
    return {};
}

} // namespace

QString unreadableFieldMessage(const FieldError& error)
{
    return QStringLiteral("%1 の値「%2」は数値として読めません。\n例: 47、0.01、1e6")
        .arg(fromUtf8(error.caption), fromUtf8(error.text));
}

QString incompleteCurvesMessage(const std::array<Curve, 3>& curves)
{
    QStringList lines;
    for (const Curve& curve : curves) {
        const CurveFaults faults = faultsOf(curve);
        if (faults.valueNotPositive)
            lines << QStringLiteral("・%1: 値が負または 0 になる温度があり、対数目盛に置けません。")
                         .arg(curveName(curve.quantity));
        if (faults.valueNotFinite)
            lines << QStringLiteral("・%1: 値が無限大または計算できない温度があります。")
                         .arg(curveName(curve.quantity));
    }
    if (lines.isEmpty())
        return {};
    lines.prepend(QStringLiteral("次の曲線は一部を描けませんでした。"));
    return lines.join(QLatin1Char('\n'));
}
