#pragma once

#include "circuitformulas.h"
#include "parameterreading.h"

inline CircuitParameters defaultParameters()
{
    return *readParameters(defaultFieldTexts()).parameters;
}

// The SI parameters of numbers typed in the window's units.
inline CircuitParameters parametersOf(const FieldValues& typed)
{
    return formulas::parametersFrom<CircuitParameters>(typed);
}
