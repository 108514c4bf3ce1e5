#include "platform/program_home.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/errors.h"
#include "support/fake_system.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::FakeSystem;
using testing::TempDir;

TEST(ProgramHomeTest, ChooseProgramHome) {
  struct Case {
    const char* name;
    std::optional<std::string> korvaHome;
    bool writable;
    std::optional<std::string> userHome;
    std::string home;
  };
  const Case cases[] = {
      {"KORVA_HOME wins", "/srv/korva", true, "/home/e", "/srv/korva"},
      {"empty KORVA_HOME counts as unset", "", true, "/home/e", "/opt/korva"},
      {"writable executable directory", {}, true, "/home/e", "/opt/korva"},
      {"read-only executable directory", {}, false, "/home/e", "/home/e/.local/share/korva"},
      {"no user home", {}, false, {}, "/opt/korva"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChooseProgramHome(c.korvaHome, "/opt/korva", c.writable, c.userHome), c.home);
  }
}

TEST(ProgramHomeTest, SeedingCopiesOnlyWhatIsMissing) {
  TempDir from, to;
  from.Write("korva.hlp", "help");
  from.Write("KORVA.INI", "delivered");
  fs::create_directory(from.path() / "samples");
  from.Write("samples/house.est", "estimate");
  to.Write("KORVA.INI", "the user's own");

  FileLayer files;
  EXPECT_TRUE(SeedDirectory(files, from.path().string(), to.path().string()));
  EXPECT_EQ(to.Read("korva.hlp"), "help");
  EXPECT_EQ(to.Read("KORVA.INI"), "the user's own");
  EXPECT_EQ(to.Read("samples/house.est"), "estimate");

  EXPECT_TRUE(SeedDirectory(files, (from.path() / "missing").string(), to.path().string()));
}

// A file that follows the delivery is replaced when it differs, and left alone (not even
// rewritten) when it is the same; the others stay the user's.
// A first start copies every delivered file with one flush to the disk for them all, and no
// temporary file is left beside them.
TEST(ProgramHomeTest, AFirstStartFlushesOnce) {
  TempDir from, to;
  for (const char* name : {"A.DBE", "B.DBE", "C.DBE", "HOUSE.EST", "korva.hlp"})
    from.Write(name, std::string("content of ") + name);
  fs::create_directory(from.path() / "samples");
  from.Write("samples/house.est", "estimate");

  FileLayer files;
  EXPECT_TRUE(SeedDirectory(files, from.path().string(), to.path().string()));
  EXPECT_EQ(files.Calls(FileOp::Sync), 1);
  EXPECT_EQ(files.Calls(FileOp::Rename), 6);
  EXPECT_EQ(to.Read("C.DBE"), "content of C.DBE");
  EXPECT_EQ(to.Read("samples/house.est"), "estimate");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(to.path())) ++entries;
  EXPECT_EQ(entries, 7);  // the six files and their folder
}

// The flush failing leaves none of the new files in place, and none of their temporaries.
TEST(ProgramHomeTest, AFailedFlushCopiesNothing) {
  TempDir from, to;
  from.Write("A.DBE", "a");
  from.Write("B.DBE", "b");
  FileLayer files;
  files.FailNth(FileOp::Sync, 1, EIO);
  EXPECT_FALSE(SeedDirectory(files, from.path().string(), to.path().string()));
  EXPECT_TRUE(fs::is_empty(to.path()));
}

TEST(ProgramHomeTest, AFileThatFollowsTheDeliveryIsReplacedWhenItDiffers) {
  TempDir from, to;
  from.Write("korva.hlp", "help of this version");
  from.Write("SAMPLE.EST", "delivered");
  to.Write("korva.hlp", "help of an older version");
  to.Write("SAMPLE.EST", "the user's own");

  FileLayer files;
  EXPECT_TRUE(SeedDirectory(files, from.path().string(), to.path().string(), {"korva.hlp"}));
  EXPECT_EQ(to.Read("korva.hlp"), "help of this version");
  EXPECT_EQ(to.Read("SAMPLE.EST"), "the user's own");

  const auto written = fs::last_write_time(to.path() / "korva.hlp");
  files.FailNth(FileOp::Write, 1, EIO);  // a write now would fail the seeding
  EXPECT_TRUE(SeedDirectory(files, from.path().string(), to.path().string(), {"korva.hlp"}));
  EXPECT_EQ(fs::last_write_time(to.path() / "korva.hlp"), written);
}

TEST(ProgramHomeTest, AWritableDirectoryIsTriedNotGuessed) {
  TempDir dir;
  FileLayer files;
  EXPECT_EQ(files.CanCreateIn(dir.path().string()), 0);
  EXPECT_TRUE(fs::is_empty(dir.path())) << "the probe is removed";
  EXPECT_NE(files.CanCreateIn((dir.path() / "missing").string()), 0);
  if (::geteuid() != 0) {  // permissions do not bind root
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(files.CanCreateIn(dir.path().string()), err::kPermissionDenied);
  }
}

TEST(ProgramHomeTest, PrepareProgramHome) {
  TempDir exeDir, userHome, elsewhere;
  fs::create_directory(exeDir.path() / "data");
  exeDir.Write("data/korva.hlp", "help");
  exeDir.Write("data/SAMPLE.EST", "delivered");
  exeDir.Write("SAMPLE.EST", "the user's own");
  exeDir.Write("korva.hlp", "help of an older version");
  FakeSystem system;
  FileLayer files;
  system.executablePath = exeDir.File("korva");
  system.env["HOME"] = userHome.path().string();

  // The program's own directory gets the delivered files it lacks, and keeps the user's; the
  // help text is the delivered one.
  EXPECT_EQ(PrepareProgramHome(system, files), exeDir.path().string());
  EXPECT_EQ(exeDir.Read("korva.hlp"), "help");
  EXPECT_EQ(exeDir.Read("SAMPLE.EST"), "the user's own");

  // KORVA_HOME is made when missing, and filled the same way.
  const fs::path chosen = elsewhere.path() / "jobs" / "korva";
  system.env["KORVA_HOME"] = chosen.string();
  EXPECT_EQ(PrepareProgramHome(system, files), chosen.string());
  EXPECT_EQ(elsewhere.Read("jobs/korva/korva.hlp"), "help");

  // An executable directory that cannot be written (here: one that does not exist).
  system.env.erase("KORVA_HOME");
  system.executablePath = (exeDir.path() / "gone" / "korva").string();
  const fs::path fallback = userHome.path() / ".local" / "share" / "korva";
  EXPECT_EQ(PrepareProgramHome(system, files), fallback.string());
  EXPECT_TRUE(fs::is_directory(fallback));
}

TEST(ProgramHomeTest, TheFallbackIsSeededFromDataBesideTheExecutable) {
  if (::geteuid() == 0) GTEST_SKIP() << "root can write any directory";
  TempDir exeDir, userHome;
  fs::create_directory(exeDir.path() / "data");
  exeDir.Write("data/korva.hlp", "help");
  ::chmod(exeDir.path().c_str(), 0555);
  FakeSystem system;
  FileLayer files;
  system.executablePath = exeDir.File("korva");
  system.env["HOME"] = userHome.path().string();
  const fs::path fallback = userHome.path() / ".local" / "share" / "korva";
  EXPECT_EQ(PrepareProgramHome(system, files), fallback.string());
  EXPECT_EQ(userHome.Read(".local/share/korva/korva.hlp"), "help");
}

}  // namespace
}  // namespace korva
