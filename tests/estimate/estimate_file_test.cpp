/*
 * Saves and loads estimates in the fixture's directory and checks the bytes on disk, the dialogs
 * shown and what is left in memory. Answers to dialogs are queued before the call that needs them,
 * in the order the boxes appear, and failures of file operations are planned beforehand too. Round
 * trips reset the document between save and load. The layout relied on is 20 records of 64 bytes
 * followed by one record per item, which makes item i record 20 + i.
 */
#include "estimate/estimate_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "core/numtext.h"
#include "estimate/estimate_formats.h"
#include "estimate/password.h"
#include "support/file_bytes.h"
#include "support/file_fixture.h"

namespace korva {
namespace {

// Holds the document beside the scripted dialogs, files and directory it inherits. The limit
// counts the slots of the item table including the unused slot 0, so 601 leaves room for 600
// items.
struct Fixture : testing::FileFixture {
  explicit Fixture(std::int16_t limit = 1001) {
    SizeEstimateTable(estimate, limit);
    ResetToEmptyEstimate(estimate);
  }
  EstimateDoc estimate;
  std::string selectedFileName;
};

using testing::Rec;
using testing::RecordOf;

class EstimateFileTest : public ::testing::Test {
 protected:
  explicit EstimateFileTest(std::int16_t limit = 1001) : f(limit) {}

  EstimateDoc& doc() { return f.estimate; }

  // An estimate of `n` items named "Item 1".. with a heading first.
  void MakeEstimate(int n, const std::string& file = "JOB.EST") {
    ResetToEmptyEstimate(doc());
    doc().job.jobTexts[0] = "J-1";
    doc().job.jobTexts[5] = "Author";
    for (int i = 1; i <= n; ++i) {
      auto& item = doc().items[i];
      item.description = i == 1 ? " Section" : "Item " + std::to_string(i);
      item.quantity = static_cast<float>(i);
      item.units = "m2";
      // A filler byte that differs from item to item gives the round trips more to carry than text
      // and quantity.
      item.filler[8] = static_cast<std::uint8_t>(i);
    }
    doc().job.estimateItemCount = static_cast<std::int16_t>(n);
    doc().estimateFileName = f.dir.File(file);
    // The modified state lets a test see how a save ended: it turns to unchanged on success and
    // stays modified when the save is given up.
    doc().estimateState = DocState::kModified;
  }

  bool Load(const std::string& file = "JOB.EST") {
    f.selectedFileName = f.dir.File(file);
    return LoadEstimate(f.ui, f.files, f.estimate, f.selectedFileName);
  }

  // Counts every entry, so a temporary file left by a save shows up as well as the estimate.
  std::size_t FilesInDir() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(f.dir.path()),
                                                  std::filesystem::directory_iterator()));
  }

  Fixture f;
};

TEST_F(EstimateFileTest, NewEstimateWithoutItemsSavesTwentyRecordsAndLoadsOneItem) {
  MakeEstimate(0);
  f.ui.Answer(vbOK);
  ASSERT_TRUE(SaveEstimate(f.ui, f.files, f.estimate));
  EXPECT_EQ(f.ui.Titles(), std::vector<std::string>{"File Save"});
  EXPECT_EQ(f.ui.shown[0].text, "File was Saved");
  EXPECT_EQ(doc().estimateState, DocState::kUnchanged);
  const std::string bytes = f.dir.Read("JOB.EST");
  ASSERT_EQ(bytes.size(), 20u * 64);
  // Record 8 holds the item count as text, here zero, although loading the file below gives one
  // blank item.
  EXPECT_EQ(RecordOf(bytes, 8), Rec(" 0"));

  ResetToEmptyEstimate(doc());
  // A load leaves the current item alone: the 5 set here must still be there afterwards.
  doc().currentItem = 5;
  ASSERT_TRUE(Load());
  EXPECT_EQ(doc().estimateState, DocState::kUnchanged);
  EXPECT_EQ(doc().estimateFileName, f.dir.File("JOB.EST"));
  EXPECT_EQ(doc().job.estimateItemCount, 1);
  EXPECT_EQ(doc().items[1], EstimateItem{});
  EXPECT_EQ(doc().job.jobTexts[5].str().substr(0, 6), "Author");
  EXPECT_EQ(doc().currentItem, 5);
  EXPECT_TRUE(f.ui.Done());
}

TEST_F(EstimateFileTest, SaveThenLoadReproducesTheEstimate) {
  MakeEstimate(3);
  doc().job.reservedValue = 11;
  doc().job.taxRate = 5.25f;
  const auto saved = doc();
  f.ui.Answer(vbOK);
  ASSERT_TRUE(SaveEstimate(f.ui, f.files, f.estimate));

  ResetToEmptyEstimate(doc());
  // Set apart from the 11 saved above, so that the value found after the load can come from the
  // file alone.
  doc().job.reservedValue = 0;
  ASSERT_TRUE(Load());
  EXPECT_EQ(doc().job.jobTexts, saved.job.jobTexts);
  EXPECT_EQ(doc().job.estimateItemCount, 3);
  EXPECT_EQ(doc().job.reservedValue, 11);
  EXPECT_EQ(doc().job.taxRate, 5.25f);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(doc().items[i], saved.items[i]) << i;
}

// A shorter estimate saved over a longer file leaves a file of exactly the new length.
TEST_F(EstimateFileTest, ResavingAShorterEstimateLeavesOnlyTheNewContent) {
  MakeEstimate(5);
  f.ui.Answer(vbOK).Answer(vbOK);
  ASSERT_TRUE(SaveEstimate(f.ui, f.files, f.estimate));
  doc().job.estimateItemCount = 2;
  ASSERT_TRUE(SaveEstimate(f.ui, f.files, f.estimate));
  // Two items make 22 records, 1408 bytes; five had made 25, 1600 bytes.
  EXPECT_EQ(f.dir.Read("JOB.EST").size(), 22u * 64);

  ResetToEmptyEstimate(doc());
  ASSERT_TRUE(Load());
  EXPECT_EQ(doc().job.estimateItemCount, 2);
  EXPECT_EQ(FilesInDir(), 1u);
}

TEST(EstimateFileLimitTest, ThousandItemsIntoATableOf601KeepSixHundredAndWarn) {
  Fixture f(601);
  std::vector<EstimateItem> items(1000);
  for (int i = 0; i < 1000; ++i) items[i].description = "Item " + std::to_string(i + 1);
  // The file is written straight from a list, since a table of 601 slots could not hold its 1000
  // items to save them.
  f.dir.Write("BIG.EST", SerializeEstimate(JobDetails{}, items, ""));
  f.selectedFileName = f.dir.File("BIG.EST");
  f.ui.Answer(vbOK);

  ASSERT_TRUE(LoadEstimate(f.ui, f.files, f.estimate, f.selectedFileName));
  ASSERT_EQ(f.ui.shown.size(), 1u);
  EXPECT_EQ(f.ui.shown[0].text,
            "Warning ! not enough memory to load all of file,\r"
            "saving this file will result in data being lost.\r");
  EXPECT_EQ(f.ui.shown[0].title, "");
  EXPECT_EQ(f.ui.shown[0].style, vbOKOnly);
  // Items past the table's end are dropped after the one warning, and the load still succeeds with
  // the estimate marked unchanged.
  EXPECT_EQ(f.estimate.job.estimateItemCount, 600);
  EXPECT_EQ(f.estimate.items[600].description.str().substr(0, 8), "Item 600");
  EXPECT_EQ(f.estimate.estimateState, DocState::kUnchanged);
}

TEST_F(EstimateFileTest, OlderFormatsLeaveReservedValueAndBlankTheAuthor) {
  f.dir.Write("OLD.EST",
              "a,b,c,d\r\nRef,Desc,Client,Rem,Date\r\n1,20,17.5,2\r\n1,2,3,4\r\nX,1,m,2,3,4,5\r\n");
  // Three values are planted to see what the load does with each: the reserved value stays 9, the
  // author becomes sixty spaces and not an empty text, and the password is cleared.
  doc().job.reservedValue = 9;
  doc().job.jobTexts[5] = "Someone";
  doc().job.password = "stale";
  ASSERT_TRUE(Load("OLD.EST"));
  EXPECT_EQ(doc().job.reservedValue, 9);
  EXPECT_EQ(doc().job.jobTexts[5].str(), std::string(60, ' '));
  EXPECT_EQ(doc().job.password, "");
  EXPECT_EQ(doc().items[1].description.str().substr(0, 2), "X ");
}

TEST_F(EstimateFileTest, ProtectedEstimateRoundTripsAndRefusesAWrongPassword) {
  MakeEstimate(2);
  doc().job.password = "SeCret";
  const auto plain = doc().items;
  f.ui.Answer(vbOK);
  ASSERT_TRUE(SaveEstimate(f.ui, f.files, f.estimate));
  // Saving folds the password to lower case in the document too, and typing SECRET later yields
  // the same text.
  EXPECT_EQ(doc().job.password, "secret");
  EXPECT_EQ(doc().items, plain);  // the descriptions in memory stay plain

  const std::string bytes = f.dir.Read("JOB.EST");
  const std::string verifier = Trim(RecordOf(bytes, 13));
  // rfind from position 0 can match at the start alone, so this checks the prefix and leaves the
  // rest of the verifier open.
  EXPECT_EQ(verifier.rfind("a2id$65536$3$1$", 0), 0u);
  for (int r = 14; r <= 20; ++r) EXPECT_EQ(RecordOf(bytes, r), RecordOf(bytes, 13));
  EXPECT_EQ(RecordOf(bytes, 2), Rec("J-1"));  // job texts stay plain
  EXPECT_EQ(bytes.find("secret"), std::string::npos);
  for (int i = 1; i <= 2; ++i) {
    const auto stored = RecordOf(bytes, 20 + i);
    // Protection covers the first 30 bytes of an item record, the description. From byte 30 on the
    // record must equal the plain encoding.
    EXPECT_NE(stored.substr(0, 30), plain[i].description.str());
    const auto r = plain[i].Encode();
    EXPECT_EQ(stored.substr(30), std::string(r.begin() + 30, r.end()));  // the rest stays plain
  }

  // Typed in capitals it opens.
  ResetToEmptyEstimate(doc());
  f.ui.Type("SECRET");
  ASSERT_TRUE(Load());
  EXPECT_EQ(f.ui.shown.back().title, "Enter Password");
  EXPECT_EQ(f.ui.shown.back().text,
            "File is password protected and encrypted,\renter password to decrypt file");
  EXPECT_EQ(f.ui.shown.back().defaultText, "");
  EXPECT_EQ(doc().estimateState, DocState::kUnchanged);
  EXPECT_EQ(doc().job.password, "secret");
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(doc().items[i], plain[i]) << i;

  // A wrong password, or none, opens nothing: the estimate in memory stays the empty one,
  // and the password held before is gone.
  for (const std::string answer : {"secrets", ""}) {
    ResetToEmptyEstimate(doc());
    doc().job.password = "earlier";
    const auto before = doc();
    f.ui.Type(answer).Answer(vbOK);
    EXPECT_FALSE(Load());
    EXPECT_EQ(f.ui.shown.back().text, "Invalid Password !");
    EXPECT_EQ(f.ui.shown.back().title, "Password");
    EXPECT_EQ(f.ui.shown.back().style, vbOKOnly);
    EXPECT_EQ(doc().estimateState, DocState::kNone);
    EXPECT_EQ(doc().items, before.items);
    EXPECT_EQ(doc().job.estimateItemCount, 0);
    EXPECT_EQ(doc().job.password, "");
    EXPECT_EQ(doc().estimateFileName, f.dir.File("JOB.EST"));
  }
}

TEST_F(EstimateFileTest, DamagedFilesGiveAMessageAndOpenNothing) {
  const std::string header = SerializeEstimate(JobDetails{}, {}, "");
  std::string truncated = header;
  // Record 8 starts at byte 7 × 64 = 448. The file keeps its 20 records, so the four items it
  // claims lie past its end.
  truncated.replace(7 * 64, 64, Rec(" 4"));  // four items claimed, none there
  std::string badVerifier = header;
  // All eight copies are replaced, bytes 768 to 1279, so the load meets the bad verifier whichever
  // copy it reads.
  for (int r = 13; r <= 20; ++r)
    badVerifier.replace((r - 1) * 64, 64, Rec("a2id$99999999$1$1$x$y"));

  for (const std::string& bytes : {truncated, badVerifier}) {
    f.dir.Write("BAD.EST", bytes);
    MakeEstimate(3);
    doc().job.password = "earlier";
    const auto before = doc();
    f.ui.Answer(vbOK);
    EXPECT_FALSE(Load("BAD.EST"));
    EXPECT_EQ(f.ui.shown.back().title, "File Error");
    EXPECT_EQ(f.ui.shown.back().text,
              "File is damaged or is not an Estimate file\r" + f.dir.File("BAD.EST"));
    // A failed load clears the state but leaves the three items and their count in memory, so the
    // state, not the count, tells whether an estimate is open.
    EXPECT_EQ(doc().estimateState, DocState::kNone);
    EXPECT_EQ(doc().estimateFileName, f.dir.File("BAD.EST"));
    EXPECT_EQ(doc().items, before.items);
    EXPECT_EQ(doc().job.estimateItemCount, 3);
    EXPECT_EQ(doc().job.password, "") << "the file was read: the earlier password is gone";
  }
}

TEST_F(EstimateFileTest, ReadFailuresOfferRetryAndCancel) {
  MakeEstimate(2);
  f.ui.Answer(vbOK);
  ASSERT_TRUE(SaveEstimate(f.ui, f.files, f.estimate));
  struct Case {
    FileOp op;
    int answer;
  } cases[] = {{FileOp::Open, vbRetry},
               {FileOp::Read, vbRetry},
               {FileOp::Open, vbCancel},
               {FileOp::Read, vbCancel}};
  for (const auto& c : cases) {
    ResetToEmptyEstimate(doc());
    const auto before = doc();
    // The list of shown boxes grows over the cases, so it is emptied for index 0 to mean this
    // case's first box.
    f.ui.shown.clear();
    // Just the first such operation fails, so after Retry the second attempt goes through.
    f.files.FailNth(c.op, 1, EIO);
    f.ui.Answer(c.answer);
    const bool loaded = Load();
    ASSERT_EQ(f.ui.shown.size(), 1u);
    EXPECT_EQ(f.ui.shown[0].title, "File Access Error");
    EXPECT_EQ(f.ui.shown[0].text.rfind("Error ! unable to load Estimate file\rFile - " +
                                           f.dir.File("JOB.EST") + "\rType - Device I/O error",
                                       0),
              0u);
    EXPECT_EQ(doc().estimateFileName, f.dir.File("JOB.EST"));
    if (c.answer == vbRetry) {
      EXPECT_TRUE(loaded);
      EXPECT_EQ(doc().estimateState, DocState::kUnchanged);
      EXPECT_EQ(doc().job.estimateItemCount, 2);
    } else {
      EXPECT_FALSE(loaded);
      EXPECT_EQ(doc().estimateState, DocState::kNone);
      EXPECT_EQ(doc().items, before.items);
      EXPECT_EQ(doc().job.estimateItemCount, 0);
    }
  }
  f.ui.Answer(vbCancel);
  EXPECT_FALSE(Load("MISSING.EST"));
  EXPECT_NE(f.ui.shown.back().text.find("Type - File not found"), std::string::npos);
}

TEST_F(EstimateFileTest, WriteFailuresOfferRetryAndCancelLeavesTheOldFile) {
  // Rename is among the failures because a save writes a temporary file and then renames it over
  // the estimate. Giving up at any of these steps must leave the old file as it was.
  struct Case {
    FileOp op;
    int answer;
  } cases[] = {{FileOp::Open, vbRetry},  {FileOp::Write, vbRetry},  {FileOp::Rename, vbRetry},
               {FileOp::Open, vbCancel}, {FileOp::Write, vbCancel}, {FileOp::Rename, vbCancel}};
  for (const auto& c : cases) {
    f.dir.Write("JOB.EST", "the previous version");
    MakeEstimate(2);
    f.ui.shown.clear();
    f.files.FailNth(c.op, 1, ENOSPC);
    f.ui.Answer(c.answer);
    if (c.answer == vbRetry) f.ui.Answer(vbOK);
    const bool saved = SaveEstimate(f.ui, f.files, f.estimate);
    EXPECT_EQ(f.ui.shown[0].title, "File Access Error");
    EXPECT_EQ(f.ui.shown[0].text.rfind("Error ! unable to save Estimate file\rFile - " +
                                           f.dir.File("JOB.EST") + "\rType - Disk full",
                                       0),
              0u);
    if (c.answer == vbRetry) {
      EXPECT_TRUE(saved);
      EXPECT_EQ(f.ui.Titles(), (std::vector<std::string>{"File Access Error", "File Save"}));
      EXPECT_EQ(doc().estimateState, DocState::kUnchanged);
      EXPECT_EQ(f.dir.Read("JOB.EST").size(), 22u * 64);
    } else {
      EXPECT_FALSE(saved);
      EXPECT_EQ(f.ui.Titles(), std::vector<std::string>{"File Access Error"});
      EXPECT_EQ(doc().estimateState, DocState::kModified);
      EXPECT_EQ(f.dir.Read("JOB.EST"), "the previous version");
    }
    EXPECT_EQ(FilesInDir(), 1u);  // no temporary file left behind
    EXPECT_TRUE(f.ui.Done());
  }
}

TEST_F(EstimateFileTest, CancelledProtectedSaveKeepsDescriptionsPlain) {
  MakeEstimate(2);
  doc().job.password = "pw";
  const auto plain = doc().items;
  f.files.FailNth(FileOp::Write, 1, EIO);
  f.ui.Answer(vbCancel);
  EXPECT_FALSE(SaveEstimate(f.ui, f.files, f.estimate));
  // The items in memory must stay plain even when the save breaks off, or the open estimate would
  // be left with unreadable descriptions.
  EXPECT_EQ(doc().items, plain);
  EXPECT_EQ(doc().estimateState, DocState::kModified);
  EXPECT_FALSE(std::filesystem::exists(f.dir.File("JOB.EST")));
}

// Making a verifier takes 64 MiB; when that is not there, the file-access box offers Retry.
TEST_F(EstimateFileTest, AVerifierWithoutMemoryIsOfferedRetry) {
  for (const int answer : {vbRetry, vbCancel}) {
    SCOPED_TRACE(answer == vbRetry ? "Retry" : "Cancel");
    // A file from the Retry run would make the check for its absence fail in the Cancel run.
    std::filesystem::remove(f.dir.File("JOB.EST"));
    MakeEstimate(2);
    doc().job.password = "pw";
    int attempts = 0;
    // The first call hands back no verifier, which the save reports as a lack of memory; the next
    // makes a real one. Its cost of 8 × 1024 is an eighth of the 65536 an ordinary save uses.
    const VerifierMaker outOfMemoryOnce = [&](std::string_view password) {
      return ++attempts == 1 ? std::string() : MakeVerifier(password, PwhashCost{8 * 1024, 1});
    };
    f.ui.shown.clear();
    f.ui.Answer(answer);
    if (answer == vbRetry) f.ui.Answer(vbOK);
    EXPECT_EQ(SaveEstimate(f.ui, f.files, f.estimate, outOfMemoryOnce), answer == vbRetry);
    EXPECT_EQ(f.ui.shown[0].title, "File Access Error");
    EXPECT_NE(f.ui.shown[0].text.find("Out of memory"), std::string::npos) << f.ui.shown[0].text;
    EXPECT_EQ(std::filesystem::exists(f.dir.File("JOB.EST")), answer == vbRetry);
    EXPECT_EQ(doc().estimateState, answer == vbRetry ? DocState::kUnchanged : DocState::kModified);
    EXPECT_TRUE(f.ui.Done());
  }
}

TEST_F(EstimateFileTest, SavingIntoAMissingDirectoryReportsThePath) {
  // The directories NO and SUCH do not exist, so the message speaks of the path; a missing file in
  // an existing directory gives File not found instead.
  MakeEstimate(1, "NO/SUCH/JOB.EST");
  f.ui.Answer(vbCancel);
  EXPECT_FALSE(SaveEstimate(f.ui, f.files, f.estimate));
  EXPECT_NE(f.ui.shown.back().text.find("Type - Path not found"), std::string::npos);
  EXPECT_EQ(doc().estimateState, DocState::kModified);
}

}  // namespace
}  // namespace korva
