// The CSV export, compared line by line: the number print form of each figure, a section's
// items to its next heading, names that need quoting, and the file replaced, refused and kept.
#include "schedule/schedule_csv.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <iterator>

#include "support/file_fixture.h"
#include "support/sample_records.h"

namespace korva {
namespace {

using testing::EstimateLine;

// A minus or a space comes first and a space last, and a fraction below one has no leading zero:
// -0.5 gives "-.5 ". A float shows seven significant digits, so 1234567.9 rounds to 1234568.
TEST(PrintFormTest, SignPlaceShortestTextAndASpace) {
  EXPECT_EQ(PrintForm(std::int64_t{0}), " 0 ");
  EXPECT_EQ(PrintForm(std::int64_t{-3}), "-3 ");
  EXPECT_EQ(PrintForm(std::int64_t{30070}), " 30070 ");
  EXPECT_EQ(PrintForm(2.5f), " 2.5 ");
  EXPECT_EQ(PrintForm(-0.5f), "-.5 ");
  EXPECT_EQ(PrintForm(1234567.9f), " 1234568 ");
  // A Money count is in ten-thousandths, so 2500 prints as .25 and -1 as -.0001. LLONG_MIN is a
  // case because its magnitude does not fit a signed 64-bit integer: negating the count before
  // printing would overflow.
  struct Case {
    std::int64_t count;
    const char* text;
  } cases[] = {
      {0, " 0 "},
      {2500, " .25 "},
      {1234, " .1234 "},
      {-10505000, "-1050.5 "},
      {1440000, " 144 "},
      {-1, "-.0001 "},
      {LLONG_MIN, "-922337203685477.5808 "},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintForm(Money::FromCount(c.count)), c.text) << c.count;
}

// Spaces at both ends are dropped. A comma or a quote mark puts the whole name in quotes, and each
// quote mark inside it is doubled.
TEST(PrintFormTest, NamesThatNeedQuoting) {
  EXPECT_EQ(CsvName("  Walls   "), "Walls");
  EXPECT_EQ(CsvName(" Walls, east "), "\"Walls, east\"");
  EXPECT_EQ(CsvName(" Roof \"A\""), "\"Roof \"\"A\"\"\"");
}

class ScheduleCsvTest : public ::testing::Test, protected testing::FileFixture {
 protected:
  ScheduleCsvTest() {
    // In a heading, quantity and unitCost hold the first two figures of the CSV line, here 3 and
    // -2. A number in units wins over quantity, so the roof shows 12 and not 1.
    EstimateItem walls = EstimateLine(" Walls, east", 3, "", -2, 1, 5, 0);
    EstimateItem roof = EstimateLine(" Roof \"A\"", 1, " 12", 0, 1, 12, 0);
    items = {walls,
             EstimateLine("Brickwork", 10, "m2", 5, 2.5f, 15, 70),
             EstimateLine("Coping", 4, "m", 2.5f, 1.5f, 15, 20),
             EstimateLine(" Sub-heading", 0, "", 0, 40, 0, 0),  // ends the CSV's items
             EstimateLine("Scaffold", 1, "item", 100, 40, 10, 100),
             EstimateLine("  ", 0, "", 0, 0, 0, 0),
             roof,
             EstimateLine("Tiles", 20, "each", 1, 3, 15, 80.25f),
             EstimateLine("Nails", 1, "box", 0.1234f, 0, 0, 0)};
    // Item numbers count from 1: these are items[0] and items[6]. A line inserted above the roof
    // means changing the 7.
    sections.sectionItem = {1, 7};
  }
  std::string Csv() const { return ScheduleCsvText(items, sections, 20); }

  std::vector<EstimateItem> items;
  ScheduleSections sections;
};

TEST_F(ScheduleCsvTest, OneLinePerSection) {
  // Walls sum Brickwork and Coping: hours 2.5 + 1.5 = 4, material 10 x 5 + 4 x 2.5 = 60, labour 4
  // x 15 = 60, quote 120 x 1.2 = 144, last column 70 + 20 = 90. Scaffold comes after the
  // sub-heading and adds nothing. The roof's 65.1234 x 1.2 = 78.14808 is rounded to four places.
  EXPECT_EQ(Csv(),
            "\"Walls, east\", 3 ,-2 , 4 , 60 , 60 , 144 , 90 \r\n"
            "\"Roof \"\"A\"\"\", 12 , 0 , 3 , 20.1234 , 45 , 78.1481 , 80.25 \r\n");
  EXPECT_EQ(ScheduleCsvText(items, sections, 0).substr(0, 46),
            "\"Walls, east\", 3 ,-2 , 4 , 60 , 60 , 120 , 90 ")
      << "no profit: a factor of 1";
}

TEST_F(ScheduleCsvTest, NoSignTestsAndTheSumsOfEachSection) {
  // Negative figures are summed as they stand: material -10 + 10 = 0, labour -15 + 22.5 = 7.5,
  // quote 7.5 x 1.2 = 9, last column -7 + 20 = 13.
  items[1] = EstimateLine("Credit", -2, "m2", 5, -1.5f, 10, -7);
  items[0].description = " Walls";
  const std::string csv = Csv();
  EXPECT_EQ(csv.substr(0, csv.find('\n') + 1), "Walls, 3 ,-2 , 0 , 0 , 7.5 , 9 , 13 \r\n");
}

TEST_F(ScheduleCsvTest, TheFileReplacedInAnyLetterCase) {
  dir.Write("RADORER.CSV", "old lines\r\n");
  ui.Answer(vbOK);
  EXPECT_TRUE(ExportScheduleCsv(ui, files, dir.path().string(), items, sections, 20));
  EXPECT_EQ(dir.Read("RADORER.CSV"), Csv());
  // This holds only where file names are case-sensitive; elsewhere both names would find the same
  // file.
  EXPECT_FALSE(std::filesystem::exists(dir.File("radorer.csv")));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Time Schedule exported to CSV file");
  EXPECT_EQ(ui.shown[0].title, "CSV Export");
  EXPECT_EQ(ui.shown[0].style, vbOKOnly);
}

TEST_F(ScheduleCsvTest, NoSectionsWriteAnEmptyFile) {
  ui.Answer(vbOK);
  EXPECT_TRUE(ExportScheduleCsv(ui, files, dir.path().string(), items, {}, 20));
  EXPECT_EQ(dir.Read("radorer.csv"), "");
  EXPECT_EQ(ui.Titles(), std::vector<std::string>{"CSV Export"});
}

// Whatever step fails (the name looked up, the new file made, written or put in place), one
// OK box tells it and the export ends, the old file whole and nothing of ours beside it.
TEST_F(ScheduleCsvTest, AFileThatCannotBeWrittenIsToldAndTheOldOneStays) {
  const FileOp steps[] = {FileOp::ReadDir, FileOp::Open, FileOp::Write, FileOp::Sync,
                          FileOp::Rename};
  for (const FileOp step : steps) {
    SCOPED_TRACE(static_cast<int>(step));
    dir.Write("radorer.csv", "old lines\r\n");
    files.FailNth(step, 1, ENOSPC);
    ui.shown.clear();
    ui.Answer(vbOK);
    EXPECT_FALSE(ExportScheduleCsv(ui, files, dir.path().string(), items, sections, 20));
    EXPECT_EQ(dir.Read("radorer.csv"), "old lines\r\n");
    // One entry is the old file alone; a temporary file left behind would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Error ! unable to export CSV file");
    EXPECT_EQ(ui.shown[0].title, "CSV Export");
    EXPECT_EQ(ui.shown[0].style, vbOKOnly);
  }
  ui.shown.clear();
  ui.Answer(vbOK);
  // Each failure was set for one call only, so this export meets none.
  EXPECT_TRUE(ExportScheduleCsv(ui, files, dir.path().string(), items, sections, 20));
  EXPECT_EQ(dir.Read("radorer.csv"), Csv()) << "the next export writes it";
}

TEST_F(ScheduleCsvTest, AFigureTooLargeToTotalWritesNothing) {
  items[1].totalHours = 3e9f;  // beyond the hours' 32 bits
  ui.Answer(vbOK);
  EXPECT_FALSE(ExportScheduleCsv(ui, files, dir.path().string(), items, sections, 20));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Error ! unable to export CSV file");
  EXPECT_EQ(ui.shown[0].title, "CSV Export");
  EXPECT_FALSE(std::filesystem::exists(dir.File("radorer.csv")));
}

}  // namespace
}  // namespace korva
