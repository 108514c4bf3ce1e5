// The Enter edit of a section: the users' days and the days from the previous end as typed,
// the answers out of range that leave a field as it was, and Cancel.
#include "schedule/schedule_edit.h"

#include <gtest/gtest.h>

#include "support/sample_records.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

TEST(ScheduleEditTest, TheTwoAnswers) {
  struct Case {
    const char* days;
    const char* offset;  // nullptr: not asked
    bool edited;
    const char* units;
    float unitCost;
  } cases[] = {
      {"12", "-3", true, " 12  ", -3},
      {"0", "60", true, " 0   ", 60},        // the estimated days again
      {"3.5", "-60.4", true, " 4   ", -60},  // rounded, halves to even
      {"364abc", "", true, " 364 ", 2},      // no answer: the days from the previous end stay
      {"365", "61", true, "7    ", 2},       // out of range: both kept
      {"-1", "-61", true, "7    ", 2},
      {"12345", "x", true, "7    ", 0},  // the first 4 characters: 1234; no number is 0
      {"1E30", "1E30", true, "7    ", 2},
      {"", nullptr, false, "7    ", 2},  // Cancel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    EstimateItem heading = testing::EstimateLine(" Walls", 5, "7", 2, 1, 5, 0);
    testing::ScriptedDialogs ui;
    ui.Type(c.days);
    if (c.offset != nullptr) ui.Type(c.offset);
    EXPECT_EQ(EditSectionDays(ui, heading), c.edited);
    EXPECT_TRUE(ui.Done());
    EXPECT_EQ(heading.units.str(), c.units);
    EXPECT_EQ(heading.unitCost, c.unitCost);
    EXPECT_EQ(heading.quantity, 5);
  }
}

TEST(ScheduleEditTest, ThePromptsShowTheFiguresAsStored) {
  EstimateItem heading = testing::EstimateLine(" Walls", 5, " 12", -3, 1, 5, 0);
  testing::ScriptedDialogs ui;
  ui.Type("8").Type("2");
  EditSectionDays(ui, heading);
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].text,
            "Enter days needed to complete this section, enter 0 to use Korva's estimated days");
  EXPECT_EQ(ui.shown[0].title, "Days Taken");
  EXPECT_EQ(ui.shown[0].defaultText, " 12  ");
  EXPECT_EQ(ui.shown[1].text,
            "Enter number of days to start after/before previous section ends.\r"
            "Negative value starts before the last section ends.\r"
            "Use 0 to start the day after the previous section ends.");
  EXPECT_EQ(ui.shown[1].title, "Start Day");
  EXPECT_EQ(ui.shown[1].defaultText, "-3");
  EXPECT_EQ(heading.units.str(), " 8   ");
  EXPECT_EQ(heading.unitCost, 2);
}

}  // namespace
}  // namespace korva
