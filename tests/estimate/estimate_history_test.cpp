// The estimate's history over its life: what empties it (a load, a failed one too, an import, a
// new or closed estimate), what a save makes the saved state, and what an undo gives back (the
// lines and the job details, byte for byte as a save writes them; not the password).
#include "estimate/estimate_history.h"

#include <gtest/gtest.h>

#include "estimate/csv_import.h"
#include "estimate/edit_operations.h"
#include "estimate/estimate_file.h"
#include "support/file_fixture.h"
#include "support/sample_records.h"

namespace korva {
namespace {

using testing::EstimateLine;

class EstimateHistoryTest : public ::testing::Test {
 protected:
  EstimateHistoryTest() {
    SizeEstimateTable(doc, 1001);
    ResetToEmptyEstimate(doc);
    doc.estimateFileName = f.dir.File("JOB.EST");
    doc.job.jobTexts[0] = "J-1";
    doc.items[1] = EstimateLine(" WALLS", 0, "", 0, 0, 0, 0);
    doc.items[2] = EstimateLine("Brickwork", 10, "m2", 5, 2, 15, 0);
    doc.job.estimateItemCount = 2;
    doc.estimateState = DocState::kModified;
  }

  // What a save would write now.
  std::string Saved() { return EstimateFileContent(f.ui, doc).value_or(""); }
  void Save() {
    f.ui.Answer(vbOK);  // "File was Saved"
    ASSERT_TRUE(SaveEstimate(f.ui, f.files, doc));
  }
  void Load() { ASSERT_TRUE(LoadEstimate(f.ui, f.files, doc, f.dir.File("JOB.EST"))); }
  // A step that changes line 2's quantity to `quantity`.
  void ChangeQuantity(float quantity) {
    doc.items[2].quantity = quantity;
    doc.estimateState = DocState::kModified;
    ASSERT_TRUE(RecordStep(doc, "Edit Item", {}));
  }

  testing::FileFixture f;
  EstimateDoc doc;
};

TEST_F(EstimateHistoryTest, ALoadEmptiesTheHistoryAndIsTheStateSaved) {
  Save();
  ChangeQuantity(3);
  Load();
  EXPECT_FALSE(doc.history.UndoName());
  EXPECT_FALSE(UndoStep(doc));
  ChangeQuantity(4);
  ASSERT_TRUE(UndoStep(doc));
  EXPECT_EQ(doc.estimateState, DocState::kUnchanged);
  EXPECT_FLOAT_EQ(doc.items[2].quantity, 10);

  // A load that fails (the file damaged) leaves no steps of the estimate before it either.
  ChangeQuantity(5);
  f.dir.Write("JOB.EST", "96.9 damaged");
  f.ui.Answer(vbOK);
  EXPECT_FALSE(LoadEstimate(f.ui, f.files, doc, f.dir.File("JOB.EST")));
  EXPECT_FALSE(doc.history.UndoName());
}

TEST_F(EstimateHistoryTest, ASaveMakesItsStateTheOneSaved) {
  Save();
  ChangeQuantity(3);
  Save();
  const std::string saved = Saved();
  ChangeQuantity(4);
  ASSERT_TRUE(UndoStep(doc));
  EXPECT_EQ(doc.estimateState, DocState::kUnchanged);
  EXPECT_EQ(Saved(), saved);
  ASSERT_TRUE(UndoStep(doc));
  EXPECT_EQ(doc.estimateState, DocState::kModified) << "before the last save";
  ASSERT_TRUE(RedoStep(doc));
  EXPECT_EQ(doc.estimateState, DocState::kUnchanged);
}

TEST_F(EstimateHistoryTest, UndoGivesBackTheJobDetailsAndTheCountButNotThePassword) {
  Save();
  const std::string before = Saved();
  doc.job.jobTexts[2] = "Client";
  doc.job.profitPercent = 35;
  doc.job.taxRate = 5;
  doc.job.numberOfMen = 4;
  doc.job.estimateItemCount = 3;
  doc.items[3] = EstimateLine("Render", 2, "m2", 3, 0, 12, 0);
  ASSERT_TRUE(RecordStep(doc, "Job Details", {}));
  const std::string after = Saved();
  doc.job.password = "secret";  // the password command is no step

  ASSERT_TRUE(UndoStep(doc));
  EXPECT_EQ(doc.job.password, "secret");
  doc.job.password.clear();
  EXPECT_EQ(Saved(), before);
  ASSERT_TRUE(RedoStep(doc));
  EXPECT_EQ(Saved(), after);
}

TEST_F(EstimateHistoryTest, ANewImportedOrClosedEstimateStartsWithoutSteps) {
  ChangeQuantity(3);
  // Imported: modified, and no undo leads back to a state saved.
  f.dir.Write("IN.CSV", "Bricks,10,m2,5,2,15,0\r\n");
  ResetToEmptyEstimate(doc);
  ImportCsvFile(f.ui, f.files, f.dir.File("IN.CSV"), doc);
  EXPECT_FALSE(doc.history.UndoName());
  ChangeQuantity(4);
  ASSERT_TRUE(UndoStep(doc));
  EXPECT_EQ(doc.estimateState, DocState::kModified);

  // Closed: no estimate, no steps, none recorded.
  ResetToEmptyEstimate(doc);
  EXPECT_FALSE(doc.history.UndoName());
  doc.items[2].quantity = 9;
  EXPECT_FALSE(RecordStep(doc, "Edit Item", {}));
}

// The history at its fullest with whole-estimate steps: 200 of them over 1000 lines, each
// pricing every line anew (the fields an AutoCost run writes), stays under 8 MB; 200 lines
// erased at the top, each moving every record after it, keep little more than that they moved.
TEST(EstimateHistoryMemory, TwoHundredWholeEstimateStepsStayUnderEightMegabytes) {
  constexpr int kLines = 1000;
  constexpr std::size_t kMost = 8u << 20;
  EstimateDoc doc;
  SizeEstimateTable(doc, kLines + 1);
  ResetToEmptyEstimate(doc);
  for (int i = 1; i <= kLines; ++i)
    doc.items[i] = EstimateLine("Line " + std::to_string(i), 2, "m2", 0, 0, 0, 0);
  doc.job.estimateItemCount = kLines;
  doc.estimateState = DocState::kUnchanged;
  ResetHistory(doc);
  for (int step = 0; step < 200; ++step) {
    for (int i = 1; i <= kLines; ++i) {
      EstimateItem& line = doc.items[i];
      line.unitCost = static_cast<float>(step + 1) + static_cast<float>(i) / 100;
      line.totalHours = line.quantity * static_cast<float>(step % 7 + 1) / 10;
      line.hourlyRate = static_cast<float>(10 + step);
    }
    doc.estimateState = DocState::kModified;
    ASSERT_TRUE(RecordStep(doc, "AutoCost", {}));
  }
  EXPECT_LT(doc.history.StepBytes() + doc.history.image().capacity(), kMost);

  testing::ScriptedDialogs ui;
  bool summaryStale = false;
  for (int step = 0; step < 200; ++step) {
    doc.currentItem = 1;
    EraseItem(doc, ui, summaryStale);
    ASSERT_TRUE(RecordStep(doc, "Erase", {}));
  }
  EXPECT_LT(doc.history.StepBytes(), 200u * 1024) << "the records moved are not kept";
  while (UndoStep(doc)) {
  }
  EXPECT_EQ(doc.job.estimateItemCount, kLines);
  EXPECT_FLOAT_EQ(doc.items[kLines].unitCost, 200 + 10.0f) << "back to the oldest step kept";
}

}  // namespace
}  // namespace korva
