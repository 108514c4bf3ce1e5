/*
 * Checks the question asked before a modified estimate or materials database is given up. Each
 * test puts a document into a state, queues the user's answers on the fake UI where a question is
 * expected, and calls ConfirmSaveChanges. It then compares the returned code with the state left
 * behind and the boxes shown. Saves write real files into the fixture's directory, so a file's
 * existence tells whether a Yes was carried out.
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

struct Fixture : testing::FileFixture {
  Fixture() {
    SizeEstimateTable(ws.estimate, 1001);
    ResetToEmptyEstimate(ws.estimate);
    SizeDbaseTable(ws.dbase, 501);
  }
  testing::FakeScreen screen;
  testing::FakeSystem system;
  // Takes the two fakes above as well as the base's ui and files, so it must stay declared after
  // them.
  Workspace ws{ui, screen, files, system};
};

class ConfirmSaveTest : public ::testing::Test {
 protected:
  ConfirmSaveTest() {
    f.ws.estimate.estimateFileName = f.dir.File("JOB.EST");
    f.ws.dbase.details.dbaseFileName = f.dir.File("MAT.DBE");
  }
  DocState& State(DocKind kind) {
    return kind == DocKind::kEstimate ? f.ws.estimate.estimateState : f.ws.dbase.dbaseState;
  }
  std::string FileOf(DocKind kind) const {
    return kind == DocKind::kEstimate ? "JOB.EST" : "MAT.DBE";
  }

  Fixture f;
};

// Any kind but the estimate's means the database, also one that no caller passes.
constexpr auto kUnnamedKind = static_cast<DocKind>(0);

TEST_F(ConfirmSaveTest, UnmodifiedDocumentsAskNothing) {
  for (const DocKind kind : {DocKind::kEstimate, kUnnamedKind, DocKind::kDbase}) {
    for (const DocState state : {DocState::kNone, DocState::kUnchanged}) {
      State(kind) = state;
      EXPECT_EQ(ConfirmSaveChanges(f.ws, kind), kNothingToSave);
    }
  }
  EXPECT_TRUE(f.ui.shown.empty());
}

TEST_F(ConfirmSaveTest, AsksAndSavesOnYes) {
  struct Case {
    DocKind kind;
    int answer;
    const char* document;
  } cases[] = {
      {DocKind::kEstimate, vbYes, "Estimate"},    {DocKind::kEstimate, vbNo, "Estimate"},
      {DocKind::kEstimate, vbCancel, "Estimate"}, {DocKind::kDbase, vbYes, "Materials Dbase"},
      {DocKind::kDbase, vbNo, "Materials Dbase"}, {kUnnamedKind, vbCancel, "Materials Dbase"}};
  for (const auto& c : cases) {
    // The cases share one directory. Without this, the JOB.EST written by the first case's Yes
    // would still be there when the No case expects no file.
    std::filesystem::remove(f.dir.File(FileOf(c.kind)));
    State(c.kind) = DocState::kModified;
    f.ui.shown.clear();
    f.ui.Answer(c.answer);
    // Saving brings up a second box, which needs its own answer; No and Cancel end after the
    // first.
    if (c.answer == vbYes) f.ui.Answer(vbOK);
    EXPECT_EQ(ConfirmSaveChanges(f.ws, c.kind), c.answer);
    EXPECT_EQ(f.ui.shown[0].title, "Data not Saved");
    EXPECT_EQ(f.ui.shown[0].text, std::string("Modified ") + c.document +
                                      " has NOT been saved\rDo you want to Save this file");
    // The low three bits of a message box style hold its button set; the mask drops the icon and
    // default button bits.
    EXPECT_EQ(f.ui.shown[0].style & 7, vbYesNoCancel);
    const bool saved = c.answer == vbYes;
    EXPECT_EQ(std::filesystem::exists(f.dir.File(FileOf(c.kind))), saved) << c.document;
    // Answering No leaves the document marked as modified, just as Cancel does; only a completed
    // save clears the mark.
    EXPECT_EQ(State(c.kind), saved ? DocState::kUnchanged : DocState::kModified);
    EXPECT_TRUE(f.ui.Done());
  }
}

// A Yes whose save was cancelled must not let the caller discard the document.
TEST_F(ConfirmSaveTest, YesWithAFailedSaveAnswersCancel) {
  for (const DocKind kind : {DocKind::kEstimate, DocKind::kDbase}) {
    State(kind) = DocState::kModified;
    // Armed anew for each kind, so that the first write of each save fails as on a full disk.
    f.files.FailNth(FileOp::Write, 1, ENOSPC);
    f.ui.Answer(vbYes).Answer(vbCancel);
    EXPECT_EQ(ConfirmSaveChanges(f.ws, kind), vbCancel);
    EXPECT_EQ(State(kind), DocState::kModified);
    EXPECT_TRUE(f.ui.Done());
  }
}

}  // namespace
}  // namespace korva
