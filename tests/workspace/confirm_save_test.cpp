/*
 * Checks what ConfirmSaveChanges asks, returns and leaves on disk for an estimate and for a
 * materials database. The tests set the document's state, queue the user's answers on the fake UI,
 * make the call, then compare the result, the state and the boxes shown. State 2 is the one that
 * makes it ask; 0 and 1 pass silently. Answers must be queued before the call, because the boxes
 * come up inside it.
 */
#include "workspace/confirm_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "support/fake_screen.h"
#include "support/fake_system.h"
#include "support/file_fixture.h"

namespace korva {
namespace {

// ui and files come from the base class; screen and system are declared before ws because members
// are built in that order and ws takes them.
struct Fixture : testing::FileFixture {
  Fixture() {
    SizeEstimateTable(ws.estimate, 1001);
    ResetToEmptyEstimate(ws.estimate);
    SizeDbaseTable(ws.dbase, 501);
  }
  testing::FakeScreen screen;
  testing::FakeSystem system;
  Workspace ws{ui, screen, files, system};
};

class ConfirmSaveTest : public ::testing::Test {
 protected:
  ConfirmSaveTest() {
    f.ws.estimate.estimateFileName = f.dir.File("JOB.EST");
    f.ws.dbase.details.dbaseFileName = f.dir.File("MAT.DBE");
  }
  // Returns a reference, so tests both set and read the state. Only kind 1 is the estimate; 0 and
  // 2 both reach the database.
  std::int16_t& State(int kind) {
    return kind == 1 ? f.ws.estimate.estimateState : f.ws.dbase.dbaseState;
  }
  std::string FileOf(int kind) const { return kind == 1 ? "JOB.EST" : "MAT.DBE"; }

  Fixture f;
};

TEST_F(ConfirmSaveTest, UnmodifiedDocumentsAskNothing) {
  for (const int kind : {1, 0, 2}) {
    for (const std::int16_t state : {0, 1}) {
      State(kind) = state;
      EXPECT_EQ(ConfirmSaveChanges(f.ws, kind), 0);
    }
  }
  EXPECT_TRUE(f.ui.shown.empty());
}

TEST_F(ConfirmSaveTest, AsksAndSavesOnYes) {
  struct Case {
    int kind;
    int answer;
    const char* document;
  } cases[] = {{1, vbYes, "Estimate"},       {1, vbNo, "Estimate"},
               {1, vbCancel, "Estimate"},    {2, vbYes, "Materials Dbase"},
               {2, vbNo, "Materials Dbase"}, {0, vbCancel, "Materials Dbase"}};
  for (const auto& c : cases) {
    // The Yes case leaves a file behind, which would fail the existence check of the No case after
    // it.
    std::filesystem::remove(f.dir.File(FileOf(c.kind)));
    State(c.kind) = 2;
    f.ui.shown.clear();
    f.ui.Answer(c.answer);
    // Saving brings up one more box, answered here with OK.
    if (c.answer == vbYes) f.ui.Answer(vbOK);
    EXPECT_EQ(ConfirmSaveChanges(f.ws, c.kind), c.answer);
    EXPECT_EQ(f.ui.shown[0].title, "Data not Saved");
    EXPECT_EQ(f.ui.shown[0].text, std::string("Modified ") + c.document +
                                      " has NOT been saved\rDo you want to Save this file");
    EXPECT_EQ(f.ui.shown[0].style & 7, vbYesNoCancel);
    const bool saved = c.answer == vbYes;
    EXPECT_EQ(std::filesystem::exists(f.dir.File(FileOf(c.kind))), saved) << c.document;
    EXPECT_EQ(State(c.kind), saved ? 1 : 2);
    EXPECT_TRUE(f.ui.Done());
  }
}

// A Yes whose save was cancelled must not let the caller discard the document.
TEST_F(ConfirmSaveTest, YesWithAFailedSaveAnswersCancel) {
  for (const int kind : {1, 2}) {
    State(kind) = 2;
    // Armed again for each kind, so the first write fails; vbCancel then answers the box that
    // follows.
    f.files.FailNth(FileOp::Write, 1, ENOSPC);
    f.ui.Answer(vbYes).Answer(vbCancel);
    EXPECT_EQ(ConfirmSaveChanges(f.ws, kind), vbCancel);
    EXPECT_EQ(State(kind), 2);
    EXPECT_TRUE(f.ui.Done());
  }
}

}  // namespace
}  // namespace korva
