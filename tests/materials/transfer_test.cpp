// An item of the database into the estimate's current line.
#include "materials/transfer.h"

#include <gtest/gtest.h>

#include "support/sample_records.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

using testing::EstimateLine;
using testing::MaterialLine;
using testing::ScriptedDialogs;

EstimateDoc Estimate(float quantity, std::string_view units = "x") {
  EstimateDoc doc;
  SizeEstimateTable(doc, 30);
  doc.items[1] = EstimateLine(" Walls", 0, "", 0, 0, 0, 0);
  doc.items[2] = EstimateLine("old line", quantity, units, 9, 9, 9, 77);
  doc.job.estimateItemCount = 3;
  doc.currentItem = 2;
  doc.estimateState = DocState::kUnchanged;
  return doc;
}

const MaterialItem kBlock = MaterialLine("BL-1", "Concrete block 100mm", "m2", 12.4f, 1.5f, 16);

TEST(TransferTest, TheLineTakesTheItemAndItsHoursForTheQuantity) {
  // With a quantity of 4 and blank units neither question applies, so the script needs no answers.
  EstimateDoc doc = Estimate(4, "");
  ScriptedDialogs ui;
  bool stale = false;
  ASSERT_TRUE(TransferToEstimate(doc, kBlock, ui, stale));
  const EstimateItem& line = doc.items[2];
  EXPECT_EQ(line.description, kBlock.description);
  EXPECT_EQ(line.units, kBlock.units);
  EXPECT_EQ(line.quantity, 4);
  EXPECT_EQ(line.unitCost, 12.4f);
  EXPECT_EQ(line.totalHours, 6) << "1.5 hours for each of 4";
  EXPECT_EQ(line.hourlyRate, 16);
  EXPECT_EQ(line.actualCost, 77) << "kept";
  EXPECT_TRUE(ui.shown.empty()) << "a line with a quantity and no units is not asked";
  EXPECT_EQ(doc.estimateState, DocState::kModified);
  // The caller's flag is raised together with the modified state, since the new cost and hours
  // outdate any totals worked out earlier.
  EXPECT_TRUE(stale);
}

TEST(TransferTest, ALineWithoutAQuantityAsksForOne) {
  struct Case {
    float before;
    const char* answer;
    // Zero here means the answer is refused and the line keeps the quantity it had. 999999 is
    // still accepted but 1000000 is not, "3 bags" counts as 3, and the last answer keeps only its
    // first seven characters. A quantity as small as 0.0005 is treated as missing and asked for
    // too.
    float quantity;
  } cases[] = {{0, "12.5", 12.5f}, {0, "0", 0},           {0, "-3", 0},
               {0, "1000000", 0},  {0, "999999", 999999}, {0, "", 0},
               {0, "3 bags", 3},   {0.0005f, "2", 2},     {0, "12.34567890", 12.3456f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    EstimateDoc doc = Estimate(c.before, "");
    ScriptedDialogs ui;
    ui.Type(c.answer);
    bool stale = false;
    ASSERT_TRUE(TransferToEstimate(doc, kBlock, ui, stale));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Enter total Quantity for Estimate Item");
    EXPECT_EQ(ui.shown[0].title, "Edit Quantity");
    EXPECT_EQ(ui.shown[0].defaultText, "");
    // For "-3" the line keeps its 0, giving 0 hours; for "12.5" the hours are 1.5 times 12.5, or
    // 18.75. A refused answer does not cancel the transfer.
    const float quantity = c.quantity == 0 ? c.before : c.quantity;
    EXPECT_EQ(doc.items[2].quantity, quantity);
    EXPECT_EQ(doc.items[2].totalHours, 1.5f * quantity);
    EXPECT_EQ(doc.items[2].description, kBlock.description) << "the transfer goes on";
  }
}

// Units that differ ask first, before the quantity: No leaves the line as it was, Yes goes on
// as a transfer onto a line of the same units or none does.
TEST(TransferTest, UnitsThatDifferAskWhetherToTransferAtAll) {
  for (const int answer : {vbNo, vbYes}) {
    SCOPED_TRACE(answer);
    // The quantity of 0 makes Yes lead on to the second question, and the blanks around M3 show
    // that the message trims the units.
    EstimateDoc doc = Estimate(0, " M3 ");
    const EstimateDoc before = doc;
    ScriptedDialogs ui;
    ui.Answer(answer);
    // Only Yes reaches the quantity prompt, so only then is a typed answer supplied.
    if (answer == vbYes) ui.Type("24");
    bool stale = false;
    EXPECT_EQ(TransferToEstimate(doc, kBlock, ui, stale), answer == vbYes);
    EXPECT_TRUE(ui.Done());
    EXPECT_EQ(ui.shown.at(0).text, "Units differ: line M3, item m2.\rTransfer anyway?");
    EXPECT_EQ(ui.shown.at(0).title, "Transfer");
    // The second button is No, so pressing Return without reading leaves the line alone.
    EXPECT_EQ(ui.shown.at(0).style, vbYesNo + vbQuestion + vbDefaultButton2);
    if (answer == vbNo) {
      EXPECT_EQ(ui.shown.size(), 1u) << "no quantity asked";
      // The refusal has to come before any field is written; the entire table is compared to prove
      // it.
      EXPECT_EQ(doc.items, before.items);
      EXPECT_EQ(doc.estimateState, DocState::kUnchanged);
      EXPECT_FALSE(stale);
    } else {
      EXPECT_EQ(ui.shown.at(1).title, "Edit Quantity");
      EXPECT_EQ(doc.items[2].quantity, 24);
      EXPECT_EQ(doc.items[2].units, kBlock.units);
    }
  }
  // The same units in another case or with the code page's squared sign: no question.
  for (const char* units : {"M2", "m\xFD"}) {
    // A quantity is already present, so any dialog here could only come from comparing the units.
    EstimateDoc doc = Estimate(4, units);
    ScriptedDialogs ui;
    bool stale = false;
    EXPECT_TRUE(TransferToEstimate(doc, kBlock, ui, stale));
    EXPECT_TRUE(ui.shown.empty()) << units;
  }
}

TEST(TransferTest, NoEstimateNoTransfer) {
  EstimateDoc doc = Estimate(4);
  // The lines and their count are still in place; the state alone must stop the transfer.
  doc.estimateState = DocState::kNone;
  const EstimateDoc before = doc;
  ScriptedDialogs ui;
  ui.Answer(vbOK);
  bool stale = false;
  EXPECT_FALSE(TransferToEstimate(doc, kBlock, ui, stale));
  EXPECT_EQ(ui.shown.at(0).text, "You must Load or Create an Estimate");
  EXPECT_EQ(ui.shown.at(0).title, "No File Loaded !");
  // The message comes before any change, so the table and the flag are as they were.
  EXPECT_EQ(doc.items, before.items);
  EXPECT_FALSE(stale);

  // An estimate without lines has no line to fill: the work record stays as it was.
  doc = Estimate(4);
  doc.job.estimateItemCount = 0;
  doc.currentItem = 0;
  EXPECT_FALSE(TransferToEstimate(doc, kBlock, ui, stale));
  EXPECT_EQ(doc.items[0], EstimateItem{});
}

}  // namespace
}  // namespace korva
