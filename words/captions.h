#pragma once

#include <cstddef>
#include <string>

// What each field's caption shows and what a screen reader calls each control, made from
// the field table.

// "R25": the parameter as its caption names it.
std::string fieldName(std::size_t field);
// "R25=": the caption left of a field.
std::string fieldCaption(std::size_t field);
// "R25（kΩ）", or "N" for a field without a unit.
std::string fieldLabel(std::size_t field);
// "25 ℃ でのサーミスタの抵抗値": what the field means to the circuit.
std::string fieldMeaning(std::size_t field);
// "R25（kΩ）：25 ℃ でのサーミスタの抵抗値", for a screen reader.
std::string fieldAccessibleName(std::size_t field);
// The same with the field's default: "…の抵抗値（初期値 47）".
std::string fieldToolTip(std::size_t field);
// "44100 / 2 / N": the frequency step as the texts write it.
std::string frequencyStepFormula();
// The drawing area's name, for a screen reader.
std::string chartAccessibleName();
