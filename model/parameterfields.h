#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The seven fields of the window in index order: the one place that names them and
// fixes their units. The window's captions ("R25=", "kΩ"), its accessible names and
// its messages are all made from these rows, in UTF-8.
struct ParameterField {
    std::string_view name; // the parameter, as the caption shows it before "="
    std::string_view unit; // what a typed number counts; empty for a plain number
    // The unit's decimal prefix, and the unit without it, so that a text like "10MΩ"
    // can be read back into the field's own unit.
    int unitPowerOfTen;
    std::string_view baseUnit;
    std::string_view defaultText;
};

inline constexpr std::size_t parameterFieldCount = 7;

inline constexpr std::array<ParameterField, parameterFieldCount> parameterFields{{
    {"R25", "kΩ", 3, "Ω", "47"},
    {"B", "K", 0, "K", "3610"},
    {"C", "μF", -6, "F", "0.01"},
    {"Rs", "kΩ", 3, "Ω", "1"},
    {"Rp", "kΩ", 3, "Ω", "1000000"},
    {"N", "", 0, "", "2048"},
    {"K", "", 0, "", "1.3"},
}};

// Index of each field, for code that means one parameter rather than a loop over all.
namespace field {
inline constexpr std::size_t R25 = 0, B = 1, C = 2, Rs = 3, Rp = 4, N = 5, K = 6;
}
