// The days of each section worked out into its heading: the hours to the next blank line, the
// estimated days for the men on the job, start and end days after the previous section, and
// what a failing step leaves.
#include "schedule/schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sample_records.h"

namespace korva {
namespace {

EstimateItem Heading(std::string_view name, std::string_view usersDays = "", float offset = 0) {
  EstimateItem item = testing::EstimateLine(name, 0, usersDays, offset, 0, 0, 0);
  return item;
}
EstimateItem Work(float hours) {
  // The text begins without a blank, which keeps the line from being taken for a heading or a
  // blank line.
  return testing::EstimateLine("Work", 1, "item", 10, hours, 8, 0);
}
EstimateItem Blank() {
  return testing::EstimateLine("  ", 0, "", 0, 0, 0, 0);
}

// start and end day of each section, as "start-end".
std::vector<std::string> Days(const std::vector<EstimateItem>& items,
                              const ScheduleSections& sections) {
  std::vector<std::string> days;
  for (const int item : sections.sectionItem) {
    // Section entries count items from 1, the vector from 0.
    const EstimateItem& h = items[static_cast<std::size_t>(item - 1)];
    // After the schedule is computed, a heading's hours field holds its start day and its rate
    // field its end day.
    days.push_back(std::to_string(static_cast<int>(h.totalHours)) + "-" +
                   std::to_string(static_cast<int>(h.hourlyRate)));
  }
  return days;
}

// The first two characters decide. Two blanks make a blank line whatever follows, one blank before
// a printable character makes a heading, and a control character in second place makes neither.
TEST(ScheduleTest, KindsOfLine) {
  struct Case {
    const char* description;
    bool heading;
    bool blank;
  } cases[] = {
      {" Walls", true, false},  {"Walls", false, false},
      {"  Walls", false, true}, {"", false, true},  // all spaces
      {" \x01", false, false},  {"\x01Walls", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    const EstimateItem item = testing::EstimateLine(c.description, 0, "", 0, 0, 0, 0);
    EXPECT_EQ(IsScheduleHeading(item), c.heading);
    EXPECT_EQ(IsScheduleBlank(item), c.blank);
  }
}

TEST(ScheduleTest, HoursAndEstimatedDays) {
  // Days are hours / (men * 7), rounded with halves to even and raised to at least 1: 21 / 14 =
  // 1.5 gives 2, 35 / 14 = 2.5 gives 2, and 25 / 7 = 3.57 gives 4. The hours are rounded after
  // each line, so 1.5 three times runs 2, 3.5 to 4, 5.5 to 6, while 0.5 falls back to 0 each time.
  struct Case {
    const char* what;
    std::vector<float> hours;  // the section's lines
    std::int16_t men;
    std::int16_t expectedHours;
    std::int16_t expectedDays;
  } cases[] = {
      {"70 hours with 2 men", {40, 30}, 2, 70, 5},
      {"a heading followed by a blank line", {}, 2, 0, 1},
      {"halves to the even sum after each line", {0.5f, 0.5f, 0.5f, 0.5f}, 1, 0, 1},
      {"three lines of 1.5", {1.5f, 1.5f, 1.5f}, 1, 6, 1},
      {"a line's half hour to the even hour", {10.5f}, 1, 10, 1},
      {"days halves to even, down", {35}, 2, 35, 2},
      {"days halves to even, up", {21}, 2, 21, 2},
      {"days rounded up past the half", {25}, 1, 25, 4},
      {"no men", {70}, 0, 70, 1},
      {"fewer than no men", {70}, -3, 70, 1},
      {"negative hours", {-30}, 1, -30, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<EstimateItem> items = {Heading(" Walls")};
    for (const float h : c.hours) items.push_back(Work(h));
    // The blank line closes the section; without hours before it, the heading is still scheduled.
    items.push_back(Blank());
    const ScheduleSections s = ComputeSchedule(items, c.men);
    ASSERT_EQ(s.count(), 1);
    EXPECT_EQ(s.sectionHours[0], c.expectedHours);
    EXPECT_EQ(s.estimatedDays[0], c.expectedDays);
    EXPECT_EQ(items[0].quantity, c.expectedDays);
  }
}

TEST(ScheduleTest, StartAndEndDays) {
  std::vector<EstimateItem> items = {
      Heading(" First", "", 5),   Work(70), Blank(),  // 5 days, from day 1 whatever its offset
      Heading(" Second", "  5"),  Blank(),            // 5 users' days: 6-10
      Heading(" Third", "", -3),  Work(70), Blank(),  // 3 days before: 8-12
      Heading(" Fourth", " 12"),  Blank(),            // 12 users' days from 13: 13-24
      Heading(" Fifth", " 0", 2), Work(14), Blank(),  // users' days 0: the estimate, 1 day
      Heading(" Sixth", "m2"),    Blank(),            // no number: the estimate
  };
  const ScheduleSections s = ComputeSchedule(items, 2);
  EXPECT_EQ(s.sectionItem, (std::vector<int>{1, 4, 6, 9, 11, 14}));
  // Third starts on 10 - 3 + 1 = 8 and its 5 days end on 12. Fifth starts on 24 + 2 + 1 = 27, and
  // its single day ends there too.
  EXPECT_EQ(Days(items, s),
            (std::vector<std::string>{"1-5", "6-10", "8-12", "13-24", "27-27", "28-28"}));
  // The estimates ignore the users' days: Second and Fourth have no hours and stay at 1, though
  // they last 5 and 12 days.
  EXPECT_EQ(s.estimatedDays, (std::vector<std::int16_t>{5, 1, 5, 1, 1, 1}));
  EXPECT_EQ(items[3].quantity, 1) << "the estimate is kept beside the users' days";
}

TEST(ScheduleTest, SectionsRunToTheNextBlankLine) {
  std::vector<EstimateItem> items = {
      Heading(" Walls"), Work(14),         Heading(" Sub-heading"),
      Work(14),          Blank(),
      Work(700),  // between sections: no section's
      Blank(),           Heading(" Roof"), Work(28),
  };
  // Walls adds up 14 + 14 across the sub-heading, and Roof is closed by the end of the list
  // instead of a blank line.
  const ScheduleSections s = ComputeSchedule(items, 1);
  EXPECT_EQ(s.sectionItem, (std::vector<int>{1, 8})) << "a heading without a blank line before "
                                                        "it belongs to the section above";
  EXPECT_EQ(s.sectionHours, (std::vector<std::int16_t>{28, 28}));
  EXPECT_EQ(items[2].quantity, 0) << "the sub-heading is not scheduled";
}

TEST(ScheduleTest, TwoHundredSectionsAtMost) {
  std::vector<EstimateItem> items;
  for (int k = 1; k <= 201; ++k) {
    items.push_back(Heading(" Stage"));
    items.push_back(Blank());
  }
  // A value the schedule would not produce here, so any write to the 201st heading would show.
  items[400].quantity = 77;
  const ScheduleSections s = ComputeSchedule(items, 2);
  EXPECT_EQ(s.count(), 200);
  EXPECT_EQ(s.sectionItem.back(), 399);
  // 200 sections of one day each, in a row, end on day 200.
  EXPECT_EQ(items[398].hourlyRate, 200);
  EXPECT_EQ(items[400].quantity, 77) << "the 201st heading keeps its figures";
}

// A section of more hours than 32767 overflows; the user skips each failing line, or ends.
TEST(ScheduleTest, AFailingStepIsSkippedOrEndsTheBuilding) {
  std::vector<EstimateItem> items = {Heading(" Big"), Work(30000),      Work(3000), Work(70),
                                     Blank(),         Heading(" Next"), Work(7)};
  int asked = 0;
  BuildSteps skip([&](const KorvaError& e) {
    EXPECT_EQ(e.number(), err::kOverflow);
    ++asked;
    return true;
  });
  // 30000 + 3000 passes 32767, so that line is left out and the sum goes on from 30000 to 30070.
  // 30070 / 7 = 4295.7 gives 4296 days, and Next starts the day after.
  ScheduleSections s = ComputeSchedule(items, 1, skip);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(s.sectionHours, (std::vector<std::int16_t>{30070, 7}));
  EXPECT_EQ(Days(items, s), (std::vector<std::string>{"1-4296", "4297-4297"}));

  BuildSteps end([](const KorvaError&) { return false; });
  // The first run stored its estimate here; it is cleared to show that the ended run writes
  // nothing.
  items[0].quantity = 0;
  s = ComputeSchedule(items, 1, end);
  EXPECT_TRUE(end.ended());
  EXPECT_EQ(s.count(), 0);
  EXPECT_EQ(items[0].quantity, 0);

  EXPECT_THROW(ComputeSchedule(items, 1), KorvaError) << "no handler: the error escapes";
}

// A day figure beyond single precision is refused rather than stored as an infinity, which
// the estimate file would not load again.
TEST(ScheduleTest, ADayBeyondTheRangeKeepsItsField) {
  std::vector<EstimateItem> items = {
      Heading(" A", "1E38"), Blank(), Heading(" B", "", 3e38f), Blank(), Heading(" C"), Blank()};
  // Marks in the fields the failing step should leave alone; with 0 there, a skipped write would
  // look like a cleared field.
  items[2].totalHours = 9;
  items[2].hourlyRate = 9;
  std::vector<int> failures;
  BuildSteps skip([&](const KorvaError& e) {
    failures.push_back(e.number());
    return true;
  });
  // A ends on 1E38, where adding or taking 1 makes no difference in single precision. B would
  // start on 1E38 + 3E38, past the limit of about 3.4E38, and that step fails.
  EXPECT_EQ(ComputeSchedule(items, 1, skip).count(), 3);
  EXPECT_EQ(failures, std::vector<int>{err::kOverflow});
  EXPECT_EQ(items[0].hourlyRate, 1e38f);
  EXPECT_EQ(items[2].totalHours, 9) << "B's start day was skipped";
  // The end day is worked out from the start day still in the field, 9 + 1 - 1 = 9, so B causes no
  // second failure and C follows on day 10.
  EXPECT_EQ(items[2].hourlyRate, 9);
  EXPECT_EQ(items[4].totalHours, 10);
  EXPECT_EQ(items[4].hourlyRate, 10);
}

}  // namespace
}  // namespace korva
