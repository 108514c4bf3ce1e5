#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/errors.h"
#include "core/numtext.h"
#include "core/significant_digits.h"

namespace korva {

namespace {

// Decimal text rounds to `significant` digits, then writes the digits plainly unless the
// decimal exponent of the first digit is below -4 or reaches `significant`; those magnitudes
// get the exponent form " 1.234568E+07", " 1E-05". So every value from .0001 up to 9999999
// (singles) or 999999999999999 (doubles) is written without an exponent, and the two-decimal
// truncation of amounts always finds its point.
std::string DecimalTextOf(double value, int significant) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  if (value == 0) return " 0";  // also -0

  SignificantDigits d = ToSignificantDigits(value, significant);
  std::string& digits = d.digits;
  const int exponent = d.exponent;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = value < 0 ? "-" : " ";
  if (exponent < -4 || exponent >= significant) {
    text += digits[0];
    if (digits.size() > 1) text += "." + digits.substr(1);
    const std::string magnitude = std::to_string(std::abs(exponent));
    text += exponent < 0 ? "E-" : "E+";
    if (magnitude.size() < 2) text += '0';
    return text + magnitude;
  }
  if (exponent < 0) return text + "." + std::string(-exponent - 1, '0') + digits;
  const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits)
    return text + digits + std::string(integerDigits - digits.size(), '0');
  return text + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::int64_t CheckedInteger(double nearest) {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (!(nearest >= -kTwoTo63 && nearest < kTwoTo63)) throw KorvaError(err::kOverflow);  // NaN too
  return static_cast<std::int64_t>(nearest);
}

}  // namespace

std::string DecimalText(float value) {
  return DecimalTextOf(value, 7);
}

std::string DecimalText(double value) {
  return DecimalTextOf(value, 15);
}

std::string DecimalText(std::int64_t value) {
  return (value < 0 ? "" : " ") + std::to_string(value);
}

// Reads [spaces] [sign] digits [. digits] [E|D [sign] digits]. A number too large for a double
// gives the largest double of its sign (so range checks refuse it and nothing becomes
// infinite); one too small gives 0.
double LeadingNumber(std::string_view text, std::size_t maxChars) {
  text = text.substr(0, std::min(maxChars, text.size()));
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  std::string number;  // the digits and point, for from_chars (which takes no sign)
  int integerDigits = 0;
  int significantFrom = -1;  // index among all mantissa digits of the first non-zero digit
  int mantissaDigits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++integerDigits, ++mantissaDigits) {
    if (significantFrom < 0 && text[i] != '0') significantFrom = mantissaDigits;
    number += text[i];
  }
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    for (; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits) {
      if (significantFrom < 0 && text[i] != '0') significantFrom = mantissaDigits;
      number += text[i];
    }
  }
  if (mantissaDigits == 0) return 0;
  if (significantFrom < 0) return negative ? -0.0 : 0.0;

  long exponent = 0;
  if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
    if (j < text.size() && IsDigit(text[j])) {
      for (; j < text.size() && IsDigit(text[j]); ++j) {
        if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
      }
      if (negativeExponent) exponent = -exponent;
    }
  }
  number += "e" + std::to_string(exponent);

  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    const long magnitude = integerDigits - significantFrom + exponent;
    value = magnitude > 0 ? DBL_MAX : 0.0;
  }
  return negative ? -value : value;
}

std::int64_t RoundToInteger(double value) {
  double nearest = std::round(value);  // halves away from zero
  if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(nearest, 2.0) != 0) {
    nearest -= std::copysign(1.0, value);  // a tie goes to the even neighbour
  }
  return CheckedInteger(nearest);
}

std::int16_t RoundToInt16(double value) {
  const std::int64_t nearest = RoundToInteger(value);
  if (nearest < std::numeric_limits<std::int16_t>::min() ||
      nearest > std::numeric_limits<std::int16_t>::max()) {
    throw KorvaError(err::kOverflow);
  }
  return static_cast<std::int16_t>(nearest);
}

double ParseAmount(std::string& text) {
  text = Trim(text);
  if (text.empty()) return 0;
  double value = LeadingNumber(text, 10);
  if (value < 0 || value > 999999.99) value = 0;
  text = DecimalText(value);
  // Cutting the text, not the value, keeps 4.35 at 4.35 although 4.35 * 100 is 434.99...
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    text.resize(std::min(text.size(), point + 3));
    value = LeadingNumber(text);
  }
  return value;
}

std::string TrimLeft(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TrimRight(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) {
  return TrimLeft(TrimRight(text));
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::string padded(text.substr(0, std::min(width, text.size())));
  padded.resize(width, ' ');
  return padded;
}

char ToLowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char ToUpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = ToLowerAscii(c);
  return lower;
}

std::string ToUpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = ToUpperAscii(c);
  return upper;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return ToLowerAscii(x) == ToLowerAscii(y); });
}

bool LessNoCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(ToLowerAscii(x)) < static_cast<unsigned char>(ToLowerAscii(y));
  });
}

}  // namespace korva
