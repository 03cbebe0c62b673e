#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The seven fields of the window in index order, with the caption that names each
// one to the user and the text it starts with.
struct ParameterField {
    std::string_view caption;
    std::string_view defaultText;
};

inline constexpr std::size_t parameterFieldCount = 7;

inline constexpr std::array<ParameterField, parameterFieldCount> parameterFields{{
    {"R25=", "47"},     // kΩ
    {"B=", "3610"},     // K
    {"C=", "0.01"},     // μF
    {"Rs=", "1"},       // kΩ
    {"Rp=", "1000000"}, // kΩ
    {"N=", "2048"},     // frequency step 44100 / 2 / N Hz
    {"K=", "1.3"},
}};
