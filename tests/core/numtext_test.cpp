/*
 * Checks the conversions between numbers and text, with the integer rounding and string helpers
 * beside them. DecimalText puts a space where a minus sign would stand, and LeadingNumber reads
 * the number at the start of a text, giving 0 if there is none. ParseAmount returns a value and
 * also rewrites the text it was given. The integer roundings take halves to the even neighbour and
 * throw KorvaError when out of range.
 */
#include "core/numtext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "core/errors.h"

namespace korva {
namespace {

TEST(DecimalText, Singles) {
  struct Case {
    float value;
    const char* text;
  };
  // Singles show at most seven significant digits, without a zero before the point. 9999999 is
  // still written plainly and 1e7 goes over to an exponent; at the small end .0001 is plain and
  // 0.00001 is not. Negative zero loses its sign.
  const Case cases[] = {
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {12.5f, " 12.5"},
      {0.5f, " .5"},
      {-0.5f, "-.5"},
      {-3.0f, "-3"},
      {17.5f, " 17.5"},
      {0.1f, " .1"},
      {1234567.8f, " 1234568"},
      {20.0f, " 20"},
      {1000.0f, " 1000"},
      {0.01f, " .01"},
      {-0.05f, "-.05"},
      {3.14159274f, " 3.141593"},
      {0.0001f, " .0001"},
      {9999999.0f, " 9999999"},
      {12345678.0f, " 1.234568E+07"},
      {1e7f, " 1E+07"},
      {0.00001f, " 1E-05"},
      {-1.5e-7f, "-1.5E-07"},
      {1e30f, " 1E+30"},
      {999999.99f, " 1000000"} /* 999999.9375 */,
      {0.3f, " .3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DecimalText(c.value), c.text);
  }
}

TEST(DecimalText, DoublesAndIntegers) {
  struct Case {
    double value;
    const char* text;
  };
  // Doubles show at most fifteen significant digits, which turns 0.1 + 0.2, stored slightly above
  // 0.3, into " .3".
  const Case cases[] = {
      {0.1 + 0.2, " .3"},
      {12.349, " 12.349"},
      {-0.5, "-.5"},
      {999999.99, " 999999.99"},
      {1.0 / 3, " .333333333333333"},
      {123456789012345.0, " 123456789012345"},
      {1e15, " 1E+15"},
      {1e-5, " 1E-05"},
      {1e100, " 1E+100"},
      {-2.0, "-2"},
      {-0.0, " 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DecimalText(c.value), c.text);
  }
  EXPECT_EQ(DecimalText(5), " 5");
  EXPECT_EQ(DecimalText(-3), "-3");
  EXPECT_EQ(DecimalText(0), " 0");
  // Written as a difference because 9223372036854775808 does not fit a signed 64-bit literal.
  EXPECT_EQ(DecimalText(std::int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
}

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  struct Case {
    const char* text;
    double value;
  };
  // An exponent mark without digits is ignored, so "1e+" is 1, and D marks an exponent as E does.
  // The sign must touch the number: " - 5" is 0. Values too large stop at DBL_MAX instead of
  // becoming infinite, but a zero before the exponent stays 0 however large the exponent is.
  const Case cases[] = {
      {"12abc", 12},
      {"  1234567", 1234567},
      {"3x", 3},
      {"", 0},
      {"-.5", -0.5},
      {"1e3", 1000},
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"+7", 7},
      {"\t 42", 42},
      {"5.", 5},
      {"1.5E+2x", 150},
      {"2D-1", 0.2},
      {"1e", 1},
      {"1e+", 1},
      {"3 4", 3},
      {"1.2.3", 1.2},
      {"--5", 0},
      {" - 5", 0},
      {"007", 7},
      {"12,5", 12},
      {"1e999", DBL_MAX},
      {"-1e999", -DBL_MAX},
      {"1e-999", 0},
      {"0.000e999999999999", 0},
      {"123456789e99999999999", DBL_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LeadingNumber(c.text), c.value);
  }
}

TEST(LeadingNumber, LooksOnlyAtTheFirstCharacters) {
  EXPECT_EQ(LeadingNumber("123456", 4), 1234);
  // Leading blanks use up the limit too: the two blanks are all that is looked at, so no digit is
  // found.
  EXPECT_EQ(LeadingNumber("  12", 2), 0);
  EXPECT_EQ(LeadingNumber("1e3", 2), 1);
  EXPECT_EQ(LeadingNumber("9", 0), 0);
  // A view that ends inside a number is not read beyond its end.
  const std::string text = "98765";
  EXPECT_EQ(LeadingNumber(std::string_view(text).substr(0, 3)), 987);
}

TEST(RoundToInteger, NearestTiesToEven) {
  struct Case {
    double value;
    std::int64_t rounded;
  };
  // 4503599627370497 is 2^52 + 1, where doubles are one apart. Adding 0.5 and cutting would give
  // ...498, so this row rules out that shortcut.
  const Case cases[] = {
      {2.5, 2},    {3.5, 4},   {-2.5, -2}, {-3.5, -4},
      {0.5, 0},    {-0.5, 0},  {1.5, 2},   {2.4999, 2},
      {2.5001, 3}, {-7.6, -8}, {0, 0},     {4503599627370497.0, 4503599627370497},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundToInteger(c.value), c.rounded);
  }
  EXPECT_EQ(RoundToInt16(32767.4), 32767);
  // A tie that goes to the even -32768 and just fits. At the other end 32767.5 goes to 32768 and
  // overflows.
  EXPECT_EQ(RoundToInt16(-32768.5), -32768);
}

TEST(RoundToInteger, OutOfRangeOverflows) {
  // 2^63 is the first double past the range. The largest 64-bit integer itself turns into 2^63 as
  // a double, so a plain "greater than" check against it would let this value through.
  const double tooBig[] = {NAN, INFINITY, -INFINITY, 9223372036854775808.0, -1e19};
  for (double value : tooBig) {
    SCOPED_TRACE(value);
    EXPECT_THROW(RoundToInteger(value), KorvaError);
  }
  const double tooBigFor16[] = {32767.5, 32768, -32768.6, 1e10, NAN};
  for (double value : tooBigFor16) {
    SCOPED_TRACE(value);
    try {
      RoundToInt16(value);
      ADD_FAILURE() << "no error";
    } catch (const KorvaError& e) {
      EXPECT_EQ(e.number(), err::kOverflow);
    }
  }
}

TEST(ParseAmount, TruncatesToTwoDecimalsAndRewritesTheText) {
  struct Case {
    const char* typed;
    double value;
    const char* text;
  };
  // Negative amounts and those above 999999.99 become 0, and the limit applies before the cut:
  // 999999.999 gives 0, not 999999.99. The cut keeps zeros in the text, as " 1.00" from 1.005
  // shows. 0.29 must stay 0.29, though 0.29 * 100 in doubles is just under 29 and cutting that
  // would lose a cent. Blank text becomes empty, but "abc" becomes " 0".
  const Case cases[] = {
      {"  1234567", 0, " 0"},
      {"12abc", 12, " 12"},
      {"-5", 0, " 0"},
      {"3.999", 3.99, " 3.99"},
      {"999999.999", 0, " 0"},
      {"12.349", 12.34, " 12.34"},
      {"", 0, ""},
      {"   ", 0, ""},
      {".5", 0.5, " .5"},
      {"4.35", 4.35, " 4.35"},
      {"0.29", 0.29, " .29"},
      {"1.005", 1, " 1.00"},
      {"999999.99", 999999.99, " 999999.99"},
      {" 12.5 ", 12.5, " 12.5"},
      {"abc", 0, " 0"},
      {"-0", 0, " 0"},
      {"0.001", 0, " .00"},
      {"12345678901", 0, " 0"},
      {"1234.56789", 1234.56, " 1234.56"},
      {"1e3", 1000, " 1000"},
      {"1e999", 0, " 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string text = c.typed;
    EXPECT_EQ(ParseAmount(text), c.value);
    EXPECT_EQ(text, c.text);
  }
}

TEST(TextHelpers, TrimPadAndCase) {
  EXPECT_EQ(TrimLeft("  a b  "), "a b  ");
  EXPECT_EQ(TrimRight("  a b  "), "  a b");
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("    "), "");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");  // only spaces are trimmed
  EXPECT_EQ(PadRight("abc", 5), "abc  ");
  // PadRight also cuts, so the result has exactly the length asked for.
  EXPECT_EQ(PadRight("abcdef", 4), "abcd");
  EXPECT_EQ(PadRight("", 0), "");
  EXPECT_EQ(ToLowerAscii("AbC \x8E\x9A Z"), "abc \x8E\x9A z");  // CP437 letters left alone
  EXPECT_EQ(ToUpperAscii("aBc \x84\x81 z"), "ABC \x84\x81 Z");
}

}  // namespace
}  // namespace korva
