// Prints, as JSON, the texts the real window shows a screen reader, made by the same
// functions the window uses: the accessibility test compares the tree with them.
#include "captions.h"
#include "chartoutcome.h"
#include "chartsummary.h"
#include "fieldmessages.h"
#include "keeptogether.h"
#include "utf8text.h"

#include "defaults.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char* argv[])
{
    // QCoreApplication needs no display, so the texts can be made without an X server.
    QCoreApplication app(argc, argv);
    QJsonArray fieldNames;
    for (std::size_t i = 0; i < parameterFieldCount; ++i)
        fieldNames.append(fromUtf8(fieldAccessibleName(i)));
    // reportCurves takes field values together with curves, so each pair must come from the same
    // input: the defaults with curves, nZero with nZeroCurves.
    const auto curves = computeCurves(defaultParameters());
    FieldTexts texts = defaultFieldTexts();
    // With N alone unreadable, readParameters(texts) has an error to report; the dereference of
    // that error further down relies on it.
    texts[field::N] = "abc";
    FieldValues nZero = defaultFieldValues();
    // Zero does read as a number, so this case gets as far as computeCurves and its text comes
    // from the report on the curves.
    nZero[field::N] = 0;
    const auto nZeroCurves = computeCurves(parametersOf(nZero));
    const QJsonObject all{
        {"fieldNames", fieldNames},
        {"nFieldName", fromUtf8(fieldAccessibleName(field::N))},
        {"chartName", fromUtf8(chartAccessibleName())},
        {"noCurves", fromUtf8(noCurvesSummary())},
        {"defaultSummary",
         fromUtf8(chartSummary(curves, reportCurves(defaultFieldValues(), curves)))},
        {"defaultOutcome", fromUtf8(chartOutcome(reportCurves(defaultFieldValues(), curves)))},
        {"nZeroOutcome", fromUtf8(chartOutcome(reportCurves(nZero, nZeroCurves)))},
        {"nNotANumberAlert",
         fromUtf8(keptTogether(unreadableFieldMessage(*readParameters(texts).error)))},
    };
    const QByteArray json = QJsonDocument(all).toJson();
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}
