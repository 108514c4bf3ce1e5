// Format pictures. Digits fill the places of the integer part from the right; a literal
// between digit places (the spaces of "### ### ##0") is shown only when a digit is shown to its
// left, so 1234 gives "1 234" and 12 gives "12"; literals before the first or after the last
// place are always copied (" ##0.00" keeps its leading space). The "-" of a negative value goes
// straight before the first digit (after the leading literals): -5 in " ##0.00" is " -5.00".
// A "#" integer place shows nothing for a zero value; a "#" decimal place drops a trailing zero.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "core/numtext.h"
#include "core/significant_digits.h"

namespace korva {

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

bool IsPlace(char c) {
  return c == '#' || c == '0';
}

// |value| = 0.digits * 10^pointAt, i.e. the first `pointAt` digits are the integer part.
struct Decimal {
  bool negative = false;
  std::string digits;
  int pointAt = 0;
};

// The exact count of a Money value.
Decimal DecimalOf(Money value) {
  const std::int64_t count = value.Count();
  // Through unsigned so that the most negative count has a magnitude too.
  const std::uint64_t magnitude = count < 0 ? 0 - static_cast<std::uint64_t>(count) : count;
  Decimal d{count < 0, std::to_string(magnitude), 0};
  d.pointAt = static_cast<int>(d.digits.size()) - 4;
  return d;
}

// A number by as many significant digits as its decimal text shows (15 for a double, 7 for a
// single); rounding those digits to the places shown treats 2.345 as the 2.345 it stands for
// (2.35), as Money does.
Decimal DecimalOf(double value, int significant) {
  SignificantDigits d = ToSignificantDigits(value, significant);
  return {std::signbit(value), std::move(d.digits), d.exponent + 1};
}

// Rounds to `decimals` places, halves away from zero: the integer digits (no leading zeros,
// empty for zero) and exactly `decimals` fraction digits.
void RoundTo(const Decimal& d, int decimals, std::string& integer, std::string& fraction) {
  std::string digits = d.digits;
  int pointAt = d.pointAt;
  if (pointAt < 0) {  // leading zeros after the point
    digits.insert(0, -pointAt, '0');
    pointAt = 0;
  }
  const std::size_t keep = static_cast<std::size_t>(pointAt + decimals);
  if (digits.size() < keep) digits.append(keep - digits.size(), '0');
  const bool roundUp = digits.size() > keep && digits[keep] >= '5';
  digits.resize(keep);
  if (roundUp) {
    std::size_t i = keep;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(0, 1, '1');
      ++pointAt;
    } else {
      ++digits[i - 1];
    }
  }
  integer = digits.substr(0, pointAt);
  fraction = digits.substr(pointAt);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
}

std::string IntegerPart(std::string_view picture, std::string digits, bool negative) {
  const std::size_t first = picture.find_first_of("#0");
  if (first == std::string_view::npos) return std::string(picture) + (negative ? "-" : "") + digits;
  const std::size_t last = picture.find_last_of("#0");
  const std::string_view places = picture.substr(first, last - first + 1);
  const bool grouped = places.find(',') != std::string_view::npos;

  // The leftmost "0" place and every place right of it always show a digit.
  const std::size_t zero = places.find('0');
  std::size_t minimum = 0;
  if (zero != std::string_view::npos) {
    minimum = std::count_if(places.begin() + zero, places.end(), IsPlace);
  }
  if (digits.size() < minimum) digits.insert(0, minimum - digits.size(), '0');

  std::string reversed(picture.rbegin(), picture.rend() - last - 1);  // trailing literals
  std::string pending;  // literals waiting for a digit on their left
  std::size_t shown = 0;
  auto showDigit = [&] {
    if (grouped && shown > 0 && shown % 3 == 0) reversed += ',';
    reversed += digits[digits.size() - 1 - shown++];
  };
  for (auto c = places.rbegin(); c != places.rend(); ++c) {
    if (IsPlace(*c)) {
      if (shown == digits.size()) continue;
      reversed += pending;
      pending.clear();
      showDigit();
    } else if (!(grouped && *c == ',')) {
      pending += *c;
    }
  }
  while (shown < digits.size()) showDigit();  // more digits than places: all of them
  if (negative) reversed += '-';
  std::string text(picture.substr(0, first));
  return text.append(reversed.rbegin(), reversed.rend());
}

std::string FractionPart(std::string_view picture, const std::string& digits) {
  // A "#" place drops its digit when only zeros at "#" places follow it.
  std::size_t keep = digits.size();
  std::size_t place = picture.size();
  while (keep > 0) {
    place = picture.find_last_of("#0", place - 1);
    if (picture[place] == '0' || digits[keep - 1] != '0') break;
    --keep;
  }
  std::string text;
  std::size_t next = 0;
  for (char c : picture) {
    if (!IsPlace(c)) {
      text += c;
    } else if (next++ < keep) {
      text += digits[next - 1];
    }
  }
  return text;
}

std::string Format(const Decimal& value, std::string_view picture) {
  const std::size_t point = picture.find('.');
  const std::string_view integerPicture = picture.substr(0, point);
  const std::string_view fractionPicture =
      point == std::string_view::npos ? std::string_view() : picture.substr(point + 1);
  const int decimals =
      static_cast<int>(std::count_if(fractionPicture.begin(), fractionPicture.end(), IsPlace));

  std::string integer;
  std::string fraction;
  RoundTo(value, decimals, integer, fraction);
  // What rounds to zero shows no sign: -0.001 is "0.00".
  const bool negative = value.negative && (integer.find_first_not_of('0') != std::string::npos ||
                                           fraction.find_first_not_of('0') != std::string::npos);
  std::string text = IntegerPart(integerPicture, integer, negative);
  if (point != std::string_view::npos) text += '.' + FractionPart(fractionPicture, fraction);
  return text;
}

std::string FitField(std::string text, std::string_view picture, std::size_t width) {
  if (width == 0) width = picture.size();
  if (text.size() >= width) return text.substr(0, width);
  return std::string(width - text.size(), ' ') + text;
}

std::string FormatOf(double value, int significant, std::string_view picture) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  return Format(DecimalOf(value, significant), picture);
}

}  // namespace

std::string FormatPicture(double value, std::string_view picture) {
  return FormatOf(value, kDoubleDigits, picture);
}

std::string FormatPicture(float value, std::string_view picture) {
  return FormatOf(value, kSingleDigits, picture);
}

std::string FormatPicture(Money value, std::string_view picture) {
  return Format(DecimalOf(value), picture);
}

std::string FormatField(double value, std::string_view picture, std::size_t width) {
  return FitField(FormatPicture(value, picture), picture, width);
}

std::string FormatField(float value, std::string_view picture, std::size_t width) {
  return FitField(FormatPicture(value, picture), picture, width);
}

std::string FormatField(Money value, std::string_view picture, std::size_t width) {
  return FitField(FormatPicture(value, picture), picture, width);
}

}  // namespace korva
