/*
 * Tells whether two units texts differ by reducing both to a key, lower-cased, trimmed and with a
 * plain 2 for the superscript, and comparing the keys.
 */
#include "materials/units.h"

#include <algorithm>
#include <string>

#include "core/numtext.h"

namespace korva {

namespace {

constexpr char kCodePageSquared = '\xFD';

std::string UnitsKey(std::string_view units) {
  std::string key = Trim(ToLowerAscii(units));
  std::replace(key.begin(), key.end(), kCodePageSquared, '2');
  return key;
}

}  // namespace

bool UnitsDiffer(std::string_view a, std::string_view b) {
  const std::string ka = UnitsKey(a);
  const std::string kb = UnitsKey(b);
  return !ka.empty() && !kb.empty() && ka != kb;
}

}  // namespace korva
