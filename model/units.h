#pragma once

// Aliases that carry the unit in the type name; arithmetic stays plain double.
using Ohm = double;
using Kelvin = double;
using Celsius = double;
using Farad = double;
using Hertz = double;
