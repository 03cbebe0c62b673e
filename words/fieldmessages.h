#pragma once

#include "parameterreading.h"

#include <string>

// What the window tells a user whose field it cannot read: the field, the cause as
// far as the text shows it, and a text the field does read.
std::string unreadableFieldMessage(const FieldError& error);
