/*
 * Checks the reader that splits comma- and line-separated text into fields, one ReadText or
 * ReadNumber call at a time until AtEnd. The sequential dialect, the default here, drops an empty
 * field before a line end and closes a quoted field at the next quote. The spreadsheet dialect
 * keeps such empty cells and reads a doubled quote as one quote character. Blank lines give no
 * field in either.
 */
#include "core/field_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"

namespace korva {
namespace {

std::vector<std::string> AllFields(std::string_view text,
                                   FieldDialect dialect = FieldDialect::kSequential) {
  FieldReader reader(text, dialect);
  std::vector<std::string> fields;
  while (!reader.AtEnd()) fields.push_back(reader.ReadText());
  return fields;
}

TEST(FieldReader, SplitsFields) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> fields;
  };
  // Blanks around a plain field are dropped and those inside quotes are kept. What follows a
  // closing quote is skipped up to the comma, so "ab"cd ,e gives ab and e.
  const Case cases[] = {
      {"commas", "a,b,c", {"a", "b", "c"}},
      {"spaces around", "  a b  ,\tc\t", {"a b", "c"}},
      {"LF", "a,b\nc,d\n", {"a", "b", "c", "d"}},
      {"CR LF", "a,b\r\nc,d\r\n", {"a", "b", "c", "d"}},
      {"CR", "a,b\rc,d\r", {"a", "b", "c", "d"}},
      {"quoted comma", "\"Dig, cart away\",2", {"Dig, cart away", "2"}},
      {"quoted line end", "\"two\r\nlines\",x", {"two\r\nlines", "x"}},
      {"quoted leading space", "\" Groundworks\",1", {" Groundworks", "1"}},
      {"after closing quote", "\"ab\"cd ,e", {"ab", "e"}},
      {"unclosed quote", "x,\"abc", {"x", "abc"}},
      {"empty fields", "a,,b", {"a", "", "b"}},
      {"empty quoted", "\"\",b", {"", "b"}},
      {"empty lines skipped", "a\n\n\r\n  \nb", {"a", "b"}},
      {"seven on two lines", "a,1,m2,2\n3,4,5\n", {"a", "1", "m2", "2", "3", "4", "5"}},
      {"Ctrl-Z ends the data", "a,b\r\n\x1A", {"a", "b"}},
      {"data after Ctrl-Z ignored", "a\x1A,b", {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AllFields(c.text), c.fields);
  }
}

TEST(FieldReader, SpreadsheetCells) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> sequential;
    std::vector<std::string> spreadsheet;
  };
  // In a,, followed by a line end, the sequential dialect sees a and one empty field, because the
  // blank stretch after the last comma does not count. The spreadsheet dialect sees three cells.
  const Case cases[] = {
      {"doubled quotes", "\"say \"\"hi\"\"\",x", {"say ", "x"}, {"say \"hi\"", "x"}},
      {"only a doubled quote", "\"\"\"\"", {""}, {"\""}},
      {"empty last cells", "a,,\r\nb,\n", {"a", "", "b"}, {"a", "", "", "b", ""}},
      {"empty cell at the end", "a,", {"a"}, {"a", ""}},
      {"blank lines between rows", "a\n\nb", {"a", "b"}, {"a", "b"}},
      {"quoted cell at a row's end", "a,\"b\"\r\nc", {"a", "b", "c"}, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AllFields(c.text), c.sequential);
    EXPECT_EQ(AllFields(c.text, FieldDialect::kSpreadsheet), c.spreadsheet);
  }
}

TEST(FieldReader, EmptyCellsToARowsEndAreSkippedOnRequest) {
  struct Case {
    const char* text;
    const char* next;  // the field after the first, once the rest of its row is skipped
  };
  const Case cases[] = {
      {"a,,, \r\nb", "b"},
      {"a,\nb", "b"},
      {"a,,c\nb", ""},  // a cell that is not empty stays
      {"a\nb", "b"},    // the row had ended
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FieldReader reader(c.text, FieldDialect::kSpreadsheet);
    EXPECT_EQ(reader.ReadText(), "a");
    // Skips all the remaining cells of the row or none: in a,,c the empty cell before c is still
    // the next field.
    reader.SkipEmptyCellsToRowEnd();
    EXPECT_EQ(reader.ReadText(), c.next);
  }
  // Without the skip the trailing commas would still yield empty cells, and AtEnd would be false.
  FieldReader last("a,,", FieldDialect::kSpreadsheet);
  last.ReadText();
  last.SkipEmptyCellsToRowEnd();
  EXPECT_TRUE(last.AtEnd());
}

TEST(FieldReader, NumbersReadTheLeadingNumber) {
  // Empty fields and text such as abc read as 0, and quotes do not hinder a number. The line end
  // parts fields as a comma does, so one run of calls crosses both lines.
  FieldReader reader("12.5, -3 ,4x,,\"7\",abc\r\n1e3");
  const double expected[] = {12.5, -3, 4, 0, 7, 0, 1000};
  for (double value : expected) {
    SCOPED_TRACE(value);
    EXPECT_EQ(reader.ReadNumber(), value);
  }
  EXPECT_TRUE(reader.AtEnd());
}

TEST(FieldReader, ReadingPastTheEndIsAnError) {
  const char* texts[] = {"", "   \r\n\n", "\x1A", "a\r\n"};
  for (const char* text : texts) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    FieldReader reader(text);
    while (!reader.AtEnd()) reader.ReadText();
    try {
      // Must throw instead of returning 0, since 0 is what an empty field gives and a caller could
      // not tell the two apart.
      reader.ReadNumber();
      ADD_FAILURE() << "no error";
    } catch (const KorvaError& e) {
      EXPECT_EQ(e.number(), err::kInputPastEndOfFile);
    }
  }
}

TEST(FieldReader, AtEndOnlyWhenNothingButBlanksRemain) {
  FieldReader reader("a, \r\n");
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadText(), "a");
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace korva
