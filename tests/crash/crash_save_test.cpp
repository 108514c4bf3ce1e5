// A child process saves a 1000-item estimate and a 500-item database over and over and is
// killed with SIGKILL at random moments. After every kill each file is the whole old or the
// whole new version; what a killed save leaves beside it has the name of ours, and the next
// save removes it. So with the recovery files that a running program keeps of both: the
// next start finds each whole and readable. KORVA_CRASH_KILLS sets the number of kills (100
// by default).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "estimate/estimate_file.h"
#include "estimate/estimate_formats.h"
#include "materials/dbase_file.h"
#include "materials/dbase_formats.h"
#include "platform/system.h"
#include "records/record_file.h"
#include "recovery/recovery_files.h"
#include "recovery/recovery_keeper.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// The saves' "File was Saved" box, answered at once.
class SilentDialogs : public Dialogs {
 public:
  int MsgBox(std::string_view, int, std::string_view) override { return vbOK; }
  std::string InputBox(std::string_view, std::string_view, std::string_view) override { return ""; }
};

int Kills() {
  const char* set = std::getenv("KORVA_CRASH_KILLS");
  const int n = set != nullptr ? std::atoi(set) : 0;
  return n > 0 ? n : 100;
}

// Version `v` of the estimate and of the database: every item differs between versions.
void MakeVersion(EstimateDoc& estimate, DbaseDoc& dbase, int v) {
  estimate.job.estimateItemCount = 1000;
  for (int i = 1; i <= 1000; ++i) {
    auto& item = estimate.items[static_cast<std::size_t>(i)];
    item.description = "Item " + std::to_string(i) + " v" + std::to_string(v);
    item.quantity = static_cast<float>(i * (v + 1));
  }
  dbase.details.dbaseItemCount = 500;
  for (int i = 1; i <= 500; ++i) {
    auto& item = dbase.items[static_cast<std::size_t>(i)];
    item.itemCode = "C" + std::to_string(i) + "v" + std::to_string(v);
    item.unitCost = static_cast<float>(i + v);
  }
}

struct Documents {
  explicit Documents(const testing::TempDir& dir) {
    SizeEstimateTable(estimate, 1001);
    ResetToEmptyEstimate(estimate);
    SizeDbaseTable(dbase, 501);
    estimate.estimateFileName = dir.File("JOB.EST");
    dbase.details.dbaseFileName = dir.File("MAT.DBE");
  }
  // The bytes each version's files hold.
  std::string EstimateBytes(int v) {
    MakeVersion(estimate, dbase, v);
    const auto items = TableItems(estimate.items, 1000);
    return SerializeEstimate(estimate.job, items, "");
  }
  std::string DbaseBytes(int v) {
    MakeVersion(estimate, dbase, v);
    return SerializeDbase(dbase.details, TableItems(dbase.items, 500));
  }
  void Save(int v) {
    MakeVersion(estimate, dbase, v);
    SaveEstimate(ui, files, estimate);
    SaveDbase(ui, files, dbase);
  }

  SilentDialogs ui;
  FileLayer files;
  EstimateDoc estimate;
  DbaseDoc dbase;
};

[[noreturn]] void SaveForever(Documents& docs) {
  for (int v = 1;; v = 1 - v) docs.Save(v);
}

// Kills `kills` saves at random moments. With unnamed files, what a kill leaves beside a file
// is whole (it was named just before the rename); with named ones it may be cut short. Either
// way the files themselves are whole, and the next save removes what was left.
void KillSaves(bool unnamedFiles, int kills) {
  testing::TempDir dir;
  Documents docs(dir);
  docs.files.SetUnnamedFiles(unnamedFiles);
  const std::string estimates[2] = {docs.EstimateBytes(0), docs.EstimateBytes(1)};
  const std::string dbases[2] = {docs.DbaseBytes(0), docs.DbaseBytes(1)};
  docs.Save(0);

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pause(0, 15000);  // microseconds

  const auto whole = [](const std::string& bytes, const std::string(&versions)[2]) {
    return bytes == versions[0] || bytes == versions[1];
  };
  std::set<std::string> leftovers;  // by name: one may stand through several kills
  for (int k = 0; k < kills; ++k) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(docs);
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + pause(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;

    SCOPED_TRACE("kill " + std::to_string(k));
    ASSERT_TRUE(whole(dir.Read("JOB.EST"), estimates));
    ASSERT_TRUE(whole(dir.Read("MAT.DBE"), dbases));
    for (const auto& e : fs::directory_iterator(dir.path())) {
      const std::string name = e.path().filename().string();
      if (name == "JOB.EST" || name == "MAT.DBE") continue;
      leftovers.insert(name);
      const bool ofEstimate = name.starts_with(".JOB.EST.korva-tmp-");
      ASSERT_TRUE(ofEstimate || name.starts_with(".MAT.DBE.korva-tmp-")) << name;
      if (unnamedFiles) {
        ASSERT_TRUE(whole(dir.Read(name), ofEstimate ? estimates : dbases)) << name;
      }
    }
  }
  docs.Save(0);  // removes what the last kill may have left
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
  std::printf("crash test (%s files): %d kills, %d files left beside the saved ones\n",
              unnamedFiles ? "unnamed" : "named", kills, static_cast<int>(leftovers.size()));
}

[[noreturn]] void KeepRecoveryFilesForever(Documents& docs, RecoveryKeeper& keeper) {
  for (int v = 1;; v = 1 - v) {
    MakeVersion(docs.estimate, docs.dbase, v);
    keeper.WriteAll();
  }
}

// The recovery files of two modified documents rewritten over and over, killed at random:
// after every kill the next start reads both documents' states whole, each one version or
// the other, with its text file; nothing but what the next write removes is left beside.
void KillRecoveryWrites(int kills) {
  testing::TempDir dir;
  Documents docs(dir);
  docs.estimate.estimateState = DocState::kModified;
  docs.dbase.dbaseState = DocState::kModified;
  System system;
  RecoveryKeeper keeper(docs.files, system, docs.estimate, docs.dbase);
  const std::string folder = dir.File("recovery");
  keeper.Open(folder);
  const std::string estimates[2] = {docs.EstimateBytes(0), docs.EstimateBytes(1)};
  const std::string dbases[2] = {docs.DbaseBytes(0), docs.DbaseBytes(1)};
  MakeVersion(docs.estimate, docs.dbase, 0);
  keeper.WriteAll();

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pause(0, 15000);  // microseconds
  const auto whole = [](const std::string& bytes, const std::string(&versions)[2]) {
    return bytes == versions[0] || bytes == versions[1];
  };
  for (int k = 0; k < kills; ++k) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) KeepRecoveryFilesForever(docs, keeper);
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + pause(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;

    SCOPED_TRACE("kill " + std::to_string(k));
    std::vector<RecoveryEntry> entries;
    FileLayer files;
    ASSERT_EQ(ListRecoveryFiles(files, folder, entries), 0);
    ASSERT_EQ(entries.size(), 2u);
    for (const RecoveryEntry& entry : entries) {
      ASSERT_TRUE(entry.info.has_value()) << entry.dataPath;
      std::string state;
      ASSERT_EQ(files.ReadWhole(entry.dataPath, state), 0);
      ASSERT_TRUE(whole(state, entry.kind == RecoveryKind::kEstimate ? estimates : dbases));
      EXPECT_EQ(entry.info->documentPath,
                entry.kind == RecoveryKind::kEstimate ? dir.File("JOB.EST") : dir.File("MAT.DBE"));
    }
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string name = e.path().filename().string();
      const bool ours = std::any_of(entries.begin(), entries.end(), [&](const RecoveryEntry& r) {
        return name.starts_with(RecoveryDataName(r.stem, r.kind)) ||
               name.starts_with("." + RecoveryDataName(r.stem, r.kind));
      });
      ASSERT_TRUE(ours) << name;
    }
  }
  MakeVersion(docs.estimate, docs.dbase, 1);
  keeper.WriteAll();  // removes what the last kill may have left
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
  std::printf("crash test (recovery files): %d kills\n", kills);
}

TEST(CrashTest, KilledSavesLeaveWholeFiles) {
  KillSaves(true, Kills());
}

TEST(CrashTest, KilledRecoveryWritesLeaveWholeFiles) {
  KillRecoveryWrites(Kills() / 2);
}

// Where the file system has no unnamed files.
TEST(CrashTest, KilledSavesThroughNamedFilesLeaveWholeFiles) {
  KillSaves(false, Kills() / 2);
}

}  // namespace
}  // namespace korva
