// Every entry of the time schedule's menus and every key of its grid, reached by keys alone,
// each with what it does to the schedule, the screen or the files.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/grid_keys_cases.h"

namespace korva {
namespace {

using testing::EstimateLine;
using testing::Has;
using testing::KeyCase;
using testing::Session;
using Screens = std::vector<std::string>;

// Enough sections to overflow the table, which shows 18 at a time, so paging and scrolling have
// something to do.
constexpr int kStages = 30;

// SCHED.EST: thirty sections "Stage 01".. of one line each, stage k of 14 k hours (k days for
// the two men), each closed by a blank line; the schedule opened on it from the estimate.
void OpenSchedule(Session& s) {
  testing::StartWithDocuments(s);
  JobDetails job;
  std::vector<EstimateItem> items;
  // Each stage takes three items, counted from 1: the heading at 3k - 2, the work at 3k - 1 and
  // the blank line at 3k. Stage 02 is therefore items 4 to 6.
  for (int k = 1; k <= kStages; ++k) {
    char heading[16];
    std::snprintf(heading, sizeof heading, " Stage %02d", k);
    char work[16];
    std::snprintf(work, sizeof work, "Work %02d", k);
    items.push_back(EstimateLine(heading, 0, "", 0, 0, 0, 0));
    items.push_back(EstimateLine(work, 1, "", 10, 14.0f * static_cast<float>(k), 10, 0));
    items.push_back(EstimateLine("  ", 0, "", 0, 0, 0, 0));
  }
  s.WriteEstimate("SCHED.EST", job, items);
  // The schedule opens on the chart, which is why the cases that need the table begin with {A-E}.
  s.Type("{A-E}{A-F}lSCHED.EST{Enter}{A-E}e{A-V}i");
}

// In the table: the section under the bar is given 9 days of the user's own.
const std::string kEditBar = "{Enter}|9{Enter}|{Enter}";

// The stages whose users' days were set (their heading's units).
std::vector<int> Edited(Session& s) {
  std::vector<int> stages;
  // The user's days are kept as text in the heading's units, with a space in front of a single
  // digit. Only the 9 typed by the edit keys is looked for; any other number of days would go
  // unreported.
  for (int k = 1; k <= kStages; ++k)
    if (TrimRight(s.estimate().items[static_cast<std::size_t>(3 * k - 2)].units.view()) == " 9")
      stages.push_back(k);
  return stages;
}

TEST(TimeScheduleKeys, Menus) {
  const std::vector<KeyCase> cases = {
      {"Edit", "{A-E}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Section                       Estimated Days     Days from"));
         // Sections follow one another: Stage 01 takes day 1 and Stage 02 days 2 and 3, so Stage
         // 03 with its 3 days runs from 4 to 6.
         EXPECT_TRUE(
             Has(screens[0],
                 " Stage 03                         3         0         0         4         6"));
       }},
      {"View", "{A-E}{A-V}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "│Section      Week    1    2    3"));
         // Days 2 and 3 fill the second and third places of the first week.
         EXPECT_TRUE(Has(screens[0], "│Stage 02          | -- |"));
       }},
      {"File > Print", "{A-F}p" + testing::kPrintToOutDoc,
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Printer on LPT1"));
         const std::string out = s.home.Read("OUT.DOC");
         EXPECT_TRUE(out.starts_with("Time Schedule\r\n")) << out;
         EXPECT_NE(out.find("Stage 02          | -- |"), std::string::npos);
         // The last section shows that the print does not stop at the rows that fit the screen.
         EXPECT_NE(out.find("Stage 30"), std::string::npos);
         EXPECT_EQ(s.Front(), "Time Schedule");
       }},
      {"File > Export to CSV file", "{A-F}e|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Time Schedule exported to CSV file"));
         const std::string csv = s.home.Read("radorer.csv");
         // The file begins with the first section itself, without a heading row, and the name has
         // lost its leading space.
         EXPECT_TRUE(csv.starts_with("Stage 01, 1 , 0 , 14 , 10 , 140 , 180 , 0 \r\n")) << csv;
         EXPECT_NE(csv.find("Stage 30, 30 ,"), std::string::npos);
       }},
      {"File > Exit", "{A-F}x",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Estimate"); }},
  };
  testing::RunCases(cases, OpenSchedule);
  testing::RunCases(testing::WindowMenuCases("{A-E}{A-V}i"), OpenSchedule);
}

TEST(TimeScheduleKeys, GridKeys) {
  // Each | in the keys marks a point where the screen is kept, and the last screen follows the
  // final key. In the first case screens[0] and screens[1] hold the two prompts and screens[2] the
  // table after both answers.
  const std::vector<KeyCase> cases = {
      {"Enter in the table", "{A-E}{Enter}|9{Enter}|3{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter days needed to complete this section"));
         EXPECT_TRUE(Has(screens[1], "Enter number of days to start after/before previous"));
         EXPECT_EQ(Edited(s), (std::vector<int>{1}));
         // The second answer, the days to start after or before the previous section, is kept in
         // the heading's unit cost.
         EXPECT_FLOAT_EQ(s.estimate().items[1].unitCost, 3);
         EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
         // The user's 9 days replace the estimated 1, so Stage 01 ends on day 9 and Stage 02 moves
         // from days 2 and 3 to 10 and 11. The offset of 3 leaves the first section starting on
         // day 1.
         EXPECT_TRUE(
             Has(screens[2],
                 " Stage 01                         1         9         3         1         9"));
         EXPECT_TRUE(
             Has(screens[2],
                 " Stage 02                         2         0         0        10        11"));
       }},
      {"Enter in the chart only redraws", "{Enter}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(Edited(s), std::vector<int>{});
         // Redrawing must not mark the estimate, or the user would be asked to save nothing.
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
      {"Down", "{A-E}{Down}" + kEditBar,
       [](Session& s, const Screens&) { EXPECT_EQ(Edited(s), (std::vector<int>{2})); }},
      {"Up", "{A-E}{Down}{Down}{Up}" + kEditBar,
       [](Session& s, const Screens&) { EXPECT_EQ(Edited(s), (std::vector<int>{2})); }},
      {"PgDn", "{A-E}{PgDn}" + kEditBar,
       [](Session& s, const Screens& screens) {
         // A page is 18 sections, so the bar goes from 1 to 19. In the PgUp case a second PgDn
         // stops at 30, the last, and going back 18 gives 12.
         EXPECT_EQ(Edited(s), (std::vector<int>{19}));
         EXPECT_TRUE(Has(screens[0], "│ Stage 19 "));
         EXPECT_FALSE(Has(screens[0], "│ Stage 18 "));
       }},
      {"PgUp", "{A-E}{PgDn}{PgDn}{PgUp}" + kEditBar,
       [](Session& s, const Screens&) { EXPECT_EQ(Edited(s), (std::vector<int>{12})); }},
      {"Home", "{A-E}{PgDn}{Down}{Home}" + kEditBar,
       [](Session& s, const Screens&) { EXPECT_EQ(Edited(s), (std::vector<int>{1})); }},
      {"End", "{A-E}{End}" + kEditBar,
       [](Session& s, const Screens& screens) {
         EXPECT_EQ(Edited(s), (std::vector<int>{kStages}));
         // With the bar on 30 at the bottom, the 18 rows begin at 13.
         EXPECT_TRUE(Has(screens[0], "│ Stage 13 "));
         EXPECT_FALSE(Has(screens[0], "│ Stage 12 "));
       }},
      {"Right, then Left", "{Right}|{Left}{Left}",
       [](Session&, const Screens& screens) {
         // The chart moves by one column, which cuts the S from the title; the second Left finds
         // it at the edge already and changes nothing.
         EXPECT_TRUE(Has(screens[0], "│ection      Week    1"));
         EXPECT_TRUE(Has(screens[1], "│Section      Week    1"));
       }},
      {"F1", "{F1}", [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
  };
  testing::RunCases(cases, OpenSchedule);
}

}  // namespace
}  // namespace korva
