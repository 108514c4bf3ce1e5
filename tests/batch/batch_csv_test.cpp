// The spreadsheet text of the exports: quoting by RFC 4180 and plain decimals, with the signs,
// halves and trimmed zeros that a table of cases shows; and UTF-8 of a report's text.
#include "batch/batch_csv.h"

#include <gtest/gtest.h>

#include "batch/batch_support.h"

namespace korva {
namespace {

TEST(BatchCsvTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const struct {
    const char* field;
    const char* written;
  } cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"6\" nails", "\"6\"\" nails\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {" spaced ", " spaced "},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.field), c.written) << c.field;
  EXPECT_EQ(CsvRow({"a", "b,c", ""}), "a,\"b,c\",\r\n");
  EXPECT_EQ(CsvText("Brick \x9c wall   "), "Brick \xC2\xA3 wall");  // the code page's pound
}

TEST(BatchCsvTest, PlainDecimalsRoundHalvesAwayFromZero) {
  const struct {
    double value;
    int decimals;
    bool trim;
    const char* text;
  } cases[] = {
      {2.345, 2, false, "2.35"},
      {-2.345, 2, false, "-2.35"},
      {1234567.5, 2, false, "1234567.50"},
      {-0.004, 2, false, "0.00"},
      {0.5, 0, false, "1"},
      {-0.5, 0, false, "-1"},
      {2.5, 4, true, "2.5"},
      {3, 4, true, "3"},
      {-0.0001, 4, true, "-0.0001"},
      {0.00004, 4, true, "0"},
      {12.3456, 4, true, "12.3456"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlainDecimal(Money::FromDouble(c.value), c.decimals, c.trim), c.text) << c.value;
  EXPECT_EQ(PlainNumber(1.6f), "1.6");
  EXPECT_EQ(PlainNumber(-3.0f), "-3");
}

TEST(BatchCsvTest, AReportInUtf8KeepsItsLineEndsAndFormFeed) {
  EXPECT_EQ(ReportTextToUtf8("\xCD\xCD\r\n\x10 \xB0\f"),
            "\xE2\x95\x90\xE2\x95\x90\r\n\xE2\x96\xBA \xE2\x96\x91\f");
  EXPECT_EQ(ReportTextToUtf8(""), "");
}

}  // namespace
}  // namespace korva
