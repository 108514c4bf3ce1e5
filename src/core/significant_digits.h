// The decimal digits of a double to a number of significant digits (inside the number texts).
#pragma once

#include <string>

namespace korva {

// |value| = d.ddd * 10^exponent, rounded to `count` digits (trailing zeros kept). Finite
// values only; 0 gives "000..." and exponent 0.
struct SignificantDigits {
  std::string digits;
  int exponent = 0;
};
SignificantDigits ToSignificantDigits(double value, int count);

}  // namespace korva
