/*
 * Gives tests the circuit parameters that the default field texts read as.
 */
#pragma once

#include "parameterreading.h"

inline CircuitParameters defaultParameters()
{
    return *readParameters(defaultFieldTexts()).parameters;
}
