#pragma once

#include "curve.h"
#include "parameterreading.h"

#include <QString>

#include <array>

// What the window tells the user when a calculation cannot be completed.
QString unreadableFieldMessage(const FieldError& error);
// Empty when every curve was drawn in full.
QString incompleteCurvesMessage(const std::array<Curve, 3>& curves);
