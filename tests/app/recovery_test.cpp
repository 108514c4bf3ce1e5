// Unsaved work through the whole program: written between events and on every way out but
// Exit, offered at the next start and when its document is loaded, recovered into its window
// as an unsaved change.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "app/keys_documents.h"
#include "estimate/estimate_formats.h"
#include "estimate/password.h"
#include "materials/dbase_formats.h"
#include "records/record_file.h"
#include "recovery/recovery_files.h"
#include "recovery/recovery_keeper.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Has;
using testing::Session;
using Clock = std::chrono::system_clock;

// 14:05:09 on 23 December 2026 (UTC), when the earlier run's change was made; its documents
// were written an hour before.
const Clock::time_point kChanged =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + 14h + 5min + 9s;

void SetWritten(Session& s, const std::string& name, Clock::time_point when) {
  fs::last_write_time(s.home.path() / name, std::chrono::file_clock::from_sys(when));
}

// What the earlier run had in memory: JOB.EST with a line more, WOOD.DBE with an item more.
std::string ChangedJob(const std::string& extra = "Recovered line") {
  JobDetails job;
  job.jobTexts[0] = "J-42";
  std::vector<EstimateItem> items(3);
  items[0].description = " WALLS";
  items[1].description = "Brickwork to walls";
  items[2].description = extra;
  return SerializeEstimate(job, items, "");
}
std::string ChangedWood() {
  DbaseDetails details;
  details.description = "Timber";
  std::vector<MaterialItem> items(2);
  items[0].itemCode = "TIM-100";
  items[1].itemCode = "RECOVERED";
  return SerializeDbase(details, items);
}

// The files an earlier run (process 77, ended) left for a document of the home.
std::string LeaveUnsavedWork(Session& s, RecoveryKind kind, const std::string& name,
                             const std::string& state, Clock::time_point changed = kChanged,
                             int process = 77) {
  RecoveryInfo info{kind, s.home.File(name), fs::exists(s.home.path() / name), changed, process};
  const std::string stem = RecoveryStem(info.documentPath);
  EXPECT_EQ(WriteRecoveryFiles(s.files, s.home.File("recovery"), stem, state, info), 0);
  return stem;
}

int RecoveryFiles(Session& s) {
  const fs::path folder = s.home.path() / "recovery";
  if (!fs::exists(folder)) return 0;
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The caption of the window in front begins so (a modified document's may say more).
::testing::AssertionResult InFront(Session& s, const std::string& caption) {
  if (s.Front().rfind(caption, 0) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "in front: " << s.Front();
}

// The home with JOB.EST and WOOD.DBE written an hour before the earlier run's change.
void PrepareHome(Session& s) {
  setenv("TZ", "UTC", 1);
  tzset();
  testing::WriteJob(s);
  testing::WriteWood(s);
  SetWritten(s, "JOB.EST", kChanged - 1h);
  SetWritten(s, "WOOD.DBE", kChanged - 1h);
}

// Starts the program answering each box it shows at start-up with the next of `answers`;
// returns the screens of those boxes.
std::vector<std::string> StartAnswering(Session& s, const std::vector<std::string>& answers) {
  auto screens = std::make_shared<std::vector<std::string>>();
  for (const std::string& keys : answers)
    s.user.WhenIdle([&s, screens, keys](tk::testing::ScriptedUser& u) {
      screens->push_back(s.Screen());
      testing::QueueKeys(u, keys);
    });
  s.Start();
  EXPECT_EQ(screens->size(), answers.size()) << s.Screen();
  return *screens;
}

TEST(RecoveryProgramTest, AChangeIsWrittenWithinASecondAndGoesWithTheSave) {
  Session s;
  PrepareHome(s);
  s.Start();
  s.Type("{A-E}{A-F}lJOB.EST{Enter}{A-E}e{Down}{Ins}");
  ASSERT_EQ(s.estimate().estimateState, DocState::kModified);
  s.app.Run();  // waits for input: the program looks at its documents
  EXPECT_EQ(RecoveryFiles(s), 0);
  s.system.now += 500ms;
  s.app.Run();
  const std::string stem = RecoveryStem(s.home.File("JOB.EST"));
  EXPECT_EQ(s.home.Read("recovery/" + stem + ".EST"), EstimateStateBytes(s.estimate(), ""));
  const auto info =
      ParseRecoveryInfo(s.home.Read("recovery/" + stem + ".EST.txt"), RecoveryKind::kEstimate);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->documentPath, s.home.File("JOB.EST"));
  EXPECT_EQ(info->processId, 4242);
  s.Type("{A-F}s|{Enter}");  // "File was Saved"
  s.app.Run();
  EXPECT_EQ(RecoveryFiles(s), 0);
}

// A signal, the terminal lost, a fatal error, the program error box's way out: every
// modified document is written before the program ends. A confirmed Exit leaves what was not
// saved on purpose: its files go.
TEST(RecoveryProgramTest, EveryWayOutButExitWritesTheModifiedDocuments) {
  const struct {
    const char* name;
    std::function<void(Session&)> leave;
    bool written;
  } cases[] = {
      {"a signal",
       [](Session& s) {
         s.user.WhenIdle([](tk::testing::ScriptedUser&) { throw ProgramEnd{143}; });
         EXPECT_EQ(s.program->Run(), 143);
       },
       true},
      {"a fatal error",
       [](Session& s) {
         s.user.WhenIdle([](tk::testing::ScriptedUser&) { throw std::runtime_error("lost"); });
         EXPECT_THROW(s.program->Run(), std::runtime_error);
       },
       true},
      {"the program error box, closed down",
       [](Session& s) {
         s.program->mainForm().mnuSetup[frmMain::kDisplay]->onClick = [] {
           throw std::runtime_error("boom");
         };
         s.program->OpenWindow(kMainWindow);
         testing::QueueKeys(s.user, "{A-O}d");
         s.user.WhenIdle([](tk::testing::ScriptedUser& u) { u.QueueText("\x1B"); });  // Cancel
         s.user.WhenIdle([](tk::testing::ScriptedUser& u) { u.QueueText("y"); });     // close down
         s.user.WhenIdle([](tk::testing::ScriptedUser& u) { u.QueueText("y"); });     // confirm
         EXPECT_EQ(s.program->Run(), 0);
       },
       true},
      {"Exit, the changes not kept",
       [](Session& s) {
         s.program->OpenWindow(kMainWindow);
         testing::QueueKeys(s.user, "{A-X}");
         s.user.WhenIdle([](tk::testing::ScriptedUser& u) { u.QueueText("n"); });  // estimate
         s.user.WhenIdle([](tk::testing::ScriptedUser& u) { u.QueueText("n"); });  // database
         s.user.WhenIdle([](tk::testing::ScriptedUser& u) { u.QueueText("y"); });  // confirm
         EXPECT_EQ(s.program->Run(), 0);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    PrepareHome(s);
    s.Start();
    s.Type("{A-E}{A-F}lJOB.EST{Enter}{A-E}e{Down}{Ins}");
    s.program->OpenWindow(kMaterialsWindow);
    s.Type("{A-F}lWOOD.DBE{Enter}{A-E}m{Ins}");
    // The database written already; the estimate's latest change not yet.
    s.app.Run();
    s.system.now += 1s;
    s.app.Run();
    ASSERT_EQ(RecoveryFiles(s), 4);
    s.program->OpenWindow(kEstimateWindow);
    s.Type("{Ins}");
    const std::string estimate = EstimateStateBytes(s.estimate(), "");
    const std::string dbase = DbaseStateBytes(s.dbase());
    c.leave(s);
    if (!c.written) {
      EXPECT_EQ(RecoveryFiles(s), 0);
      continue;
    }
    EXPECT_EQ(s.home.Read("recovery/" + RecoveryStem(s.home.File("JOB.EST")) + ".EST"), estimate);
    EXPECT_EQ(s.home.Read("recovery/" + RecoveryStem(s.home.File("WOOD.DBE")) + ".DBE"), dbase);
  }
}

TEST(RecoveryProgramTest, RecoverDiscardOrLater) {
  // Recover: the estimate window, the recovered lines as an unsaved change, the file as it was
  // until Save writes what the earlier run would have saved.
  {
    Session s;
    PrepareHome(s);
    const std::string before = s.home.Read("JOB.EST");
    LeaveUnsavedWork(s, RecoveryKind::kEstimate, "JOB.EST", ChangedJob());
    const auto boxes = StartAnswering(s, {"{Enter}"});
    EXPECT_TRUE(Has(boxes[0], "Recover Unsaved Work"));
    EXPECT_TRUE(
        Has(boxes[0], "Changes to JOB.EST made at 14:05:09 on 23 December 2026 were not saved."));
    EXPECT_TRUE(Has(boxes[0], "Recover them?"));
    EXPECT_TRUE(Has(boxes[0], "< Recover >  < Discard >   < Later >"));
    EXPECT_TRUE(InFront(s, "Estimate"));
    EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
    EXPECT_EQ(s.estimate().estimateFileName, s.home.File("JOB.EST"));
    EXPECT_EQ(s.Line(3), "Recovered line");
    EXPECT_TRUE(s.Shows("File Name  : " + s.home.File("JOB.EST")));
    EXPECT_EQ(s.home.Read("JOB.EST"), before);
    // An undo back to the recovered state leaves it an unsaved change.
    s.Type("{A-E}e{Down}{Del}");
    EXPECT_NE(s.Line(3), "Recovered line");
    s.Type("{C-z}");
    EXPECT_EQ(s.Line(3), "Recovered line");
    EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
    s.Type("{A-F}s|{Enter}");
    EXPECT_EQ(s.home.Read("JOB.EST"), ChangedJob());
    s.app.Run();
    EXPECT_EQ(RecoveryFiles(s), 0);
  }
  // Discard: the files go, nothing opens.
  {
    Session s;
    PrepareHome(s);
    LeaveUnsavedWork(s, RecoveryKind::kEstimate, "JOB.EST", ChangedJob());
    StartAnswering(s, {"d"});
    EXPECT_EQ(RecoveryFiles(s), 0);
    EXPECT_EQ(s.estimate().estimateState, DocState::kNone);
    EXPECT_TRUE(InFront(s, "KOrva"));
  }
  // Later (or Esc): kept, and asked about at the next start and as the document is loaded.
  for (const char* later : {"l", "{Esc}"}) {
    SCOPED_TRACE(later);
    Session s;
    PrepareHome(s);
    LeaveUnsavedWork(s, RecoveryKind::kEstimate, "JOB.EST", ChangedJob());
    StartAnswering(s, {later});
    EXPECT_EQ(RecoveryFiles(s), 2);
    EXPECT_EQ(s.estimate().estimateState, DocState::kNone);
    const auto again = StartAnswering(s, {later});  // the next start
    EXPECT_TRUE(Has(again[0], "Changes to JOB.EST made at 14:05:09"));
    const auto screens = s.Type("{A-E}{A-F}lJOB.EST{Enter}|{Enter}");
    EXPECT_TRUE(Has(screens[0], "Changes to JOB.EST made at 14:05:09"));
    EXPECT_EQ(s.Line(3), "Recovered line");
    EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
  }
}

// Recovered lines loaded over the same estimate's lines, in the same window, show at once.
TEST(RecoveryProgramTest, RecoveredLinesReplaceTheLinesShown) {
  Session s;
  PrepareHome(s);
  LeaveUnsavedWork(s, RecoveryKind::kEstimate, "JOB.EST", ChangedJob());
  StartAnswering(s, {"l"});
  s.Type("{A-E}{A-F}lJOB.EST{Enter}|l{A-E}e");
  ASSERT_TRUE(s.Shows("Blockwork"));
  s.Type("{A-F}lJOB.EST{Enter}|{Enter}{A-E}e");
  EXPECT_EQ(s.Line(3), "Recovered line");
  EXPECT_TRUE(s.Shows("Recovered line"));
  EXPECT_FALSE(s.Shows("Blockwork"));
}

// Estimates first, then databases, a box each; a second estimate gives way to the first one
// recovered only as a load would, by the save question.
TEST(RecoveryProgramTest, SeveralDocumentsWaiting) {
  {
    Session s;
    PrepareHome(s);
    LeaveUnsavedWork(s, RecoveryKind::kDbase, "WOOD.DBE", ChangedWood());
    LeaveUnsavedWork(s, RecoveryKind::kEstimate, "JOB.EST", ChangedJob());
    const auto boxes = StartAnswering(s, {"{Enter}", "{Enter}"});
    EXPECT_TRUE(Has(boxes[0], "Changes to JOB.EST"));
    EXPECT_TRUE(Has(boxes[1], "Changes to WOOD.DBE"));
    EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
    EXPECT_EQ(s.dbase().dbaseState, DocState::kModified);
    EXPECT_EQ(s.dbase().details.dbaseFileName, s.home.File("WOOD.DBE"));
    EXPECT_EQ(TrimRight(s.dbase().items[2].itemCode.view()), "RECOVERED");
    EXPECT_TRUE(InFront(s, "Materials Data Base"));
  }
  {
    Session s;
    PrepareHome(s);
    LeaveUnsavedWork(s, RecoveryKind::kEstimate, "JOB.EST", ChangedJob());
    LeaveUnsavedWork(s, RecoveryKind::kEstimate, "NEW.EST", ChangedJob("Never saved"),
                     kChanged + 1min);
    const auto boxes = StartAnswering(s, {"{Enter}", "{Enter}", "{Esc}"});
    EXPECT_TRUE(Has(boxes[1], "Changes to NEW.EST made at 14:06:09"));
    EXPECT_TRUE(Has(boxes[2], "Modified Estimate has NOT been saved"));
    EXPECT_EQ(s.Line(3), "Recovered line");  // Cancel kept the first
    EXPECT_EQ(RecoveryFiles(s), 4);
  }
}

TEST(RecoveryProgramTest, WhatIsNotOffered) {
  Session s;
  PrepareHome(s);
  s.system.runningProcesses = {77};  // the earlier run is still at work
  LeaveUnsavedWork(s, RecoveryKind::kEstimate, "JOB.EST", ChangedJob());
  s.system.runningProcesses.clear();
  // Older than its file: saved since.
  LeaveUnsavedWork(s, RecoveryKind::kDbase, "WOOD.DBE", ChangedWood(), kChanged - 2h, 78);
  // Cannot be read: reported, kept.
  s.home.Write("recovery/0123456789abcdef.EST", "not an estimate");
  s.home.Write("recovery/0123456789abcdef.EST.txt", "KORVA unsaved work\n");
  s.system.runningProcesses = {77};
  const auto boxes = StartAnswering(s, {"{Enter}"});
  EXPECT_TRUE(Has(boxes[0], "A recovery file of unsaved work cannot be read:"));
  EXPECT_TRUE(Has(boxes[0], "/recovery/0123456789abcdef.EST"));
  EXPECT_TRUE(Has(boxes[0], "It is kept, and nothing was recovered from it."));
  EXPECT_EQ(RecoveryFiles(s), 6);
  EXPECT_EQ(s.estimate().estimateState, DocState::kNone);
  // Loading the document another program works on asks nothing either.
  s.Type("{A-E}{A-F}lJOB.EST{Enter}");
  EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
}

TEST(RecoveryProgramTest, AProtectedEstimateAsksForItsPassword) {
  const auto encrypted = [] {
    EstimateDoc doc;
    SizeEstimateTable(doc, 1001);
    ResetToEmptyEstimate(doc);
    const auto data = ParseEstimateFile(ChangedJob("Secret lintel"), 1000);
    doc.job = data->job;
    PutTableItems(doc.items, data->items);
    doc.job.password = "sesame";
    return EstimateStateBytes(doc, MakeVerifier("sesame", PwhashCost{8 * 1024, 1}));
  }();
  ASSERT_EQ(encrypted.find("Secret lintel"), std::string::npos);
  for (const char* password : {"sesame", "wrong"}) {
    SCOPED_TRACE(password);
    Session s;
    PrepareHome(s);
    LeaveUnsavedWork(s, RecoveryKind::kEstimate, "JOB.EST", encrypted);
    const bool right = std::string(password) == "sesame";
    std::vector<std::string> answers = {"{Enter}", std::string(password) + "{Enter}"};
    if (!right) answers.push_back("{Enter}");
    const auto boxes = StartAnswering(s, answers);
    EXPECT_TRUE(Has(boxes[1], "enter password to decrypt file"));
    EXPECT_EQ(s.estimate().estimateFileName, s.home.File("JOB.EST"));
    if (right) {
      EXPECT_EQ(s.Line(3), "Secret lintel");
      EXPECT_EQ(s.estimate().job.password, "sesame");
      EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
    } else {
      EXPECT_TRUE(Has(boxes[2], "Invalid Password !"));
      EXPECT_EQ(s.estimate().estimateState, DocState::kNone);
      EXPECT_EQ(RecoveryFiles(s), 2);
    }
  }
}

}  // namespace
}  // namespace korva
