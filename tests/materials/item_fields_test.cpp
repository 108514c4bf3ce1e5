/*
 * Checks the conversion between stored records and the texts a user edits, in both directions.
 * Item fields come out trimmed and go back padded or cut to their fixed widths, with amounts
 * parsed from text. A snapshot of the texts as first shown lets the item store tell an edit from a
 * mere confirmation, so it must be taken before the texts change. The header details have no
 * snapshot and keep their padding when shown.
 */
#include "materials/item_fields.h"

#include <gtest/gtest.h>

#include "core/numtext.h"
#include "support/sample_records.h"

namespace korva {
namespace {

using testing::MaterialLine;

TEST(MaterialItemFields, ShownTrimmedAndStoredBack) {
  const MaterialItem before = MaterialLine("BR-01", "Facing brick", "m2", 0.5f, 1.25f, 12);
  const MaterialItemTexts shown = MaterialItemFieldTexts(before);
  EXPECT_EQ(shown, (MaterialItemTexts{"BR-01", "Facing brick", "m2", ".5", "1.25", "12"}));
  const std::string snapshot = MaterialItemSnapshot(shown);
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change);
    MaterialItemTexts texts = shown;
    // The amount is cut, not rounded: 3.999 is stored as 3.99, and the text is rewritten to match.
    if (change) texts[kMaterialUnitCost] = "3.999";
    MaterialItem item = before;
    DocState state = DocState::kUnchanged;
    StoreMaterialItem(texts, item, snapshot, state);
    EXPECT_EQ(state, change ? DocState::kModified : DocState::kUnchanged);
    EXPECT_EQ(texts[kMaterialUnitCost], change ? " 3.99" : " .5");
    EXPECT_EQ(item.unitCost, change ? 3.99f : 0.5f);
    EXPECT_EQ(item.hoursPerUnit, 1.25f);
    EXPECT_EQ(item.itemCode.str(), PadRight("BR-01", 12));
  }
}

TEST(MaterialItemFields, LongTextsAreCutAndBadAmountsStoredAsZero) {
  // The 15-character code keeps 12 characters, the 31 letters keep 30 and "metres" keeps 5. A
  // negative, an oversized and an empty amount each become 0.
  MaterialItemTexts texts = {"CODE-TOO-LONG-1", std::string(31, 'd'), "metres", "-1", "1e9", ""};
  MaterialItem item = MaterialLine("X", "Y", "m", 1, 1, 1);
  DocState state = DocState::kUnchanged;
  StoreMaterialItem(texts, item, "", state);
  EXPECT_EQ(item, MaterialLine("CODE-TOO-LON", std::string(30, 'd'), "metre", 0, 0, 0));
  EXPECT_EQ(state, DocState::kModified);
}

TEST(DbaseDetailFields, ShownAsStoredAndStoredModified) {
  DbaseDetails details;
  details.description = "Timber";
  details.createdBy = "AB";
  const DbaseDetailTexts texts = DbaseDetailFieldTexts(details);
  EXPECT_EQ(texts[kDbaseDescription], PadRight("Timber", 30));
  EXPECT_EQ(texts[kDbaseCreatedBy], PadRight("AB", 60));
  DbaseDetailTexts typed = texts;
  // These 70 characters exceed the field, so only the first 60 survive.
  typed[kDbaseRemarks] = "Prices of " + std::string(60, 'x');
  DocState state = DocState::kUnchanged;
  StoreDbaseDetails(typed, details, state);
  EXPECT_EQ(state, DocState::kModified);
  EXPECT_EQ(details.remarks.str(), ("Prices of " + std::string(60, 'x')).substr(0, 60));
  EXPECT_EQ(details.description.str(), PadRight("Timber", 30));
}

}  // namespace
}  // namespace korva
