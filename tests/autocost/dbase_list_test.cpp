// The .LIS records byte by byte, the names split into their fields, and lists read back.
#include "autocost/dbase_list.h"

#include <gtest/gtest.h>

#include "autocost/list_records.h"
#include "core/numtext.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

using testing::ListEntryRecord;

TEST(DbaseListRecordsTest, FieldsLieAtTheirBytes) {
  // A header is divided like an entry, into 78, 12 and 50 bytes. The description is cut to 50
  // characters though its field has room for 78, the count is text with a space before it, and the
  // last 50 bytes stay blank.
  const std::string header = EncodeHeader(MakeHeader(std::string(60, 'd'), 4));
  ASSERT_EQ(header.size(), kListRecordSize);
  EXPECT_EQ(header.substr(0, 78), std::string(50, 'd') + std::string(28, ' '));
  EXPECT_EQ(header.substr(78, 12), " 4          ");
  EXPECT_EQ(header.substr(90), std::string(50, ' '));

  const std::string entry = ListEntryRecord("/data/", "WOOD.DBE", "Timber");
  EXPECT_EQ(entry.substr(0, 78), "/data/" + std::string(72, ' '));
  EXPECT_EQ(entry.substr(78, 12), "WOOD.DBE    ");
  EXPECT_EQ(entry.substr(90), "Timber" + std::string(44, ' '));
  const DbaseListEntry back = DecodeEntry(entry);
  EXPECT_EQ(FullName(back), "/data/WOOD.DBE");
  // The line shown has 12 characters of file name, 25 of description and 20 of path, with a space
  // between the columns: 12 + 1 + 25 + 1 + 20 = 59.
  EXPECT_EQ(ListEntryText(back),
            "WOOD.DBE     Timber" + std::string(19, ' ') + " /data/" + std::string(14, ' '));
  EXPECT_EQ(ListEntryText(back).size(), 59u);
  // A path with backslashes comes out of FullName with forward slashes.
  EXPECT_EQ(FullName(DecodeEntry(ListEntryRecord("C:\\KORVA\\", "A.DBE", ""))), "C:/KORVA/A.DBE");
}

TEST(DbaseListRecordsTest, NamesSplitAtTheLastSlashAndMustFitTheirFields) {
  struct Case {
    std::string name;
    bool fits;
    std::string path;
    std::string file;
  };
  // The third name fills both fields exactly: its path has 1 + 76 + 1 = 78 characters and its file
  // name 12. One more p makes 79 and is refused, as are the 14 characters of LONGERNAME.DBE;
  // nothing is cut to fit.
  const Case cases[] = {
      {"WOOD.DBE", true, "", "WOOD.DBE"},
      {"/home/u/WOOD.DBE", true, "/home/u/", "WOOD.DBE"},
      {"/" + std::string(76, 'p') + "/ABCDEFGH.DBE", true, "/" + std::string(76, 'p') + "/",
       "ABCDEFGH.DBE"},
      {"/" + std::string(77, 'p') + "/A.DBE", false, "", ""},
      {"/data/LONGERNAME.DBE", false, "", ""},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto entry = EntryForName(c.name, "Desc", why);
    ASSERT_EQ(entry.has_value(), c.fits) << c.name;
    if (!c.fits) {
      EXPECT_FALSE(why.empty());
      continue;
    }
    EXPECT_EQ(TrimRight(entry->dbasePath.view()), c.path);
    EXPECT_EQ(TrimRight(entry->dbaseFile.view()), c.file);
    EXPECT_EQ(FullName(*entry), c.name);
  }
}

TEST(DbaseListRecordsTest, ListsAreReadOnlyAsFarAsTheirCount) {
  const std::string a = ListEntryRecord("", "A.DBE", "Alpha");
  const std::string b = ListEntryRecord("", "B.DBE", "Beta");
  struct Case {
    const char* what;
    std::string bytes;
    bool readable;
    int recordCount;
    std::size_t entries;
  };
  // Sets the count as raw text, so that a case can also hold one that is no number or does not
  // suit the records.
  const auto header = [](std::string_view count) {
    DbaseListHeader h = MakeHeader("My list", 1);
    h.recordCount = count;
    return EncodeHeader(h);
  };
  // The count includes the header, so " 3" means two entries, and " 4" fails with only three
  // records present. The bytes for " 101" do hold 101 records, so the limit alone refuses them.
  // 139 bytes are one short of a header.
  const Case cases[] = {
      {"two listed", header(" 3") + a + b, true, 3, 2},
      {"a removed record stays beyond the count", header(" 2") + a + b, true, 2, 1},
      {"a count that is no number", header("abc") + a, true, 1, 0},
      {"a count of 0 reads as an empty list", header(" 0") + a, true, 1, 0},
      {"a count beyond the records", header(" 4") + a + b, false, 0, 0},
      {"a count beyond the list's limit", header(" 101") + std::string(140 * 100, ' '), false, 0,
       0},
      {"no whole header", std::string(139, ' '), false, 0, 0},
  };
  for (const Case& c : cases) {
    const auto data = ParseDbaseList(c.bytes);
    ASSERT_EQ(data.has_value(), c.readable) << c.what;
    // Unreadable cases end here, so the zeros in their rows are not compared with anything.
    if (!data) continue;
    EXPECT_EQ(data->recordCount, c.recordCount) << c.what;
    EXPECT_EQ(data->entries.size(), c.entries) << c.what;
  }
}

TEST(DbaseListFileTest, ADamagedListIsRefusedAndAWriteReplacesTheWholeFile) {
  testing::TempDir dir;
  FileLayer files;
  testing::ScriptedDialogs ui;
  dir.Write("BAD.LIS", std::string(100, 'x'));
  ui.Answer(vbOK);
  EXPECT_FALSE(OpenDbaseList(ui, files, dir.File("BAD.LIS")));
  EXPECT_EQ(ui.Titles(), std::vector<std::string>{"File Error"});

  dir.Write("A.LIS", EncodeHeader(MakeHeader("L", 1)));
  auto list = OpenDbaseList(ui, files, dir.File("A.LIS"));
  ASSERT_TRUE(list);
  DbaseListFile image = *list;
  // Records are numbered from 1, the header being the first. Setting the third in a file of one
  // record also creates the second, filled with spaces.
  image.SetRecord(3, ListEntryRecord("", "C.DBE", "Gamma"));
  EXPECT_EQ(image.Record(2), std::string(140, ' '));
  // A failed write, cancelled, leaves both the file and the list as they were.
  files.FailNth(FileOp::Write, 1, EIO);
  ui.Answer(vbCancel);
  EXPECT_FALSE(WriteDbaseList(ui, files, *list, image, ""));
  EXPECT_EQ(list->bytes().size(), 140u);
  EXPECT_EQ(dir.Read("A.LIS").size(), 140u);
  // The fault was for one write only, so the same image goes through now, and the list takes over
  // its bytes only after this success.
  ASSERT_TRUE(WriteDbaseList(ui, files, *list, image, ""));
  EXPECT_EQ(dir.Read("A.LIS"), image.bytes());
  EXPECT_EQ(list->bytes(), image.bytes());
}

}  // namespace
}  // namespace korva
