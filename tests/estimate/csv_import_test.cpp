/*
 * Runs CSV text held in string literals through ImportCsvItems and compares the stored lines, the
 * item count and the complete flag with expected values. Import gives each call a newly sized and
 * emptied estimate, so no case sees lines left by another. The importer fills the document and
 * returns its result separately, and the tests check that the two agree. The last three tests need
 * no document: they check the file name, message and password helpers by their return values.
 */
#include "estimate/csv_import.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/numtext.h"
#include "support/sample_records.h"

namespace korva {
namespace {

using testing::EstimateLine;

// Lines are numbered from 1, as in the document, so item(1) is the first imported line and item(0)
// is the unused record before it.
struct Imported {
  EstimateDoc doc;
  CsvImportResult result;
  const EstimateItem& item(int i) const { return doc.items[static_cast<std::size_t>(i)]; }
};

Imported Import(std::string_view text, std::int16_t limit = 1001) {
  Imported out;
  SizeEstimateTable(out.doc, limit);
  ResetToEmptyEstimate(out.doc);
  out.result = ImportCsvItems(text, out.doc);
  return out;
}

// Fields are counted off in sevens and a line end is just another separator, so "Wall,2,m2" and
// "10,3,4,.5" on two lines still make one item. Empty cells after the seventh must not start a new
// item, and a row of titles is passed over.
TEST(CsvImport, SevenFieldsMakeOneLineWhereverTheLinesEnd) {
  const EstimateItem dig = EstimateLine("Dig trench", 12.5f, "m", 4.2f, 6, 15.5f, 0);
  const EstimateItem wall = EstimateLine("Wall", 2, "m2", 10, 3, 4, 0.5f);
  struct Case {
    const char* name;
    std::string text;
    std::vector<EstimateItem> items;
  };
  // The digits after the pound signs are written as \x31 and \x30 because a plain digit would be
  // read as part of the hex escape before it. The two amounts are therefore 1,000.00 and -10, the
  // first with a UTF-8 pound sign and the second with the code page's single byte 9C.
  const Case cases[] = {
      {"three lines of seven",
       "Dig trench,12.5,m,4.2,6,15.5,0\r\nWall,2,m2,10,3,4,.5\r\nDig "
       "trench,12.5,m,4.2,6,15.5,0\r\n",
       {dig, wall, dig}},
      {"fourteen on one line", "Dig trench,12.5,m,4.2,6,15.5,0,Wall,2,m2,10,3,4,.5", {dig, wall}},
      {"seven across two lines", "Wall,2,m2\n10,3,4,.5\n", {wall}},
      {"LF, no last line end", "Wall,2,m2,10,3,4,.5", {wall}},
      {"blank lines between and after",
       "Wall,2,m2,10,3,4,.5\n\n\nWall,2,m2,10,3,4,.5\n\n",
       {wall, wall}},
      {"spaces and quotes around numbers", " Wall , \"2\" ,m2, 1e1 ,+3,4.0,0.5", {wall}},
      {"empty number cells are 0", "Dig,,m,,,,\n", {EstimateLine("Dig", 0, "m", 0, 0, 0, 0)}},
      {"a title row",
       "Description,Qty,Unit,Rate,Hours,Per hour,Actual\r\nWall,2,m2,10,3,4,.5\r\n",
       {wall}},
      {"amounts as a spreadsheet shows them",
       "Wall,2,m2,\"\xC2\xA3\x31,000.00\",3,$4,0.5\nWall,2,m2,-\x9C\x31\x30,3,4,.5\n",
       {EstimateLine("Wall", 2, "m2", 1000, 3, 4, 0.5f),
        EstimateLine("Wall", 2, "m2", -10, 3, 4, 0.5f)}},
      {"rows padded with empty cells",
       "Wall,2,m2,10,3,4,.5,,,\r\nWall,2,m2,10,3,4,.5,\r\n",
       {wall, wall}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Imported got = Import(c.text);
    EXPECT_TRUE(got.result.complete);
    // This stops the case on a wrong count, since the loop below reads one record for each
    // expected line.
    ASSERT_EQ(got.result.itemCount, static_cast<int>(c.items.size()));
    EXPECT_EQ(got.doc.job.estimateItemCount, got.result.itemCount);
    for (std::size_t i = 0; i < c.items.size(); ++i) EXPECT_EQ(got.item(i + 1), c.items[i]) << i;
    EXPECT_EQ(got.doc.estimateState, DocState::kModified);
    // The job text is compared at its full 60 characters, trailing spaces included.
    EXPECT_EQ(got.doc.job.jobTexts[0].str(), PadRight("CSV Import", 60));
    EXPECT_EQ(got.doc.job.numberOfMen, 2);
  }
}

// Descriptions are cut or padded to 30 characters and units to 5, so "square metres" is stored as
// "squar". Inside quotes a comma belongs to the text and a doubled quote stands for one. Quotes
// also keep a leading space, which is what makes a line a heading.
TEST(CsvImport, TextsAreFittedAndAQuotedLeadingSpaceMakesAHeading) {
  const Imported got = Import(
      "\" Groundworks\",0,,0,0,0,0\n"
      "Forty characters of description text here,1,square metres,1,1,1,1\n"
      "\"Wall, \"\"A\"\" side\",1,m,1,1,1,1\n"
      "   Not a heading,1,m,1,1,1,1\n");
  ASSERT_TRUE(got.result.complete);
  ASSERT_EQ(got.result.itemCount, 4);
  EXPECT_TRUE(IsHeading(got.item(1)));
  EXPECT_EQ(got.item(1).description.str(), PadRight(" Groundworks", 30));
  EXPECT_EQ(got.item(2).description.str(), "Forty characters of descriptio");
  EXPECT_EQ(got.item(2).units.str(), "squar");
  EXPECT_EQ(got.item(3).description.str(), PadRight("Wall, \"A\" side", 30));
  EXPECT_FALSE(IsHeading(got.item(4)));  // unquoted spaces are no part of the text
}

// The UTF-8 mark at the start is dropped, C2 A3 becomes 9C and C2 B2 becomes FD. A lone A3 is not
// valid UTF-8, so that text is taken as single bytes and kept unchanged.
TEST(CsvImport, Utf8TextsBecomeTheCodePageAndOtherBytesStay) {
  const Imported utf8 = Import("\xEF\xBB\xBFPipe \xC2\xA3\xC2\xB2,1,m\xC2\xB2,1,1,1,1\n");
  ASSERT_TRUE(utf8.result.complete);
  EXPECT_EQ(utf8.item(1).description.str(), PadRight("Pipe \x9C\xFD", 30));
  EXPECT_EQ(utf8.item(1).units.str(), "m\xFD   ");
  const Imported latin = Import("Pipe \xA3,1,m,1,1,1,1\n");
  ASSERT_TRUE(latin.result.complete);
  EXPECT_EQ(latin.item(1).description.str(), PadRight("Pipe \xA3", 30));
}

TEST(CsvImport, AFieldThatCannotBeReadStopsWithTheLinesReadSoFar) {
  struct Case {
    const char* name;
    std::string text;
    int count;
    std::optional<float> lastQuantity;  // the stopped line's quantity when it was read
  };
  // 1e39 is a valid number but lies above the largest float, about 3.4e38. The binary case passes
  // its length of 8 because its first byte is a zero, which would otherwise end the string at
  // once.
  const Case cases[] = {
      {"empty file", "", 0, std::nullopt},
      {"only line ends", "\r\n\r\n", 0, std::nullopt},
      {"only titles", "Description,Qty,Unit,Rate,Hours,Per hour,Actual\r\n", 0, std::nullopt},
      {"text for a number", "a,1,m,1,1,1,1\nb,many,m,1,1,1,1\n", 2, std::nullopt},
      {"a number and text", "a,4x,m,1,1,1,1\n", 1, std::nullopt},
      {"commas that are no thousands", "a,\"1,2\",m,1,1,1,1\n", 1, std::nullopt},
      {"a second sign", "a,--1,m,1,1,1,1\n", 1, std::nullopt},
      {"infinity", "a,inf,m,1,1,1,1\n", 1, std::nullopt},
      {"too large for a single", "a,1e39,m,1,1,1,1\n", 1, std::nullopt},
      {"a short last line", "a,1,m,1,1,1,1\nb,3,m\n", 2, 3.0f},
      {"binary", std::string("\x00\x01\xFF\x7F,\x00,\x02", 8), 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Imported got = Import(c.text);
    EXPECT_FALSE(got.result.complete);
    EXPECT_EQ(got.result.itemCount, c.count);
    EXPECT_EQ(got.doc.job.estimateItemCount, c.count);
    // Even an import that read nothing leaves the estimate marked as modified.
    EXPECT_EQ(got.doc.estimateState, DocState::kModified);
    if (c.count > 1) {
      EXPECT_EQ(got.item(1), EstimateLine("a", 1, "m", 1, 1, 1, 1));
    }
    // With a count of 0 this reads record 0, which must still be blank.
    EXPECT_EQ(got.item(c.count).quantity, c.lastQuantity.value_or(0.0f));
    EXPECT_EQ(got.item(c.count).unitCost, 0.0f);  // never reached
  }
}

// Twelve good rows meet a table with nine usable lines. The import ends at the ninth and still
// reports complete, so the unreadable thirteenth row is never looked at.
TEST(CsvImport, StopsQuietlyAtTheLastUsableLine) {
  std::string text;
  for (int i = 0; i < 12; ++i) text += "Item,1,m,1,1,1,1\n";
  text += "not,read,at,all,x,x,x\n";
  const Imported got = Import(text, 10);
  EXPECT_TRUE(got.result.complete);
  EXPECT_EQ(got.result.itemCount, 9);
}

// The name is cut at the first dot of its last path part, so house.2026.csv gives house.EST. Dots
// in directory names do not count, nor does a dot that begins the name.
TEST(CsvImport, TheEstimateIsNamedAfterTheFileItself) {
  const std::pair<const char*, const char*> cases[] = {
      {"/jobs/HOUSE.CSV", "/jobs/HOUSE.EST"},
      {"/home/u/.local/share/korva/house.csv", "/home/u/.local/share/korva/house.EST"},
      {"/jobs/HOUSE", "/jobs/HOUSE.EST"},
      {"/jobs/house.2026.csv", "/jobs/house.EST"},
      {"/jobs/.hidden", "/jobs/.hidden.EST"},
      {"/jobs.old/house", "/jobs.old/house.EST"},
      {"house.csv", "house.EST"},
  };
  for (const auto& [chosen, expected] : cases) EXPECT_EQ(CsvEstimateFileName(chosen), expected);
}

TEST(CsvImport, MessagesGiveTheCountAsDecimalText) {
  EXPECT_EQ(CsvImportedMessage(12), "CSV file import successful !\rTotal items imported :  12");
  EXPECT_EQ(CsvImportErrorMessage(3),
            "CSV Import Error - may be incorrect file\r"
            "format, some items may have been imported.\r\rTotal items imported :  3");
}

// Only the outer spaces go; the one between the words stays. An answer of nothing but spaces gives
// an empty password.
TEST(CsvImport, PasswordAnswersAreTrimmedAndLowerCased) {
  EXPECT_EQ(PasswordFromAnswer("  Open SESAME  "), "open sesame");
  EXPECT_EQ(PasswordFromAnswer("   "), "");
}

}  // namespace
}  // namespace korva
