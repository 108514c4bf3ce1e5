/*
 * Runs a directory list against a real tree on disk and checks its rows, its paths, its events and
 * what it keeps when a directory cannot be opened. The rows lead from "/" down to the opened
 * directory, followed by its subdirectories, so expected indexes are counted from OpenedIndex and
 * hold wherever the tree lies. Most tests call the list directly, with DirFixture logging Change
 * and Click. The double click goes through a form, an application and a headless backend, since
 * its press has to travel from the screen to the list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_tree.h"
#include "tk/application.h"
#include "tk/dir_list_box.h"
#include "tk/dir_listing.h"
#include "tk/form.h"
#include "tk/headless_backend.h"
#include "tk/keys.h"

namespace korva::tk {
namespace {

namespace fs = std::filesystem;
using testing::FileTree;
using testing::kCafe;
using testing::kResume;

// The rows of the opened directory and of those after it, as drawn, without the spaces
// after them.
std::vector<std::string> RowsFromOpened(const DirListBox& list) {
  std::vector<std::string> rows;
  const std::vector<std::string> all = testing::DrawnRows(list);
  for (int i = list.OpenedIndex(); i < list.ListCount(); ++i) {
    // The drawn rows start at topIndex, so a list index is shifted by it. A row scrolled out of
    // view makes at() throw, so the list must be tall enough for what is asked.
    const std::string& row = all.at(static_cast<std::size_t>(i - list.topIndex()));
    // A row of nothing but spaces gives npos, and npos + 1 is 0, so it becomes an empty string.
    rows.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
  }
  return rows;
}

// A directory list tall enough for every row, its events recorded.
struct DirFixture {
  explicit DirFixture(const FileTree& tree) {
    list.Move(0, 0, 40, 20);
    // SetPath returns an error that converts to true on failure, so EXPECT_FALSE means the
    // directory was opened. The handlers come after it, so this first move is not recorded.
    EXPECT_FALSE(list.SetPath(tree.root().string()));
    list.onChange = [this] { events.push_back("Change " + list.path()); };
    list.onClick = [this] { events.push_back("Click " + std::to_string(list.listIndex())); };
  }
  DirListBox list{"Dir1"};
  std::vector<std::string> events;
};

TEST(DirListBoxTest, ShowsThePathDownToTheOpenedDirectoryAndItsSubdirectories) {
  const FileTree tree;
  DirFixture f(tree);
  const int opened = f.list.OpenedIndex();
  // One row for "/" and one for each directory below it, down to the opened one.
  ASSERT_EQ(opened, std::distance(tree.root().begin(), tree.root().end()) - 1);
  fs::path above;
  for (int i = 0; i <= opened; ++i) {
    // Adds one path element per row: for a root of /tmp/x the rows are "/", "/tmp" and "/tmp/x",
    // and the opened index is 3 - 1 = 2.
    above /= *std::next(tree.root().begin(), i);
    EXPECT_EQ(f.list.EntryPath(i), above.string()) << i;
  }
  EXPECT_EQ(f.list.EntryPath(0), "/");
  EXPECT_EQ(f.list.listIndex(), opened);
  // The length comes from the expected text because the arrow takes three bytes in UTF-8, though
  // it fills one column.
  EXPECT_EQ(testing::DrawnRows(f.list).front().substr(0, std::string("▼ /").size()), "▼ /");
  // Hidden ones, files and a link to itself left out; a link to a directory kept; the case
  // of the names does not sort them.
  const std::string in(static_cast<std::size_t>(opened), ' ');
  // Each level is indented by one space more than its parent, so the opened row has as many spaces
  // as its index and its subdirectories have one more.
  EXPECT_EQ(RowsFromOpened(f.list), (std::vector<std::string>{
                                        in + "▼ " + tree.root().filename().string(),
                                        in + " ► Alpha",
                                        in + " ► beta",
                                        in + " ► café",
                                        in + " ► Gamma",
                                        in + " ► jobs",
                                        in + " ► r?sum?",
                                    }));
  for (int row = opened + 1; row < f.list.ListCount(); ++row) {
    EXPECT_TRUE(fs::is_directory(f.list.EntryPath(row))) << row;
  }
  EXPECT_EQ(f.list.EntryPath(opened + 3), tree.Path(kCafe));
  // The row shows question marks where code page 437 lacks a character, but the path keeps the
  // name as it is on disk.
  EXPECT_EQ(f.list.EntryPath(opened + 6), tree.Path(kResume));
  // One past the last row and -1 both give an empty path.
  EXPECT_EQ(f.list.EntryPath(f.list.ListCount()), "");
  EXPECT_EQ(f.list.EntryPath(-1), "");
}

TEST(DirListBoxTest, OpensAbsoluteAndRelativePathsFiringChangeWhenThePathChanged) {
  const FileTree tree;
  DirFixture f(tree);
  struct Case {
    std::string dir;
    std::string path;  // after it
  };
  // The cases build on each other, as each relative path starts from where the one before ended:
  // "old/" is looked up in jobs, and "../.." leads from jobs/old back to the root of the tree.
  const Case cases[] = {
      {"jobs", tree.Path("jobs")},
      {"old/", tree.Path("jobs/old")},
      {"../..", tree.root().string()},
      {".", tree.root().string()},
      {tree.Path(kResume), tree.Path(kResume)},
      {"../Gamma", tree.Path("Gamma")},  // through the link, by its name
  };
  std::string before = f.list.path();
  for (const Case& c : cases) {
    f.events.clear();
    ASSERT_FALSE(f.list.SetPath(c.dir)) << c.dir;
    EXPECT_EQ(f.list.path(), c.path) << c.dir;
    EXPECT_EQ(f.list.EntryPath(f.list.OpenedIndex()), c.path) << c.dir;
    EXPECT_EQ(f.list.listIndex(), f.list.OpenedIndex()) << c.dir;
    // No Click: the program moved the highlight, not the user.
    const std::vector<std::string> change = {"Change " + c.path};
    // Change is expected only where the path differs from the one before, so "." fires nothing.
    EXPECT_EQ(f.events, c.path == before ? std::vector<std::string>{} : change) << c.dir;
    before = c.path;
  }
}

TEST(DirListBoxTest, WhatCannotBeOpenedChangesNothing) {
  const FileTree tree;
  DirFixture f(tree);
  ASSERT_FALSE(f.list.SetPath("jobs"));
  // The highlight is moved off the opened directory, and the events of the setup are dropped, so
  // that the failing calls below start from a known state.
  f.list.SetListIndex(f.list.OpenedIndex() + 1);  // "old"
  f.events.clear();
  const std::vector<std::string> rows = testing::DrawnRows(f.list);
  struct Case {
    const char* what;
    const char* dir;
    std::errc error;
  };
  const Case cases[] = {
      {"a missing directory", "missing", std::errc::no_such_file_or_directory},
      {"a file", "README", std::errc::not_a_directory},
      {"a link to itself", "../loop", std::errc::too_many_symbolic_link_levels},
  };
  for (const Case& c : cases) {
    // The error is both returned and kept in lastError, so a caller can ask for it later.
    EXPECT_EQ(f.list.SetPath(c.dir), c.error) << c.what;
    EXPECT_EQ(f.list.lastError(), c.error) << c.what;
    EXPECT_EQ(f.list.path(), tree.Path("jobs")) << c.what;
    EXPECT_EQ(testing::DrawnRows(f.list), rows) << c.what;
  }
  EXPECT_TRUE(f.events.empty());
  // The opened directory vanishes while shown: Refresh says so and the rows stay.
  fs::remove_all(tree.Path("jobs"));
  EXPECT_EQ(f.list.Refresh(), std::errc::no_such_file_or_directory);
  EXPECT_EQ(f.list.path(), tree.Path("jobs"));
  EXPECT_EQ(testing::DrawnRows(f.list), rows);
  // EntryPath answers from the rows the list holds, so it still names a directory that is gone
  // from the disk.
  EXPECT_EQ(f.list.EntryPath(f.list.OpenedIndex() + 1), tree.Path("jobs/old"));
}

TEST(DirListBoxTest, RefreshShowsNewSubdirectoriesAndHighlightsTheOpenedOne) {
  const FileTree tree;
  DirListBox list("Dir1");
  list.Move(0, 0, 30, 3);
  ASSERT_FALSE(list.SetPath(tree.root().string()));
  // Too short for every row: the opened directory shows below its parent.
  EXPECT_EQ(list.topIndex(), list.OpenedIndex() - 1);
  // Scroll and highlight are moved away first; otherwise the test could not tell whether Refresh
  // puts them back on the opened directory.
  list.SetTopIndex(list.OpenedIndex() + 2);
  list.SetListIndex(list.OpenedIndex() + 3);
  fs::create_directory(tree.Path("Delta"));
  fs::remove(tree.Path("beta"));
  ASSERT_FALSE(list.Refresh());
  const int opened = list.OpenedIndex();
  EXPECT_EQ(list.EntryPath(opened + 1), tree.Path("Alpha"));
  EXPECT_EQ(list.EntryPath(opened + 3), tree.Path("Delta"));
  // Rows 0 to opened make opened + 1, and six subdirectories follow: Alpha, café, Delta, Gamma,
  // jobs and the one with the question marks.
  EXPECT_EQ(list.ListCount(), opened + 7);
  EXPECT_EQ(list.listIndex(), opened);
  EXPECT_EQ(list.topIndex(), opened - 1);
}

TEST(DirListBoxTest, KeysMoveTheHighlightByNameAndLeaveEnterEscAndDeleteAlone) {
  const FileTree tree;
  DirFixture f(tree);
  const int opened = f.list.OpenedIndex();
  f.events.clear();
  // Each row begins with spaces and an arrow, so the search has to compare the directory's name
  // and not the start of the row. From the opened row, J finds jobs, the fifth below it.
  EXPECT_TRUE(f.list.HandleKey(KeyEvent{'J', 0, 'j'}));
  EXPECT_EQ(f.list.listIndex(), opened + 5);
  EXPECT_TRUE(f.list.HandleKey(KeyEvent{key::kUp, 0, 0}));
  EXPECT_TRUE(f.list.HandleKey(KeyEvent{'A', 0, 'A'}));  // past the end, round to Alpha
  EXPECT_EQ(f.list.listIndex(), opened + 1);
  // Returning false leaves these keys to whoever holds the list; the path checked below shows that
  // Enter opened nothing.
  for (const int code : {key::kReturn, key::kEscape, key::kDelete}) {
    EXPECT_FALSE(f.list.HandleKey(KeyEvent{code, 0, code == key::kReturn ? 13 : 0})) << code;
  }
  const std::string root = tree.root().string();
  EXPECT_EQ(f.list.path(), root);
  EXPECT_EQ(f.events, (std::vector<std::string>{"Click " + std::to_string(opened + 5),
                                                "Click " + std::to_string(opened + 4),
                                                "Click " + std::to_string(opened + 1)}));
}

TEST(DirListBoxTest, TheRootHasNoRowAboveIt) {
  DirListBox list("Dir1");
  EXPECT_EQ(list.path(), fs::current_path().string());
  ASSERT_FALSE(list.SetPath("/"));
  EXPECT_EQ(list.path(), "/");
  EXPECT_EQ(list.OpenedIndex(), 0);
  EXPECT_EQ(list.EntryPath(0), "/");
  ASSERT_FALSE(list.SetPath(".."));
  EXPECT_EQ(list.path(), "/");
  // The root of the machine differs from one to the next, so the loop checks rules and not names:
  // each entry lies directly in "/", is a directory, is not hidden and does not sort before its
  // neighbour above.
  for (int i = 1; i < list.ListCount(); ++i) {
    const fs::path entry = list.EntryPath(i);
    EXPECT_EQ(entry.parent_path(), "/");
    EXPECT_TRUE(fs::is_directory(entry)) << entry;
    EXPECT_NE(entry.filename().string().front(), '.') << entry;
    if (i > 1) {
      const std::string before = fs::path(list.EntryPath(i - 1)).filename().string();
      EXPECT_FALSE(dir_listing::CaseBlindLess(entry.filename().string(), before)) << entry;
    }
  }
}

TEST(DirListBoxTest, ADirectoryThatMayNotBeReadChangesNothing) {
  const FileTree tree;
  const testing::LockedDirectory locked(tree, "locked");
  // The list is built and used inside the lambda so that its directory reads happen as the
  // ordinary user. A privileged user could read the locked directory, and nothing would be
  // refused.
  const auto refused = [&] {
    DirListBox list("Dir1");
    if (list.SetPath(tree.root().string())) return false;
    const std::vector<std::string> rows = testing::DrawnRows(list);
    return list.SetPath("locked") == std::errc::permission_denied &&
           list.path() == tree.root().string() && testing::DrawnRows(list) == rows;
  };
  // An empty result means the switch of user was not possible, which skips the test and does not
  // fail it.
  const std::optional<bool> result = testing::AsOrdinaryUser(refused);
  if (!result) GTEST_SKIP() << "cannot act as an ordinary user here";
  EXPECT_TRUE(*result);
}

// Through a form, as the user does it: the double click opens the row, then DblClick fires.
TEST(DirListBoxTest, ADoubleClickOpensTheRowClicked) {
  const FileTree tree;
  HeadlessBackend backend;
  Application app{backend};
  Form form{app, "frmDir"};
  form.Move(0, 0, 40, 22);  // its client area starts at row 1, column 1
  auto& list = form.Add<DirListBox>("Dir1");
  list.Move(0, 0, 38, 20);
  ASSERT_FALSE(list.SetPath(tree.root().string()));
  std::vector<std::string> events;
  list.onChange = [&] { events.push_back("Change " + list.path()); };
  list.onClick = [&] { events.push_back("Click " + Cp437ToUtf8(list.Text())); };
  list.onDblClick = [&] { events.push_back("DblClick " + list.path()); };
  form.Show();
  const int jobs = list.OpenedIndex() + 5;
  ASSERT_EQ(list.EntryPath(jobs), tree.Path("jobs"));
  // The backend takes screen positions: the 1 is the client area's first row, and topIndex is
  // subtracted because the list may be scrolled. Nothing happens until RunUntilIdle works through
  // the queue.
  backend.QueueDoubleClick(1 + jobs - list.topIndex(), 8);
  app.RunUntilIdle();
  EXPECT_EQ(list.path(), tree.Path("jobs"));
  EXPECT_EQ(list.listIndex(), list.OpenedIndex());
  const std::string in(static_cast<std::size_t>(list.OpenedIndex()), ' ');
  // The Click reports the row as it was before the move. One level down, the new opened index
  // equals the old indent of jobs, so the same number of spaces fits. DblClick comes last and
  // already sees the new path.
  EXPECT_EQ(events,
            (std::vector<std::string>{"Click " + in + "► jobs", "Change " + tree.Path("jobs"),
                                      "DblClick " + tree.Path("jobs")}));
  // A directory gone since it was listed: nothing opens, and the list says why.
  events.clear();
  fs::remove_all(tree.Path("jobs/old"));
  const int old = list.OpenedIndex() + 1;
  backend.QueueDoubleClick(1 + old - list.topIndex(), 8);
  app.RunUntilIdle();
  EXPECT_EQ(list.path(), tree.Path("jobs"));
  EXPECT_EQ(list.lastError(), std::errc::no_such_file_or_directory);
  EXPECT_EQ(list.listIndex(), old);
  // DblClick fires even though nothing opened, so a handler sees the unchanged path and has to
  // look at lastError to tell the two apart.
  EXPECT_EQ(events.back(), "DblClick " + tree.Path("jobs"));
}

}  // namespace
}  // namespace korva::tk
