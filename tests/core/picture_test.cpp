#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/numtext.h"

namespace korva {
namespace {

struct PictureCase {
  double value;
  const char* picture;
  const char* text;
};

TEST(FormatPicture, Doubles) {
  // A comma turns on grouping for the whole number, even beyond the places given. A blank is a
  // literal at its own place: 12345678901 fills the last six places as 678 901 and the surplus
  // digits stand undivided in front. A blank between places vanishes when no digit precedes it,
  // but one before the first place stays, with the sign after it.
  const PictureCase cases[] = {
      {1234.5, "#####0.00", "1234.50"},
      {0, "#####0.00", "0.00"},
      {0.005, "#####0.00", "0.01"},  // a half, away from zero
      {-0.005, "#####0.00", "-0.01"},
      {2.345, "#####0.00", "2.35"},   // the 2.345 it stands for
      {-0.004, "#####0.00", "0.00"},  // no "-0.00"
      {-0.0, "#####0.00", "0.00"},
      {-12.5, "#####0.00", "-12.50"},
      {9.999, "#####0.00", "10.00"},
      {12345678, "#####0.00", "12345678.00"},  // more digits than places
      {2.5, "########0", "3"},
      {-2.5, "########0", "-3"},
      {0.4, "########0", "0"},
      {99999999.5, "########0", "100000000"},
      {1234567.891, "###,###,##0.00", "1,234,567.89"},
      {123, "###,###,##0.00", "123.00"},
      {1000, "###,###,##0.00", "1,000.00"},
      {-1000, "###,###,##0.00", "-1,000.00"},
      {1e12, "###,###,##0.00", "1,000,000,000,000.00"},  // all digits grouped
      {999.995, "###,###,##0.00", "1,000.00"},
      {1234567.5, "#,###,##0.00", "1,234,567.50"},
      {1234, "### ### ##0", "1 234"},
      {12, "### ### ##0", "12"},
      {0, "### ### ##0", "0"},
      {1234567, "### ### ##0", "1 234 567"},
      {12345678901, "### ### ##0", "12345 678 901"},
      {-1234, "### ### ##0", "-1 234"},
      {17.5, "###0.00", "17.50"},
      {5, " ##0.00", " 5.00"},
      {-5, " ##0.00", " -5.00"},
      {999.5, " ##0.00", " 999.50"},
      {12, " ####", " 12"},
      {0, " ####", " "},    // "#" shows no digit for zero
      {0.5, "#.##", ".5"},  // "#" decimals drop trailing zeros
      {3, "#.##", "3."},
      {0.25, "0.0#", "0.25"},
      {0.2, "0.0#", "0.2"},
      {12.5, "$##0.00 DR", "$12.50 DR"},
      {7, "", "7"},  // no places at all: the digits still appear
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " with \"" << c.picture << "\"");
    EXPECT_EQ(FormatPicture(c.value, c.picture), c.text);
  }
}

// A single by the figure its decimal text shows, at most 7 significant digits: the stored
// 0.835 is 0.834999978... as a double, and rounds as the 0.835 that was typed.
TEST(FormatPicture, SinglesFromTheirDecimalText) {
  struct Case {
    float value;
    const char* picture;
    const char* text;
  };
  const Case cases[] = {
      {0.835f, " ##0.00", " 0.84"},
      {2.675f, " ##0.00", " 2.68"},
      {1.005f, "#####0.00", "1.01"},
      {99.995f, "#####0.00", "100.00"},
      {0.125f, "#####0.00", "0.13"},  // a half that a single holds exactly
      {-0.835f, " ##0.00", " -0.84"},
      {-2.675f, "#####0.00", "-2.68"},
      {-1.005f, "###,###,##0.00", "-1.01"},
      {-0.004f, "#####0.00", "0.00"},             // no "-0.00"
      {0.0049996f, "#####0.00", "0.00"},          // its 7 digits are below the half
      {1234567.891f, "#####0.00", "1234568.00"},  // more digits than a single holds
      {12345678, "########0", "12345680"},
      {2.5f, "########0", "3"},
      {1000, "#,###,##0.00", "1,000.00"},
      {0, "###0.00", "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " with \"" << c.picture << "\"");
    EXPECT_EQ(FormatPicture(c.value, c.picture), c.text);
  }
  EXPECT_EQ(FormatPicture(std::numeric_limits<float>::infinity(), "########0"), "Inf");
  EXPECT_EQ(FormatPicture(-std::numeric_limits<float>::infinity(), "########0"), "-Inf");
  EXPECT_EQ(FormatPicture(std::numeric_limits<float>::quiet_NaN(), "########0"), "NaN");
  EXPECT_EQ(FormatField(2.675f, " ##0.00", 6), "  2.68");
}

TEST(FormatPicture, MoneyUsesTheExactCount) {
  struct Case {
    std::int64_t count;
    const char* picture;
    const char* text;
  };
  // Halves go away from zero, so -50 counts, or -0.005, show as -0.01, whereas RoundMoney turns
  // the same amount into 0. Rounding first can therefore change what is shown. The smallest count
  // has a magnitude of 2^63, which no signed 64-bit number holds, so it cannot simply be negated.
  const Case cases[] = {
      {23450, "#####0.00", "2.35"},
      {23449, "#####0.00", "2.34"},  // 2.3449 is not first made 2.345
      {-23450, "#####0.00", "-2.35"},
      {-49, "#####0.00", "0.00"},  // rounds to zero: no sign
      {-50, "#####0.00", "-0.01"},
      {5000, "########0", "1"},
      {4999, "########0", "0"},
      {12345678901234, "###,###,##0.00", "1,234,567,890.12"},
      {std::numeric_limits<std::int64_t>::max(), "###,###,##0.00", "922,337,203,685,477.58"},
      {std::numeric_limits<std::int64_t>::min(), "########0", "-922337203685478"},
      {12345, "0.0000000", "1.2345000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " with \"" << c.picture << "\"");
    EXPECT_EQ(FormatPicture(Money::FromCount(c.count), c.picture), c.text);
  }
}

TEST(FormatField, RightAlignsAndKeepsTheFirstCharacters) {
  EXPECT_EQ(FormatField(12.5, "#####0.00"), "    12.50");
  EXPECT_EQ(FormatField(1234.0, "### ### ##0"), "      1 234");
  EXPECT_EQ(FormatField(1234567.891, "###,###,##0.00", 19), "       1,234,567.89");
  EXPECT_EQ(FormatField(12.0, " ####", 5), "   12");
  // Too long: cut on the right, so the leading digits stay.
  EXPECT_EQ(FormatField(12345678.9, "#####0.00"), "12345678.");
  EXPECT_EQ(FormatField(123456789012.0, "#,###,##0.00", 12), "123,456,789,");
  EXPECT_EQ(FormatField(Money::FromCount(-123456789), "#####0.00"), "-12345.68");
  EXPECT_EQ(FormatField(Money::FromCount(-1234567890), "#####0.00"), "-123456.7");
  EXPECT_EQ(FormatField(Money::FromCount(0), "#####0.00", 3), "0.0");
}

}  // namespace
}  // namespace korva
