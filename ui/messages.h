#pragma once

#include "curve.h"
#include "curvereport.h"
#include "parameterreading.h"

#include <QString>

#include <array>
#include <cstddef>

// Every text the window shows or tells about a field, a curve or the chart, made
// from the field table and the figures of the chart layer.

struct ControlLayout;

// What a caption or the button shows: its own text, or a field's name or unit.
QString controlCaption(const ControlLayout& control);
// "R25=": the caption left of a field.
QString fieldCaption(std::size_t field);
// "R25（kΩ）", or "N" for a field without a unit.
QString fieldLabel(std::size_t field);
// "R25（kΩ）: 25 ℃ でのサーミスタの抵抗値", for a screen reader.
QString fieldAccessibleName(std::size_t field);

QString unreadableFieldMessage(const FieldError& error);
// One line per finding under a heading; empty when every curve shows in full.
QString curveFindingsMessage(const std::array<CurveReport, 3>& reports);

// The chart in numbers: each curve's values and where it leaves its axis.
QString chartSummary(const std::array<Curve, 3>& curves, const std::array<CurveReport, 3>& reports);
QString noCurvesSummary();

// A value with three significant digits and an SI prefix: "4.12 kΩ", "1.60 kHz".
QString siValue(double value, const QString& unit);
