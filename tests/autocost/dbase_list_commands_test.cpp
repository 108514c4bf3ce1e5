// The commands of an open list on real files: what each writes, what each refuses, a
// cancelled write leaving the file and the list as they were, and the checks that ask about
// one entry after another.
#include "autocost/dbase_list_commands.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "autocost/list_records.h"
#include "core/numtext.h"
#include "materials/dbase_formats.h"
#include "support/sample_records.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

using testing::ListEntryRecord;

// Each test gets a fresh temporary directory of real files, a file layer that can be told to fail
// a given write, scripted dialog answers and a log of what the window was told. Files set up
// through dir bypass that layer, so they do not count as its writes.
class DbaseListCommandsTest : public ::testing::Test {
 protected:
  std::string Home() const { return dir.path().string() + "/"; }
  // Writes a real database of one item. AddDbaseToList takes the description for the new list
  // record from this file, which is why the caller chooses it.
  void WriteDbase(const std::string& name, std::string_view description) {
    DbaseDetails details;
    details.description = description;
    const std::vector<MaterialItem> items{testing::MaterialLine("1", "x", "m", 1, 1, 1)};
    dir.Write(name, SerializeDbase(details, items));
  }
  // A list file of these entries, loaded.
  DbaseList Open(const std::vector<std::string>& entries) {
    // The count in a header includes the header record itself, so two entries give 3 and an empty
    // list gives 1.
    std::string bytes = EncodeHeader(MakeHeader("Trades", static_cast<int>(entries.size()) + 1));
    for (const auto& e : entries) bytes += e;
    dir.Write("L.LIS", bytes);
    auto list = LoadDbaseList(ui, files, dir.File("L.LIS"));
    // An ASSERT cannot stand in a function that returns a value, so a failed load is recorded here
    // and an empty list goes back to the test.
    EXPECT_TRUE(list);
    return list ? *list : DbaseList{};
  }
  std::vector<std::string> Files(const DbaseList& list) const {
    std::vector<std::string> names;
    // lines[0] is the description line, so the databases start at 1 and an index here is also the
    // line number the commands take.
    for (std::size_t k = 1; k < list.lines.size(); ++k)
      names.push_back(ListedDbaseName(list, static_cast<int>(k)));
    return names;
  }

  testing::TempDir dir;
  FileLayer files;
  testing::ScriptedDialogs ui;
  // What the window was told, in order: "select k" and "removed k".
  std::vector<std::string> followed;
  ListFollower follower{[this](int k) { followed.push_back("select " + std::to_string(k)); },
                        [this](int k) { followed.push_back("removed " + std::to_string(k)); }};
};

TEST_F(DbaseListCommandsTest, ListsAreCreatedAddedToAndRemovedFromOnDisk) {
  WriteDbase("MASONRY.DBE", "Brickwork");
  WriteDbase("ROOFING.DBE", "Roof");
  std::string chosen;
  ui.Type(dir.File("NEW")).Answer(vbOK);  // the name, "New file has been created"
  auto list = CreateDbaseList(ui, files, chosen);
  ASSERT_TRUE(list);
  EXPECT_EQ(chosen, dir.File("NEW.LIS"));
  EXPECT_EQ(dir.Read("NEW.LIS"), EncodeHeader(MakeHeader(kNewListDescription, 1)));
  EXPECT_EQ(list->lines, std::vector<std::string>{PadRight(kNewListDescription, 78)});

  for (const char* name : {"MASONRY.DBE", "ROOFING.DBE"})
    ASSERT_TRUE(AddDbaseToList(ui, files, *list, dir.File(name), 500));
  EXPECT_EQ(list->recordCount, 3);
  EXPECT_EQ(dir.Read("NEW.LIS"), EncodeHeader(MakeHeader(kNewListDescription, 3)) +
                                     ListEntryRecord(Home(), "MASONRY.DBE", "Brickwork") +
                                     ListEntryRecord(Home(), "ROOFING.DBE", "Roof"));
  EXPECT_EQ(list->lines[2],
            ListEntryText(DecodeEntry(ListEntryRecord(Home(), "ROOFING.DBE", "Roof"))));

  // The first goes, the second moves up; the file keeps its length, the count drops.
  ASSERT_TRUE(RemoveDbaseFromList(ui, files, *list, 1));
  EXPECT_EQ(Files(*list), std::vector<std::string>{dir.File("ROOFING.DBE")});
  const std::string removed = dir.Read("NEW.LIS");
  // Three records of 140 bytes remain although only two are counted. The comparison stops after
  // the first 280 bytes, since what lies beyond the count is not read back.
  ASSERT_EQ(removed.size(), 3u * kListRecordSize);
  EXPECT_EQ(removed.substr(0, 280), EncodeHeader(MakeHeader(kNewListDescription, 2)) +
                                        ListEntryRecord(Home(), "ROOFING.DBE", "Roof"));

  // The description: its first 50 characters, and the file reads back as the list.
  const auto description = AskListDescription(ui.Type(std::string(60, 'd')), *list);
  ASSERT_TRUE(description);
  EXPECT_EQ(ui.shown.back().defaultText, kNewListDescription);
  ASSERT_TRUE(WriteListDescription(ui, files, *list, *description));
  // WriteListDescription leaves this line at 50 characters, while one read back may carry its
  // field's padding, hence the TrimRight in the comparison further down.
  EXPECT_EQ(list->lines[0], std::string(50, 'd'));
  const auto back = LoadDbaseList(ui, files, dir.File("NEW.LIS"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->recordCount, 2);
  EXPECT_EQ(TrimRight(back->lines[0]), list->lines[0]);
  EXPECT_EQ(back->lines[1], list->lines[1]);
  EXPECT_FALSE(AskListDescription(ui.Type(""), *list));
  EXPECT_TRUE(ui.Done());
}

TEST_F(DbaseListCommandsTest, RefusalsTellWhyAndChangeNothing) {
  // The database is valid, but its name has 14 characters and the file name field holds 12.
  WriteDbase("LONGERNAME.DBE", "Long");
  dir.Write("NOTADB.DBE", std::string(100, 'x'));
  DbaseList list = Open({ListEntryRecord("", "A.DBE", "Alpha")});
  const std::string file = dir.Read("L.LIS");
  struct Case {
    const char* what;
    std::function<bool(DbaseList&)> command;
    std::string title;
    std::string text;  // a part of it
  };
  const Case cases[] = {
      {"no database",
       [&](DbaseList& l) { return AddDbaseToList(ui, files, l, dir.File("NOTADB.DBE"), 500); },
       "File Error", "may be old or invalid file type"},
      {"no file",
       [&](DbaseList& l) { return AddDbaseToList(ui, files, l, dir.File("GONE.DBE"), 500); },
       "File Error", "may be old or invalid file type"},
      {"a name longer than its field",
       [&](DbaseList& l) { return AddDbaseToList(ui, files, l, dir.File("LONGERNAME.DBE"), 500); },
       "File Error", "its file name is longer than 12 characters and would not fit"},
      {"the description line", [&](DbaseList& l) { return RemoveDbaseFromList(ui, files, l, 0); },
       "Erase Dbase", "Description can not be erased !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes its own copy of the list, but all of them share L.LIS, so the file is
    // compared with its first bytes every time.
    DbaseList copy = list;
    ui.Answer(vbOK);
    EXPECT_FALSE(c.command(copy));
    EXPECT_EQ(ui.shown.back().title, c.title);
    EXPECT_NE(ui.shown.back().text.find(c.text), std::string::npos) << ui.shown.back().text;
    EXPECT_EQ(copy.lines, list.lines);
    EXPECT_EQ(copy.recordCount, list.recordCount);
    EXPECT_EQ(dir.Read("L.LIS"), file);
  }
  // No line chosen: nothing asked, nothing done.
  const auto boxes = ui.shown.size();
  EXPECT_FALSE(RemoveDbaseFromList(ui, files, list, -1));
  EXPECT_EQ(ui.shown.size(), boxes);

  DbaseList empty = Open({});
  ui.Answer(vbOK);
  EXPECT_FALSE(RemoveDbaseFromList(ui, files, empty, 1));
  EXPECT_EQ(ui.shown.back().text, "No Material Dbases in List !");
}

TEST_F(DbaseListCommandsTest, AFullListTakesNoMore) {
  // 98 entries and the description make 99 lines, so one more fits and brings the list to its
  // limit of 100. The first HasRoomForDbase call has no answer scripted because it asks nothing
  // while there is room.
  DbaseList list = Open(std::vector<std::string>(98, ListEntryRecord("", "A.DBE", "A")));
  EXPECT_TRUE(HasRoomForDbase(ui, list));
  WriteDbase("B.DBE", "Bee");
  ASSERT_TRUE(AddDbaseToList(ui, files, list, dir.File("B.DBE"), 500));
  ASSERT_EQ(list.lines.size(), static_cast<std::size_t>(MaxListLines));
  ui.Answer(vbOK);
  EXPECT_FALSE(HasRoomForDbase(ui, list));
  EXPECT_EQ(ui.shown.back().text, "Unable to add Material Dbase as will exceed Limit");
}

// Every write of a command fails and is cancelled: the file and the list stay as they were.
TEST_F(DbaseListCommandsTest, ACancelledWriteLeavesTheFileAndTheListAsTheyWere) {
  WriteDbase("B.DBE", "Bee");
  // The entries must stand out of order: a sort that moves nothing writes nothing, and the "sort"
  // case would then never reach the failing write.
  const std::vector<std::string> entries = {ListEntryRecord("", "C.DBE", "Gamma"),
                                            ListEntryRecord("", "A.DBE", "Alpha")};
  const struct {
    const char* what;
    std::function<bool(DbaseList&)> command;
  } cases[] = {
      {"save", [&](DbaseList& l) { return SaveListHeader(ui, files, l); }},
      {"add", [&](DbaseList& l) { return AddDbaseToList(ui, files, l, dir.File("B.DBE"), 500); }},
      {"remove", [&](DbaseList& l) { return RemoveDbaseFromList(ui, files, l, 1); }},
      {"description", [&](DbaseList& l) { return WriteListDescription(ui, files, l, "New"); }},
      {"sort", [&](DbaseList& l) { return SortDbaseList(ui, files, l, false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is written afresh and loaded before the fault is set, so the write that fails is
    // the command's own.
    DbaseList list = Open(entries);
    const DbaseList before = list;
    const std::string file = dir.Read("L.LIS");
    files.FailNth(FileOp::Write, 1, EIO);
    ui.Answer(vbCancel);
    EXPECT_FALSE(c.command(list));
    EXPECT_EQ(ui.shown.back().title, "File Access Error");
    EXPECT_EQ(list.lines, before.lines);
    EXPECT_EQ(list.recordCount, before.recordCount);
    // The list also carries the bytes of its file, which must stay in step with its lines and
    // count when a command is given up.
    EXPECT_EQ(list.file.bytes(), before.file.bytes());
    EXPECT_EQ(dir.Read("L.LIS"), file);
    files.ClearFaults();
  }
}

TEST_F(DbaseListCommandsTest, SortsAreWrittenOnceAndOnlyWhenSomethingMoved) {
  DbaseList list = Open({ListEntryRecord("", "C.DBE", "beta"), ListEntryRecord("", "B.DBE", "Beta"),
                         ListEntryRecord("", "A.DBE", "alpha")});
  // With true the descriptions decide, and letter case counts: "Beta" comes before "alpha" and
  // "alpha" before "beta", as capitals have the lower codes. That gives B, A, C. With false the
  // file names decide and give A, B, C.
  ASSERT_TRUE(SortDbaseList(ui, files, list, true));
  EXPECT_EQ(Files(list), (std::vector<std::string>{"B.DBE", "A.DBE", "C.DBE"}));
  ASSERT_TRUE(SortDbaseList(ui, files, list, false));
  EXPECT_EQ(Files(list), (std::vector<std::string>{"A.DBE", "B.DBE", "C.DBE"}));
  const auto back = LoadDbaseList(ui, files, dir.File("L.LIS"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->lines, list.lines);
  // Already in order: no write at all.
  const int writes = files.Calls(FileOp::Write);
  // False means here that nothing moved, not that a write failed; a failure would also have left a
  // box in ui.shown.
  EXPECT_FALSE(SortDbaseList(ui, files, list, false));
  EXPECT_EQ(files.Calls(FileOp::Write), writes);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(DbaseListCommandsTest, TheCheckAsksOfEachMissingFileAndTheWindowFollows) {
  WriteDbase("HERE.DBE", "Here");
  // Only HERE.DBE has a file behind it, so the check passes over it without a question.
  DbaseList list =
      Open({ListEntryRecord("", "GONE1.DBE", "1"), ListEntryRecord(Home(), "HERE.DBE", "2"),
            ListEntryRecord("", "GONE2.DBE", "3"), ListEntryRecord("", "GONE3.DBE", "4")});
  // Remove the first; keep the second; the third's removal is cancelled at its write, and
  // the check goes on past it.
  files.FailNth(FileOp::Write, 2, EIO);
  // Yes removes GONE1 with the first write, No keeps GONE2, Yes for GONE3 reaches the failing
  // second write, Cancel gives that removal up, and OK closes the "List Check" box.
  ui.Answer(vbYes).Answer(vbNo).Answer(vbYes).Answer(vbCancel).Answer(vbOK);
  CheckDbaseList(ui, files, list, follower);
  EXPECT_TRUE(ui.Done());
  EXPECT_EQ(ui.Titles(),
            (std::vector<std::string>{"File not Found", "File not Found", "File not Found",
                                      "File Access Error", "List Check"}));
  EXPECT_EQ(ui.shown[0].text,
            "Unable to find the file\r\r GONE1.DBE\r\rRemove this file from the List");
  EXPECT_EQ(followed, (std::vector<std::string>{"select 1", "removed 0", "select 3"}));
  EXPECT_EQ(Files(list),
            (std::vector<std::string>{dir.File("HERE.DBE"), "GONE2.DBE", "GONE3.DBE"}));
  EXPECT_EQ(ParseDbaseList(dir.Read("L.LIS"))->entries.size(), 3u);
}

// Path and name are compared as text, so "/d/A.DBE" and "/D/a.dbe" count as one file. No files are
// created for these entries, and the check does not need them.
TEST_F(DbaseListCommandsTest, DuplicatesAreTheSameFileInAnyLetterCase) {
  DbaseList list = Open({ListEntryRecord("/d/", "A.DBE", "1"), ListEntryRecord("/d/", "b.dbe", "2"),
                         ListEntryRecord("/D/", "a.dbe", "3"), ListEntryRecord("/d/", "A.DBE", "4"),
                         ListEntryRecord("/d/", "B.DBE", "5")});
  // A's second copy is kept, its third erased; B's second erased.
  ui.Answer(vbNo).Answer(vbYes).Answer(vbYes).Answer(vbOK);
  FindDuplicateDbases(ui, files, list, follower);
  EXPECT_TRUE(ui.Done());
  EXPECT_EQ(ui.shown[0].title, "Find Duplicate");
  // The file names keep the padding of their 12-character field, so seven spaces follow the five
  // characters of "A.DBE".
  EXPECT_EQ(ui.shown[0].text,
            "Found Duplicate entry - \r /d/A.DBE       \r /D/a.dbe       \r\r"
            "Erase second entry from list ?");
  EXPECT_EQ(followed, (std::vector<std::string>{"select 4", "removed 3", "select 4", "removed 3"}));
  EXPECT_EQ(Files(list), (std::vector<std::string>{"/d/A.DBE", "/d/b.dbe", "/D/a.dbe"}));
  EXPECT_EQ(ui.shown.back().text, "Finished Duplicate Entry Check");
}

}  // namespace
}  // namespace korva
