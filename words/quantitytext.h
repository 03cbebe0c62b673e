#pragma once

#include "curve.h"
#include "curvereport.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Whether a quantity's values take SI prefixes. One rule writes every value: three
// significant digits, with the prefix from pico to tera that leaves 1 to 999 before
// it where the unit takes prefixes (Ω, Hz), and in e-notation where it would need
// more than three digits before the point or more than two zeros after it without
// one: "617 μHz" beside "1.71 mHz", "4.11e+05 ℃" beside "3.43e-05 ℃".
enum class SiPrefixes : std::uint8_t {
    None, // "0.0343 ℃", "853 ℃", "4.11e+05 ℃"
    All,  // "500 mΩ", "47.0 kΩ", "76.9 mHz", "5.37 μHz"
};

// How the window writes each curve's quantity: its name, the unit of its values, and
// the unit its axis caption counts in.
struct QuantityText {
    CurveQuantity quantity;
    std::string_view name; // "抵抗値"
    std::string_view unit; // of the values, before any prefix: "Ω"
    SiPrefixes prefixes;
    // The axis caption's unit, in which the axis's edges are written: the resistance
    // axis counts in kΩ, 1000 of the values' ohms.
    std::string_view axisUnit;
    double valuesPerAxisUnit;
};

const QuantityText& quantityText(CurveQuantity quantity);

std::string quantityName(CurveQuantity quantity);
// "(kΩ)": the caption above an axis's labels.
std::string axisCaption(CurveQuantity quantity);
// A value of the quantity, three significant digits: "4.12 kΩ", "1.60 kHz", "0.0343 ℃".
std::string valueText(CurveQuantity quantity, double value);
// An edge of the quantity's axis as its labels count it: "1000 kΩ", "100 kHz", "1 ℃".
std::string edgeText(CurveQuantity quantity, double value, bool withUnit = true);
// "1〜1000 kΩ", "100 Hz〜100 kHz", "0.001〜1 ℃".
std::string axisRange(CurveQuantity quantity);
// The edge of the quantity's axis that a value lies beyond: "1 ℃", "1 kΩ".
std::string edgeBeyond(CurveQuantity quantity, bool above);

// "0〜100 ℃ の全域", or "0〜18 ℃、25 ℃".
std::string celsiusRanges(const std::vector<CelsiusRange>& ranges);
// The ranges followed by a particle: "の全域で", but "0〜18 ℃ で".
std::string celsiusRanges(const std::vector<CelsiusRange>& ranges, std::string_view particle);

// A value with three significant digits and an SI prefix: "4.12 kΩ", "1.60 kHz"; a
// value no allowed prefix fits is written as plainValue writes it, and one beyond
// tera in e-notation: "1.00e+303 Ω".
std::string siValue(double value, std::string_view unit, SiPrefixes prefixes = SiPrefixes::All);
// Three significant digits without a prefix: "0.0343 ℃", "854 ℃"; from 1000 up and
// under 0.001 in e-notation, still three digits: "4.11e+05 ℃", "1.00e-07 ℃".
std::string plainValue(double value, std::string_view unit);
