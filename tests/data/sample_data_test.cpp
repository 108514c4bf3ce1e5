#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/numtext.h"
#include "estimate/estimate_doc.h"
#include "estimate/estimate_file.h"
#include "platform/files.h"
#include "sample_estimate.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

const std::string kSamplePath =
    std::string(KORVA_DATA_DIR) + "/" + std::string(samples::kHouseExtensionFile);

bool IsPlainAscii(std::string_view text) {
  for (const char c : text)
    if (c < ' ' || c > '~') return false;
  return true;
}

// The delivered file, loaded the way File > Open loads it: no box at all may come.
class SampleEstimateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SizeEstimateTable(doc, 1001);
    ResetToEmptyEstimate(doc);
    ASSERT_TRUE(LoadEstimate(ui, files, doc, kSamplePath));
    ASSERT_TRUE(ui.shown.empty()) << ui.shown.front().title << ": " << ui.shown.front().text;
  }
  const EstimateItem& Item(int i) const { return doc.items[static_cast<std::size_t>(i)]; }
  int Count() const { return doc.job.estimateItemCount; }

  testing::ScriptedDialogs ui;  // nothing queued: any box throws
  FileLayer files;
  EstimateDoc doc;
};

TEST_F(SampleEstimateTest, LoadsOpenWithItsJobAndLines) {
  EXPECT_EQ(doc.estimateState, DocState::kUnchanged);
  EXPECT_TRUE(doc.job.password.empty());
  EXPECT_EQ(doc.job.jobTexts[0].str().substr(0, 10), "KV/98/0147");
  EXPECT_EQ(doc.job.profitPercent, 15.0f);
  EXPECT_EQ(doc.job.taxRate, 17.5f);
  EXPECT_EQ(doc.job.numberOfMen, 3);

  int headings = 0, blanks = 0, costed = 0, withActual = 0;
  for (int i = 1; i <= Count(); ++i) {
    const EstimateItem& item = Item(i);
    EXPECT_TRUE(item.IsFinite()) << "line " << i;
    EXPECT_TRUE(IsPlainAscii(item.description.view())) << "line " << i;
    EXPECT_TRUE(IsPlainAscii(item.units.view())) << "line " << i;
    switch (KindOf(item)) {
      case LineKind::BlankLine:
        ++blanks;
        break;
      case LineKind::SectionHeading:
        ++headings;
        break;
      case LineKind::CostedItem:
        ++costed;
        if (item.actualCost > 0) ++withActual;
        EXPECT_GT(item.quantity, 0) << item.description.str();
        EXPECT_GT(item.quantity * item.unitCost + item.totalHours * item.hourlyRate, 0)
            << item.description.str();
        break;
    }
  }
  EXPECT_EQ(Count(), 136);
  EXPECT_EQ(headings, 16);
  EXPECT_EQ(blanks, 32);
  EXPECT_EQ(costed, 88);
  EXPECT_EQ(withActual, 6);
}

// Every section starts with its heading and ends with an item then two blank lines, so that
// the views show a separator and a subtotal under it; the prime-cost and provisional sections
// are taken as such by the totals' scan (one ends at the first line that is not an item, and
// that line never opens the next).
TEST_F(SampleEstimateTest, SectionsCloseWithSubtotalsAndBothSumSectionsCount) {
  ASSERT_EQ(KindOf(Item(1)), LineKind::SectionHeading);
  for (int i = 2; i <= Count(); ++i) {
    if (KindOf(Item(i)) == LineKind::SectionHeading) {
      EXPECT_EQ(KindOf(Item(i - 1)), LineKind::BlankLine) << "before " << Item(i).description.str();
      EXPECT_EQ(KindOf(Item(i - 2)), LineKind::BlankLine) << "before " << Item(i).description.str();
      EXPECT_EQ(KindOf(Item(i - 3)), LineKind::CostedItem)
          << "before " << Item(i).description.str();
    }
  }
  EXPECT_EQ(KindOf(Item(Count())), LineKind::BlankLine);
  EXPECT_EQ(KindOf(Item(Count() - 1)), LineKind::BlankLine);

  enum { kMain, kPrimeCost, kProvisional };
  double sums[3] = {0, 0, 0};
  int lines[3] = {0, 0, 0};
  int kind = kMain;
  for (int i = 1; i <= Count(); ++i) {
    const EstimateItem& item = Item(i);
    if (KindOf(item) == LineKind::CostedItem) {
      sums[kind] +=
          double{item.quantity} * item.unitCost + double{item.totalHours} * item.hourlyRate;
      ++lines[kind];
    } else if (kind != kMain) {
      kind = kMain;
    } else {
      const std::string lower = ToLowerAscii(item.description.view());
      if (lower.starts_with(" pc sum")) kind = kPrimeCost;
      if (lower.starts_with(" provisional")) kind = kProvisional;
    }
  }
  EXPECT_EQ(lines[kPrimeCost], 4);
  EXPECT_EQ(lines[kProvisional], 4);
  EXPECT_GT(sums[kPrimeCost], 0);
  EXPECT_GT(sums[kProvisional], 0);
  EXPECT_GT(sums[kMain], sums[kPrimeCost] + sums[kProvisional]);
}

// What is typed into the sample must fit its fields: the writer would cut a longer text
// without a word.
TEST(SampleEstimateSource, EveryTextFitsItsFieldAndIsPlainAscii) {
  for (const auto& text : samples::kHouseExtensionJob) {
    EXPECT_LE(text.size(), 60u) << text;
    EXPECT_TRUE(IsPlainAscii(text)) << text;
  }
  for (const samples::SampleLine& line : samples::kHouseExtensionLines) {
    EXPECT_FALSE(line.description.empty());
    EXPECT_LE(line.description.size(), 30u) << line.description;
    EXPECT_LE(line.units.size(), 5u) << line.description;
    EXPECT_TRUE(IsPlainAscii(line.description)) << line.description;
    EXPECT_TRUE(IsPlainAscii(line.units)) << line.description;
  }
}

TEST(SampleEstimateSource, DeliveredFileIsWhatTheToolWritesToday) {
  std::ifstream in(kSamplePath, std::ios::binary);
  ASSERT_TRUE(in) << kSamplePath;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  EXPECT_TRUE(bytes.str() == samples::HouseExtensionBytes())
      << kSamplePath << " is stale: run korva_make_samples " << KORVA_DATA_DIR;
}

}  // namespace
}  // namespace korva
