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

inline constexpr auto parameterFields = std::to_array<ParameterField>({
    {"R25", "kΩ", 3, "Ω", "47"},
    {"B", "K", 0, "K", "3610"},
    {"C", "μF", -6, "F", "0.01"},
    {"Rs", "kΩ", 3, "Ω", "1"},
    {"Rp", "kΩ", 3, "Ω", "1000000"},
    {"N", "", 0, "", "2048"},
    {"K", "", 0, "", "1.3"},
});

inline constexpr std::size_t parameterFieldCount = parameterFields.size();

// 10^n for |n| <= 22. Each such positive power is an exact double, and a negative
// one is a single correctly rounded division, so powerOfTen(-6) is the double
// nearest 10^-6: the literal 0.000001, bit for bit.
constexpr double powerOfTen(int n)
{
    double exact = 1.0;
    for (int i = 0; i < (n < 0 ? -n : n); ++i)
        exact *= 10.0;
    return n < 0 ? 1.0 / exact : exact;
}
static_assert(powerOfTen(3) == 1000 && powerOfTen(-6) == 0.000001 && powerOfTen(0) == 1);

// Index of each field, for code that means one parameter rather than a loop over all.
namespace field {
inline constexpr std::size_t R25 = 0, B = 1, C = 2, Rs = 3, Rp = 4, N = 5, K = 6;
}
