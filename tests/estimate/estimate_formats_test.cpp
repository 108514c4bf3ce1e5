/*
 * Checks how estimate files are written and read back. Each test builds a file as a byte string,
 * from 64-byte records or as comma-separated text, passes it to ParseEstimateFile with an item
 * limit, and compares the job details, items and flags it gets back. Output of SerializeEstimate
 * is compared byte for byte with a CurrentFile put together here. The later tests feed cut,
 * damaged and random bytes, where the parser must return nothing or a result that agrees with
 * itself.
 */
#include "estimate/estimate_formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "records/record_file.h"
#include "support/file_bytes.h"
#include "support/sample_records.h"

namespace korva {
namespace {

using testing::EstimateLine;

using testing::EstRec;
using testing::Rec;
using testing::RecordOf;

// A current-format file written record by record.
struct CurrentFile {
  std::array<std::string, 6> texts;
  // The defaults match a new estimate. Numbers are text with a leading space that a minus sign
  // replaces, as in " 3" and "-7".
  std::string count = " 0", men = " 2", tax = " 17.5", profit = " 20", reserved = " 0";
  std::string password;
  std::vector<std::string> items;

  // Joins the format number, six texts, five numbers and eight copies of the password into a
  // header of 20 records, then the items. The count is not derived from items, so a test can make
  // the two disagree.
  std::string Bytes() const {
    std::string f = Rec("96.9");
    for (const auto& t : texts) f += Rec(t);
    f += Rec(count) + Rec(men) + Rec(tax) + Rec(profit) + Rec(reserved);
    for (int i = 0; i < 8; ++i) f += Rec(password);
    for (const auto& item : items) f += item;
    return f;
  }
};

TEST(EstimateFormatsTest, NewEstimateWithoutItemsIsTwentyRecordsAndLoadsOneBlankItem) {
  EstimateDoc doc;
  SizeEstimateTable(doc, 1001);
  ResetToEmptyEstimate(doc);
  // The item list is passed separately from the job, so the heading that the reset puts in the
  // table's item 1 does not reach the file.
  const std::string bytes = SerializeEstimate(doc.job, {}, "");

  EXPECT_EQ(bytes, CurrentFile{}.Bytes());
  ASSERT_EQ(bytes.size(), 20u * 64);
  // Records are numbered from 1 here: the format is record 1, the job texts are 2 to 7, and the
  // item count is 8.
  EXPECT_EQ(RecordOf(bytes, 8), Rec(" 0"));

  const auto data = ParseEstimateFile(bytes, 1000);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->format, kCurrentFormat);
  // A count of zero is raised to one blank item on loading; itemsInFile stays 0, which tells this
  // apart from a file that holds one item.
  EXPECT_EQ(data->job.estimateItemCount, 1);
  ASSERT_EQ(data->items.size(), 1u);
  EXPECT_EQ(data->items[0], EstimateItem{});
  EXPECT_EQ(data->itemsInFile, 0u);
  EXPECT_EQ(data->verifier, "");
}

TEST(EstimateFormatsTest, CurrentFormatRoundTripsEveryFieldAndTheFiller) {
  JobDetails job;
  // The third text has a byte above 127, which must pass through unchanged.
  const std::string texts[6] = {"J-17",    "Extension, rear", "Mrs \x8E. Smith",
                                "Remarks", "3rd May 1996",    "Estimator"};
  for (int i = 0; i < 6; ++i) job.jobTexts[i] = texts[i];
  job.numberOfMen = 3;
  job.taxRate = 15.5f;
  // Written as " .25", without a zero before the point.
  job.profitPercent = .25f;
  job.reservedValue = -7;
  // Amounts such as 0.1 and 1e-3 have no exact binary form, yet must come back equal because items
  // hold raw singles rather than text. A negative unit cost is accepted too.
  std::vector<EstimateItem> items = {
      EstimateLine(" Groundworks", 0, "", 0, 0, 0, 0),
      EstimateLine("Excavate trench", 12.5f, "m3", 3.2f, 6, 14.75f, 99.5f),
      EstimateLine("Concrete", 1e-3f, "t", -1, 1e7f, 0.1f, 0)};
  items[1].filler = {1, 2, 3, 4, 5, 6, 7, 8, 255};
  const std::string verifier = "a2id$8192$1$1$AAAAAAAAAAAAAAAAAAAAAA$AAAAAAAAAAAAAAAAAAAAAA";

  // The job's own item count was not set above; the 3 expected in the count record is the number
  // of items passed.
  const std::string bytes = SerializeEstimate(job, items, verifier);

  CurrentFile expected;
  for (int i = 0; i < 6; ++i) expected.texts[i] = texts[i];
  expected.count = " 3";
  expected.men = " 3";
  expected.tax = " 15.5";
  expected.profit = " .25";
  expected.reserved = "-7";
  expected.password = verifier;
  for (const auto& item : items) {
    const auto r = item.Encode();
    expected.items.emplace_back(r.begin(), r.end());
  }
  EXPECT_EQ(bytes, expected.Bytes());

  const auto data = ParseEstimateFile(bytes, 1000);
  ASSERT_TRUE(data);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(data->job.jobTexts[i], job.jobTexts[i]) << i;
  EXPECT_EQ(data->job.estimateItemCount, 3);
  EXPECT_EQ(data->job.numberOfMen, 3);
  EXPECT_EQ(data->job.taxRate, 15.5f);
  EXPECT_EQ(data->job.profitPercent, .25f);
  EXPECT_TRUE(data->hasReservedValue);
  EXPECT_EQ(data->job.reservedValue, -7);
  EXPECT_EQ(data->verifier, verifier);
  EXPECT_EQ(data->items, items);
  EXPECT_EQ(data->itemsInFile, 3u);
  EXPECT_FALSE(data->countCut);
}

TEST(EstimateFormatsTest, HeaderNumbersAreLeadingNumbersRoundedTiesToEven) {
  struct Case {
    std::string count, men;
    int wantCount, wantMen;
  } cases[] = {
      {" 2.5", " 2.5", 2, 2}, {" 3.5", " 3.5", 4, 4}, {"  3 items", "5x", 3, 5},
      {"abc", "", 1, 0},      {" 0", "-1.5", 1, -2},
  };
  for (const auto& c : cases) {
    CurrentFile file;
    file.count = c.count;
    file.men = c.men;
    // Four records cover the largest count in the cases; a count beyond the records present would
    // have the file refused.
    for (int i = 0; i < 4; ++i)
      file.items.push_back(EstRec{"Item " + std::to_string(i + 1)}.Bytes());
    const auto data = ParseEstimateFile(file.Bytes(), 1000);
    ASSERT_TRUE(data) << c.count;
    EXPECT_EQ(data->job.estimateItemCount, c.wantCount) << c.count;
    EXPECT_EQ(data->job.numberOfMen, c.wantMen) << c.men;
    EXPECT_EQ(data->items.size(), static_cast<std::size_t>(c.wantCount));
    // This holds for the zero counts as well: once raised to one, the record after the header is
    // loaded if there is one. The item is blank when the file ends at the header.
    EXPECT_EQ(data->items[0].description.str().substr(0, 6), "Item 1");
  }
}

// The header of this format is ten item-shaped records. The descriptions of records 1 to 5 and 6
// to 10 are the two 30-character halves of the first five job texts, and the sixth text has no
// source, so it loads as spaces.
TEST(EstimateFormatsTest, OlderBinaryFormat) {
  std::string file;
  // Records 1 to 5: first halves of the job texts; each record's numbers overwrite the last.
  const char* firstHalves[5] = {"Ref first half", "Desc first half", "Client first",
                                "Remarks first", "Date first"};
  for (int i = 0; i < 5; ++i) {
    EstRec r{firstHalves[i], 9.0f + i, "", 99, 99, 99};
    // The fifth record supplies the numbers that count: quantity is the item count, unit cost the
    // men, total hours the tax rate and hourly rate the profit. The 99s in the earlier records
    // must leave no trace.
    if (i == 4) r = EstRec{firstHalves[i], 2.5f, "", 3.5f, 15, 12.5f};
    file += r.Bytes();
  }
  const char* secondHalves[5] = {"Ref second", "Desc second", "Client second", "Remarks second",
                                 "Date second"};
  for (const char* s : secondHalves) file += EstRec{s}.Bytes();
  file += EstRec{" Walls", 0, "", 0, 0, 0, 0, "abcdefghi"}.Bytes();
  file += EstRec{"Brickwork", 20, "m2", 18.5f, 30, 12, 400}.Bytes();
  // Surplus records are ignored rather than refused: the count of 2.5 rounds to 2, so this third
  // item is not loaded.
  file += EstRec{"Beyond the count"}.Bytes();

  const auto data = ParseEstimateFile(file, 1000);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->format, kOlderBinaryFormat);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(data->job.jobTexts[i].str(), testing::Rec(firstHalves[i]).substr(0, 30) +
                                               testing::Rec(secondHalves[i]).substr(0, 30));
  EXPECT_EQ(data->job.jobTexts[5].str(), std::string(60, ' '));
  EXPECT_EQ(data->job.estimateItemCount, 2);  // 2.5 to even
  EXPECT_EQ(data->job.numberOfMen, 4);        // 3.5 to even
  EXPECT_EQ(data->job.taxRate, 15.0f);
  EXPECT_EQ(data->job.profitPercent, 12.5f);
  EXPECT_FALSE(data->hasReservedValue);
  EXPECT_EQ(data->verifier, "");
  ASSERT_EQ(data->items.size(), 2u);
  EXPECT_EQ(std::string(data->items[0].filler.begin(), data->items[0].filler.end()), "abcdefghi");
  EXPECT_EQ(data->items[1], EstimateLine("Brickwork", 20, "m2", 18.5f, 30, 12, 400));
}

TEST(EstimateFormatsTest, OlderTextFormat) {
  // The second line holds five job texts, the third the item count, profit, tax rate and men, and
  // each line from the fifth on is one item. Quotes protect commas and leading spaces, and fields
  // may also stand unquoted.
  const std::string file =
      "\"KORVA\",\"1\",\"2\",\"3\"\r\n"
      "\"Ref, with a comma\",\"Kitchen\",\"  J. Bloggs\",\"A remark that is longer than sixty "
      "characters, so it gets cut\",\"1 May 1996\"\r\n"
      "2,12.5,17.5,3\r\n"
      "0,0,0,0\r\n"
      "\" Kitchen\",0,\"\",0,0,0,0\r\n"
      "Tiles to the wall and the floor too,10.25,m2 xx,5.5,2,12,3.75\r\n";
  const auto data = ParseEstimateFile(file, 1000);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->format, kOlderTextFormat);
  EXPECT_EQ(data->job.jobTexts[0].str(), testing::Rec("Ref, with a comma").substr(0, 60));
  EXPECT_EQ(data->job.jobTexts[2].str(), testing::Rec("  J. Bloggs").substr(0, 60));
  EXPECT_EQ(data->job.jobTexts[3].str(),
            "A remark that is longer than sixty characters, so it gets cu");
  EXPECT_EQ(data->job.jobTexts[4].str(), testing::Rec("1 May 1996").substr(0, 60));
  EXPECT_EQ(data->job.jobTexts[5].str(), std::string(60, ' '));
  EXPECT_EQ(data->job.estimateItemCount, 2);
  // Profit comes before tax in this format, the reverse of the current one, so swapped fields
  // would show here as 17.5 and 12.5.
  EXPECT_EQ(data->job.profitPercent, 12.5f);
  EXPECT_EQ(data->job.taxRate, 17.5f);
  EXPECT_EQ(data->job.numberOfMen, 3);
  EXPECT_FALSE(data->hasReservedValue);
  ASSERT_EQ(data->items.size(), 2u);
  EXPECT_EQ(data->items[0], EstimateLine(" Kitchen", 0, "", 0, 0, 0, 0));
  // Descriptions are cut to 30 characters, which drops the final "r" of "floor".
  EXPECT_EQ(data->items[1],
            EstimateLine("Tiles to the wall and the floo", 10.25f, "m2 xx", 5.5f, 2, 12, 3.75f));
}

TEST(EstimateFormatsTest, TextFileWithoutItemsLoadsOneBlankItem) {
  const auto data = ParseEstimateFile("a,b,c,d\r\nR,D,C,M,T\r\n0,20,17.5,2\r\n1,2,3,4\r\n", 1000);
  ASSERT_TRUE(data);
  ASSERT_EQ(data->items.size(), 1u);
  EXPECT_EQ(data->items[0], EstimateItem{});
}

// Fewer than 50 bytes, or a carriage return among the first 50, means text. The fourth case has
// exactly 50 bytes and the fifth has its return just after them, so both get past that test. The
// leading number then decides: 96.1 and 96.9 are current, while 96 or no number is the older
// binary format.
TEST(EstimateFormatsTest, DetectsTheFormatByTheFirstLine) {
  struct Case {
    std::string bytes;
    int format;
  } cases[] = {
      {"", kOlderTextFormat},
      {std::string(49, 'x'), kOlderTextFormat},
      {"96.9" + std::string(45, ' ') + "\r" + std::string(100, ' '), kOlderTextFormat},
      {"96.9" + std::string(46, ' '), kCurrentFormat},
      {"96.1" + std::string(46, ' ') + "\r", kCurrentFormat},
      {"96" + std::string(48, ' '), kOlderBinaryFormat},
      {"Job" + std::string(47, '\0'), kOlderBinaryFormat},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectFormat(c.bytes), c.format) << c.bytes.size();
}

// A count above the limit is not an error when the records exist: the first 600 items are kept,
// the rest dropped and countCut set. With a limit of 1000 the same file loads whole.
TEST(EstimateFormatsTest, TooManyItemsAreCutToTheTable) {
  CurrentFile file;
  file.count = " 1000";
  for (int i = 1; i <= 1000; ++i) file.items.push_back(EstRec{"Item " + std::to_string(i)}.Bytes());
  const auto cut = ParseEstimateFile(file.Bytes(), 600);
  ASSERT_TRUE(cut);
  EXPECT_TRUE(cut->countCut);
  EXPECT_EQ(cut->job.estimateItemCount, 600);
  ASSERT_EQ(cut->items.size(), 600u);
  EXPECT_EQ(cut->items[599].description.str().substr(0, 8), "Item 600");

  const auto whole = ParseEstimateFile(file.Bytes(), 1000);
  ASSERT_TRUE(whole);
  EXPECT_FALSE(whole->countCut);
  EXPECT_EQ(whole->items.size(), 1000u);
}

TEST(EstimateFormatsTest, DamagedFilesAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  auto current = [](std::string count, std::vector<std::string> items) {
    CurrentFile f;
    f.count = std::move(count);
    f.items = std::move(items);
    return f.Bytes();
  };
  // All ten header records carry the same count and men, so the bad value is met whichever of them
  // is read.
  auto older = [](float count, float men, std::vector<std::string> items) {
    std::string f;
    for (int i = 0; i < 10; ++i) f += EstRec{"Header record", count, "", men, 10, 10}.Bytes();
    for (auto& item : items) f += item;
    return f;
  };
  const std::string good = EstRec{"Good item", 1, "m", 2, 3, 4, 5}.Bytes();
  CurrentFile bigTax;
  // This is a valid number as text, but above the largest single, about 3.4E+38.
  bigTax.tax = " 1E+39";
  CurrentFile manyMen;
  manyMen.men = " 40000";

  // The first case stops one byte short of the 1280-byte header. A count of 1E+30 with one record
  // behind it is refused, not cut to the limit as in the test before. Numbers that are NaN or
  // infinite are refused in the header and in items alike.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"header cut short", current(" 0", {}).substr(0, 19 * 64 + 63)},
      {"count beyond the records", current(" 3", {good, good})},
      {"last record short", current(" 2", {good, good.substr(0, 40)})},
      {"negative count", current("-1", {good})},
      {"huge count, few records", current(" 1E+30", {good})},
      {"tax not a single", bigTax.Bytes()},
      {"men out of range", manyMen.Bytes()},
      {"NaN in an item", current(" 1", {EstRec{"x", nan}.Bytes()})},
      {"infinity in an item", current(" 1", {EstRec{"x", 1, "", 1, 1, 1, -inf}.Bytes()})},
      {"older binary header short", older(1, 2, {}).substr(0, 9 * 64)},
      {"older binary count NaN", older(nan, 2, {good})},
      {"older binary men infinite", older(1, inf, {good})},
      {"older binary truncated", older(3, 2, {good, good})},
      {"older binary negative count", older(-2, 2, {good})},
      {"text ends in the header", "a,b,c,d\r\nR,D,C\r\n"},
      {"text ends in an item",
       "a,b,c,d\r\nR,D,C,M,T\r\n2,20,17.5,2\r\n1,2,3,4\r\nX,1,m,2,3,4,5\r\nY,1\r\n"},
      {"text negative count", "a,b,c,d\r\nR,D,C,M,T\r\n-3,20,17.5,2\r\n1,2,3,4\r\n"},
      {"text number too large",
       "a,b,c,d\r\nR,D,C,M,T\r\n1,20,1E+40,2\r\n1,2,3,4\r\nX,1,m,2,3,4,5\r\n"},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseEstimateFile(c.bytes, 1000)) << c.what;
}

// Random bytes, every truncation and random damage of valid files: the parser must never
// crash or read out of bounds (run under the sanitizers), and what it accepts is consistent.
TEST(EstimateFormatsTest, SurvivesArbitraryBytes) {
  // A fixed seed repeats the same bytes on each run, so a failure can be reproduced.
  std::mt19937 rng(20260101);
  CurrentFile current;
  current.count = " 3";
  for (int i = 0; i < 3; ++i) current.items.push_back(EstRec{"Item", 1, "m", 2, 3, 4, 5}.Bytes());
  const std::string valid[] = {
      current.Bytes(),
      [] {
        std::string f;
        for (int i = 0; i < 10; ++i) f += EstRec{"Header", 2, "", 2, 10, 10}.Bytes();
        return f + EstRec{"A"}.Bytes() + EstRec{"B"}.Bytes();
      }(),
      "a,b,c,d\r\nR,D,C,M,T\r\n2,20,17.5,2\r\n1,2,3,4\r\nX,1,m,2,3,4,5\r\nY,1,m,2,3,4,5\r\n",
  };
  // Returns whether the bytes were accepted, and checks what must hold for accepted data: at least
  // one item, a count equal to the list's size, no more items claimed from the file than loaded,
  // and finite numbers throughout.
  auto check = [](const std::string& bytes, int maxItems) {
    const auto data = ParseEstimateFile(bytes, maxItems);
    if (!data) return false;
    EXPECT_GE(data->job.estimateItemCount, 1);
    // A limit of 0, which the damage rounds below can draw, still permits the one blank item.
    EXPECT_LE(data->job.estimateItemCount, std::max(maxItems, 1));
    EXPECT_EQ(data->items.size(), static_cast<std::size_t>(data->job.estimateItemCount));
    EXPECT_LE(data->itemsInFile, data->items.size());
    for (const auto& item : data->items) EXPECT_TRUE(item.IsFinite());
    return true;
  };

  for (const auto& file : valid) {
    // The intact file must load, or the refusals below would prove nothing.
    ASSERT_TRUE(check(file, 1000));
    // The two record formats refuse every truncation that loses a needed byte.
    for (std::size_t n = 0; n < file.size(); ++n) {
      const bool accepted = check(file.substr(0, n), 1000);
      // The text file is the one starting with 'a'; its truncations may be accepted and are
      // checked just for consistency. The record files hold exactly as many items as their count
      // says, so no byte can be spared.
      if (file[0] != 'a') {
        EXPECT_FALSE(accepted) << n;
      }
    }
    for (int round = 0; round < 3000; ++round) {
      std::string damaged = file;
      const int changes = 1 + static_cast<int>(rng() % 8);
      // Overwrites one to eight bytes without changing the length. Whether the result still loads
      // is left open, so the return value of check is not used.
      for (int i = 0; i < changes; ++i) damaged[rng() % damaged.size()] = static_cast<char>(rng());
      check(damaged, static_cast<int>(rng() % 5));
    }
  }
  for (int round = 0; round < 3000; ++round) {
    std::string noise(rng() % 3000, '\0');
    // About one character in four comes from the 18 that matter to the text format and to format
    // numbers, so the noise gets further into the parser than uniform bytes would.
    for (auto& c : noise)
      c = static_cast<char>(rng() % 4 ? rng() : "96.,\r\n\" 0123456789"[rng() % 18]);
    check(noise, 1000);
  }
}

}  // namespace
}  // namespace korva
