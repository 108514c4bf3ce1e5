/*
 * Runs a file list against a real tree on disk and checks which files a pattern lets through, how
 * a pattern can also move the list, and what survives a directory that cannot be listed. Path and
 * pattern together decide the rows, and SetPath, SetPattern and Refresh each report an error that
 * is false on success. Names exist in two forms, the code page 437 text that is shown and the name
 * on disk, and the tests compare mostly the second. Selection is by index and is lost whenever
 * Refresh succeeds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_tree.h"
#include "tk/file_list_box.h"
#include "tk/keys.h"

namespace korva::tk {
namespace {

namespace fs = std::filesystem;
using testing::FileTree;
using testing::kCafe;
using testing::kResume;

std::vector<std::string> Names(const FileListBox& list) {
  std::vector<std::string> names;
  // FileNameAt gives the name on disk, so names that code page 437 cannot show are still compared
  // in full.
  for (int i = 0; i < list.ListCount(); ++i) names.push_back(list.FileNameAt(i));
  return names;
}

TEST(FileListBoxTest, ListsTheMatchingFilesSortedWithoutRegardToCase) {
  const FileTree tree;
  FileListBox list("File1");
  ASSERT_FALSE(list.SetPath(tree.Path("jobs")));
  EXPECT_EQ(list.path(), tree.Path("jobs"));
  EXPECT_EQ(list.pattern(), "*.*");
  // Matching ignores case. "*.*" and "readme.*" both take README although it has no dot, while
  // "JOB?.est" needs one character in place of the question mark. A pattern without a match gives
  // an empty list and no error.
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  };
  // Hidden files, directories, the FIFO and the dangling link never show; the link to a file
  // does.
  const Case cases[] = {
      {"*.*",
       {"a.b.c", kCafe + ".est", "job1.est", "JOB2.EST", "link.est", "Notes.txt", "README",
        kResume + ".est"}},
      {"*.EST", {kCafe + ".est", "job1.est", "JOB2.EST", "link.est", kResume + ".est"}},
      {"JOB?.est", {"job1.est", "JOB2.EST"}},
      {"readme.*", {"README"}},
      {"*.dbe", {}},
      {"notes.TXT", {"Notes.txt"}},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(list.SetPattern(c.pattern)) << c.pattern;
    EXPECT_EQ(list.pattern(), c.pattern);
    EXPECT_EQ(Names(list), c.names) << c.pattern;
    EXPECT_EQ(list.path(), tree.Path("jobs")) << c.pattern;
  }
}

TEST(FileListBoxTest, APatternWithADirectoryMovesTheList) {
  const FileTree tree;
  struct Case {
    std::string pattern;
    std::string path;  // the list's path after it
    std::string kept;  // and its pattern
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"old/*.DBE", tree.Path("jobs/old"), "*.DBE", {"archive.dbe"}},
      {"./old/../old/", tree.Path("jobs/old"), "*.EST", {}},  // nothing after "/": kept
      {"../*.*", tree.root().string(), "*.*", {"notes.txt"}},
      {tree.Path("jobs") + "/J*", tree.Path("jobs"), "J*", {"job1.est", "JOB2.EST"}},
  };
  for (const Case& c : cases) {
    // Each case gets a new list, since the one before has moved its list away from jobs.
    FileListBox list("File1");
    ASSERT_FALSE(list.SetPath(tree.Path("jobs")));
    ASSERT_FALSE(list.SetPattern("*.EST"));
    ASSERT_FALSE(list.SetPattern(c.pattern)) << c.pattern;
    EXPECT_EQ(list.path(), c.path) << c.pattern;
    EXPECT_EQ(list.pattern(), c.kept) << c.pattern;
    EXPECT_EQ(Names(list), c.names) << c.pattern;
  }
  FileListBox root("File1");
  // Here the part before the pattern is the slash itself, which has to mean the root and not an
  // empty directory name.
  ASSERT_FALSE(root.SetPattern("/*.*"));
  EXPECT_EQ(root.path(), "/");
}

TEST(FileListBoxTest, WhatCannotBeListedChangesNothing) {
  const FileTree tree;
  FileListBox list("File1");
  ASSERT_FALSE(list.SetPath(tree.Path("jobs")));
  ASSERT_FALSE(list.SetPattern("*.EST"));
  // Index 1 is job1.est, after the café file. A selection is needed so that the checks below can
  // show that a failure keeps it.
  list.SetListIndex(1);
  const std::vector<std::string> before = Names(list);
  struct Case {
    const char* what;
    std::string path;     // for SetPath
    std::string pattern;  // for SetPattern
  };
  const Case cases[] = {
      {"a missing directory", "missing", "missing/*.*"},
      {"a file", "README", "README/*.*"},
      {"a link to itself", "../loop", "../loop/*.*"},
  };
  for (const Case& c : cases) {
    // The same bad directory is tried on its own and as part of a pattern. In the second case the
    // new "*.*" must not be kept either, or path and pattern would no longer fit the rows.
    EXPECT_TRUE(list.SetPath(c.path)) << c.what;
    EXPECT_TRUE(list.SetPattern(c.pattern)) << c.what;
    EXPECT_EQ(list.path(), tree.Path("jobs")) << c.what;
    EXPECT_EQ(list.pattern(), "*.EST") << c.what;
    EXPECT_EQ(Names(list), before) << c.what;
    EXPECT_EQ(list.FileName(), "job1.est") << c.what;
  }
  // The directory vanishes while shown: Refresh says so and the rows stay.
  fs::remove_all(tree.Path("jobs"));
  EXPECT_EQ(list.Refresh(), std::errc::no_such_file_or_directory);
  EXPECT_EQ(Names(list), before);
  // A Refresh that fails keeps the selection, whereas one that succeeds clears it.
  EXPECT_EQ(list.FileName(), "job1.est");
}

TEST(FileListBoxTest, ADirectoryThatMayNotBeReadChangesNothing) {
  const FileTree tree;
  const testing::LockedDirectory locked(tree, "locked");
  const auto refused = [&] {
    FileListBox list("File1");
    if (list.SetPath(tree.root().string())) return false;
    const std::vector<std::string> names = Names(list);
    return list.SetPath("locked") == std::errc::permission_denied &&
           list.SetPattern("locked/*.EST") == std::errc::permission_denied &&
           list.path() == tree.root().string() && list.pattern() == "*.*" && Names(list) == names;
  };
  const std::optional<bool> result = testing::AsOrdinaryUser(refused);
  if (!result) GTEST_SKIP() << "cannot act as an ordinary user here";
  EXPECT_TRUE(*result);
}

// What is shown goes through code page 437; what the list names is the file on disk.
TEST(FileListBoxTest, NamesThatAreNotAsciiShowThroughCodePage437AndNameTheRightFile) {
  const FileTree tree;
  FileListBox list("File1");
  list.Move(0, 0, 8, 3);
  ASSERT_FALSE(list.SetPath(tree.Path("jobs")));
  ASSERT_FALSE(list.SetPattern("*.est"));
  // 0x82 is the é of code page 437. List gives the text as shown, one byte for each column.
  EXPECT_EQ(list.List(0), "caf\x82.est");
  EXPECT_EQ(list.List(4), "r?sum?.est");
  // Five files do not fit in three rows, so the scroll bar takes the last of the eight columns and
  // leaves seven for a name.
  EXPECT_EQ(testing::DrawnRows(list), (std::vector<std::string>{
                                          "café.es▲",  // names are cut at the width
                                          "job1.es■",
                                          "JOB2.ES▼",
                                      }));
  for (const int i : {0, 4}) {
    // These files hold their own name as content, so reading one back proves that the list named
    // the right file.
    EXPECT_EQ(tree.Read("jobs/" + list.FileNameAt(i)), list.FileNameAt(i)) << i;
  }
  EXPECT_EQ(list.FileNameAt(4), kResume + ".est");
  EXPECT_EQ(list.FileNameAt(5), "");
  EXPECT_EQ(list.FileNameAt(-1), "");
  EXPECT_EQ(list.FileName(), "");  // nothing selected after listing
}

// Refresh reads the directory again and leaves no row selected, keeping the scroll; a caller
// that selects the same index again gets the row that is there now, with a Click.
TEST(FileListBoxTest, RefreshShowsWhatChangedAndTheCallerSelectsByIndexAgain) {
  const FileTree tree;
  FileListBox list("File1");
  list.Move(0, 0, 12, 2);
  ASSERT_FALSE(list.SetPath(tree.Path("jobs")));
  ASSERT_FALSE(list.SetPattern("*.EST"));
  std::vector<std::string> clicks;
  list.onClick = [&] { clicks.push_back(list.FileName()); };
  list.SetListIndex(2);
  // The list is two rows high, so with five files a top index of 2 is within range and can be kept
  // after the refresh.
  list.SetTopIndex(2);
  ASSERT_EQ(list.FileName(), "JOB2.EST");
  fs::remove(tree.Path("jobs/JOB2.EST"));
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before Refresh reads the directory.
  std::ofstream(tree.Path("jobs/new.est")) << "new";
  // Saved now because Refresh sets the index to -1. With JOB2.EST gone, index 2 is link.est, and
  // going from -1 to 2 counts as a change, so Click fires although the number is the same as
  // before.
  const int selected = list.listIndex();
  ASSERT_FALSE(list.Refresh());
  EXPECT_EQ(Names(list), (std::vector<std::string>{kCafe + ".est", "job1.est", "link.est",
                                                   "new.est", kResume + ".est"}));
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(list.topIndex(), 2);
  list.SetListIndex(selected);
  EXPECT_EQ(list.FileName(), "link.est");
  EXPECT_EQ(clicks, (std::vector<std::string>{"JOB2.EST", "link.est"}));
  // Keys and the mouse are the list's own.
  list.HandleKey(KeyEvent{key::kDown, 0, 0});
  EXPECT_EQ(list.FileName(), "new.est");
  // The search starts after new.est, passes the last entry and goes round to the first J, job1.est
  // at index 1.
  list.HandleKey(KeyEvent{'J', 0, 'j'});
  EXPECT_EQ(list.FileName(), "job1.est");
}

TEST(FileListBoxTest, StartsInTheCurrentDirectoryAndListsTheRoot) {
  FileListBox list("File1");
  EXPECT_EQ(list.path(), fs::current_path().string());
  EXPECT_EQ(list.pattern(), "*.*");
  ASSERT_FALSE(list.SetPath("/"));
  EXPECT_EQ(list.path(), "/");
  ASSERT_FALSE(list.SetPath(".."));
  EXPECT_EQ(list.path(), "/");
  // What lies in the root depends on the machine, and it may hold no files at all, so only the
  // kind of each entry and its first character are checked.
  for (int i = 0; i < list.ListCount(); ++i) {
    EXPECT_TRUE(fs::is_regular_file("/" + list.FileNameAt(i))) << list.FileNameAt(i);
    EXPECT_NE(list.FileNameAt(i).front(), '.');
  }
}

}  // namespace
}  // namespace korva::tk
