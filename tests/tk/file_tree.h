// A small tree of directories and files in a temporary directory, for the directory and file
// lists; and the rows a list draws, as UTF-8.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/cp437.h"
#include "support/temp_dir.h"
#include "tk/colors.h"
#include "tk/list_box.h"

namespace korva::tk::testing {

// Names that are not plain ASCII: one in UTF-8 that code page 437 has ("é" is code 130), one
// in Latin-1 bytes, which is no UTF-8 at all.
inline const std::string kCafe = "caf\xC3\xA9";
inline const std::string kResume = "r\xE9sum\xE9";

//   Alpha/  beta/  café/  Gamma -> Alpha  jobs/  résumé/  .git/  notes.txt  loop -> loop
//   jobs/   a.b.c  café.est  job1.est  JOB2.EST  link.est -> job1.est  Notes.txt  README
//           résumé.est  .hidden.est  dangling.est -> nowhere  pipe.est (a FIFO)  old/archive.dbe
class FileTree {
 public:
  FileTree() {
    namespace fs = std::filesystem;
    for (const std::string& name : {std::string("Alpha"), std::string("beta"), kCafe,
                                    std::string("jobs/old"), kResume, std::string(".git")}) {
      fs::create_directories(root() / name);
    }
    fs::create_directory_symlink("Alpha", root() / "Gamma");
    fs::create_symlink("loop", root() / "loop");
    dir_.Write("notes.txt", "notes");
    for (const std::string& name :
         {std::string("a.b.c"), kCafe + ".est", std::string("job1.est"), std::string("JOB2.EST"),
          std::string("Notes.txt"), std::string("README"), kResume + ".est",
          std::string(".hidden.est"), std::string("old/archive.dbe")}) {
      dir_.Write("jobs/" + name, name);  // each file holds its own name
    }
    fs::create_symlink("job1.est", root() / "jobs/link.est");
    fs::create_symlink("nowhere", root() / "jobs/dangling.est");
    ::mkfifo(Path("jobs/pipe.est").c_str(), 0644);
  }

  const std::filesystem::path& root() const { return dir_.path(); }
  std::string Path(const std::string& relative) const { return (root() / relative).string(); }
  std::string Read(const std::string& relative) const { return dir_.Read(relative); }

 private:
  korva::testing::TempDir dir_;
};

// The rows of `list` as it draws them.
inline std::vector<std::string> DrawnRows(const ListBox& list) {
  Screen screen(list.height, list.width);
  ColorScheme scheme;
  Painter painter(screen, scheme, 0, 0, Rect{0, 0, list.height, list.width});
  list.Draw(painter);
  std::vector<std::string> rows;
  for (int r = 0; r < screen.rows(); ++r) rows.push_back(Cp437ToUtf8(screen.RowText(r)));
  return rows;
}

// Runs `check` where permissions bind: here, unless this is root; then in a child process that
// has become the user nobody. nullopt when that cannot be done here.
inline std::optional<bool> AsOrdinaryUser(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  constexpr uid_t kNobody = 65534;
  constexpr int kCannot = 2;
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
      ::_exit(kCannot);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return std::nullopt;
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannot) return std::nullopt;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A directory of the tree that only its owner may open, and open again afterwards.
class LockedDirectory {
 public:
  LockedDirectory(const FileTree& tree, const std::string& name) : path_(tree.Path(name)) {
    namespace fs = std::filesystem;
    fs::create_directory(path_);
    fs::permissions(tree.root(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    fs::permissions(path_, fs::perms::none);
  }
  ~LockedDirectory() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
  }
  LockedDirectory(const LockedDirectory&) = delete;
  LockedDirectory& operator=(const LockedDirectory&) = delete;

 private:
  std::string path_;
};

}  // namespace korva::tk::testing
