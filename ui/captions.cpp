/*
 * Makes the Japanese captions, labels and tooltips from the field table and the meanings listed
 * here. Field texts are looked up by index, and the longer ones are built from the shorter:
 * fieldToolTip adds the default to fieldAccessibleName, which joins fieldLabel and fieldMeaning.
 */
#include "captions.h"

#include "circuitparameters.h"
#include "form1layout.h"
#include "parameterfields.h"
#include "quantitytext.h"
#include "utf8text.h"

namespace {

// In the field table's order.
const std::array<QStringView, parameterFieldCount> fieldMeanings{
    u"25 ℃ でのサーミスタの抵抗値",
    u"サーミスタの B 定数",
    u"発振回路のコンデンサの容量",
    u"サーミスタに直列につなぐ抵抗",
    u"サーミスタと Rs の組に並列につなぐ抵抗",
    u"周波数の刻み %1 Hz を決める数",
    u"発振回路の定数",
};

} // namespace

QString fieldName(std::size_t field) { return fromUtf8(parameterFields.at(field).name); }

QString fieldCaption(std::size_t field) { return fieldName(field) + u'='; }

QString controlCaption(const ControlLayout& c)
{
    switch (c.captionText) {
    case CaptionText::FieldName:
        return fieldCaption(c.field);
    case CaptionText::FieldUnit:
        return fromUtf8(parameterFields.at(c.field).unit);
    case CaptionText::AxisUnit:
        return axisCaption(c.axis);
    case CaptionText::Own:
        break;
    }
    return fromUtf8(c.caption);
}

QString fieldLabel(std::size_t field)
{
    const QString unit = fromUtf8(parameterFields.at(field).unit);
    return unit.isEmpty() ? fieldName(field)
                          : QStringLiteral("%1（%2）").arg(fieldName(field), unit);
}

QString fieldMeaning(std::size_t field)
{
    // at throws for an index past the last field.
    const QString meaning = fieldMeanings.at(field).toString();
    // Only the meaning of N holds a %1; on the others arg would find nothing to replace and Qt
    // would log a warning.
    return field == field::N ? meaning.arg(frequencyStepFormula()) : meaning;
}

QString frequencyStepFormula()
{
    // The cast drops any fraction, so the rate reads as a whole number.
    return QStringLiteral("%1 / 2 / N").arg(static_cast<int>(sampleRate));
}

QString fieldAccessibleName(std::size_t field)
{
    return fieldLabel(field) + QStringLiteral("：") + fieldMeaning(field);
}

QString fieldToolTip(std::size_t field)
{
    return QStringLiteral("%1（初期値 %2）")
        .arg(fieldAccessibleName(field), fromUtf8(parameterFields.at(field).defaultText));
}

QString chartAccessibleName() { return QStringLiteral("グラフ"); }
