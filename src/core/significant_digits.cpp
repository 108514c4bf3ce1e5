/*
 * Splits the scientific text of a double's magnitude into digits and a decimal exponent; the
 * value's sign is left to the caller.
 */
#include "core/significant_digits.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace korva {

SignificantDigits ToSignificantDigits(double value, int count) {
  // to_chars rounds correctly and, unlike printf, ignores the locale's decimal point.
  char buffer[64];
  // The precision counts only digits after the point. Rounding may carry into the exponent: 9.996
  // to 3 digits becomes "1.00e+01", so "100" and 1.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, count - 1);
  const std::string_view scientific(buffer, result.ptr - buffer);  // d.ddddde+XX
  const std::size_t e = scientific.find('e');
  SignificantDigits d;
  for (char c : scientific.substr(0, e)) {
    if (c != '.') d.digits += c;
  }
  // Starts past the exponent's sign, since from_chars rejects a "+".
  std::from_chars(scientific.data() + e + 2, scientific.data() + scientific.size(), d.exponent);
  if (scientific[e + 1] == '-') d.exponent = -d.exponent;
  return d;
}

}  // namespace korva
