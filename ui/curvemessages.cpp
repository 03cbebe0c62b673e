#include "curvemessages.h"

#include "captions.h"
#include "parameterfields.h"
#include "quantitytext.h"
#include "utf8text.h"

#include <QStringList>

namespace {

QString fieldExample(std::size_t field) { return fromUtf8(parameterFields.at(field).defaultText); }

// "B と R25", "R25、Rs と Rp": the fields whose bits are set, in index order.
QString fieldList(std::uint8_t fields)
{
    QStringList names;
    for (std::size_t i = 0; i < parameterFieldCount; ++i)
        if (fields & (1u << i))
            names << fieldName(i);
    if (names.size() <= 1)
        return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral("、")) + QStringLiteral(" と ") + last;
}

QString causeText(const Failure& f)
{
    const QString fields = fieldList(f.fields);
    switch (f.cause) {
    case FailureCause::R25NotPositive:
        return QStringLiteral("R25 が 0 以下のため、抵抗値が 0 以下になります。R25 には正の値を"
                              "入力してください（例: %1）。")
            .arg(fieldExample(field::R25));
    case FailureCause::ResistanceOverflow:
        return QStringLiteral("B または R25 が大きすぎて、抵抗値の指数関数が桁あふれします。"
                              "B と R25 を見直してください（例: B = %1）。")
            .arg(fieldExample(field::B));
    case FailureCause::ResistanceUnderflow:
        return QStringLiteral("B が大きすぎて、抵抗値が 0 に丸められます。B を見直してください"
                              "（例: %1）。")
            .arg(fieldExample(field::B));
    case FailureCause::NetworkShorted:
        if (f.fields == (1u << field::Rp))
            return QStringLiteral("Rp が 0 のため回路が短絡し、発振周波数が無限大になります。"
                                  "Rp には 0 より大きい値を入力してください。");
        if (f.fields == (1u << field::Rs))
            return QStringLiteral("サーミスタの抵抗値と Rs の和が 0 になって回路が短絡し、"
                                  "発振周波数が無限大になります。Rs を見直してください。");
        return QStringLiteral("(R + Rs) + Rp が 0 になって回路が短絡し、発振周波数を計算できま"
                              "せん。%1 を見直してください。")
            .arg(fields);
    case FailureCause::FrequencyInfinite:
        return QStringLiteral("%1 が 0 のため、発振周波数が無限大になります。%1 には 0 より大きい"
                              "値を入力してください。")
            .arg(fields);
    case FailureCause::NegativeParameter:
        return QStringLiteral("%1 が負のため、発振周波数が 0 以下になります。%1 には正の値を入力"
                              "してください。")
            .arg(fields);
    case FailureCause::FrequencyStepInfinite:
        return QStringLiteral("N が 0 のため、周波数の刻み 44100 / 2 / N が無限大です。N には "
                              "0 より大きい数を入力してください（例: %1）。")
            .arg(fieldExample(field::N));
    case FailureCause::FrequencyStepNegative:
        return QStringLiteral("N が負のため、周波数の刻み 44100 / 2 / N と温度分解能が負になり"
                              "ます。N には正の数を入力してください（例: %1）。")
            .arg(fieldExample(field::N));
    case FailureCause::BZero:
        return QStringLiteral("B が 0 のため、発振周波数が温度で変わらず、温度分解能が無限大です。"
                              "B にはサーミスタの B 定数を入力してください（例: %1）。")
            .arg(fieldExample(field::B));
    case FailureCause::BNegative:
        return QStringLiteral("B が負のため、温度が上がると発振周波数が下がり、温度分解能が負に"
                              "なります。負の値は対数目盛に描けません。B には正の値を入力して"
                              "ください（例: %1）。")
            .arg(fieldExample(field::B));
    case FailureCause::FrequencyConstant:
        return QStringLiteral("発振周波数が 0.1 K の間で変わらず、温度分解能が無限大です。"
                              "B、Rs、Rp を見直してください。");
    case FailureCause::FrequencyFalls:
        return QStringLiteral("温度が上がると発振周波数が下がるため、温度分解能が負になります。"
                              "Rs、Rp、C、K を見直してください。");
    case FailureCause::BeyondDoubleRange:
        break;
    }
    return QStringLiteral("値が大きすぎるか小さすぎて計算できません。桁の大きすぎる値や小さすぎる"
                          "値がないか、各欄を見直してください。");
}

} // namespace

QString curveFindingsMessage(const std::array<CurveReport, 3>& reports)
{
    QStringList lines;
    for (const CurveReport& r : reports) {
        for (const MissingPart& m : r.missing)
            lines << QStringLiteral("・%1（%2）: %3")
                         .arg(quantityName(r.quantity), celsiusRanges(m.ranges),
                              causeText(m.failure));
        if (r.whollyOutside())
            lines << QStringLiteral("・%1は %2 %3、グラフの範囲（%4）の外です。")
                         .arg(quantityName(r.quantity),
                              celsiusRanges(r.shownTemperatures(), QStringLiteral("で")),
                              beyondEdge(r.quantity, !r.above.empty()), axisRange(r.quantity));
    }
    if (lines.isEmpty())
        return {};
    lines.prepend(QStringLiteral("グラフに描けない曲線があります。"));
    return lines.join(u'\n');
}
