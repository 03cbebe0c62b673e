#pragma once

#include <string>

// A double as Qt's QString::number writes it, in ASCII whatever the process locale:
// 'g' with `precision` significant digits and trailing zeros dropped ("1.6", "1e+06",
// "2.34e-05"), or 'f' with `precision` decimals ("15.00"). Ties round away from zero
// ("0.125" to 2 decimals is "0.13"), zero has no sign, and the non-finite values are
// "inf", "-inf" and "nan".
std::string numberText(double value, char format = 'g', int precision = 6);
