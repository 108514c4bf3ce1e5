// The materials window through the toolkit on the headless backend: loading and the file
// details, the item list with its bar under the keys, the mouse and the scroll bars, the
// commands and their marks, the paths that need a database, new, save and close, the transfer
// into the estimate window, printing and the hand-over from AutoCost.
#include "materials/ui/frm_materials.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "core/numtext.h"
#include "estimate/ui/frm_estimate.h"
#include "materials/dbase_formats.h"
#include "materials/dbase_operations.h"
#include "support/grid_window_test.h"
#include "support/sample_records.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

using testing::MaterialLine;
using namespace tk::key;  // the key codes

class MaterialsWindowTest : public testing::GridWindowTest {
 protected:
  MaterialsWindowTest() { SizeDbaseTable(ws.dbase, 501); }

  // A database of `n` items "Item 001".. coded "C001".., costing i, 1.5 hours at 16.00.
  std::string WriteDbase(int n, const std::string& name = "WOOD.DBE") {
    DbaseDetails details;
    details.description = "Carpentry";
    details.createdBy = "J. Joiner";
    std::vector<MaterialItem> items;
    for (int i = 1; i <= n; ++i) {
      char code[16], text[16];
      std::snprintf(code, sizeof code, "C%03d", i);
      std::snprintf(text, sizeof text, "Item %03d", i);
      items.push_back(MaterialLine(code, text, "m", static_cast<float>(i), 1.5f, 16));
    }
    dir.Write(name, SerializeDbase(details, items));
    return dir.File(name);
  }
  // Shows the window and loads `path` through File > Load.
  void Load(const std::string& path) {
    form.Show();
    host.choice = path;
    form.mnuFile_Click(frmMaterials::kLoad);
  }
  // Loads `path` and shows the item list.
  void OpenOn(const std::string& path) {
    Load(path);
    form.mnuEdit_Click(frmMaterials::kEditMaterials);
  }
  // The key goes straight to the grid's KeyDown and KeyUp, as the toolkit hands it on.
  void PressOnGrid(int keyCode) { SendKeyToGrid(form, keyCode); }
  // The item number in a row's description, 0 for none.
  static int ItemIn(const std::string& text) { return ItemNumberAt(text, kDescription); }
  int ItemOnRow(int row) const { return ItemIn(form.Picture1.RowText(row)); }
  int BarItem() const { return ItemIn(form.ScrollBar.caption); }
  int BarRow() const { return BarRowOf(form); }
  static constexpr std::size_t kDescription = 13;  // where an item's description starts

  frmEstimate estimate{app, ws};
  frmMaterials form{app, ws, estimate};
};

TEST_F(MaterialsWindowTest, LoadingShowsTheFileDetailsAndNothingElseActsThere) {
  const std::string path = WriteDbase(3);
  form.Show();
  EXPECT_EQ(form.caption, "Materials Data Base");
  host.choice = path;
  form.mnuFile_Click(frmMaterials::kLoad);
  EXPECT_EQ(ws.fileFilterList, "*.* *.DBE ");
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kUnchanged);
  EXPECT_EQ(form.view().viewMode, MaterialsViewMode::kFileDetailsView);
  EXPECT_EQ(form.Label1.caption, " File Details");
  EXPECT_EQ(form.Label2.caption, "");
  EXPECT_FALSE(form.ScrollBar.visible);
  EXPECT_EQ(form.left(), 0);
  EXPECT_EQ(form.top(), 10);
  EXPECT_EQ(form.width(), 61);
  EXPECT_EQ(form.height(), 15);
  EXPECT_EQ(TrimRight(form.Picture1.RowText(0)), "");
  EXPECT_EQ(TrimRight(form.Picture1.RowText(1)), " Dbase Description : Carpentry");
  EXPECT_EQ(form.Picture1.RowText(3).substr(0, 23), " Total Items       : 3 ");
  EXPECT_EQ(TrimRight(form.Picture1.RowText(4)), " Created by        : J. Joiner");
  ASSERT_EQ(form.GridRows(), 8) << "every line of the details in the smaller window";
  EXPECT_EQ(TrimRight(form.Picture1.RowText(7)), " File Name         : " + ToUpperAscii(path));
  EXPECT_EQ(form.VScroll1.max(), 3);

  // The buttons and grid keys do nothing in the file details view.
  for (int i = 0; i < kDbaseCommandCount; ++i) form.Command1_Click(i);
  for (const int key : {static_cast<int>(tk::key::kInsert), static_cast<int>('S'), kDown, kEnd})
    PressOnGrid(key);
  EXPECT_EQ(ws.dbase.details.dbaseItemCount, 3);
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kUnchanged);
  EXPECT_EQ(user.pending(), 0u) << "no box came";
}

TEST_F(MaterialsWindowTest, TheItemListShowsTheRowsUnderBothHeadings) {
  OpenOn(WriteDbase(3));
  EXPECT_EQ(form.width(), 80) << "the item list takes the whole width";
  EXPECT_EQ(form.height(), 24);
  ASSERT_EQ(form.GridCols(), 77);
  EXPECT_EQ(form.Label1.caption,
            " Code        Materials                     Units    Cost of  Labour Hrs  Hour");
  EXPECT_EQ(form.Label2.caption,
            "             Item Description                       1 Unit   for 1 Unit   Rat");
  EXPECT_EQ(form.Picture1.RowText(1),
            "C002         Item 002                       m          2.00      1.50    16.0");
  EXPECT_TRUE(form.ScrollBar.visible);
  EXPECT_EQ(form.ScrollBar.caption.substr(0, 12),
            "\x10"
            "001        ");

  // Three items: Down from the third stands on an empty row marked ">", and Return there
  // edits the third.
  PressOnGrid(kDown);
  PressOnGrid(kDown);
  PressOnGrid(kDown);
  EXPECT_EQ(BarRow(), 3);
  EXPECT_EQ(form.ScrollBar.caption, ">" + std::string(76, ' '));
  std::string dialog;
  Answer(dialog, "\x1b");
  PressOnGrid(kReturn);
  EXPECT_NE(dialog.find("Item 003"), std::string::npos) << dialog;
  EXPECT_EQ(ws.dbase.currentDbaseItem, 3);

  // End with fewer items than rows shows the list from item 1.
  PressOnGrid(kEnd);
  EXPECT_EQ(ItemOnRow(0), 1);
}

TEST_F(MaterialsWindowTest, TheBarMovesAndTheGridScrollsByTheKeys) {
  OpenOn(WriteDbase(200));
  const int rows = form.GridRows();
  ASSERT_EQ(rows, 16);
  const GridStep steps[] = {
      {"End: the last item on the bottom row", kEnd, 200 - rows + 1, rows - 1, 200 - rows + 1},
      {"Down on the last row stays on the last item", kDown, 200 - rows + 1, rows - 1,
       200 - rows + 1},
      {"Home", kHome, 1, 0, 1},
      {"Up on the first row", kUp, 1, 0, 1},
      {"Down", kDown, 1, 1, 1},
      {"PgDn", kPageDown, 1 + rows, 1, 1 + rows},
      {"an unknown key normalises and redraws too", 'Q', 1 + rows, 1, 1 + rows},
  };
  CheckGridSteps(form, kDescription, steps);
  // The scroll bar follows the first row only strictly before the last item.
  ws.dbase.details.dbaseItemCount = 1;
  PressOnGrid(kHome);
  EXPECT_EQ(form.VScroll1.max(), 1);
  EXPECT_EQ(form.VScroll1.value(), 1);
}

TEST_F(MaterialsWindowTest, SidewaysTheMarkStandsInTheFirstVisibleColumn) {
  DbaseDetails details;
  dir.Write("BIG.DBE", SerializeDbase(details, std::vector<MaterialItem>{MaterialLine(
                                                   "X1", "Big one", "m", 1234567.891f, 0, 0)}));
  OpenOn(dir.File("BIG.DBE"));
  EXPECT_EQ(form.Picture1.RowText(0).substr(49, 10), " 1234568.0");
  PressOnGrid(kLeft);  // at 1: nothing
  EXPECT_EQ(form.HScroll1.value(), 1);
  PressOnGrid(kRight);
  EXPECT_EQ(form.HScroll1.value(), 2);
  EXPECT_EQ(form.Picture1.RowText(0).substr(0, 6), "1     ");
  EXPECT_EQ(form.ScrollBar.caption.substr(0, 6), "\x10     ");
  EXPECT_EQ(form.Label1.caption.substr(0, 6), "Code  ");
  // The scroll bar acts in the file details view too; the details keep their columns.
  form.mnuView_Click(frmMaterials::kViewDbaseDetails);
  form.HScroll1.SetValue(5);
  EXPECT_EQ(form.view().cursor.hOffset, 5);
  EXPECT_EQ(form.Label1.caption, " File Details");
}

TEST_F(MaterialsWindowTest, TheMouseMovesTheBarAndTheScrollBarTheGrid) {
  OpenOn(WriteDbase(100));
  CheckClickThenScroll(form, kDescription);
  // A click then Delete erases the item clicked, not the one the keys last left.
  PressOnGrid(tk::key::kDelete);
  EXPECT_EQ(ws.dbase.details.dbaseItemCount, 99);
  EXPECT_EQ(ItemIn(FormatMaterialRow(ws.dbase.items[1])), 1);
  EXPECT_EQ(ItemIn(FormatMaterialRow(ws.dbase.items[53])), 53);
  EXPECT_EQ(ItemIn(FormatMaterialRow(ws.dbase.items[54])), 55);
  // A double click on the bar edits that item.
  std::string dialog;
  Answer(dialog, "\x1b");
  form.ScrollBar_Click();
  EXPECT_NE(dialog.find("Item 055"), std::string::npos) << dialog;
  EXPECT_EQ(BarItem(), 56) << "and the bar goes on";
}

// A wheel step over the list or its bar scrolls three items, as three clicks on the scroll
// bar's arrow: the bar keeps its row.
TEST_F(MaterialsWindowTest, TheWheelScrollsTheListThreeItems) {
  OpenOn(WriteDbase(100));
  form.Picture1_MouseDown(1, 0, 2, 10);
  const tk::Rect client = form.ClientRect();
  const int gridRow = client.row + form.Picture1.top;
  using Kind = tk::MouseEvent::Kind;
  user.QueueMouse(Kind::WheelDown, gridRow + 5, client.col + 20);  // over the list
  user.QueueMouse(Kind::WheelDown, gridRow + 2, client.col + 20);  // over the bar
  app.RunUntilIdle();
  EXPECT_EQ(ItemOnRow(0), 7);
  EXPECT_EQ(BarRow(), 2);
  EXPECT_EQ(BarItem(), 9);
  EXPECT_EQ(form.VScroll1.value(), 7);
  user.QueueMouse(Kind::WheelUp, gridRow + 5, client.col + 20);
  app.RunUntilIdle();
  EXPECT_EQ(ItemOnRow(0), 4);
  EXPECT_EQ(BarItem(), 6);
}

TEST_F(MaterialsWindowTest, EveryPathThatNeedsADatabaseSaysSoWithoutOne) {
  form.Show();
  struct Path {
    const char* name;
    std::function<void()> act;
  };
  const Path paths[] = {
      {"Save", [&] { form.mnuFile_Click(frmMaterials::kSave); }},
      {"Save As", [&] { form.mnuFile_Click(frmMaterials::kSaveAs); }},
      {"Print", [&] { form.mnuTop_Click(frmMaterials::kPrintCommand); }},
      {"Edit details", [&] { form.mnuEdit_Click(frmMaterials::kEditDbaseDetails); }},
      {"Edit items", [&] { form.mnuEdit_Click(frmMaterials::kEditMaterials); }},
      {"Copy command", [&] { form.mnuTop_Click(frmMaterials::kCopyCommand); }},
  };
  std::vector<std::function<void()>> acts;
  for (const Path& p : paths) acts.push_back(p.act);
  for (int i = 0; i < kDbaseCommandCount; ++i) acts.push_back([&, i] { form.Command1_Click(i); });
  for (int i = 0; i < frmMaterials::kFindDuplicateItems; ++i)
    acts.push_back([&, i] { form.mnuUtils_Click(i); });
  for (std::size_t i = 0; i < acts.size(); ++i) {
    SCOPED_TRACE(i < std::size(paths) ? paths[i].name : "button or Utilities entry");
    std::string box;
    Answer(box, "\r");
    acts[i]();
    EXPECT_NE(box.find("You must Load or Create a Materials Data Base"), std::string::npos) << box;
    EXPECT_NE(box.find("No File Loaded !"), std::string::npos);
    EXPECT_EQ(user.pending(), 0u);
  }
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kNone);
  EXPECT_EQ(form.view().viewMode, MaterialsViewMode::kFileDetailsView);
  // Find Duplicate Items finds nothing to ask about.
  form.mnuUtils_Click(frmMaterials::kFindDuplicateItems);
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kNone);
}

TEST_F(MaterialsWindowTest, CreateNewSaveAndCloseAskingFirst) {
  form.Show();
  user.QueueText(dir.File("FRESH") + "\r");  // the new-file prompt
  user.QueueText("\r");                      // "New file has been created"
  form.mnuFile_Click(frmMaterials::kCreateNew);
  EXPECT_EQ(ws.dbase.details.dbaseItemCount, 10);
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kModified);
  EXPECT_EQ(ws.dbase.details.dbaseFileName, dir.File("FRESH.DBE"));
  EXPECT_EQ(TrimRight(form.Picture1.RowText(1)), " Dbase Description : Empty Data Base");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "FRESH.DBE")) << "nothing written yet";

  std::string question;
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    question = Screen();
    u.QueueKey(tk::key::kEscape);  // Cancel
  });
  form.mnuFile_Click(frmMaterials::kExit);
  EXPECT_NE(question.find("Modified Materials Dbase has NOT been saved"), std::string::npos)
      << question;
  EXPECT_TRUE(form.visible());

  user.QueueText("\r");  // "File was Saved"
  form.mnuFile_Click(frmMaterials::kSave);
  const std::string saved = dir.Read("FRESH.DBE");
  ASSERT_EQ(saved.size(), (20u + 10u) * 64u);
  EXPECT_EQ(saved.substr(20 * 64 + 12, 15), "Empty Data Base");
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kUnchanged);

  // Save As writes under the name chosen; sorting alone leaves nothing to ask about.
  host.choice = dir.File("COPY.DBE");
  user.QueueText("\r");
  form.mnuFile_Click(frmMaterials::kSaveAs);
  EXPECT_EQ(ws.dbase.details.dbaseFileName, dir.File("COPY.DBE"));
  EXPECT_EQ(dir.Read("COPY.DBE"), saved);
  form.mnuUtils_Click(frmMaterials::kSortOnCode);
  form.mnuFile_Click(frmMaterials::kExit);
  EXPECT_FALSE(form.visible());
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kNone);
}

TEST_F(MaterialsWindowTest, AFailedOrCancelledLoadLeavesNoDatabase) {
  OpenOn(WriteDbase(3));
  host.choice.clear();  // Cancel in the file dialog keeps the database
  form.mnuFile_Click(frmMaterials::kLoad);
  EXPECT_EQ(ws.dbase.details.dbaseItemCount, 3);
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kUnchanged);

  // Five items announced, one there.
  dir.Write("BAD.DBE", dir.Read("WOOD.DBE").substr(0, 21 * 64).replace(2 * 64, 2, " 5"));
  std::string box;
  Answer(box, "\r");
  host.choice = dir.File("BAD.DBE");
  form.mnuFile_Click(frmMaterials::kLoad);
  EXPECT_NE(box.find("File Error"), std::string::npos) << box;
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kNone);
  EXPECT_EQ(ws.dbase.details.dbaseItemCount, 0);
  EXPECT_EQ(form.view().viewMode, MaterialsViewMode::kFileDetailsView);
}

TEST_F(MaterialsWindowTest, TheMarksShowInTheMenuBarAndOtherCommandsDropThem) {
  OpenOn(WriteDbase(10));
  const auto copyCaption = [&] { return form.mnuTop[frmMaterials::kCopyCommand]->caption; };
  const std::string marked =
      "\x11"
      "Copy\x10";

  user.QueueText("\r");  // the hint of the button's first step
  form.Command1_Click(kDbaseCopy);
  EXPECT_EQ(copyCaption(), marked);
  EXPECT_EQ(user.pending(), 0u);
  PressOnGrid(kDown);
  PressOnGrid(kPageDown);
  PressOnGrid(kHome);
  EXPECT_EQ(copyCaption(), marked) << "navigation keeps the mark";
  PressOnGrid('S');
  EXPECT_EQ(copyCaption(), "Copy") << "another command drops it";

  // Marked anew by the key, copied by the top-level command onto item 3.
  PressOnGrid('C');
  PressOnGrid(kDown);
  PressOnGrid(kDown);
  form.mnuTop_Click(frmMaterials::kCopyCommand);
  EXPECT_EQ(copyCaption(), "Copy");
  EXPECT_EQ(ws.dbase.items[3], ws.dbase.items[1]);
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kModified);

  // Move twice on the same item keeps the mark.
  PressOnGrid('M');
  PressOnGrid('M');
  EXPECT_EQ(form.mnuTop[frmMaterials::kMoveCommand]->caption,
            "\x11"
            "Move\x10");

  // Another database loaded: the mark named an item of the one before, and is dropped.
  host.choice = WriteDbase(4, "ROOF.DBE");
  user.QueueText("n");  // the copy made above is not saved
  form.mnuFile_Click(frmMaterials::kLoad);
  EXPECT_EQ(ws.dbase.details.dbaseItemCount, 4);
  EXPECT_EQ(form.view().moveSource, 0);
  EXPECT_EQ(form.mnuTop[frmMaterials::kMoveCommand]->caption, "Move");
  EXPECT_EQ(user.pending(), 0u);
}

TEST_F(MaterialsWindowTest, FindAndAddFromTheKeys) {
  OpenOn(WriteDbase(10));
  PressOnGrid(kDown);
  PressOnGrid(kDown);
  user.QueueText("5\r");
  PressOnGrid('A');
  EXPECT_EQ(ws.dbase.details.dbaseItemCount, 15);
  EXPECT_EQ(BarItem(), 0) << "the bar stands on the first blank item";
  EXPECT_EQ(ItemOnRow(7), 3);
  // The scroll bar reaches the item found beyond what it last knew.
  user.QueueText("item 010\r");
  PressOnGrid('F');
  EXPECT_EQ(ItemOnRow(0), 10);
  EXPECT_EQ(BarRow(), 0);
  EXPECT_EQ(form.VScroll1.max(), 15);
  EXPECT_EQ(form.VScroll1.value(), 15);
}

TEST_F(MaterialsWindowTest, ReplicateWorksOnTheDatabase) {
  OpenOn(WriteDbase(4));
  std::string dialog;
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    dialog = Screen();
    u.QueueText("3");               // replicate to the next three
    u.QueueKey('I', tk::kAltMask);  // "Item Code"
    u.QueueKey('O', tk::kAltMask);
  });
  PressOnGrid('R');
  EXPECT_NE(dialog.find("Item Code"), std::string::npos) << dialog;
  EXPECT_EQ(ws.EditMode, EditTarget::kClosed);
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kModified);
}

TEST_F(MaterialsWindowTest, EditDetailsEditsTheHeader) {
  OpenOn(WriteDbase(2));
  form.mnuView_Click(frmMaterials::kViewDbaseDetails);
  std::string dialog;
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    dialog = Screen();
    u.QueueText("Roofing");  // typed over the field's text
    u.QueueKey('O', tk::kAltMask);
  });
  form.Picture1_DblClick();
  EXPECT_NE(dialog.find("Edit Data Base Details"), std::string::npos) << dialog;
  EXPECT_EQ(TrimRight(ws.dbase.details.description.str()), "Roofing");
  EXPECT_EQ(TrimRight(form.Picture1.RowText(1)), " Dbase Description : Roofing");
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kModified);
}

// The estimate window behind: a schedule of lines without quantities.
class TransferTest : public MaterialsWindowTest {
 protected:
  void OpenEstimate() {
    estimate.Show();
    ws.estimate.job.estimateItemCount = 5;
    ws.estimate.estimateState = DocState::kUnchanged;
    estimate.mnuEdit_Click(frmEstimate::kEditEstimateSchedule);
  }
  int EstimateBarRow() const { return estimate.ScrollBar.top - estimate.Picture1.top; }
};

TEST_F(TransferTest, ItemAfterItemIntoTheEstimatesLines) {
  OpenEstimate();
  OpenOn(WriteDbase(3));
  std::string prompt;
  Answer(prompt, "4\r");
  PressOnGrid('T');
  EXPECT_NE(prompt.find("Enter total Quantity for Estimate Item"), std::string::npos) << prompt;
  const EstimateItem& first = ws.estimate.items[1];
  EXPECT_EQ(first.description.str().substr(0, 8), "Item 001");
  EXPECT_EQ(first.quantity, 4);
  EXPECT_EQ(first.totalHours, 6);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kModified);
  EXPECT_TRUE(ws.summaryStale);
  EXPECT_EQ(ws.transferSignal, TransferSignal::kNone);
  // The two windows share the screen, the estimate above; its bar moved on a line.
  EXPECT_EQ(estimate.top(), 1);
  EXPECT_EQ(estimate.height(), 13);
  EXPECT_EQ(estimate.width(), 79);
  EXPECT_EQ(form.top(), 12);
  EXPECT_EQ(form.height(), 13);
  EXPECT_EQ(form.width(), 79);
  EXPECT_EQ(EstimateBarRow(), 1);
  EXPECT_EQ(estimate.Picture1.RowText(0).substr(10, 8), "Item 001");

  PressOnGrid(kDown);
  Answer(prompt, "2\r");
  PressOnGrid('T');
  EXPECT_EQ(ws.estimate.items[2].description.str().substr(0, 8), "Item 002");
  EXPECT_EQ(ws.estimate.items[2].totalHours, 3);
  EXPECT_EQ(estimate.width(), 80) << "one column wider again";
  EXPECT_EQ(form.width(), 80);
  EXPECT_EQ(estimate.Picture1.RowText(0).substr(10, 8), "Item 002");
  EXPECT_EQ(EstimateBarRow(), 1);
  EXPECT_EQ(ws.estimate.currentItem, 3) << "the next transfer fills the next line";

  // Put back to full width between transfers, the estimate is narrowed, never made wider
  // than the screen.
  Answer(prompt, "1\r");
  PressOnGrid('T');
  EXPECT_EQ(estimate.width(), 79);
  estimate.SetWidth(80);
  Answer(prompt, "1\r");
  PressOnGrid('T');
  EXPECT_EQ(estimate.width(), 79);
  EXPECT_EQ(form.width(), 79);
}

// Each window half the screen's height and one more row, the materials window below, on the
// screen in each of its heights.
TEST_F(TransferTest, TheTwoWindowsShareScreensOfEveryHeight) {
  struct Case {
    int lines;
    int height;
    int materialsTop;
  } cases[] = {{25, 13, 12}, {43, 22, 21}, {50, 26, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    UseScreenLines(c.lines);
    OpenEstimate();
    OpenOn(WriteDbase(3));
    for (int i = 1; i <= 5; ++i) ws.estimate.items[static_cast<std::size_t>(i)].quantity = 2;
    PressOnGrid('T');  // lines with quantities: nothing is asked
    EXPECT_EQ(estimate.top(), 1);
    EXPECT_EQ(estimate.height(), c.height);
    EXPECT_EQ(form.top(), c.materialsTop);
    EXPECT_EQ(form.height(), c.height);
    EXPECT_LE(form.top() + form.height(), c.lines);
  }
}

TEST_F(TransferTest, NoEstimateNoTransfer) {
  OpenOn(WriteDbase(3));
  std::string box;
  Answer(box, "\r");
  PressOnGrid('T');
  EXPECT_NE(box.find("You must Load or Create an Estimate"), std::string::npos) << box;
  EXPECT_EQ(form.width(), 80);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kNone);
}

TEST_F(MaterialsWindowTest, AutoCostHandsADatabaseOverByClosingAndShowingTheWindow) {
  OpenOn(WriteDbase(3));
  const std::string other = WriteDbase(7, "ROOF.DBE");
  // What the AutoCost window does to show a listed database.
  ws.dbase.dbaseState = DocState::kNone;
  ws.AutoCostState = AutoCostPhase::kHandingOver;
  ws.selectedFileName = other;
  form.Unload();
  form.Show();
  EXPECT_EQ(ws.AutoCostState, AutoCostPhase::kIdle);
  EXPECT_EQ(ws.dbase.details.dbaseFileName, other);
  EXPECT_EQ(ws.dbase.details.dbaseItemCount, 7);
  EXPECT_EQ(ws.dbase.dbaseState, DocState::kUnchanged);
  EXPECT_EQ(form.view().viewMode, MaterialsViewMode::kFileDetailsView);
  EXPECT_EQ(form.Picture1.RowText(3).substr(0, 23), " Total Items       : 7 ");
}

// Print opens the print destination dialog; the listing goes to the file chosen there and
// the window stays as it was.
TEST_F(MaterialsWindowTest, PrintListsTheDatabaseWhereTheDialogSays) {
  OpenOn(WriteDbase(3));
  ws.settings.printDate = 0;
  const std::string firstRow = form.Picture1.RowText(0);
  std::string dialog;
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    dialog = Screen();
    EXPECT_TRUE(u.ClickText("( ) File"));
    u.QueueKey(tk::key::kTab);  // to the name, which typing replaces
    u.QueueText(dir.File("LIST.DOC"));
    u.QueueKey('O', tk::kAltMask);
  });
  form.mnuTop_Click(frmMaterials::kPrintCommand);
  EXPECT_NE(dialog.find("Print To"), std::string::npos) << dialog;
  const std::string listing = dir.Read("LIST.DOC");
  EXPECT_NE(listing.find("\r\nDbase Description : Carpentry"), std::string::npos) << listing;
  EXPECT_NE(listing.find(FormatMaterialRow(ws.dbase.items[3]) + "\r\n" + std::string(79, '-')),
            std::string::npos)
      << listing;
  EXPECT_FALSE(ws.printChannel.isOpen());
  EXPECT_TRUE(form.visible());
  EXPECT_EQ(form.view().viewMode, MaterialsViewMode::kItemListView);
  EXPECT_EQ(form.Picture1.RowText(0), firstRow);

  // Cancel in the dialog prints nothing.
  user.WhenIdle([](tk::testing::ScriptedUser& u) { u.QueueKey(tk::key::kEscape); });
  form.mnuTop_Click(frmMaterials::kPrintCommand);
  EXPECT_EQ(dir.Read("LIST.DOC"), listing);
  EXPECT_EQ(user.pending(), 0u);
}

}  // namespace
}  // namespace korva
