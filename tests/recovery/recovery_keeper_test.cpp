// The keeper of the recovery files between events: when it writes, what, and when it removes
// them, on a clock the test moves.
#include "recovery/recovery_keeper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "estimate/estimate_file.h"
#include "estimate/password.h"
#include "materials/dbase_file.h"
#include "support/fake_system.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// One verifier, cheap to make, so that the bytes of a save and of a recovery file compare.
std::string FixedVerifier(std::string_view password) {
  static const std::string verifier = MakeVerifier(password, PwhashCost{8 * 1024, 1});
  return verifier;
}

class RecoveryKeeperTest : public ::testing::Test {
 protected:
  RecoveryKeeperTest() {
    system.currentDirectory = dir.path().string();
    SizeEstimateTable(estimate, 1001);
    ResetToEmptyEstimate(estimate);
    SizeDbaseTable(dbase, 501);
    ResetToEmptyDbase(dbase);
    keeper.Open(Folder());
  }
  std::string Folder() const { return dir.File("recovery"); }
  // The estimate loaded from JOB.EST and then changed.
  void ChangeEstimate(const std::string& description = "Brickwork to walls") {
    estimate.estimateFileName = "JOB.EST";
    estimate.job.estimateItemCount = 3;
    estimate.items[2].description = description;
    estimate.estimateState = DocState::kModified;
  }
  void ChangeDbase() {
    dbase.details.dbaseFileName = dir.File("WOOD.DBE");
    dbase.details.dbaseItemCount = 2;
    dbase.items[1].itemCode = "W1";
    dbase.dbaseState = DocState::kModified;
  }
  std::string Stem(const std::string& name) const { return RecoveryStem(dir.File(name)); }
  std::string Recovered(const std::string& name, RecoveryKind kind) const {
    return dir.Read("recovery/" + RecoveryDataName(Stem(name), kind));
  }
  std::optional<RecoveryInfo> Info(const std::string& name, RecoveryKind kind) const {
    return ParseRecoveryInfo(dir.Read("recovery/" + RecoveryInfoName(Stem(name), kind)), kind);
  }
  int FilesInFolder() const {
    if (!fs::exists(Folder())) return 0;
    return static_cast<int>(
        std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()));
  }
  // What a save of the estimate writes now, into a file beside.
  std::string SavedBytes() {
    EstimateDoc copy = estimate;
    copy.estimateFileName = dir.File("SAVED.EST");
    ui.Answer(vbOK);  // "File was Saved"
    EXPECT_TRUE(SaveEstimate(ui, files, copy, FixedVerifier));
    return dir.Read("SAVED.EST");
  }
  void Wait(std::chrono::milliseconds ms) { system.now += ms; }

  testing::TempDir dir;
  testing::FakeSystem system;
  testing::ScriptedDialogs ui;
  FileLayer files;
  EstimateDoc estimate;
  DbaseDoc dbase;
  RecoveryKeeper keeper{files, system, estimate, dbase, FixedVerifier};
};

TEST_F(RecoveryKeeperTest, AChangeIsWrittenHalfASecondAfterItIsSeen) {
  EXPECT_EQ(keeper.Tick(), -1);  // nothing modified: no timer
  ChangeEstimate();
  const auto seen = system.now;
  EXPECT_EQ(keeper.Tick(), 500);
  Wait(200ms);
  EXPECT_EQ(keeper.Tick(), 300);
  EXPECT_EQ(FilesInFolder(), 0);
  Wait(300ms);
  EXPECT_EQ(keeper.Tick(), -1);
  EXPECT_EQ(Recovered("JOB.EST", RecoveryKind::kEstimate), SavedBytes());
  RecoveryInfo expected{RecoveryKind::kEstimate, dir.File("JOB.EST"), false, seen, 4242};
  EXPECT_EQ(Info("JOB.EST", RecoveryKind::kEstimate), expected);
  // Written and unchanged: no timer, and nothing written again.
  Wait(5s);
  files.ResetCounts();
  EXPECT_EQ(keeper.Tick(), -1);
  EXPECT_EQ(files.Calls(FileOp::Write), 0);

  // Changes coming on do not put the write off: it follows the first one.
  ChangeEstimate("Blockwork");
  EXPECT_EQ(keeper.Tick(), 500);
  Wait(400ms);
  ChangeEstimate("Blockwork to walls");
  const auto last = system.now;
  EXPECT_EQ(keeper.Tick(), 100);
  Wait(100ms);
  EXPECT_EQ(keeper.Tick(), -1);
  EXPECT_EQ(Recovered("JOB.EST", RecoveryKind::kEstimate), SavedBytes());
  EXPECT_EQ(Info("JOB.EST", RecoveryKind::kEstimate)->changed, last);
}

TEST_F(RecoveryKeeperTest, AProtectedEstimateIsWrittenEncryptedAsItsSaveIs) {
  ChangeEstimate("Secret lintel");
  estimate.job.password = "Open Sesame";  // taken in lower case, as a save takes it
  keeper.WriteAll();
  const std::string state = Recovered("JOB.EST", RecoveryKind::kEstimate);
  EXPECT_EQ(state, SavedBytes());
  EXPECT_EQ(state.find("Secret lintel"), std::string::npos);
  EXPECT_NE(state.find("a2id$"), std::string::npos);
  for (const auto& e : fs::directory_iterator(Folder())) {
    const std::string bytes = dir.Read("recovery/" + e.path().filename().string());
    EXPECT_EQ(bytes.find("sesame"), std::string::npos) << e.path();
    EXPECT_EQ(bytes.find("Sesame"), std::string::npos) << e.path();
  }
  // Without a password record there is no writing at all, never the text in clear.
  RecoveryKeeper failing{files, system, estimate, dbase, [](std::string_view) { return ""; }};
  failing.Open(dir.File("other"));
  failing.WriteAll();
  EXPECT_FALSE(fs::exists(dir.File("other")));
  // A new password is a change.
  estimate.job.password = "other";
  EXPECT_EQ(keeper.Tick(), 500);
}

TEST_F(RecoveryKeeperTest, TheDatabaseToo) {
  ChangeEstimate();
  ChangeDbase();
  EXPECT_EQ(keeper.Tick(), 500);
  Wait(500ms);
  EXPECT_EQ(keeper.Tick(), -1);
  ui.Answer(vbOK);
  DbaseDoc copy = dbase;
  copy.details.dbaseFileName = dir.File("SAVED.DBE");
  ASSERT_TRUE(SaveDbase(ui, files, copy));
  EXPECT_EQ(Recovered("WOOD.DBE", RecoveryKind::kDbase), dir.Read("SAVED.DBE"));
  EXPECT_EQ(FilesInFolder(), 4);
}

// Saved, unloaded, another document loaded, a confirmed Exit: the files go.
TEST_F(RecoveryKeeperTest, FilesGoWhenTheyAreNoLongerNeeded) {
  const struct {
    const char* name;
    void (*then)(EstimateDoc& doc);
  } cases[] = {
      {"saved", [](EstimateDoc& doc) { doc.estimateState = DocState::kUnchanged; }},
      {"unloaded", [](EstimateDoc& doc) { doc.estimateState = DocState::kNone; }},
      {"another loaded",
       [](EstimateDoc& doc) {
         doc.estimateFileName = "OTHER.EST";
         doc.estimateState = DocState::kUnchanged;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChangeEstimate(c.name);
    keeper.WriteAll();
    ASSERT_EQ(FilesInFolder(), 2);
    c.then(estimate);
    EXPECT_EQ(keeper.Tick(), -1);
    EXPECT_EQ(FilesInFolder(), 0);
  }
  // Another document changed in its place: its own files, the first one's gone.
  ChangeEstimate();
  keeper.WriteAll();
  estimate.estimateFileName = "NEW.EST";
  estimate.job.jobTexts[0] = "New";
  keeper.WriteAll();
  EXPECT_EQ(FilesInFolder(), 2);
  EXPECT_TRUE(Info("NEW.EST", RecoveryKind::kEstimate).has_value());

  keeper.Close();
  EXPECT_EQ(FilesInFolder(), 0);
  estimate.job.jobTexts[0] = "After Exit";
  keeper.WriteAll();
  EXPECT_EQ(keeper.Tick(), -1);
  EXPECT_EQ(FilesInFolder(), 0);
}

TEST_F(RecoveryKeeperTest, AnotherProgramsFilesAreNeverWrittenOver) {
  // Another run left its files for JOB.EST (the user chose Later); this run changes it too.
  RecoveryInfo theirs{RecoveryKind::kEstimate, dir.File("JOB.EST"), true, system.now - 1h, 77};
  ASSERT_EQ(WriteRecoveryFiles(files, Folder(), Stem("JOB.EST"), "theirs", theirs), 0);
  ChangeEstimate();
  keeper.WriteAll();
  EXPECT_EQ(Recovered("JOB.EST", RecoveryKind::kEstimate), "theirs");
  const std::string second = RecoveryStem(dir.File("JOB.EST"), 2);
  EXPECT_TRUE(keeper.Owns(RecoveryKind::kEstimate, second));
  EXPECT_FALSE(keeper.Owns(RecoveryKind::kEstimate, Stem("JOB.EST")));
  EXPECT_EQ(dir.Read("recovery/" + RecoveryDataName(second, RecoveryKind::kEstimate)),
            SavedBytes());
  estimate.estimateState = DocState::kUnchanged;
  keeper.Tick();
  EXPECT_EQ(FilesInFolder(), 2);  // theirs
}

// Every name of JOB.EST taken by earlier runs' files: those a later save of the file made
// worthless give their name up; those that still wait are kept.
TEST_F(RecoveryKeeperTest, FilesASaveMadeWorthlessGiveTheirNameUp) {
  dir.Write("JOB.EST", "the file");
  std::chrono::system_clock::time_point saved;
  ASSERT_EQ(files.ModificationTime(dir.File("JOB.EST"), saved), 0);
  const int worthless = 6;
  const std::string theirState = EstimateStateBytes(estimate, "");
  for (int choice = 1; choice <= kRecoveryChoices; ++choice) {
    const auto changed = choice == worthless ? saved - 1h : saved + 1h;
    RecoveryInfo theirs{RecoveryKind::kEstimate, dir.File("JOB.EST"), true, changed, 77};
    ASSERT_EQ(WriteRecoveryFiles(files, Folder(), RecoveryStem(dir.File("JOB.EST"), choice),
                                 theirState, theirs),
              0);
  }
  ChangeEstimate();
  keeper.WriteAll();
  for (int choice = 1; choice <= kRecoveryChoices; ++choice) {
    const std::string stem = RecoveryStem(dir.File("JOB.EST"), choice);
    EXPECT_EQ(dir.Read("recovery/" + RecoveryDataName(stem, RecoveryKind::kEstimate)),
              choice == worthless ? SavedBytes() : theirState)
        << choice;
  }
}

// Recover: the recovered files become this run's, keep the time of the change they hold,
// and are written again under this run's process.
TEST_F(RecoveryKeeperTest, AdoptedFilesAreThisRunsFromThenOn) {
  const auto changed = system.now - 2h;
  RecoveryInfo theirs{RecoveryKind::kEstimate, dir.File("JOB.EST"), true, changed, 77};
  ASSERT_EQ(WriteRecoveryFiles(files, Folder(), Stem("JOB.EST"), "theirs", theirs), 0);
  ChangeEstimate();
  keeper.Adopt(RecoveryKind::kEstimate, Stem("JOB.EST"), changed);
  EXPECT_TRUE(keeper.Owns(RecoveryKind::kEstimate, Stem("JOB.EST")));
  keeper.WriteAll();
  EXPECT_EQ(Recovered("JOB.EST", RecoveryKind::kEstimate), SavedBytes());
  RecoveryInfo ours = theirs;
  ours.processId = 4242;
  ours.saved = false;  // as it stands now: no JOB.EST here
  EXPECT_EQ(Info("JOB.EST", RecoveryKind::kEstimate), ours);
  EXPECT_EQ(FilesInFolder(), 2);
  estimate.estimateState = DocState::kUnchanged;
  keeper.Tick();
  EXPECT_EQ(FilesInFolder(), 0);
}

TEST_F(RecoveryKeeperTest, AFailedWriteIsTriedAgainLater) {
  ChangeEstimate();
  files.FailNth(FileOp::Write, 1, ENOSPC);
  keeper.Tick();
  Wait(500ms);
  EXPECT_EQ(keeper.Tick(), 2000);
  EXPECT_FALSE(Info("JOB.EST", RecoveryKind::kEstimate).has_value());
  Wait(2s);
  EXPECT_EQ(keeper.Tick(), -1);
  EXPECT_EQ(Recovered("JOB.EST", RecoveryKind::kEstimate), SavedBytes());

  // A removal that fails is tried again at the next look.
  files.FailNth(FileOp::Remove, 1, EBUSY);
  estimate.estimateState = DocState::kUnchanged;
  keeper.Tick();
  EXPECT_EQ(FilesInFolder(), 2);
  keeper.Tick();
  EXPECT_EQ(FilesInFolder(), 0);
}

TEST_F(RecoveryKeeperTest, AClockSetBackDoesNotPutTheWriteOff) {
  ChangeEstimate();
  EXPECT_EQ(keeper.Tick(), 500);
  system.now -= 1h;
  EXPECT_EQ(keeper.Tick(), 500);
  Wait(500ms);
  keeper.Tick();
  EXPECT_EQ(FilesInFolder(), 2);
}

TEST_F(RecoveryKeeperTest, NothingBeforeTheFolderIsKnown) {
  RecoveryKeeper unopened{files, system, estimate, dbase, FixedVerifier};
  ChangeEstimate();
  EXPECT_EQ(unopened.Tick(), -1);
  unopened.WriteAll();
  EXPECT_EQ(FilesInFolder(), 0);
}

}  // namespace
}  // namespace korva
