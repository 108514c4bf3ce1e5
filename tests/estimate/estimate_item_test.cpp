/*
 * Pins the stored form of an estimate line and the rules read from it. An item is built in memory,
 * encoded to its byte record, compared with a record assembled by the test support, and decoded
 * back to an equal item. Further checks cover non-finite figures, the kind of line that the
 * description's opening characters decide, and what resetting a whole estimate clears, keeps or
 * puts back to defaults.
 */
#include "estimate/estimate_item.h"

#include <gtest/gtest.h>

#include "estimate/estimate_doc.h"
#include "support/file_bytes.h"

namespace korva {
namespace {

using testing::EstRec;

TEST(EstimateItemTest, EncodesTheRecordLayoutLittleEndian) {
  EstimateItem item;
  item.description = "Brickwork";
  // Nine different values, 0xA1 to 0xA9, so that a filler byte lost, moved or zeroed shows up in
  // the comparison.
  for (std::size_t i = 0; i < item.filler.size(); ++i)
    item.filler[i] = static_cast<std::uint8_t>(0xA1 + i);
  item.quantity = 1.5f;  // 0x3FC00000
  item.units = "m2";
  item.unitCost = -2.0f;  // 0xC0000000
  item.totalHours = 0.1f;
  item.hourlyRate = 12.25f;
  item.actualCost = 1e6f;

  const auto record = item.Encode();
  const std::string bytes(record.begin(), record.end());
  EstRec expected{"Brickwork", 1.5f,   "m2", -2.0f,
                  0.1f,        12.25f, 1e6f, "\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9"};
  EXPECT_EQ(bytes, expected.Bytes());
  // The quantity starts at 39, after 30 description characters and 9 filler bytes. The explicit
  // length is needed because a plain literal would end at its first zero byte.
  EXPECT_EQ(bytes.substr(39, 4), std::string("\x00\x00\xC0\x3F", 4));
  EXPECT_EQ(bytes.substr(48, 4), std::string("\x00\x00\x00\xC0", 4));

  EXPECT_EQ(EstimateItem::Decode(record), item);
}

TEST(EstimateItemTest, FindsNonFiniteNumbers) {
  EstimateItem item;
  EXPECT_TRUE(item.IsFinite());
  item.actualCost = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(item.IsFinite());
  item.actualCost = 0;
  item.quantity = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(item.IsFinite());
}

// Two leading spaces make a line blank, whatever text follows them. Otherwise a first character up
// to the space makes a heading, and one above it a costed item.
TEST(EstimateItemTest, LineKindByTheFirstCharacters) {
  struct Case {
    std::string description;
    LineKind kind;
  } cases[] = {
      {" Foundations", LineKind::SectionHeading},
      {"", LineKind::BlankLine},  // all spaces
      {"  indented", LineKind::BlankLine},
      {std::string("\x01Item", 5), LineKind::SectionHeading},
      {std::string(1, '\0') + " x", LineKind::SectionHeading},
      {"!Item", LineKind::CostedItem},
      {"Brickwork", LineKind::CostedItem},
      {"\xB0shade", LineKind::CostedItem},  // above the space, as an unsigned code
  };
  for (const auto& c : cases) {
    EstimateItem item;
    item.description = c.description;
    EXPECT_EQ(KindOf(item), c.kind) << '"' << c.description << '"';
  }
}

TEST(EstimateDocTest, EmptyEstimateKeepsTableSizeAndReservedValue) {
  EstimateDoc doc;
  // 601 numbered lines plus the entry at index 0 make 602.
  SizeEstimateTable(doc, 601);
  ASSERT_EQ(doc.items.size(), 602u);
  doc.items[5].description = "old";
  doc.items[5].filler[0] = 7;
  doc.job.estimateItemCount = 9;
  doc.job.jobTexts[2] = "Client";
  doc.job.password = "secret";
  doc.job.reservedValue = 42;
  doc.job.numberOfMen = 5;
  doc.job.taxRate = 1;
  doc.job.profitPercent = 2;
  doc.estimateFileName = "/x/A.EST";
  doc.estimateState = DocState::kModified;
  doc.currentItem = 7;

  ResetToEmptyEstimate(doc);

  EXPECT_EQ(doc.items.size(), 602u);
  EXPECT_EQ(doc.items[5], EstimateItem{});
  EXPECT_EQ(doc.items[1].description.str(), " New Estimate" + std::string(17, ' '));
  EXPECT_EQ(KindOf(doc.items[1]), LineKind::SectionHeading);
  EXPECT_EQ(doc.job.estimateItemCount, 0);
  EXPECT_EQ(doc.job.jobTexts[2].str(), std::string(60, ' '));
  EXPECT_EQ(doc.job.password, "");
  // The reserved value survives the reset, while the men, tax rate and profit return to 2, 17.5
  // and 20.
  EXPECT_EQ(doc.job.reservedValue, 42);
  EXPECT_EQ(doc.job.numberOfMen, 2);
  EXPECT_EQ(doc.job.taxRate, 17.5f);
  EXPECT_EQ(doc.job.profitPercent, 20.0f);
  EXPECT_EQ(doc.estimateFileName, "");
  EXPECT_EQ(doc.estimateState, DocState::kNone);
  EXPECT_EQ(doc.currentItem, 1);
}

}  // namespace
}  // namespace korva
