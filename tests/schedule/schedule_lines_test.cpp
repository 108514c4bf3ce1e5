// The window's lines in both views, compared whole, the 199 lines it shows at most, its
// heading lines, and the page of the grid under the highlight bar.
#include "schedule/schedule_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numtext.h"
#include "support/sample_records.h"

namespace korva {
namespace {

// A heading reuses the fields of a work line: units holds the users' days and unitCost the days
// from the previous end. The name needs its leading space to count as a heading.
EstimateItem Heading(std::string_view name, std::string_view usersDays = "", float offset = 0) {
  return testing::EstimateLine(name, 0, usersDays, offset, 0, 0, 0);
}
// With the two men these tests pass, 14 hours make a day: 70 hours take 5 days, and 7 hours still
// take 1.
EstimateItem Work(float hours) {
  return testing::EstimateLine("Work", 1, "item", 10, hours, 8, 0);
}
// A name of spaces alone starts no section, although it begins with a space: the table test finds
// sections at items 1, 4 and 7, not at 3, 6 or 9.
EstimateItem Blank() {
  return testing::EstimateLine("  ", 0, "", 0, 0, 0, 0);
}

// The full width is checked before the padding is cut, since the expected texts leave trailing
// spaces out and could not show a line of the wrong length.
std::vector<std::string> Trimmed(const std::vector<std::string>& lines) {
  std::vector<std::string> trimmed;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.size(), kScheduleLineWidth);
    trimmed.push_back(TrimRight(line));
  }
  return trimmed;
}

class ScheduleLinesTest : public ::testing::Test {
 protected:
  // A section starts the day after the previous end, moved by its offset. Groundworks run from day
  // 1 to 5; Walls start on 5 + 1 - 3 = 3 and, with 12 users' days, end on 14; Roof starts on 14 +
  // 1 + 2 = 17 and ends on 26.
  std::vector<EstimateItem> items = {
      Heading(" Groundworks and foundations"),
      Work(70),
      Blank(),
      Heading(" Walls", " 12", -3),
      Work(7),
      Blank(),
      Heading(" Roof", "", 2),
      Work(140),
      Blank(),
  };
};

TEST_F(ScheduleLinesTest, TheTableView) {
  const ScheduleDisplay d = BuildScheduleLines(ScheduleView::kScheduleTableView, items, 2, '-');
  EXPECT_TRUE(d.complete);
  EXPECT_EQ(d.sections.sectionItem, (std::vector<int>{1, 4, 7}));
  EXPECT_EQ(Trimmed(d.lines),
            (std::vector<std::string>{
                " Groundworks and foundati         5         0         0         1         5",
                " Walls                            1        12        -3         3        14",
                " Roof                            10         0         2        17        26",
            }));
  const auto [first, second] = ScheduleHeadings(ScheduleView::kScheduleTableView);
  EXPECT_EQ(first, "Section                       Estimated Days     Days from    Start     End");
  EXPECT_EQ(second, "                             Korva      Users   Previous End   Day      Day");
}

TEST_F(ScheduleLinesTest, TheBarChartView) {
  const ScheduleDisplay d = BuildScheduleLines(ScheduleView::kScheduleBarView, items, 2, '*');
  // The name takes 18 columns without its leading space, then each day takes one. Every fifth day
  // falls on a week's rule, which turns from | to + where the bar covers it. Walls, days 3 to 14,
  // so have two blanks, + on days 5 and 10, and an untouched | on day 15.
  EXPECT_EQ(Trimmed(d.lines),
            (std::vector<std::string>{
                "Groundworks and fo|****+    |    |    |    |    |    |    |    |    |    |    |",
                "Walls             |  **+****+****|    |    |    |    |    |    |    |    |    |",
                "Roof              |    |    |    | ***+****+*   |    |    |    |    |    |    |",
            }));
  const auto [first, second] = ScheduleHeadings(ScheduleView::kScheduleBarView);
  EXPECT_EQ(first, "Section      Week    1    2    3    4    5    6    7    8    9   10   11   12");
  EXPECT_EQ(second,
            "                  |    |    |    |    |    |    |    |    |    |    |    |    |");
}

// 200 sections are scheduled; the window shows 199 lines, in either view.
TEST_F(ScheduleLinesTest, At199LinesTheWindowStops) {
  items.clear();
  for (int k = 0; k < 200; ++k) {
    items.push_back(Heading(" Stage", k == 0 ? "300" : ""));
    items.push_back(Blank());
  }
  const ScheduleDisplay table = BuildScheduleLines(ScheduleView::kScheduleTableView, items, 2, '-');
  EXPECT_EQ(table.sections.count(), 200);
  EXPECT_EQ(table.lines.size(), 199u);
  // Building writes the end day into the heading's hourlyRate. A heading with no work takes one
  // day, so the 200th ends on 300 + 199 = 499.
  EXPECT_EQ(items[398].hourlyRate, 499) << "the last section is scheduled all the same";

  // 300 days: five bands, so nine lines for the first section.
  const ScheduleDisplay bars = BuildScheduleLines(ScheduleView::kScheduleBarView, items, 2, '-');
  EXPECT_EQ(bars.lines.size(), 199u);
  // A band is 12 weeks of 5 days, 60 days. Four bars and three week headers come before this
  // fourth header, which opens at week 4 x 12 + 1 = 49.
  EXPECT_EQ(TrimRight(bars.lines[7]),
            "             Week   49   50   51   52   53   54   55   56   57   58   59   60");
  // The < marks a bar carried over from the band above. Day 300 is the band's last column, so the
  // bar ends in + and needs no sixth band.
  EXPECT_EQ(TrimRight(bars.lines[8]),
            "Stage             |<---+----+----+----+----+----+----+----+----+----+----+----+");
}

TEST_F(ScheduleLinesTest, CancelAtAnErrorShowsWhatWasMade) {
  items[3].units = "99999";  // a users' days beyond a bar's reach
  int asked = 0;
  // Returning false from the handler stops the building: Groundworks' line is kept, and neither
  // Walls nor Roof gets one.
  const ScheduleDisplay d =
      BuildScheduleLines(ScheduleView::kScheduleBarView, items, 2, '-', [&](const KorvaError&) {
        ++asked;
        return false;
      });
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(d.complete);
  EXPECT_EQ(d.lines.size(), 1u);
  EXPECT_EQ(d.sections.count(), 3) << "the schedule itself was computed";
}

// 30 lines, a grid of 10 rows and 20 columns.
class SchedulePageTest : public ::testing::Test {
 protected:
  SchedulePageTest() {
    for (int k = 1; k <= 30; ++k)
      lines.push_back(PadRight("Line " + std::to_string(k) + " ....|....|", kScheduleLineWidth));
  }
  std::vector<std::string> lines;
  GridCursor cursor;
};

TEST_F(SchedulePageTest, TheRowsAndTheBar) {
  cursor.topItem = 5;
  cursor.barRow = 3;
  SchedulePage page = SchedulePageOf(cursor, lines, 10, 20);
  ASSERT_EQ(page.rows.size(), 10u);
  EXPECT_EQ(page.rows[0], "Line 5 ....|....|   ");
  EXPECT_EQ(page.rows[9], "Line 14 ....|....|  ");
  EXPECT_EQ(page.bar, "Line 8 ....|....|   ");
  EXPECT_EQ(page.barRow, 3);
  EXPECT_EQ(page.currentLine, 8);

  cursor.hOffset = 8;  // the first column shown
  page = SchedulePageOf(cursor, lines, 10, 20);
  EXPECT_EQ(page.rows[0], "....|....|          ");
}

// The first line is held to at least 1 and pulled back until the bar's row has a line: for 30
// lines and row 5 it becomes 30 - 5 = 25. With 3 lines and row 6 it stops at 1, so the bar is
// blank while the current line is 3.
TEST_F(SchedulePageTest, TheFirstLineComesBackAmongTheLines) {
  struct Case {
    int topLine, barRow, total;
    int wantTop, wantCurrent;
    const char* bar;
  } cases[] = {
      {0, 0, 30, 1, 1, "Line 1 ....|....|   "},     // as the window loads
      {28, 5, 30, 25, 30, "Line 30 ....|....|  "},  // the bar no further than the last line
      {1, 6, 3, 1, 3, "                    "},      // fewer lines than the bar's row
      {-4, 0, 30, 1, 1, "Line 1 ....|....|   "},
      {1, 0, 0, 1, 0, "                    "},  // no lines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.topLine) + " " + std::to_string(c.barRow));
    // SchedulePageOf writes the corrected first line back into the cursor, so each case needs a
    // new one.
    cursor = GridCursor{c.topLine, c.barRow, 1};
    const std::vector<std::string> some(lines.begin(), lines.begin() + c.total);
    const SchedulePage page = SchedulePageOf(cursor, some, 10, 20);
    EXPECT_EQ(cursor.topItem, c.wantTop);
    EXPECT_EQ(page.currentLine, c.wantCurrent);
    EXPECT_EQ(page.bar, c.bar);
    EXPECT_EQ(page.rows.size(), 10u);
  }
}

}  // namespace
}  // namespace korva
