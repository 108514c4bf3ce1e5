// korva recover --list: what unsaved work waits in the home's recovery folder, read only.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>

#include "batch_fixture.h"
#include "materials/dbase_formats.h"
#include "recovery/recovery_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Leaves recovery files as a stopped program would, then checks what recover --list prints about
// them and that the folder stays as it was. Times are set relative to kChanged, and process
// numbers are matched against the fake system's running processes, so the listing can be compared
// word for word.
class BatchRecoverTest : public ::testing::Test, protected testing::BatchFixture {
 protected:
  BatchRecoverTest() {
    // The listing shows times of day; a fixed zone makes them match the expected text on a machine
    // in any zone.
    setenv("TZ", "UTC", 1);
    tzset();
    WriteSampleEstimate("JOB.EST");
    // An hour before the change, so the state left for JOB.EST is newer than its file and is
    // offered.
    fs::last_write_time(Path("JOB.EST"), std::chrono::file_clock::from_sys(kChanged - 1h));
  }
  void Leave(RecoveryKind kind, const std::string& name, std::chrono::hours sinceChange,
             int process) {
    // Whether the file exists is recorded at this moment; a file written later does not alter it.
    RecoveryInfo info{kind, Path(name), Exists(name), kChanged + sinceChange, process};
    const std::string state = kind == RecoveryKind::kEstimate
                                  ? dir.Read("JOB.EST")
                                  : SerializeDbase(DbaseDetails{}, std::vector<MaterialItem>(1));
    // A failed ASSERT ends only this function, not the test that called it.
    ASSERT_EQ(WriteRecoveryFiles(files, Path("recovery"), RecoveryStem(Path(name)), state, info),
              0);
  }
  // Names and contents together, so that a changed, added or removed file shows up in a
  // comparison.
  std::map<std::string, std::string> Folder() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(Path("recovery")))
      files[e.path().filename().string()] = dir.Read("recovery/" + e.path().filename().string());
    return files;
  }

  const std::chrono::system_clock::time_point kChanged =
      std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + 14h + 5min + 9s;
};

TEST_F(BatchRecoverTest, ListsWhatWaitsAndChangesNothing) {
  testing::BatchRun run = Batch({"recover", "--list"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "No unsaved work waits in " + Path("recovery") + "\n");

  Leave(RecoveryKind::kEstimate, "JOB.EST", 0h, 77);
  Leave(RecoveryKind::kEstimate, "NEW.EST", 1h, 77);
  Leave(RecoveryKind::kEstimate, "OLD.EST", -3h, 77);
  // Written after its state was left, so the listing still says "never saved" although the file is
  // there now.
  dir.Write("OLD.EST", "saved since");
  Leave(RecoveryKind::kDbase, "WOOD.DBE", 2h, 78);
  // Process 78 still runs, so its database is in use; 77 does not, so its work can be offered.
  system.runningProcesses = {78};
  run = Batch({"recover", "--list"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The entries go by time of change, 11:05 to 16:05, not by the order in which they were left.
  EXPECT_EQ(run.out,
            "estimate " + Path("OLD.EST") + " (never saved), changed at 11:05:09 on 23 December " +
                "2026 by process 77: older than the file, not offered\n" + "estimate " +
                Path("JOB.EST") + ", changed at 14:05:09 on 23 December 2026 by process 77: " +
                "waits to be recovered at the next start\n" + "estimate " + Path("NEW.EST") +
                " (never saved), changed at 15:05:09 on 23 December 2026 by process 77: " +
                "waits to be recovered at the next start\n" + "database " + Path("WOOD.DBE") +
                " (never saved), changed at 16:05:09 on 23 December 2026 by process 78: in use " +
                "by the program that wrote it, which is still running\n");

  dir.Write("recovery/0123456789abcdef.DBE", "damaged");
  // Taken with the damaged file in place, so the comparison shows that it is neither removed nor
  // repaired.
  const auto before = Folder();
  run = Batch({"recover", "--list"});
  // One unreadable file makes the status a data error, though it still gets its line in the
  // listing.
  EXPECT_EQ(run.status, kBatchDataError);
  EXPECT_NE(run.out.find(Path("recovery/0123456789abcdef.DBE") + ": cannot be read\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(Folder(), before);

  run = Batch({"recover"});
  EXPECT_EQ(run.status, kBatchUsageError);
  EXPECT_NE(run.err.find("recover: give --list"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace korva
