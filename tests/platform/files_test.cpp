#include "platform/files.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/errors.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

std::vector<std::string> Listing(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.path()))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileLayerTest, ReadWholeGivesTheExactBytes) {
  TempDir dir;
  const std::string bytes("A\0B\r\nC\x1A\xFF", 8);
  dir.Write("F.EST", bytes);
  FileLayer files;
  std::string content = "stale";
  ASSERT_EQ(files.ReadWhole(dir.File("F.EST"), content), 0);
  EXPECT_EQ(content, bytes);
  dir.Write("EMPTY", "");
  ASSERT_EQ(files.ReadWhole(dir.File("EMPTY"), content), 0);
  EXPECT_EQ(content, "");
}

TEST(FileLayerTest, ReadWholeErrorsAsProgramNumbers) {
  TempDir dir;
  fs::create_directory(dir.path() / "SUB");
  ASSERT_EQ(::mkfifo(dir.File("PIPE").c_str(), 0600), 0);
  FileLayer files;
  std::string content;
  EXPECT_EQ(files.ReadWhole(dir.File("NONE.EST"), content), err::kFileNotFound);
  EXPECT_EQ(files.ReadWhole(dir.File("NODIR/NONE.EST"), content), err::kPathNotFound);
  EXPECT_EQ(files.ReadWhole(dir.File("SUB"), content), err::kPathFileAccessError);
  EXPECT_NE(files.ReadWhole(dir.File("PIPE"), content), 0);  // refused at once, no waiting
}

TEST(FileLayerTest, WriteAtomicReplacesTheWholeFileAndKeepsItsMode) {
  TempDir dir;
  FileLayer files;
  const std::string path = dir.File("JOB.EST");
  ASSERT_EQ(files.WriteAtomic(path, std::string(1000, 'a')), 0);
  const mode_t mask = ::umask(022);
  ::umask(mask);
  EXPECT_EQ(ModeOf(path), 0666 & ~mask);

  ::chmod(path.c_str(), 0640);
  ASSERT_EQ(files.WriteAtomic(path, "short"), 0);
  EXPECT_EQ(dir.Read("JOB.EST"), "short");  // exactly the new length
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(Listing(dir), std::vector<std::string>{"JOB.EST"});

  ASSERT_EQ(files.WriteAtomic(path, ""), 0);
  EXPECT_EQ(fs::file_size(path), 0u);
}

TEST(FileLayerTest, WriteAtomicThroughALinkReplacesTheFileItNames) {
  TempDir dir;
  fs::create_directory(dir.path() / "real");
  dir.Write("real/JOB.EST", "old");
  fs::create_symlink(dir.path() / "real" / "JOB.EST", dir.path() / "LINK.EST");
  FileLayer files;
  ASSERT_EQ(files.WriteAtomic(dir.File("LINK.EST"), "new"), 0);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "LINK.EST"));
  EXPECT_EQ(dir.Read("real/JOB.EST"), "new");
}

// A pipe or a device is no file to replace: a save onto one, or onto a link to one, is
// refused and leaves it what it was.
TEST(FileLayerTest, WriteAtomicRefusesWhatIsNoFile) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("PIPE").c_str(), 0600), 0);
  fs::create_symlink(dir.path() / "PIPE", dir.path() / "LINK.EST");
  FileLayer files;
  for (const char* name : {"PIPE", "LINK.EST"}) {
    EXPECT_EQ(files.WriteAtomic(dir.File(name), "new"), err::kBadFileName) << name;
    EXPECT_TRUE(fs::is_fifo(dir.path() / "PIPE")) << name;
  }
  EXPECT_TRUE(fs::is_symlink(dir.path() / "LINK.EST"));
}

// Writing a write-protected file in place is refused; replacing it by a rename must be too.
TEST(FileLayerTest, WriteAtomicRefusesAFileThatMayNotBeWritten) {
  TempDir dir;
  dir.Write("LOCKED.EST", "protected");
  const std::string path = dir.File("LOCKED.EST");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  auto refused = [&] {
    FileLayer files;
    return files.WriteAtomic(path, "new") == err::kPermissionDenied &&
           dir.Read("LOCKED.EST") == "protected" && Listing(dir).size() == 1;
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(refused());
    return;
  }
  // Root may write any file, so the save is tried as an ordinary user in a directory that
  // user may write: only the file's own permission stands in the way.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0 ||
        ::access(path.c_str(), R_OK) != 0)
      ::_exit(2);  // no such user here, or the temporary directory lies out of its reach
    ::_exit(refused() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot act as an ordinary user here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(FileLayerTest, FailedWritesLeaveTheOldFileAndNoTemporaryFile) {
  struct Case {
    FileOp op;
    int errnoValue;
    int number;
  } cases[] = {{FileOp::Open, EACCES, err::kPermissionDenied},
               {FileOp::Write, ENOSPC, err::kDiskFull},
               {FileOp::Rename, EXDEV, err::kRenameAcrossDisks},
               {FileOp::Write, EIO, err::kDeviceIOError}};
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("JOB.EST", "previous content");
    FileLayer files;
    files.FailNth(c.op, 1, c.errnoValue);
    EXPECT_EQ(files.WriteAtomic(dir.File("JOB.EST"), "new"), c.number);
    EXPECT_EQ(dir.Read("JOB.EST"), "previous content");
    EXPECT_EQ(Listing(dir), std::vector<std::string>{"JOB.EST"});
    // The fault is used up: the next attempt goes through.
    EXPECT_EQ(files.WriteAtomic(dir.File("JOB.EST"), "new"), 0);
    EXPECT_EQ(dir.Read("JOB.EST"), "new");
  }
  TempDir dir;
  FileLayer files;
  EXPECT_EQ(files.WriteAtomic(dir.File("NO/SUCH/JOB.EST"), "x"), err::kPathNotFound);
  EXPECT_EQ(files.WriteAtomic(dir.path().string(), "x"), err::kPathFileAccessError);
}

TEST(FileLayerTest, FaultsCountTheCallsOfTheirKind) {
  TempDir dir;
  dir.Write("A", "a");
  FileLayer files;
  // Each read of "A" opens it once and reads twice: its byte, then the end.
  files.FailNth(FileOp::Read, 2, EIO);  // part-way, after the content came
  files.FailNth(FileOp::Open, 3, EMFILE);
  std::string content;
  EXPECT_EQ(files.ReadWhole(dir.File("A"), content), err::kDeviceIOError);  // open 1, reads 1-2
  EXPECT_EQ(content, "");
  EXPECT_EQ(files.ReadWhole(dir.File("A"), content), 0);                 // open 2, reads 3-4
  EXPECT_EQ(files.WriteAtomic(dir.File("A"), "b"), err::kTooManyFiles);  // open 3
  EXPECT_EQ(files.ReadWhole(dir.File("A"), content), 0);
  EXPECT_EQ(content, "a");
  EXPECT_EQ(files.Calls(FileOp::Open), 4);
  EXPECT_EQ(files.Calls(FileOp::Read), 6);
  files.ResetCounts();
  EXPECT_EQ(files.Calls(FileOp::Read), 0);

  files.FailNth(FileOp::Rename, 1, EIO);
  files.ClearFaults();
  EXPECT_EQ(files.WriteAtomic(dir.File("A"), "b"), 0);
}

TEST(FileLayerTest, FindMatchingByNameOrPattern) {
  TempDir dir;
  for (const char* name :
       {"A.EST", "B.EST", "b.est", "LONGER.EST", "NOEXT", ".hidden.EST", "X.DBE"})
    dir.Write(name, "x");
  fs::create_directory(dir.path() / "DIR.EST");
  const std::string d = dir.path().string() + "/";
  struct Case {
    std::string pattern;
    std::vector<std::string> names;
  } cases[] = {
      {d + "*.EST", {"A.EST", "B.EST", "LONGER.EST"}},
      {d + "?.EST", {"A.EST", "B.EST"}},
      {d + "*.*", {"A.EST", "B.EST", "LONGER.EST", "NOEXT", "X.DBE", "b.est"}},
      {d + "NOEXT.*", {"NOEXT"}},
      {d + ".*", {".hidden.EST"}},
      {d + "L*G*R.E?T", {"LONGER.EST"}},
      {d + "b.est", {"b.est"}},
      {d + "B.est", {}},
      {d + "DIR.EST", {}},
      {d + "*.LIS", {}},
      {d, {}},
  };
  FileLayer files;
  for (const auto& c : cases) {
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(files.FindMatching(c.pattern, names), 0) << c.pattern;
    EXPECT_EQ(names, c.names) << c.pattern;
  }
  // A directory that is not there is a bad path, as the lookups always took it.
  for (const std::string& pattern : {d + "missing/*.EST", d + "missing/A.EST", d + "A.EST/x"}) {
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(files.FindMatching(pattern, names), err::kPathNotFound) << pattern;
    EXPECT_TRUE(names.empty());
  }
  for (const FileOp op : {FileOp::ReadDir, FileOp::Stat}) {
    files.FailNth(op, 1, EIO);
    std::vector<std::string> names;
    EXPECT_EQ(files.FindMatching(d + (op == FileOp::Stat ? "A.EST" : "*.EST"), names),
              err::kDeviceIOError);
  }
}

TEST(FileLayerTest, FindNoCase) {
  TempDir dir;
  dir.Write("KORVA.INI", "x");
  dir.Write("Atypes.ini", "x");
  dir.Write("ATYPES.INI", "x");
  fs::create_directory(dir.path() / "korva.hlp");
  FileLayer files;
  const auto find = [&](const std::string& where, std::string_view name) {
    std::string found = "stale";
    EXPECT_EQ(files.FindNoCase(where, name, found), 0) << name;
    return found;
  };
  const std::string d = dir.path().string();
  EXPECT_EQ(find(d, "korva.ini"), "KORVA.INI");
  EXPECT_EQ(find(d, "Atypes.ini"), "Atypes.ini");  // exact first
  EXPECT_EQ(find(d, "atypes.INI"), "ATYPES.INI");  // byte order
  EXPECT_EQ(find(d, "korva.hlp"), "");             // a directory
  EXPECT_EQ(find(d + "/none", "x"), "");

  files.FailNth(FileOp::ReadDir, 2, EIO);  // part-way through the directory
  std::string found;
  EXPECT_EQ(files.FindNoCase(d, "korva.ini", found), err::kDeviceIOError);
  EXPECT_EQ(found, "");
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

// Every step of a save, failed in turn, on both ways of saving: the old file stays whole and
// nothing of the save is left beside it; the misbehaving calls that are no errors (a short
// write, an interrupted one) still give the whole new file.
TEST(FileLayerTest, EveryStepOfASaveFailsCleanly) {
  const std::string content(200000, 'n');  // several writes' worth on a short write
  struct Way {
    const char* name;
    bool unnamed;
  };
  for (const Way way : {Way{"unnamed file", true}, Way{"named file", false}}) {
    SCOPED_TRACE(way.name);
    TempDir dir;
    dir.Write("JOB.EST", "previous content");
    FileLayer files;
    files.SetUnnamedFiles(way.unnamed);
    ASSERT_EQ(files.WriteAtomic(dir.File("JOB.EST"), "previous content"), 0);
    for (int op = 0; op < kFileOpCount; ++op) {
      const auto kind = static_cast<FileOp>(op);
      const int steps = files.Calls(kind);
      for (int nth = 1; nth <= steps; ++nth) {
        SCOPED_TRACE("step " + std::to_string(op) + " #" + std::to_string(nth));
        FileLayer faulty;
        faulty.SetUnnamedFiles(way.unnamed);
        faulty.FailNth(kind, nth, EIO);
        const int result = faulty.WriteAtomic(dir.File("JOB.EST"), content);
        // The unnamed file is closed once it is in place, when a close can change nothing.
        const bool riddenOut = kind == FileOp::ShortWrite || kind == FileOp::Interrupt ||
                               (way.unnamed && kind == FileOp::Close);
        if (riddenOut) {
          EXPECT_EQ(result, 0);
          EXPECT_EQ(dir.Read("JOB.EST"), content);
          ASSERT_EQ(faulty.WriteAtomic(dir.File("JOB.EST"), "previous content"), 0);
        } else {
          EXPECT_EQ(result, err::kDeviceIOError);
          EXPECT_EQ(dir.Read("JOB.EST"), "previous content");
        }
        EXPECT_EQ(Listing(dir), std::vector<std::string>{"JOB.EST"});
      }
    }
    EXPECT_EQ(files.Calls(FileOp::Link), way.unnamed ? 1 : 0);
  }
}

// A file system without unnamed files answers their opening so; the save then takes the
// named way, from then on.
TEST(FileLayerTest, WithoutUnnamedFilesASaveNamesItsFileFromTheStart) {
  TempDir dir;
  FileLayer files;
  files.FailNth(FileOp::Open, 1, EOPNOTSUPP);
  ASSERT_EQ(files.WriteAtomic(dir.File("JOB.EST"), "first"), 0);
  ASSERT_EQ(files.WriteAtomic(dir.File("JOB.EST"), "second"), 0);
  EXPECT_EQ(dir.Read("JOB.EST"), "second");
  EXPECT_EQ(files.Calls(FileOp::Open), 3);  // the refused unnamed file, then one each
  EXPECT_EQ(files.Calls(FileOp::Link), 0);
  EXPECT_EQ(Listing(dir), std::vector<std::string>{"JOB.EST"});
}

TEST(FileLayerTest, ShortAndInterruptedCallsStillGiveTheWholeContent) {
  TempDir dir;
  const std::string bytes(150000, 'x');
  dir.Write("BIG", bytes);
  FileLayer files;
  files.FailNth(FileOp::Interrupt, 1);
  files.FailNth(FileOp::Interrupt, 3);
  std::string content;
  ASSERT_EQ(files.ReadWhole(dir.File("BIG"), content), 0);
  EXPECT_EQ(content, bytes);
  for (int nth = 1; nth <= 4; ++nth) files.FailNth(FileOp::ShortWrite, nth);
  files.FailNth(FileOp::Interrupt, 2);
  ASSERT_EQ(files.WriteAtomic(dir.File("BIG"), bytes + "y"), 0);
  EXPECT_EQ(dir.Read("BIG"), bytes + "y");
}

TEST(FileLayerTest, AFileBeyondTheReadLimitIsRefused) {
  TempDir dir;
  dir.Write("BIG", std::string(1001, 'x'));
  FileLayer files;
  files.SetMaxReadBytes(1000);
  std::string content;
  EXPECT_EQ(files.ReadWhole(dir.File("BIG"), content), err::kOutOfMemory);
  files.SetMaxReadBytes(1001);
  EXPECT_EQ(files.ReadWhole(dir.File("BIG"), content), 0);
}

// A save killed after naming its new file and before the rename leaves the whole new file
// under a name of this form; the next save of that file removes it, and nothing else.
TEST(FileLayerTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
  TempDir dir;
  dir.Write("JOB.EST", "old");
  const std::vector<std::string> others{".JOB.EST.korva-tmp-1234567", ".JOB.ESTX.korva-tmp-abcdef",
                                        ".OTHER.EST.korva-tmp-abcdef", "JOB.EST.korva-tmp-abcdef"};
  for (const auto& name : others) dir.Write(name, "kept");
  dir.Write(".JOB.EST.korva-tmp-aB3dE9", "new");
  FileLayer files;
  ASSERT_EQ(files.WriteAtomic(dir.File("JOB.EST"), "newer"), 0);
  auto expected = others;
  expected.push_back("JOB.EST");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Listing(dir), expected);
}

// Saves of one file at the same moment, as from several programs: each succeeds, and what
// stands at the end is the whole content of one of them. A save's clean-up of what a killed
// save left must never take the new file of a save still under way.
TEST(FileLayerTest, SavesOfOneFileAtTheSameMomentEachSucceed) {
  constexpr int kSavers = 8;
  constexpr int kSavesEach = 150;
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed files" : "named files");
    TempDir dir;
    dir.Write("JOB.EST", "old");
    std::vector<std::string> contents;
    for (int s = 0; s < kSavers; ++s) contents.push_back(std::string(3000 + s, 'a' + s));
    std::vector<int> failures(kSavers, 0);
    std::vector<int> lastError(kSavers, 0);
    {
      std::vector<std::jthread> savers;
      for (int s = 0; s < kSavers; ++s) {
        savers.emplace_back([&, s] {
          FileLayer files;
          files.SetUnnamedFiles(unnamed);
          for (int i = 0; i < kSavesEach; ++i) {
            if (const int e = files.WriteAtomic(dir.File("JOB.EST"), contents[s])) {
              ++failures[s];
              lastError[s] = e;
            }
          }
        });
      }
    }
    for (int s = 0; s < kSavers; ++s)
      EXPECT_EQ(failures[s], 0) << "saver " << s << ": " << ErrorDescription(lastError[s]);
    EXPECT_NE(std::find(contents.begin(), contents.end(), dir.Read("JOB.EST")), contents.end());
    EXPECT_EQ(Listing(dir), std::vector<std::string>{"JOB.EST"});
  }
}

// The new file keeps the old one's owner, group and permissions where the process may give
// them (root may give any).
TEST(FileLayerTest, AnotherUsersFileKeepsItsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  TempDir dir;
  dir.Write("THEIRS.EST", "old");
  const std::string path = dir.File("THEIRS.EST");
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  for (const bool unnamed : {true, false}) {
    FileLayer files;
    files.SetUnnamedFiles(unnamed);
    ASSERT_EQ(files.WriteAtomic(path, unnamed ? "new" : "newer"), 0);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
  }
  EXPECT_EQ(dir.Read("THEIRS.EST"), "newer");
}

// The rename makes a new file: the other names of a hard link keep the old content.
TEST(FileLayerTest, AHardLinkedFileIsReplacedUnderItsOwnNameOnly) {
  TempDir dir;
  dir.Write("JOB.EST", "old");
  fs::create_hard_link(dir.path() / "JOB.EST", dir.path() / "COPY.EST");
  FileLayer files;
  ASSERT_EQ(files.WriteAtomic(dir.File("JOB.EST"), "new"), 0);
  EXPECT_EQ(dir.Read("JOB.EST"), "new");
  EXPECT_EQ(dir.Read("COPY.EST"), "old");
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

// A copy goes block by block into a new file that replaces the target only when whole; every
// failed step leaves source and target as they were.
TEST(FileLayerTest, CopyFileIsWholeOrNothing) {
  std::string source;
  for (int i = 0; i < 10000; ++i) source += static_cast<char>(i % 251);
  const auto arrange = [&](TempDir& dir) {
    dir.Write("SRC.EST", source);
    dir.Write("DST.EST", "old target");
  };
  TempDir dir;
  arrange(dir);
  FileLayer files;
  ASSERT_EQ(files.CopyFile(dir.File("SRC.EST"), dir.File("DST.EST")), 0);
  EXPECT_EQ(dir.Read("DST.EST"), source);
  EXPECT_EQ(files.Calls(FileOp::Read), 4);  // three blocks of 4096 and the end
  for (int op = 0; op < kFileOpCount; ++op) {
    const auto kind = static_cast<FileOp>(op);
    // Ridden out: short and interrupted writes, and the close of a copy already in place.
    if (kind == FileOp::ShortWrite || kind == FileOp::Interrupt || kind == FileOp::Close) continue;
    for (int nth = 1; nth <= files.Calls(kind); ++nth) {
      SCOPED_TRACE("step " + std::to_string(op) + " #" + std::to_string(nth));
      TempDir d;
      arrange(d);
      FileLayer faulty;
      faulty.FailNth(kind, nth, EIO);
      EXPECT_EQ(faulty.CopyFile(d.File("SRC.EST"), d.File("DST.EST")), err::kDeviceIOError);
      EXPECT_EQ(d.Read("SRC.EST"), source);
      EXPECT_EQ(d.Read("DST.EST"), "old target");
      EXPECT_EQ(Listing(d), (std::vector<std::string>{"DST.EST", "SRC.EST"}));
    }
  }
  EXPECT_EQ(files.CopyFile(dir.File("NONE.EST"), dir.File("X.EST")), err::kFileNotFound);
  EXPECT_EQ(files.CopyFile(dir.path().string(), dir.File("X.EST")), err::kPathFileAccessError);
  EXPECT_EQ(files.CopyFile(dir.File("SRC.EST"), dir.File("NO/X.EST")), err::kPathNotFound);
}

TEST(FileLayerTest, RenameRemoveAndDirectories) {
  TempDir dir;
  dir.Write("A.EST", "a");
  dir.Write("B.EST", "b");
  FileLayer files;
  EXPECT_EQ(files.Rename(dir.File("A.EST"), dir.File("B.EST")), 0);  // replaces B
  EXPECT_EQ(dir.Read("B.EST"), "a");
  EXPECT_EQ(files.Rename(dir.File("A.EST"), dir.File("C.EST")), err::kFileNotFound);
  EXPECT_EQ(files.Rename(dir.File("B.EST"), dir.File("NO/C.EST")), err::kPathNotFound);
  EXPECT_EQ(files.MakeDirectory(dir.File("SUB")), 0);
  EXPECT_EQ(files.MakeDirectory(dir.File("SUB")), err::kFileAlreadyExists);
  EXPECT_EQ(files.Rename(dir.File("B.EST"), dir.File("SUB/B.EST")), 0);          // a move
  EXPECT_EQ(files.RemoveDirectory(dir.File("SUB")), err::kPathFileAccessError);  // not empty
  EXPECT_EQ(files.Remove(dir.File("SUB")), err::kPathFileAccessError);           // no file
  EXPECT_EQ(files.Remove(dir.File("SUB/B.EST")), 0);
  EXPECT_EQ(files.Remove(dir.File("SUB/B.EST")), err::kFileNotFound);
  EXPECT_EQ(files.RemoveDirectory(dir.File("SUB")), 0);
  EXPECT_TRUE(Listing(dir).empty());
}

// Files only their owner may read, in a folder only the owner may enter, whatever the umask
// lets other files have and whatever an older file or folder of that name allowed.
TEST(FileLayerTest, PrivateFilesAndFolders) {
  struct Umask {
    mode_t before = ::umask(0);
    ~Umask() { ::umask(before); }
  } open;
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed files" : "named files");
    TempDir dir;
    FileLayer files;
    files.SetUnnamedFiles(unnamed);
    const std::string folder = dir.File("private");
    ASSERT_EQ(files.MakePrivateDirectory(folder), 0);
    EXPECT_EQ(ModeOf(folder), 0700u);
    ASSERT_EQ(files.WriteAtomicPrivate(folder + "/NEW.EST", "new"), 0);
    EXPECT_EQ(ModeOf(folder + "/NEW.EST"), 0600u);
    dir.Write("private/OLD.EST", "old");
    ::chmod(dir.File("private/OLD.EST").c_str(), 0644);
    ASSERT_EQ(files.WriteAtomicPrivate(folder + "/OLD.EST", "newer"), 0);
    EXPECT_EQ(dir.Read("private/OLD.EST"), "newer");
    EXPECT_EQ(ModeOf(folder + "/OLD.EST"), 0600u);

    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(files.MakePrivateDirectory(folder), 0);
    EXPECT_EQ(ModeOf(folder), 0700u);
    dir.Write("plain", "a file");
    EXPECT_NE(files.MakePrivateDirectory(dir.File("plain")), 0);
    EXPECT_EQ(files.MakePrivateDirectory(dir.File("none/private")), err::kPathNotFound);
  }
}

TEST(FileLayerTest, ModificationTime) {
  TempDir dir;
  dir.Write("A.EST", "a");
  const auto written = std::chrono::system_clock::now() - std::chrono::hours(5);
  const auto since = written.time_since_epoch();
  const timespec times[2] = {
      {0, UTIME_OMIT},
      {static_cast<time_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count()),
       static_cast<long>(
           (std::chrono::duration_cast<std::chrono::nanoseconds>(since) % std::chrono::seconds(1))
               .count())}};
  ASSERT_EQ(::utimensat(AT_FDCWD, dir.File("A.EST").c_str(), times, 0), 0);
  FileLayer files;
  std::chrono::system_clock::time_point when;
  ASSERT_EQ(files.ModificationTime(dir.File("A.EST"), when), 0);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(when - written).count(), 0);
  EXPECT_EQ(files.ModificationTime(dir.File("B.EST"), when), err::kFileNotFound);
}

}  // namespace
}  // namespace korva
