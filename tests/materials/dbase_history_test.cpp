// The materials database's history over its life: what empties it (a load, the loads of an
// AutoCost run and a failed one too, a new database), what a save makes the saved state, a sort
// that keeps the state, and what an undo gives back (the items and the header, byte for byte as
// a save writes them).
#include "materials/dbase_history.h"

#include <gtest/gtest.h>

#include "materials/dbase_file.h"
#include "materials/dbase_formats.h"
#include "materials/dbase_operations.h"
#include "materials/materials_view.h"
#include "records/record_file.h"
#include "support/file_fixture.h"
#include "support/sample_records.h"

namespace korva {
namespace {

using testing::MaterialLine;

class DbaseHistoryTest : public ::testing::Test {
 protected:
  DbaseHistoryTest() {
    SizeDbaseTable(db, 501);
    ResetToEmptyDbase(db);
    db.details.description = "Timber";
    db.details.dbaseFileName = f.dir.File("WOOD.DBE");
    db.items[1] = MaterialLine("T2", "Sawn softwood", "m", 2.5f, 0.1f, 14);
    db.items[2] = MaterialLine("N1", "Nails", "kg", 3, 0, 0);
    db.details.dbaseItemCount = 2;
    db.dbaseState = DocState::kModified;
  }

  std::string Saved() {
    return SerializeDbase(db.details, TableItems(db.items, db.details.dbaseItemCount));
  }
  void Save() {
    f.ui.Answer(vbOK);  // "File was Saved"
    ASSERT_TRUE(SaveDbase(f.ui, f.files, db));
  }
  void ChangeCost(float cost) {
    db.items[2].unitCost = cost;
    db.dbaseState = DocState::kModified;
    ASSERT_TRUE(RecordStep(db, "Edit Item", {}));
  }

  testing::FileFixture f;
  DbaseDoc db;
};

TEST_F(DbaseHistoryTest, EveryLoadEmptiesTheHistory) {
  Save();
  ChangeCost(4);
  // A load as AutoCost does it, over the database held.
  ASSERT_TRUE(LoadDbase(f.ui, f.files, db, f.dir.File("WOOD.DBE")));
  EXPECT_FALSE(db.history.UndoName());
  ChangeCost(5);
  ASSERT_TRUE(UndoStep(db));
  EXPECT_EQ(db.dbaseState, DocState::kUnchanged);

  ChangeCost(6);
  f.ui.Answer(vbCancel);  // the file-access box of a file that is not there
  EXPECT_FALSE(LoadDbase(f.ui, f.files, db, f.dir.File("GONE.DBE")));
  EXPECT_FALSE(db.history.UndoName());
}

TEST_F(DbaseHistoryTest, ASortKeepsTheStateAndASaveMovesTheStateSaved) {
  Save();
  SortItems(db, SortKey::kDescription);
  ASSERT_TRUE(RecordStep(db, "Sort on Description", {}, StepEffect::kKeepsState));
  EXPECT_EQ(db.dbaseState, DocState::kUnchanged);
  ASSERT_TRUE(UndoStep(db));
  EXPECT_EQ(db.dbaseState, DocState::kUnchanged);
  ASSERT_TRUE(RedoStep(db));
  EXPECT_EQ(db.dbaseState, DocState::kUnchanged);

  ChangeCost(7);
  Save();
  const std::string saved = Saved();
  ChangeCost(8);
  ASSERT_TRUE(UndoStep(db));
  EXPECT_EQ(db.dbaseState, DocState::kUnchanged);
  EXPECT_EQ(Saved(), saved);
  ASSERT_TRUE(UndoStep(db));
  EXPECT_EQ(db.dbaseState, DocState::kModified);
}

TEST_F(DbaseHistoryTest, UndoGivesBackTheHeaderAndTheItems) {
  Save();
  const std::string before = Saved();
  db.details.remarks = "Planed";
  db.details.updatedByUser = "Someone";
  db.items[3] = MaterialLine("B1", "Red Brick", "nr", 0.5f, 0.02f, 15);
  db.details.dbaseItemCount = 3;
  ASSERT_TRUE(RecordStep(db, "Data Base Details", {}));
  const std::string after = Saved();
  ASSERT_TRUE(UndoStep(db));
  EXPECT_EQ(Saved(), before);
  ASSERT_TRUE(RedoStep(db));
  EXPECT_EQ(Saved(), after);
}

TEST_F(DbaseHistoryTest, ANewDatabaseStartsWithoutStepsAndUnsaved) {
  ChangeCost(4);
  MaterialsView view;
  StartNewDatabase(db, view, f.dir.File("NEW.DBE"));
  EXPECT_FALSE(db.history.UndoName());
  ChangeCost(5);
  ASSERT_TRUE(UndoStep(db));
  EXPECT_EQ(db.dbaseState, DocState::kModified);
}

}  // namespace
}  // namespace korva
