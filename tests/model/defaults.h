#pragma once

#include "parameterreading.h"

inline FieldTexts defaultFieldTexts() {
    FieldTexts texts;
    for (std::size_t i = 0; i < parameterFieldCount; ++i)
        texts[i] = std::string(parameterFields[i].defaultText);
    return texts;
}

inline CircuitParameters defaultParameters() {
    return *readParameters(defaultFieldTexts()).parameters;
}
