// The time schedule as the estimate window opens it from its View menu and closes it when it
// unloads, on the headless backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numtext.h"
#include "estimate/estimate_formats.h"
#include "estimate/ui/frm_estimate.h"
#include "support/sample_records.h"
#include "support/window_test.h"
#include "tk/keys.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

using testing::EstimateLine;

// The constructor only writes JOB.EST and shows the window; a test calls Load() itself, so it can
// also try the menu with no estimate. The schedule belongs to the form and is reached through
// timeSchedule().
class EstimateScheduleTest : public testing::WindowTest {
 protected:
  EstimateScheduleTest() {
    SizeEstimateTable(ws.estimate, 100);
    ResetToEmptyEstimate(ws.estimate);
    ws.settings.windowsResized = 1;
    JobDetails job;
    const std::vector<EstimateItem> items = {EstimateLine(" Walls", 0, "", 0, 0, 0, 0),
                                             EstimateLine("Brickwork", 10, "m2", 5, 70, 15, 0)};
    dir.Write("JOB.EST", SerializeEstimate(job, items, ""));
    form.Show();
  }
  void Load() {
    host.choice = dir.File("JOB.EST");
    form.mnuFile_Click(frmEstimate::kLoad);
  }
  // View > "T&ime Schedule" by the keys.
  void ViewTimeSchedule() {
    user.QueueKey('V', tk::kAltMask);
    user.QueueKey('I');
    app.RunUntilIdle();
  }
  // The box up when the input ran out, answered with `keys`.
  void Answer(std::string& seen, std::string keys) {
    // `seen` is filled when the step runs, so the caller's string must live until then; `keys` is
    // copied.
    Then([this, &seen, keys] {
      seen = Screen();
      user.QueueText(keys);
    });
  }

  frmEstimate form{app, ws};
};

TEST_F(EstimateScheduleTest, TheViewMenuOpensTheScheduleOfTheLoadedEstimate) {
  Load();
  ViewTimeSchedule();
  TimeSchedule& schedule = form.timeSchedule();
  ASSERT_TRUE(schedule.visible());
  EXPECT_TRUE(schedule.IsActive());
  EXPECT_TRUE(Shows("Time Schedule"));
  // The bar fills week 1 and the loop adds five characters for each of the weeks 2 to 12, 55 in
  // all. The grid shows only the part that fits its columns, hence the cut before comparing.
  std::string walls = "Walls             |----+";
  for (int week = 2; week <= 12; ++week) walls += "    |";
  EXPECT_EQ(schedule.Picture1.RowText(0), VisiblePart(walls, 1, schedule.GridCols()));
  EXPECT_EQ(user.pending(), 0u);
}

TEST_F(EstimateScheduleTest, NotOpenedWithoutAnEstimateOrWithoutMemory) {
  std::string seen;
  Answer(seen, "\r");
  ViewTimeSchedule();
  EXPECT_FALSE(form.timeSchedule().loaded()) << seen;

  Load();
  // The estimate is loaded first, so that the refusal now comes from the memory and not from a
  // missing estimate.
  system.freeMemory = 400 + 4095;
  Answer(seen, "\r");
  ViewTimeSchedule();
  EXPECT_NE(seen.find("Not Enough Memory to use this feature !"), std::string::npos) << seen;
  EXPECT_FALSE(form.timeSchedule().loaded());
  EXPECT_EQ(user.pending(), 0u);
}

// The schedule's edit marks the estimate: closing the estimate window asks, Cancel keeps both
// windows, No closes the schedule with it.
TEST_F(EstimateScheduleTest, ClosingTheEstimateWindowClosesTheSchedule) {
  Load();
  ViewTimeSchedule();
  TimeSchedule& schedule = form.timeSchedule();
  user.QueueKey('E', tk::kAltMask);
  app.RunUntilIdle();
  // Both steps wait until the input runs out, so the Return queued after them is read first. Then
  // the first types 12 and the second confirms what follows.
  Then([this] { user.QueueText("12\r"); });
  Then([this] { user.QueueText("\r"); });
  user.QueueKey(tk::key::kReturn);
  app.RunUntilIdle();
  EXPECT_EQ(ws.estimate.estimateState, DocState::kModified);
  // Loaded items count from 1, so this is the heading \" Walls\" and not Brickwork: the edit
  // stores the 12 in the heading's units and hourly rate.
  EXPECT_EQ(TrimRight(ws.estimate.items[1].units.str()), " 12");
  EXPECT_EQ(ws.estimate.items[1].hourlyRate, 12);

  std::string question;
  Then([this, &question] {
    question = Screen();
    user.QueueKey(tk::key::kEscape);
  });
  form.mnuFile_Click(frmEstimate::kExit);
  EXPECT_NE(question.find("Modified Estimate has NOT been saved"), std::string::npos) << question;
  EXPECT_TRUE(form.visible());
  EXPECT_TRUE(schedule.loaded());

  // Cancel left the estimate modified, so the second Exit asks again and this answers No.
  user.QueueText("n");
  form.mnuFile_Click(frmEstimate::kExit);
  EXPECT_FALSE(form.visible());
  // The reference still holds after closing, because the form is a member of the fixture and the
  // window is only unloaded.
  EXPECT_FALSE(schedule.loaded());
  EXPECT_FALSE(Shows("Time Schedule"));
  EXPECT_EQ(user.pending(), 0u);
}

}  // namespace
}  // namespace korva
