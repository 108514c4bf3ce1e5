#include "platform/program_home.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "support/fake_system.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::FakeSystem;
using testing::TempDir;

// The home rule: the windows, the commands' KORVA.INI and the recovery folder all go by it.
TEST(ProgramHomeTest, ChooseProgramHome) {
  struct Case {
    const char* name;
    std::optional<std::string> korvaHome;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> userHome;
    std::string home;
  };
  const Case cases[] = {
      {"KORVA_HOME wins", "/srv/korva", "/x/data", "/home/e", "/srv/korva"},
      {"XDG_DATA_HOME next", {}, "/x/data", "/home/e", "/x/data/korva"},
      {"then the user's home", {}, {}, "/home/e", "/home/e/.local/share/korva"},
      {"empty KORVA_HOME counts as unset", "", {}, "/home/e", "/home/e/.local/share/korva"},
      {"empty XDG_DATA_HOME counts as unset", {}, "", "/home/e", "/home/e/.local/share/korva"},
      {"a relative XDG_DATA_HOME is ignored", {}, "data", "/home/e", "/home/e/.local/share/korva"},
      {"XDG_DATA_HOME without a user home", {}, "/x/data", {}, "/x/data/korva"},
      {"no variable at all: where it was started", {}, {}, {}, "/work/jobs"},
      {"an empty user home counts as unset", {}, {}, "", "/work/jobs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChooseProgramHome(c.korvaHome, c.xdgDataHome, c.userHome, "/work/jobs"), c.home);
  }
}

// Installed, the delivered files are in share/korva beside bin/; in a build folder, beside
// the program.
TEST(ProgramHomeTest, DeliveredDataFolder) {
  TempDir prefix;
  fs::create_directories(prefix.path() / "bin" / "data");
  FileLayer files;
  const std::string bin = (prefix.path() / "bin").string();
  EXPECT_EQ(DeliveredDataFolder(files, bin), (prefix.path() / "bin" / "data").string());
  fs::create_directories(prefix.path() / "share" / "korva");
  EXPECT_EQ(DeliveredDataFolder(files, bin), (prefix.path() / "share" / "korva").string());
}

// KORVA.INI exists on both sides and must keep the target's text. The samples directory exists
// only in the source, so the seeding has to create it before it can copy house.est.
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

  // A source directory that does not exist counts as nothing to copy, not as a failure.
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

// A file that follows the delivery is replaced when it differs, and left alone (not even
// rewritten) when it is the same; the others stay the user's.
TEST(ProgramHomeTest, AFileThatFollowsTheDeliveryIsReplacedWhenItDiffers) {
  TempDir from, to;
  from.Write("korva.hlp", "help of this version");
  from.Write("SAMPLE.EST", "delivered");
  to.Write("korva.hlp", "help of an older version");
  to.Write("SAMPLE.EST", "the user's own");

  FileLayer files;
  // The last argument lists the files that follow the delivery. SAMPLE.EST differs too, but is not
  // listed and so stays.
  EXPECT_TRUE(SeedDirectory(files, from.path().string(), to.path().string(), {"korva.hlp"}));
  EXPECT_EQ(to.Read("korva.hlp"), "help of this version");
  EXPECT_EQ(to.Read("SAMPLE.EST"), "the user's own");

  // Taken after the first seeding, so an equal time later shows that the second one left the file
  // alone. The failure armed below also catches a rewrite too quick for the clock to show.
  const auto written = fs::last_write_time(to.path() / "korva.hlp");
  files.FailNth(FileOp::Write, 1, EIO);  // a write now would fail the seeding
  EXPECT_TRUE(SeedDirectory(files, from.path().string(), to.path().string(), {"korva.hlp"}));
  EXPECT_EQ(fs::last_write_time(to.path() / "korva.hlp"), written);
}

// The result is 0 when a file can be created and an error code otherwise, so a missing directory
// only has to give something other than 0.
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
  FakeSystem system;
  FileLayer files;
  system.executablePath = exeDir.File("korva");
  system.env["HOME"] = userHome.path().string();

  // Without KORVA_HOME, the user's data folder is made and filled, even though the program's
  // own folder is writable.
  const fs::path fallback = userHome.path() / ".local" / "share" / "korva";
  EXPECT_EQ(PrepareProgramHome(system, files), fallback.string());
  EXPECT_EQ(userHome.Read(".local/share/korva/korva.hlp"), "help");
  EXPECT_FALSE(fs::exists(exeDir.path() / "korva.hlp"));

  // It keeps the user's files; the help text is the delivered one.
  userHome.Write(".local/share/korva/SAMPLE.EST", "the user's own");
  userHome.Write(".local/share/korva/korva.hlp", "help of an older version");
  EXPECT_EQ(PrepareProgramHome(system, files), fallback.string());
  EXPECT_EQ(userHome.Read(".local/share/korva/korva.hlp"), "help");
  EXPECT_EQ(userHome.Read(".local/share/korva/SAMPLE.EST"), "the user's own");

  // KORVA_HOME is made when missing, and filled the same way.
  const fs::path chosen = elsewhere.path() / "jobs" / "korva";
  system.env["KORVA_HOME"] = chosen.string();
  EXPECT_EQ(PrepareProgramHome(system, files), chosen.string());
  EXPECT_EQ(elsewhere.Read("jobs/korva/korva.hlp"), "help");
}

// An installed program fills the home from share/korva.
TEST(ProgramHomeTest, AnInstalledProgramIsSeededFromShareKorva) {
  TempDir prefix, userHome;
  fs::create_directories(prefix.path() / "bin");
  fs::create_directories(prefix.path() / "share" / "korva");
  prefix.Write("share/korva/korva.hlp", "installed help");
  FakeSystem system;
  FileLayer files;
  system.executablePath = prefix.File("bin/korva");
  system.env["XDG_DATA_HOME"] = userHome.path().string();
  EXPECT_EQ(PrepareProgramHome(system, files), (userHome.path() / "korva").string());
  EXPECT_EQ(userHome.Read("korva/korva.hlp"), "installed help");
}

// The program's folder of earlier versions is named once: before the start that makes the
// new home, when it holds estimates or KORVA.INI, and never with KORVA_HOME.
TEST(ProgramHomeTest, FormerHomeToName) {
  struct Case {
    const char* name;
    std::vector<std::string> filesBesideTheProgram;
    bool korvaHome;
    bool homeMadeBefore;
    bool named;
  };
  const Case cases[] = {
      {"an estimate", {"HOUSEEXT.EST"}, false, false, true},
      {"an estimate in lower case", {"job.est"}, false, false, true},
      {"the settings", {"korva.ini"}, false, false, true},
      {"only the program and its data", {"korva", "radorer.csv"}, false, false, false},
      {"the home was made at an earlier start", {"HOUSEEXT.EST"}, false, true, false},
      {"KORVA_HOME is set", {"HOUSEEXT.EST"}, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir exeDir, userHome;
    for (const std::string& name : c.filesBesideTheProgram) exeDir.Write(name, "x");
    fs::create_directory(exeDir.path() / "data");
    exeDir.Write("data/HOUSEEXT.EST", "delivered");
    if (c.homeMadeBefore) fs::create_directories(userHome.path() / ".local" / "share" / "korva");
    FakeSystem system;
    FileLayer files;
    system.executablePath = exeDir.File("korva");
    system.env["HOME"] = userHome.path().string();
    if (c.korvaHome) system.env["KORVA_HOME"] = (userHome.path() / "k").string();
    const auto named = FormerHomeToName(system, files);
    EXPECT_EQ(named.has_value(), c.named);
    if (named) {
      EXPECT_EQ(*named, exeDir.path().string());
    }
  }
}

}  // namespace
}  // namespace korva
