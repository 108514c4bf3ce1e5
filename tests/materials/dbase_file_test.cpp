/*
 * Saves and loads a materials database in the fixture's directory, with scripted answers to the
 * message boxes and injected file errors. MakeDbase fills the document and names its file,
 * SaveDbase writes it there, and Load reads a named file back into the same document. Answers and
 * failures have to be queued before the call that meets them, because the boxes come up inside the
 * save or the load. A retry succeeds here because just the first operation of the chosen kind is
 * made to fail.
 */
#include "materials/dbase_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "materials/dbase_formats.h"
#include "support/file_fixture.h"

namespace korva {
namespace {

// Sizes the table on construction, so a document is ready to fill or load into. Record 0 is not
// used for an item: a limit of 501 leaves room for items 1 to 500.
struct Fixture : testing::FileFixture {
  explicit Fixture(std::int16_t limit = 501) { SizeDbaseTable(dbase, limit); }
  DbaseDoc dbase;
  std::string selectedFileName;
};

class DbaseFileTest : public ::testing::Test {
 protected:
  DbaseDoc& db() { return f.dbase; }

  // Overwrites the header and items 1 to n, and leaves records above n as they were, so n has to
  // stay below the table's limit. The document is left modified, which lets a test see a
  // successful save turn it to unchanged.
  void MakeDbase(int n) {
    db().details.description = "Timber";
    db().details.remarks = "Remarks";
    db().details.createdBy = "Creator";
    db().details.lastUpdated = "Today";
    db().details.updatedByUser = "Updater";
    for (int i = 1; i <= n; ++i) {
      db().items[i].itemCode = "T" + std::to_string(i);
      db().items[i].unitCost = static_cast<float>(i);
      // A different filler byte in each item, so the records differ outside their code and cost
      // too.
      db().items[i].filler[4] = static_cast<std::uint8_t>(i);
    }
    db().details.dbaseItemCount = static_cast<std::int16_t>(n);
    db().details.dbaseFileName = f.dir.File("WOOD.DBE");
    db().dbaseState = DocState::kModified;
  }

  // Leaves the full path in the fixture, where the document's own file name can be compared with
  // it afterwards.
  bool Load(const std::string& name = "WOOD.DBE") {
    f.selectedFileName = f.dir.File(name);
    return LoadDbase(f.ui, f.files, f.dbase, f.selectedFileName);
  }

  Fixture f;
};

TEST_F(DbaseFileTest, SaveThenLoadReproducesTheDatabase) {
  MakeDbase(3);
  const auto saved = db();
  f.ui.Answer(vbOK);
  ASSERT_TRUE(SaveDbase(f.ui, f.files, f.dbase));
  EXPECT_EQ(f.ui.Titles(), std::vector<std::string>{"File Save"});
  EXPECT_EQ(db().dbaseState, DocState::kUnchanged);
  // Three items and 20 records of 64 bytes before them make 23; the one-item save further down
  // gives 21.
  EXPECT_EQ(f.dir.Read("WOOD.DBE").size(), 23u * 64);

  // The document is emptied before the load, so that nothing left in memory can pass for loaded
  // data.
  SizeDbaseTable(db(), 501);
  db().details = DbaseDetails{};
  db().dbaseState = DocState::kNone;
  ASSERT_TRUE(Load());
  EXPECT_EQ(db().dbaseState, DocState::kUnchanged);
  EXPECT_EQ(db().details.dbaseFileName, f.dir.File("WOOD.DBE"));
  EXPECT_EQ(db().details.dbaseItemCount, 3);
  EXPECT_EQ(db().details.description, saved.details.description);
  EXPECT_EQ(db().details.updatedByUser, saved.details.updatedByUser);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(db().items[i], saved.items[i]) << i;
}

// A limit of 601 holds 600 items, so the last 400 of the 1000 are dropped and the load still
// reports success.
TEST(DbaseFileLimitTest, ThousandItemsAreCutWithoutAMessage) {
  Fixture f(601);
  std::vector<MaterialItem> items(1000);
  f.dir.Write("BIG.DBE", SerializeDbase(DbaseDetails{}, items));
  f.selectedFileName = f.dir.File("BIG.DBE");
  ASSERT_TRUE(LoadDbase(f.ui, f.files, f.dbase, f.selectedFileName));
  EXPECT_TRUE(f.ui.shown.empty());
  EXPECT_EQ(f.dbase.details.dbaseItemCount, 600);
}

TEST_F(DbaseFileTest, OlderFormatsKeepTheTextsTheyDoNotCarry) {
  MakeDbase(1);
  // A text file: its second line gives the description and the count, and the third is the single
  // item. It has nothing for the remarks or the two user names, so those must still read as
  // MakeDbase set them.
  f.dir.Write("OLD.DBE", "a,\"2 May 1996\",c,d\r\nPaint,1\r\nP1,Emulsion,l,3.5,0.1,12\r\n");
  ASSERT_TRUE(Load("OLD.DBE"));
  // The space after the word is part of the check: the new text must replace the whole of
  // "Timber", not just its first five letters.
  EXPECT_EQ(db().details.description.str().substr(0, 6), "Paint ");
  EXPECT_EQ(db().details.lastUpdated.str().substr(0, 11), "2 May 1996 ");
  EXPECT_EQ(db().details.remarks.str().substr(0, 7), "Remarks");
  EXPECT_EQ(db().details.createdBy.str().substr(0, 7), "Creator");
  EXPECT_EQ(db().details.updatedByUser.str().substr(0, 7), "Updater");
  EXPECT_EQ(db().items[1].itemCode.str().substr(0, 3), "P1 ");
}

TEST_F(DbaseFileTest, FailedLoadsLeaveNoItemsAndTheStateAsItWas) {
  MakeDbase(2);
  f.ui.Answer(vbOK);
  ASSERT_TRUE(SaveDbase(f.ui, f.files, f.dbase));
  // As long as a saved database without items, but filled with a single letter.
  f.dir.Write("BAD.DBE", std::string(64 * 20, 'x'));
  struct Case {
    const char* what;
    std::string file;
    FileOp op;
    // 0 stands for a run without an injected error, where the file's content is at fault and op is
    // not used.
    int answer;
  } cases[] = {{"open, retry", "WOOD.DBE", FileOp::Open, vbRetry},
               {"read, retry", "WOOD.DBE", FileOp::Read, vbRetry},
               {"open, cancel", "WOOD.DBE", FileOp::Open, vbCancel},
               {"read, cancel", "WOOD.DBE", FileOp::Read, vbCancel},
               {"damaged", "BAD.DBE", FileOp::Open, 0}};
  for (const auto& c : cases) {
    MakeDbase(2);
    db().dbaseState = DocState::kUnchanged;
    // The file on disk says "Timber", so this text shows whether a load replaced the header in
    // memory.
    db().details.description = "In memory";
    const auto before = db();
    f.ui.shown.clear();
    if (c.answer) {
      f.files.FailNth(c.op, 1, EACCES);
      f.ui.Answer(c.answer);
    } else {
      f.ui.Answer(vbOK);
    }
    const bool loaded = Load(c.file);
    // The document takes the requested name even when the load fails.
    EXPECT_EQ(db().details.dbaseFileName, f.dir.File(c.file)) << c.what;
    if (c.answer == vbRetry) {
      EXPECT_TRUE(loaded) << c.what;
      EXPECT_EQ(db().details.dbaseItemCount, 2);
      EXPECT_EQ(db().details.description.str().substr(0, 6), "Timber");
      continue;
    }
    EXPECT_FALSE(loaded) << c.what;
    ASSERT_EQ(f.ui.shown.size(), 1u);
    if (c.answer) {
      EXPECT_EQ(f.ui.shown[0].title, "File Access Error");
      EXPECT_EQ(f.ui.shown[0].text.rfind("Error ! unable to load Dbase file\rFile - " +
                                             f.dir.File(c.file) + "\rType - Permission denied",
                                         0),
                0u);
    } else {
      EXPECT_EQ(f.ui.shown[0].title, "File Error");
      EXPECT_EQ(f.ui.shown[0].text,
                "File is damaged or is not a Materials Dbase file\r" + f.dir.File(c.file));
    }
    // Just the count drops to 0. The records themselves stay in the table, as the comparison of
    // the items below shows.
    EXPECT_EQ(db().details.dbaseItemCount, 0) << c.what;
    EXPECT_EQ(db().dbaseState, DocState::kUnchanged) << c.what;
    EXPECT_EQ(db().details.description, before.details.description);
    EXPECT_EQ(db().items, before.items);
  }
}

TEST_F(DbaseFileTest, WriteFailuresOfferRetryAndCancelLeavesTheOldFile) {
  for (const FileOp op : {FileOp::Open, FileOp::Write, FileOp::Rename}) {
    for (const int answer : {vbRetry, vbCancel}) {
      // Written anew for each run, since a run with a successful retry replaces it.
      f.dir.Write("WOOD.DBE", "previous");
      MakeDbase(1);
      f.ui.shown.clear();
      f.files.FailNth(op, 1, EIO);
      f.ui.Answer(answer);
      // The retried save succeeds and then shows its own box, which needs a second answer.
      if (answer == vbRetry) f.ui.Answer(vbOK);
      const bool saved = SaveDbase(f.ui, f.files, f.dbase);
      EXPECT_EQ(f.ui.shown[0].text.rfind("Error ! unable to save Dbase file\rFile - " +
                                             f.dir.File("WOOD.DBE") + "\rType - Device I/O error",
                                         0),
                0u);
      if (answer == vbRetry) {
        EXPECT_TRUE(saved);
        EXPECT_EQ(db().dbaseState, DocState::kUnchanged);
        EXPECT_EQ(f.dir.Read("WOOD.DBE").size(), 21u * 64);
        EXPECT_EQ(f.ui.shown.back().title, "File Save");
      } else {
        EXPECT_FALSE(saved);
        EXPECT_EQ(db().dbaseState, DocState::kModified);
        // Holds for a failure at any of the three stages, the rename included: the old file has to
        // stay whole until the new one is complete.
        EXPECT_EQ(f.dir.Read("WOOD.DBE"), "previous");
        EXPECT_EQ(f.ui.shown.size(), 1u);
      }
      EXPECT_TRUE(f.ui.Done());
    }
  }
}

TEST_F(DbaseFileTest, DetectFileFormat) {
  f.dir.Write("TEXT.DBE", "a,b,c,d\r\n");
  f.dir.Write("CUR.DBE", "96.7" + std::string(60, ' '));
  f.dir.Write("OLD.DBE", std::string(64, 'A'));
  for (const auto& [name, format] :
       {std::pair{"TEXT.DBE", 1}, std::pair{"CUR.DBE", 2}, std::pair{"OLD.DBE", 3}}) {
    f.selectedFileName = f.dir.File(name);
    EXPECT_EQ(DetectFileFormat(f.ui, f.files, f.selectedFileName), format) << name;
  }
  // The loop has left OLD.DBE selected, so the retried read must give 3 again.
  f.files.FailNth(FileOp::Read, 1, EIO);
  f.ui.Answer(vbRetry);
  EXPECT_EQ(DetectFileFormat(f.ui, f.files, f.selectedFileName), 3);
  // No injected error is needed, as the file does not exist. Cancel gives 0, which is none of the
  // three formats.
  f.selectedFileName = f.dir.File("GONE.DBE");
  f.ui.Answer(vbCancel);
  EXPECT_EQ(DetectFileFormat(f.ui, f.files, f.selectedFileName), 0);
  EXPECT_EQ(f.ui.shown.back().title, "File Access Error");
  EXPECT_TRUE(f.ui.Done());
}

}  // namespace
}  // namespace korva
