// The three number-to-text and text-to-number rules used everywhere, and small text helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/money.h"

namespace korva {

// Decimal text: a space before a non-negative number, "-" before a negative one, no trailing
// zeros, no leading zero before the point (" 12.5", " .5", "-.5", " 0"). Singles keep 7
// significant digits, doubles 15. Below .0001, and from 8 (singles) or 16 (doubles) integer
// digits on, the exponent form is written: " 1.234568E+07", " 1E-05".
std::string DecimalText(float value);
std::string DecimalText(double value);
std::string DecimalText(std::int64_t value);
inline std::string DecimalText(int value) {
  return DecimalText(static_cast<std::int64_t>(value));
}

// The number at the start of a text: leading spaces skipped, what follows ignored, 0 when
// there is none. Only the first `maxChars` characters are looked at. Never fails: a number
// beyond the range of a double gives the largest double of its sign, a tiny one 0.
double LeadingNumber(std::string_view text, std::size_t maxChars = std::string_view::npos);

// A format picture ("#####0.00", "###,###,##0.00", "### ### ##0", " ####" ...): rounded to
// the decimals shown (halves away from zero), "-" before a negative value. A double is
// rounded from its 15 significant digits (2.345 gives 2.35), Money from its exact count, and
// a single from its decimal text of at most 7 significant digits, the figure that was typed
// and that DecimalText shows (0.835 gives 0.84, where its double 0.83499997... gives 0.83).
std::string FormatPicture(double value, std::string_view picture);
std::string FormatPicture(float value, std::string_view picture);
std::string FormatPicture(Money value, std::string_view picture);
// The same, right-aligned in a field as wide as `width` (the picture's length when 0);
// a longer text keeps its first characters.
std::string FormatField(double value, std::string_view picture, std::size_t width = 0);
std::string FormatField(float value, std::string_view picture, std::size_t width = 0);
std::string FormatField(Money value, std::string_view picture, std::size_t width = 0);

// To the nearest integer, ties to even. Out of range raises KorvaError(err::kOverflow).
std::int64_t RoundToInteger(double value);
std::int16_t RoundToInt16(double value);

// Reads an amount typed by the user and rewrites the text the way it was taken: trimmed,
// first 10 characters read, 0 outside 0..999999.99, truncated to two decimals.
double ParseAmount(std::string& text);

// Text helpers (the trims remove spaces only; ASCII letters only change case, whatever the
// locale).
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);
std::string PadRight(std::string_view text, std::size_t width);  // cut or padded with spaces
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
char ToLowerAscii(char c);
char ToUpperAscii(char c);
// Equal, or ordered, without regard to the case of ASCII letters.
bool EqualNoCase(std::string_view a, std::string_view b);
bool LessNoCase(std::string_view a, std::string_view b);

}  // namespace korva
