// Replicate in the materials database: every following item takes the chosen fields, blank
// ones too, as far as the last item.
#include "materials/replicate.h"

#include <gtest/gtest.h>

#include "support/sample_records.h"

namespace korva {
namespace {

using testing::MaterialLine;

// Four items in a table sized for 10: copying has to stop at the item count, not at the end of the
// table.
DbaseDoc Timber() {
  DbaseDoc doc;
  SizeDbaseTable(doc, 10);
  doc.items[1] = MaterialLine("TIM-100", "Sawn softwood 100x50", "m", 2.5f, 0.1f, 14);
  doc.items[2] = MaterialLine("TIM-075", "Sawn softwood 75x50", "m", 1.9f, 0.1f, 14);
  doc.items[3] = MaterialLine("", "", "", 0, 0, 0);  // blank entries are filled too
  doc.items[4] = MaterialLine("TIM-050", "Sawn softwood 50x25", "m", 0.9f, 0.1f, 14);
  doc.details.dbaseItemCount = 4;
  doc.dbaseState = DocState::kUnchanged;
  return doc;
}

TEST(ReplicateDbaseTest, TheItemCodeAndTheOtherFieldsGoToEveryFollowingItem) {
  DbaseDoc doc = Timber();
  doc.currentDbaseItem = 1;
  // From item 1, a count of 2 reaches items 2 and 3. Fields not named here stay false and must not
  // be copied.
  ReplicateDbaseItem(doc, 2, {.itemCode = true, .hoursPerUnit = true});
  for (std::size_t i : {2u, 3u}) {
    SCOPED_TRACE(i);
    // The expected item starts from a fresh fixture, so a change to its description, units or
    // costs would show as well.
    MaterialItem expected = Timber().items[i];
    expected.itemCode = "TIM-100";
    expected.hoursPerUnit = 0.1f;
    EXPECT_EQ(doc.items[i], expected);
  }
  EXPECT_EQ(doc.items[4], Timber().items[4]) << "beyond the count of 2";
  EXPECT_EQ(doc.dbaseState, DocState::kModified);

  doc = Timber();
  doc.currentDbaseItem = 2;
  // The count may exceed what is left: from item 2 only items 3 and 4 follow, so 2000 amounts to
  // two copies.
  ReplicateDbaseItem(doc, 2000, {true, true, true, true, true, true});
  EXPECT_EQ(doc.items[3], doc.items[2]);
  EXPECT_EQ(doc.items[4], doc.items[2]) << "as far as the last item";
}

TEST(ReplicateDbaseTest, TheLastItemChangesNothingButMarksTheDatabase) {
  DbaseDoc doc = Timber();
  doc.currentDbaseItem = 4;
  ReplicateDbaseItem(doc, 1, {true, true, true, true, true, true});
  // Comparing the whole table also catches a write to the unused entry 5.
  EXPECT_EQ(doc.items, Timber().items);
  EXPECT_EQ(doc.dbaseState, DocState::kModified);
}

}  // namespace
}  // namespace korva
