// The replicate dialog through the toolkit on the headless backend: its face in both modes,
// the boxes ticked by keys and by the mouse, OK by button and by menu, the refused count.
#include "estimate/ui/replicate.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/sample_records.h"
#include "support/window_test.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

using testing::EstimateLine;
using testing::MaterialLine;

// The fixture fills both tables with three items and makes item 1 current, so items 2 and 3 are
// the ones a copy can reach. Both states start as kUnchanged, which lets a test tell a copy from a
// dialog that closed without one.
class ReplicateDialogTest : public testing::WindowTest {
 protected:
  ReplicateDialogTest() {
    SizeEstimateTable(ws.estimate, 10);
    ws.estimate.items[1] = EstimateLine("Brickwork to walls", 12, "m2", 30, 6, 15, 99);
    ws.estimate.items[2] = EstimateLine("Blockwork", 4, "m2", 20, 2, 15, 0);
    // This heading has no unit and zero figures. It shows whether an entry without a quantity is
    // skipped or filled.
    ws.estimate.items[3] = EstimateLine(" WALLS", 0, "", 0, 0, 0, 0);
    ws.estimate.job.estimateItemCount = 3;
    ws.estimate.estimateState = DocState::kUnchanged;
    ws.estimate.currentItem = 1;
    SizeDbaseTable(ws.dbase, 10);
    ws.dbase.items[1] = MaterialLine("TIM-100", "Sawn softwood 100x50", "m", 2.5f, 0.1f, 14);
    ws.dbase.items[2] = MaterialLine("TIM-075", "Sawn softwood 75x50", "m", 1.9f, 0.1f, 14);
    ws.dbase.items[3] = MaterialLine("", "", "", 0, 0, 0);
    ws.dbase.details.dbaseItemCount = 3;
    ws.dbase.dbaseState = DocState::kUnchanged;
    ws.dbase.currentDbaseItem = 1;
  }

  // As a caller does: EditMode first, then a dialog of its own, shown modally until it closes.
  void Open(EditTarget mode) {
    ws.EditMode = mode;
    Replicate dialog{app, ws};
    // The dialog is a local, and the queued steps run inside Show, so form is only valid there.
    // Clearing it afterwards lets a step test for a closed dialog instead of using a dead pointer.
    form = &dialog;
    dialog.Show(tk::ShowMode::Modal);
    form = nullptr;
    EXPECT_FALSE(dialog.visible());
    // This holds however the dialog was closed: by OK, by Escape or by a count above 2000.
    EXPECT_EQ(ws.EditMode, EditTarget::kClosed);
  }
  bool Checked(int box) const {
    return form->Check1[static_cast<std::size_t>(box)]->value() == tk::CheckBox::kChecked;
  }
  // Gives one mark for each box in index order, so "-X-----" means that only box 1 of the seven is
  // ticked. It reads through form and belongs inside a step.
  std::string CheckedBoxes() const {
    std::string marks;
    for (int i = 0; i < Replicate::kBoxCount; ++i) marks += Checked(i) ? 'X' : '-';
    return marks;
  }

  Replicate* form = nullptr;  // while it is open
};

TEST_F(ReplicateDialogTest, InTheEstimateTheKeysTickTheBoxesAndOkCopies) {
  Then([&] {
    EXPECT_TRUE(Shows("Replicate Item")) << Screen();
    EXPECT_TRUE(Shows("Selected Item   :"));
    EXPECT_TRUE(Shows("Replicate to next"));
    EXPECT_TRUE(Shows("items(s)"));
    EXPECT_TRUE(Shows("Quantity"));
    EXPECT_FALSE(Shows("Item Code"));
    EXPECT_EQ(form->Text2.text(), ws.estimate.items[1].description.str());
    EXPECT_EQ(form->Text1.text(), "1");
    // The last box, Fill Empty Entries, is ticked from the start; the other six are clear.
    EXPECT_EQ(CheckedBoxes(), "------X");
    const tk::Rect bounds = form->Bounds();
    EXPECT_LE(bounds.col + bounds.cols, 80);
    EXPECT_LE(bounds.row + bounds.rows, 25);
    // The division drops the remainder: a dialog 51 columns wide would start at (80 - 51) / 2 =
    // 14.
    EXPECT_EQ(bounds.col, (80 - bounds.cols) / 2);
    EXPECT_EQ(bounds.row, (25 - bounds.rows) / 2);
    EXPECT_TRUE(form->Text1.HasFocus());
    user.QueueText("2");         // replaces the count offered
    QueueKey(tk::key::kReturn);  // to the first box
    // This ticks the description box, which is why item 2 takes over the text of item 1 below.
    QueueKey(tk::key::kSpace);
    QueueKey(tk::key::kTab);
    QueueKey(tk::key::kSpace);  // Quantity
    QueueKey('O', tk::kAltMask);
  });
  Open(EditTarget::kEstimateItem);
  EXPECT_EQ(ws.estimate.items[2].description, ws.estimate.items[1].description);
  // Item 2 held 4 before; 12 is the quantity of item 1.
  EXPECT_EQ(ws.estimate.items[2].quantity, 12);
  EXPECT_EQ(ws.estimate.items[2].unitCost, 20) << "not ticked";
  EXPECT_EQ(ws.estimate.items[3].description, ws.estimate.items[1].description)
      << "the heading filled: Fill Empty Entries was left ticked";
  // The heading's figures all began at 0, so this shows that no actual cost was written to it.
  EXPECT_EQ(ws.estimate.items[3].actualCost, 0);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kModified);
}

TEST_F(ReplicateDialogTest, InTheDatabaseTheMouseTicksTheItemCodeAndTheMenuSaysOk) {
  Then([&] {
    EXPECT_TRUE(Shows("Item Code")) << Screen();
    EXPECT_FALSE(Shows("Quantity"));
    EXPECT_EQ(form->Text2.text(), ws.dbase.items[1].description.str());
    // A count of 5 goes past the two items that follow item 1; both are filled and the dialog
    // still accepts it.
    form->Text1.SetText("5");
    EXPECT_TRUE(user.ClickText("Item Code"));
    EXPECT_TRUE(user.ClickText("Fill Empty Entries"));  // changes nothing in the database
    EXPECT_TRUE(user.ClickText("File"));
  });
  // The menu opens only when the click on File has been handled, so its OK is chosen in a step of
  // its own.
  Then([&] {
    EXPECT_EQ(CheckedBoxes(), "-X-----");
    EXPECT_TRUE(user.ClickText("OK")) << Screen();
  });
  Open(EditTarget::kMaterialItem);
  EXPECT_EQ(ws.dbase.items[2].itemCode.str(), ws.dbase.items[1].itemCode.str());
  // Item 3 had a blank code and is filled even though Fill Empty Entries is clear by now.
  EXPECT_EQ(ws.dbase.items[3].itemCode.str(), ws.dbase.items[1].itemCode.str());
  // The description is a fixed field of 30 characters padded with blanks, so an empty one reads as
  // 30 spaces and not as "".
  EXPECT_EQ(ws.dbase.items[3].description.str(), std::string(30, ' ')) << "not ticked";
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kModified);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);
}

// The refused count keeps the dialog open with the focus back on the count, its text chosen,
// so that the next one typed replaces it.
TEST_F(ReplicateDialogTest, AFiveCharacterCountIsRefusedAndOneAbove2000ClosesWithoutCopying) {
  std::string refusal;
  Then([&] {
    // With Quantity ticked, a copy would change item 2 from 4 to 12, which gives the check for 4
    // at the end its meaning.
    form->Check1[Replicate::kQuantityBox]->SetValue(tk::CheckBox::kChecked);
    form->Text1.SetText("20000");
    QueueKey('O', tk::kAltMask);
  });
  Then([&] {
    // The screen is kept while the error box is up, because Return then dismisses it.
    refusal = Screen();
    QueueKey(tk::key::kReturn);
  });
  Then([&] {
    ASSERT_TRUE(form != nullptr && form->visible()) << "the dialog stays for a new count";
    EXPECT_TRUE(form->Text1.HasFocus());
    user.QueueText("2001");
    QueueKey('O', tk::kAltMask);
  });
  Open(EditTarget::kEstimateItem);
  EXPECT_NE(refusal.find("Value out of Range !"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("Error"), std::string::npos);
  EXPECT_EQ(ws.estimate.items[2].quantity, 4);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged) << "nothing copied, nothing marked";
}

TEST_F(ReplicateDialogTest, EscapeCancels) {
  Then([&] {
    // Without a ticked box even OK would leave the quantity alone, and the test could not tell
    // Escape from it.
    form->Check1[Replicate::kQuantityBox]->SetValue(tk::CheckBox::kChecked);
    QueueKey(tk::key::kEscape);
  });
  Open(EditTarget::kEstimateItem);
  EXPECT_EQ(ws.estimate.items[2].quantity, 4);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);
}

}  // namespace
}  // namespace korva
