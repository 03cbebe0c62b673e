#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The pattern with each "%1" … "%9" replaced by that argument, all in one pass, so
// that a "%2" inside an argument stays as it is.
std::string filledIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The parts with the separator between each two.
std::string joined(const std::vector<std::string>& parts, std::string_view separator);

// Names of things of one kind, curves or fields, as one list: "抵抗値・発振周波数・温度
// 分解能", "C・K". The middle dot parts every two, where "A、B と C" would read as
// English.
std::string listed(const std::vector<std::string>& names);
