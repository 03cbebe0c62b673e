/*
 * Turns field errors, curve reports and curve values into the Japanese text the window shows.
 * Small helpers build on each other: names and units come from tables, numbers and temperature
 * ranges are formatted from them, and the public functions join these into whole sentences.
 * Nothing is kept between calls, so the functions can be called in any order. Particles, blanks
 * and separators are joined by hand, so a change to how one helper's text ends also changes the
 * sentences of its callers.
 */
#include "messages.h"

#include "form1layout.h"
#include "parameterfields.h"
#include "utf8text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const ParameterField& fieldAt(std::size_t field) { return parameterFields.at(field); }

QString fieldName(std::size_t field) { return fromUtf8(fieldAt(field).name); }
// The example in a message is the field's default text, so it follows the table when a default
// changes.
QString fieldExample(std::size_t field) { return fromUtf8(fieldAt(field).defaultText); }

// Japanese runs straight on after a closing bracket; after a Latin name a blank
// separates the particle.
QString withParticle(const QString& name, const QString& particle)
{
    // A label with a unit ends in the full-width bracket, so "R25（kΩ）" takes "の" directly, while
    // the bare "N" becomes "N の".
    return name.endsWith(QStringLiteral("）")) ? name + particle : name + u' ' + particle;
}

// A pasted page would make the message unreadable; the field still holds it all.
QString shownText(const std::string& text)
{
    // Counted in UTF-16 units: a text of 30 is shown whole, and one of 31 becomes its first 30
    // followed by "…".
    constexpr qsizetype longest = 30;
    const QString t = fromUtf8(text);
    return t.size() <= longest ? t : t.left(longest) + QStringLiteral("…");
}

// "B と R25", "R25、Rs と Rp": the fields whose bits are set, in index order.
QString fieldList(std::uint8_t fields)
{
    QStringList names;
    // Bit i of the mask stands for entry i of the field table, so reordering the table changes
    // which names a mask yields.
    for (std::size_t i = 0; i < parameterFieldCount; ++i)
        if (fields & (1u << i))
            names << fieldName(i);
    // No bits give an empty text and one bit gives the bare name. The return also keeps takeLast()
    // from running on an empty list.
    if (names.size() <= 1)
        return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral("、")) + QStringLiteral(" と ") + last;
}

struct QuantityText {
    const char16_t* name;
    const char16_t* unit; // of its values, before an SI prefix
};

QuantityText textOf(CurveQuantity quantity)
{
    switch (quantity) {
    case CurveQuantity::Resistance:
        return {u"抵抗値", u"Ω"};
    case CurveQuantity::Frequency:
        return {u"発振周波数", u"Hz"};
    // Leaves the switch for the return below it, so that every path yields a name and a unit.
    case CurveQuantity::Resolution:
        break;
    }
    return {u"温度分解能", u"℃"};
}

QString curveName(CurveQuantity quantity) { return QString::fromUtf16(textOf(quantity).name); }
QString unitOf(CurveQuantity quantity) { return QString::fromUtf16(textOf(quantity).unit); }

// The value must be in the plain unit, not in kΩ or kHz, because siValue() chooses the prefix
// itself: 4120 for a resistance reads "4.12 kΩ".
QString valueText(CurveQuantity quantity, double value) { return siValue(value, unitOf(quantity)); }

// An edge of an axis as its labels count it: kΩ, Hz or kHz, °C.
QString edgeText(CurveQuantity quantity, double value, bool withUnit = true)
{
    QString number, unit;
    switch (quantity) {
    case CurveQuantity::Resistance:
        // Six digits keep the upper edge as "1000"; with three, the 'g' format would turn it into
        // "1e+03".
        number = QString::number(value / 1000, 'g', 6);
        unit = QStringLiteral("kΩ");
        break;
    case CurveQuantity::Frequency:
        // The number and its unit must switch at the same limit: 100 stays "100 Hz", and 100000 is
        // divided to give "100 kHz".
        number = QString::number(value >= 1000 ? value / 1000 : value, 'g', 6);
        unit = value >= 1000 ? QStringLiteral("kHz") : QStringLiteral("Hz");
        break;
    case CurveQuantity::Resolution:
        number = QString::number(value, 'g', 6);
        unit = QStringLiteral("℃");
        break;
    }
    return withUnit ? number + u' ' + unit : number;
}

// "1〜1000 kΩ", "100 Hz〜100 kHz", "0.001〜1 ℃".
QString axisRange(CurveQuantity quantity)
{
    // The base is the lower edge and the upper edge is 1000 times as high, so an axis spans three
    // decades: 0.001 leads to 1. beyondEdge() relies on the same factor, and the two must change
    // together.
    const double base = axisOf(quantity).base;
    // Only the frequency edges can fall in different units, so only there does the lower edge
    // carry its own.
    const bool sameUnit = quantity != CurveQuantity::Frequency;
    return edgeText(quantity, base, !sameUnit) + QStringLiteral("〜") +
           edgeText(quantity, base * 1000);
}

bool allTemperatures(const std::vector<CelsiusRange>& ranges)
{
    // Holds only for a single unbroken range. A full span split into adjoining ranges would be
    // listed piece by piece, and an empty list gives false.
    return ranges.size() == 1 && ranges[0].first == curveFirstCelsius &&
           ranges[0].last == curveLastCelsius;
}

// "0〜100 ℃ のすべて", or "0〜18 ℃、25 ℃".
QString celsiusRanges(const std::vector<CelsiusRange>& ranges)
{
    if (allTemperatures(ranges))
        return QStringLiteral("%1〜%2 ℃ のすべて").arg(curveFirstCelsius).arg(curveLastCelsius);
    QStringList parts;
    // A range of one temperature is written as a single number, so 25 to 25 gives "25 ℃" and not
    // "25〜25 ℃".
    for (const CelsiusRange& r : ranges)
        parts << (r.first == r.last ? QStringLiteral("%1 ℃").arg(r.first)
                                    : QStringLiteral("%1〜%2 ℃").arg(r.first).arg(r.last));
    return parts.join(QStringLiteral("、"));
}

// The ranges followed by a particle: "のすべてで", but "0〜18 ℃ で".
QString celsiusRanges(const std::vector<CelsiusRange>& ranges, const QString& particle)
{
    return celsiusRanges(ranges) + (allTemperatures(ranges) ? QString() : QStringLiteral(" ")) +
           particle;
}

// Explains why a value could not be calculated and which field to change. Some causes have a fixed
// field in their text; others take the names from the failure's mask, which must then have at
// least one bit set for the sentence to have a subject.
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
        // Compares the whole mask and not one bit, so the specific sentence appears only when Rp
        // is the sole field named. With both Rp and Rs set, neither comparison holds and the last
        // sentence lists them as "Rs と Rp".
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
        // One arg() call fills both places marked %1, so the same list of fields appears in the
        // cause and in the advice.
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
    // Neither cause points to a particular field here, so both take the general advice after the
    // switch.
    case FailureCause::CalculationOverflow:
    case FailureCause::CalculationUnderflow:
        break;
    }
    return QStringLiteral("値が大きすぎるか小さすぎて計算できません。桁の大きすぎる値や小さすぎる"
                          "値がないか、各欄を見直してください。");
}

// "1 ℃ を超え", "1 kΩ を下回り": the edge a curve lies beyond.
QString beyondEdge(CurveQuantity quantity, bool above)
{
    const double base = axisOf(quantity).base;
    // Both phrases end in a connective form, so the caller has to continue the sentence. With a
    // base of 0.001 ℃ they read "1 ℃ を超え" and "0.001 ℃ を下回り".
    return above ? edgeText(quantity, base * 1000) + QStringLiteral(" を超え")
                 : edgeText(quantity, base) + QStringLiteral(" を下回り");
}

} // namespace

QString fieldCaption(std::size_t field) { return fieldName(field) + u'='; }

QString controlCaption(const ControlLayout& c)
{
    // The field index counts only for names and units. In the layout table, Label1 number 3 has
    // FieldUnit and field 0, so it shows the unit of the first field; a control with its own text
    // leaves the index at 0 and it is not read.
    switch (c.captionText) {
    case CaptionText::FieldName:
        return fieldCaption(c.field);
    case CaptionText::FieldUnit:
        return fromUtf8(fieldAt(c.field).unit);
    case CaptionText::Own:
        break;
    }
    return fromUtf8(c.caption);
}

QString fieldLabel(std::size_t field)
{
    const QString unit = fromUtf8(fieldAt(field).unit);
    // A field without a unit gets no brackets at all, which withParticle() then notices by the
    // missing closing bracket.
    return unit.isEmpty() ? fieldName(field)
                          : QStringLiteral("%1（%2）").arg(fieldName(field), unit);
}

QString fieldAccessibleName(std::size_t field)
{
    return fieldLabel(field) + QStringLiteral(": ") + fromUtf8(fieldAt(field).meaning);
}

QString unreadableFieldMessage(const FieldError& error)
{
    const std::size_t i = error.index;
    const QString example = fromUtf8(error.example);
    // The typed text is later passed to arg() together with the other parts. That form fills all
    // the places in one pass, so a "%3" typed by the user stays as typed and is not replaced by
    // the example.
    const QString quoted = QStringLiteral("「%1」").arg(shownText(error.text));
    switch (error.problem) {
    case TextProblem::Empty:
        return QStringLiteral("%1。数値を入力してください（例: %2）。")
            .arg(withParticle(fieldLabel(i), QStringLiteral("が空欄です")), example);
    // The three comma problems share one text, since the advice to use "." as the decimal point is
    // the same for each.
    case TextProblem::DecimalComma:
    case TextProblem::ThousandsSeparator:
    case TextProblem::AmbiguousComma:
        return QStringLiteral("%1%2は数値として読み取れません。小数点には「.」を使ってください"
                              "（例: %3）。")
            .arg(withParticle(fieldLabel(i), QStringLiteral("の")), quoted, example);
    case TextProblem::UnitAfterNumber: {
        const QString unit = fromUtf8(parameterFields.at(i).unit);
        // The unit to leave out is named here, so the sentence starts with the plain field name
        // and not with the label, which would show the unit twice. A field without a unit gets a
        // general wording for units and prefixes.
        const QString without = unit.isEmpty() ? QStringLiteral("単位や接頭語")
                                               : QStringLiteral("単位（%1）").arg(unit);
        return QStringLiteral("%1%2は数値として読み取れません。%3は付けずに数値だけを入力して"
                              "ください（例: %4）。")
            .arg(withParticle(fieldName(i), QStringLiteral("の")), quoted, without, example);
    }
    // These have no advice of their own and take the general sentence after the switch.
    case TextProblem::TooLarge:
    case TextProblem::TooSmall:
    case TextProblem::NotANumber:
        break;
    }
    return QStringLiteral("%1%2は数値として読み取れません。数値を入力してください（例: %3）。")
        .arg(withParticle(fieldLabel(i), QStringLiteral("の")), quoted, example);
}

QString curveFindingsMessage(const std::array<CurveReport, 3>& reports)
{
    QStringList lines;
    for (const CurveReport& r : reports) {
        // A curve gets one line for each missing part, because parts can differ in cause, and may
        // get a further line below.
        for (const MissingPart& m : r.missing)
            lines << QStringLiteral("・%1（%2）: %3")
                         .arg(curveName(r.quantity), celsiusRanges(m.ranges), causeText(m.failure));
        // A curve that leaves its axis only in part gets no line here; chartSummary() mentions it
        // instead.
        if (r.whollyOutside())
            lines << QStringLiteral("・%1は %2 %3、グラフの範囲（%4）の外です。")
                         .arg(curveName(r.quantity),
                              celsiusRanges(r.shownTemperatures(), QStringLiteral("で")),
                              beyondEdge(r.quantity, !r.above.empty()), axisRange(r.quantity));
    }
    // Tested before the heading is added, as the list would no longer be empty afterwards and
    // callers could not tell that there is nothing to report.
    if (lines.isEmpty())
        return {};
    lines.prepend(QStringLiteral("グラフに描けない曲線があります。"));
    return lines.join(u'\n');
}

// Both arrays are read with the same index, so the report at each place must belong to the curve
// at that place. The parts for one curve are its values, then the temperatures below the axis,
// above it and missing.
QString chartSummary(const std::array<Curve, 3>& curves, const std::array<CurveReport, 3>& reports)
{
    QStringList parts;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        const Curve& curve = curves[c];
        const CurveReport& r = reports[c];
        // A point that could not be calculated shows as a dash, which keeps the other values in
        // their places.
        const auto value = [&](const std::optional<double>& v) {
            return v ? valueText(curve.quantity, *v) : QStringLiteral("—");
        };
        QString part = curveName(curve.quantity) + u' ';
        if (curve.quantity == CurveQuantity::Resolution) {
            // Only the largest value is tested, so a report that has one must have the smallest as
            // well.
            part += r.largest ? QStringLiteral("最大 %1（%2 ℃）、最小 %3（%4 ℃）")
                                    .arg(value(r.largest->value))
                                    .arg(r.largest->celsius)
                                    .arg(value(r.smallest->value))
                                    .arg(r.smallest->celsius)
                              : QStringLiteral("—");
        } else if (c == 0) {
            // The first curve spells out the three temperatures. The branch below gives bare
            // values and depends on the same order of 0, 25 and 100 ℃ to be understood.
            part += QStringLiteral("%1（0 ℃）・%2（25 ℃）・%3（100 ℃）")
                        .arg(value(valueAt(curve, 0)), value(valueAt(curve, 25)),
                             value(valueAt(curve, 100)));
        } else {
            part += QStringLiteral("%1・%2・%3")
                        .arg(value(valueAt(curve, 0)), value(valueAt(curve, 25)),
                             value(valueAt(curve, 100)));
        }
        // For a resistance axis starting at 1 kΩ, a range from 80 to 100 adds "、80〜100 ℃ で 1 kΩ
        // を下回り範囲外".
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

QString siValue(double value, const QString& unit)
{
    // Zero has no finite logarithm, and infinity or NaN has no digits to count, so these must
    // leave before the exponent is worked out. Zero gives "0 Ω".
    if (!std::isfinite(value) || value == 0)
        return QString::number(value) + u' ' + unit;
    if (unit == QStringLiteral("℃")) {
        // Temperatures take no SI prefix. The value is rounded first, so the exponent below
        // belongs to the number as it will be shown.
        const double magnitude = std::fabs(QString::number(value, 'g', 3).toDouble());
        // Very small and very large values keep the 'g' format, which can use an exponent:
        // 0.00001234 gives "1.23e-05 ℃".
        if (magnitude < 1e-4 || magnitude >= 1e6)
            return QString::number(value, 'g', 3) + u' ' + unit;
        // Three significant digits, counted after rounding: 0.09996 gives "0.100".
        const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        // For 25.04 the exponent is 1, which leaves one decimal and gives "25.0". From 1000 up the
        // difference is negative, and the limit of 0 keeps the whole number: 1234 stays "1234".
        const int decimals = std::max(0, 2 - exponent);
        return QString::number(value, 'f', decimals) + u' ' + unit;
    }
    static constexpr const char16_t* prefixes[] = {u"p", u"n", u"μ", u"m", u"",
                                                   u"k", u"M", u"G", u"T"};
    // Round to three digits first, so that 999.6 becomes "1.00 k", not "1000".
    const double rounded = QString::number(value, 'g', 3).toDouble();
    // Each group is three powers of ten. Rounding down matters below 1: for 0.00412 the logarithm
    // divided by 3 is about -0.8, which must become -1 for "4.12 m", not 0.
    const int group = static_cast<int>(std::floor(std::log10(std::fabs(rounded)) / 3));
    // The prefixes run from group -4, "p", to group 4, "T". This check keeps the index group + 4
    // within the table's 0 to 8.
    if (group < -4 || group > 4)
        return QString::number(value, 'g', 3) + u' ' + unit;
    const double mantissa = rounded / std::pow(10.0, 3 * group);
    const double magnitude = std::fabs(mantissa);
    // The mantissa lies from 1 up to 1000, so fewer decimals as it grows keep three digits in all:
    // "4.12", "41.2", "412".
    const int decimals = magnitude >= 100 ? 0 : magnitude >= 10 ? 1 : 2;
    return QString::number(mantissa, 'f', decimals) + u' ' +
           QString::fromUtf16(prefixes[group + 4]) + unit;
}
