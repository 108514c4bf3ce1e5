// The bar chart's lines, compared whole: the ruler and week headers, a section's bar with its
// week boundaries, a bar that wraps into the next band of 12 weeks, and where the next
// section's bar starts.
#include "schedule/schedule_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sample_records.h"

namespace korva {
namespace {

// A scheduled heading: its estimated days and days from the previous end.
EstimateItem Section(std::string_view name, float days, float offset = 0,
                     std::string_view usersDays = "") {
  // The users' days travel in the units field and the days from the previous end in the unit cost,
  // so a heading needs no fields of its own for the schedule.
  return testing::EstimateLine(name, days, usersDays, offset, 0, 0, 0);
}

// Columns count from 1: 18 for the name, a bar in column 19, then 12 weeks of five days. Day 1
// therefore stands in column 20, the week boundaries in columns 24, 29 and on to 79, and 19 + 12 *
// 5 gives the 79 characters.
const std::string kRuler =
    "                  |    |    |    |    |    |    |    |    |    |    |    |    |";
// Each number ends two columns before its week's boundary (week 1 in column 22, week 12 in column
// 77), which leaves this line two characters shorter than the ruler.
const std::string kWeeks1 =
    "Section      Week    1    2    3    4    5    6    7    8    9   10   11   12";
// Only the first band carries the word "Section"; a later one has blanks there, so the numbers
// keep their columns.
const std::string kWeeks13 =
    "             Week   13   14   15   16   17   18   19   20   21   22   23   24";

std::string Repeat(std::string_view piece, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += piece;
  return text;
}

TEST(ScheduleChartTest, RulerAndWeekHeader) {
  EXPECT_EQ(MakeRuler(), kRuler);
  EXPECT_EQ(MakeRuler().size(), 79u);
  EXPECT_EQ(MakeWeekHeader(1), kWeeks1);
  EXPECT_EQ(MakeWeekHeader(1).size(), 77u);
}

TEST(ScheduleChartTest, WeekBoundariesUnderABar) {
  std::string line = "                  |--------  |";
  // Filled to column 79 so that each boundary column is tried. Column 24 holds the bar character
  // and becomes '+', column 29 holds a blank and stays blank, and the '|' in column 30 is no
  // boundary and is left alone.
  line.resize(79, '-');
  MarkWeekBoundaries(line, '-');
  EXPECT_EQ(line, "                  |----+---  |---+" + Repeat("----+", 9));
}

TEST(ScheduleChartTest, ASectionsLineAndWhereTheNextOneStarts) {
  BarBuilder b;
  EXPECT_EQ(BuildBarLine(b, Section(" Walls", 5), '-'),
            "Walls             |----+" + Repeat("    |", 11));
  // Five days fill columns 20 to 24, which leaves 25 as the next free column. The builder carries
  // it from call to call, so the lines below depend on their order.
  EXPECT_EQ(b.barColumn, 25);
  EXPECT_EQ(b.wrapState, WrapState::kNewSection);
  EXPECT_EQ(BuildBarLine(b, Section(" Roof", 3), '-'),
            "Roof              |    |--- |" + Repeat("    |", 10));
  // Roof took columns 25 to 27; two days after its end moves the start from 28 to 30, the first
  // day of week 3.
  EXPECT_EQ(BuildBarLine(b, Section(" Windows", 2, 2), '-'),
            "Windows           |    |    |--  |" + Repeat("    |", 9));
  // The users' days decide over the estimate; the name keeps 18 characters; another bar.
  EXPECT_EQ(BuildBarLine(b, Section(" A very long section name", 9, 0, " 1"), '='),
            "A very long sectio|    |    |  = |" + Repeat("    |", 9));
}

TEST(ScheduleChartTest, TheFirstBarAndANegativeOffsetStartAtColumn20) {
  BarBuilder b;
  // With no section before it the offset of 5 is not applied; otherwise the bar would start in
  // column 25.
  EXPECT_EQ(BuildBarLine(b, Section(" First", 3, 5), '-'),
            "First             |--- |" + Repeat("    |", 11));
  BarBuilder atBand;
  // 30 - 20 would put the start in column 10, inside the name, so it is held at column 20 and
  // three days end with 23 as the next free column.
  atBand.barColumn = 30;
  EXPECT_EQ(BuildBarLine(atBand, Section(" Back", 3, -20), '-'),
            "Back              |--- |" + Repeat("    |", 11));
  EXPECT_EQ(atBand.barColumn, 23);
}

TEST(ScheduleChartTest, ABarOf70DaysWrapsIntoTheNextBand) {
  BarBuilder b;
  const EstimateItem longer = Section(" Long", 70);
  // The band holds 60 of the 70 days, and '>' replaces the last boundary mark to show that the bar
  // goes on.
  EXPECT_EQ(BuildBarLine(b, longer, '-'), "Long              |" + Repeat("----+", 11) + "---->");
  EXPECT_EQ(b.wrapState, WrapState::kWeekHeader);
  EXPECT_EQ(b.daysLeft, 10);
  // One call makes one line, so the same heading is passed again until the state returns to
  // kNewSection. This second call yields the week header alone and uses up none of the 10 days
  // left.
  EXPECT_EQ(BuildBarLine(b, longer, '-'), kWeeks13);
  EXPECT_EQ(b.wrapState, WrapState::kContinuation);
  // The '<' takes the place of the first day, so 10 days still cover 10 columns, 20 to 29.
  EXPECT_EQ(BuildBarLine(b, longer, '-'), "Long              |<---+----+" + Repeat("    |", 10));
  EXPECT_EQ(b.wrapState, WrapState::kNewSection);
  // The next section goes on in the new band.
  EXPECT_EQ(BuildBarLine(b, Section(" Roof", 3), '-'),
            "Roof              |    |    |--- |" + Repeat("    |", 9));
}

// The days left of a continuation line fill the band exactly: the bar ends on that line.
TEST(ScheduleChartTest, ExactlyABandLeftEndsTheBarThere) {
  BarBuilder b;
  const EstimateItem twoBands = Section(" Two bands", 120);
  EXPECT_EQ(BuildBarLine(b, twoBands, '-'), "Two bands         |" + Repeat("----+", 11) + "---->");
  EXPECT_EQ(BuildBarLine(b, twoBands, '-'), kWeeks13);
  // 120 - 60 leaves 60 days, exactly one band. The line ends in '+' rather than '>', and no
  // further week header follows.
  EXPECT_EQ(BuildBarLine(b, twoBands, '-'), "Two bands         |<---+" + Repeat("----+", 11));
  EXPECT_EQ(b.wrapState, WrapState::kNewSection);
  // One past the last column of the band: the next free column after a bar that ends in column 79.
  EXPECT_EQ(b.barColumn, 80);

  // 121 days: the third band holds the last day.
  BarBuilder more;
  const EstimateItem longer = Section(" Longer", 121);
  std::vector<std::string> lines;
  // The body runs before the test because a fresh builder is not yet in the middle of a bar. 121
  // days take three bar lines with two week headers between them.
  do {
    lines.push_back(BuildBarLine(more, longer, '-'));
  } while (more.wrapState != WrapState::kNewSection);
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "Longer            |" + Repeat("----+", 11) + "---->", kWeeks13,
                "Longer            |<---+" + Repeat("----+", 10) + "---->",
                "             Week   25   26   27   28   29   30   31   32   33   34   35   36",
                "Longer            |<   |" + Repeat("    |", 11)}));
}

TEST(ScheduleChartTest, EveryLineOfAChartInOrder) {
  const std::vector<EstimateItem> items = {Section(" Walls", 5),
                                           testing::EstimateLine("Bricks", 1, "m2", 1, 1, 1, 0),
                                           Section(" Long", 70), Section(" Roof", 3)};
  ScheduleSections sections;
  // The item numbers count from 1. Bricks, item 2, is not listed and gets no line.
  sections.sectionItem = {1, 3, 4};
  BuildSteps steps;
  std::vector<std::string> lines;
  // Walls ends in column 24, so Long has 55 columns left in the first band and carries 15 days
  // over; Roof then starts in column 35 of the second band.
  ForEachChartLine(items, sections, '-', steps, [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Walls             |----+" + Repeat("    |", 11),
                       "Long              |    |" + Repeat("----+", 10) + "---->",
                       kWeeks13,
                       "Long              |<---+----+----+" + Repeat("    |", 9),
                       "Roof              |    |    |    |--- |" + Repeat("    |", 8),
                   }));
  lines.clear();
  ForEachChartLine(items, sections, '-', steps, [&](std::string_view line) {
    lines.emplace_back(line);
    // False after the second line ends the chart, and that line has already been kept.
    return lines.size() < 2;
  });
  EXPECT_EQ(lines.size(), 2u) << "the caller stops the chart";
}

// A days figure beyond the 16-bit range: the step is skipped (no bar), or the chart ends.
TEST(ScheduleChartTest, AFailingStepIsSkippedOrEndsTheChart) {
  const std::vector<EstimateItem> items = {Section(" Huge", 5, 0, "99999"), Section(" Next", 2)};
  ScheduleSections sections;
  sections.sectionItem = {1, 2};
  std::vector<std::string> lines;
  const auto keep = [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  };
  // True means go on: Huge keeps its name and an empty grid, and as it moved no column, Next
  // starts in column 20.
  BuildSteps skip([](const KorvaError&) { return true; });
  ForEachChartLine(items, sections, '-', skip, keep);
  EXPECT_EQ(lines, (std::vector<std::string>{"Huge              |    |" + Repeat("    |", 11),
                                             "Next              |--  |" + Repeat("    |", 11)}));
  lines.clear();
  BuildSteps end([](const KorvaError&) { return false; });
  ForEachChartLine(items, sections, '-', end, keep);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace korva
