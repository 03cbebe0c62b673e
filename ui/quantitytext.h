#pragma once

#include "curve.h"
#include "curvereport.h"

#include <QString>
#include <QStringView>

#include <vector>

// How the window writes each curve's quantity: its name, the unit of its values, and
// the unit its axis caption counts in.
struct QuantityText {
    CurveQuantity quantity;
    QStringView name;   // "抵抗値"
    QStringView unit;   // of the values, before any prefix: "Ω"
    bool takesSiPrefix; // "4.12 kΩ"; without one, "0.0343 ℃"
    // The axis caption's unit, in which the axis's edges are written: the resistance
    // axis counts in kΩ, 1000 of the values' ohms.
    QStringView axisUnit;
    double valuesPerAxisUnit;
};

const QuantityText& quantityText(CurveQuantity quantity);

QString quantityName(CurveQuantity quantity);
// "(kΩ)": the caption above an axis's labels.
QString axisCaption(CurveQuantity quantity);
// A value of the quantity, three significant digits: "4.12 kΩ", "1.60 kHz", "0.0343 ℃".
QString valueText(CurveQuantity quantity, double value);
// An edge of the quantity's axis as its labels count it: "1000 kΩ", "100 kHz", "1 ℃".
QString edgeText(CurveQuantity quantity, double value, bool withUnit = true);
// "1〜1000 kΩ", "100 Hz〜100 kHz", "0.001〜1 ℃".
QString axisRange(CurveQuantity quantity);
// The edge of the quantity's axis that a value lies beyond: "1 ℃", "1 kΩ".
QString edgeBeyond(CurveQuantity quantity, bool above);

// "0〜100 ℃ の全域", or "0〜18 ℃、25 ℃".
QString celsiusRanges(const std::vector<CelsiusRange>& ranges);
// The ranges followed by a particle: "の全域で", but "0〜18 ℃ で".
QString celsiusRanges(const std::vector<CelsiusRange>& ranges, const QString& particle);

// A value with three significant digits and an SI prefix: "4.12 kΩ", "1.60 kHz".
QString siValue(double value, const QString& unit);
// Three significant digits without a prefix: "0.0343 ℃", "854 ℃".
QString plainValue(double value, const QString& unit);
