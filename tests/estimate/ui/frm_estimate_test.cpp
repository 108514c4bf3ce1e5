// The estimate window through the toolkit on the headless backend: loading, the views, the
// grid and its bar under the keys, the mouse and the scroll bars, new, save and close.
#include "estimate/ui/frm_estimate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "core/numtext.h"
#include "estimate/edit_operations.h"
#include "estimate/estimate_formats.h"
#include "support/grid_window_test.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

using namespace tk::key;  // the key codes

class EstimateWindowTest : public testing::GridWindowTest {
 protected:
  // An estimate of `n` items "Item 001".. of quantity i, cost 2.50 and one hour at 10.00.
  std::string WriteEstimate(int n, const std::string& name = "JOB.EST") {
    JobDetails job;
    job.jobTexts[0] = "J-42";
    std::vector<EstimateItem> items(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      char text[16];
      std::snprintf(text, sizeof text, "Item %03d", i + 1);
      auto& item = items[static_cast<std::size_t>(i)];
      item.description = text;
      item.quantity = static_cast<float>(i + 1);
      item.units = "m2";
      item.unitCost = 2.5f;
      item.totalHours = 1;
      item.hourlyRate = 10;
    }
    dir.Write(name, SerializeEstimate(job, items, ""));
    return dir.File(name);
  }
  // Shows the window, loads `path` through File > Load and shows the estimate schedule.
  void OpenOn(const std::string& path) {
    form.Show();
    host.choice = path;
    form.mnuFile_Click(frmEstimate::kLoad);
    form.mnuEdit_Click(frmEstimate::kEditEstimateSchedule);
  }
  // The key goes straight to the grid's KeyDown and KeyUp, as the toolkit hands it on.
  void PressOnGrid(int keyCode) { SendKeyToGrid(form, keyCode); }
  // The item number shown on grid row `row` (from its description), 0 for none.
  int ItemOnRow(int row) const { return ItemNumberAt(form.Picture1.RowText(row), kDescription); }
  int BarItem() const { return ItemNumberAt(form.ScrollBar.caption, kDescription); }
  int BarRow() const { return BarRowOf(form); }
  static constexpr std::size_t kDescription = 10;  // where a line's description starts

  frmEstimate form{app, ws};
};

TEST_F(EstimateWindowTest, LoadingShowsTheJobDetailsView) {
  const std::string path = WriteEstimate(3);
  form.Show();
  host.choice = path;
  form.mnuFile_Click(frmEstimate::kLoad);
  EXPECT_EQ(ws.fileFilterList, "*.* *.EST ");
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);
  EXPECT_EQ(form.view().viewMode, ViewMode::kJobDetailsView);
  EXPECT_EQ(form.Label1.caption, " Job Details");
  EXPECT_FALSE(form.ScrollBar.visible);
  EXPECT_EQ(form.width(), 60) << "the job details view fits the smaller window";
  EXPECT_EQ(TrimRight(form.Picture1.RowText(0)), " Job Ref    : J-42");
  EXPECT_EQ(TrimRight(form.Picture1.RowText(6)), " File Name  : " + path);
  EXPECT_EQ(TrimRight(form.Picture1.RowText(8)),
            " Profit %    VAT/Tax Rate       Number Men     Total Items");
  EXPECT_EQ(TrimRight(form.Picture1.RowText(9)).substr(0, 57),
            "  20.00          17.50             2.00            3.00");
  EXPECT_EQ(form.VScroll1.max(), 3);
  EXPECT_EQ(ws.profitFactor, Money::FromDouble(1.2));

  // Every key is ignored in the job details view.
  const GridCursor before = form.view().cursor;
  for (const int key : {kDown, kEnd, kRight, static_cast<int>('T'), tk::key::kF1}) PressOnGrid(key);
  EXPECT_EQ(form.view().cursor.topItem, before.topItem);
  EXPECT_EQ(form.view().cursor.barRow, before.barRow);
  EXPECT_EQ(form.HScroll1.value(), 1);
  EXPECT_TRUE(host.opened.empty());
}

TEST_F(EstimateWindowTest, TheBarMovesAndTheGridScrollsByTheKeys) {
  OpenOn(WriteEstimate(200));
  EXPECT_EQ(form.width(), 80) << "an item view takes the whole width";
  const int rows = form.GridRows();
  ASSERT_GT(rows, 5);
  EXPECT_EQ(ItemOnRow(0), 1);
  EXPECT_EQ(BarItem(), 1);
  EXPECT_EQ(form.ScrollBar.caption[0], '\x10');
  EXPECT_EQ(form.Label1.caption.substr(0, 30), "   Quote  Item Description    ");

  const GridStep steps[] = {
      {"End: the last page, the bar on the last row, on the last item", kEnd, 200 - rows + 1,
       rows - 1, 200 - rows + 1},
      {"Down on the last row stays on the last item", kDown, 200 - rows + 1, rows - 1,
       200 - rows + 1},
      {"Home", kHome, 1, 0, 1},
      {"Up on the first row", kUp, 1, 0, 1},
      {"Down", kDown, 1, 1, 1},
      {"PgDn", kPageDown, 1 + rows, 1, 1 + rows},
  };
  CheckGridSteps(form, kDescription, steps);
  // Down on the last row scrolls by one; Up on the first row back again.
  PressOnGrid(kHome);
  for (int i = 0; i < rows; ++i) PressOnGrid(kDown);
  EXPECT_EQ(ItemOnRow(0), 2);
  EXPECT_EQ(BarRow(), rows - 1);
  for (int i = 0; i < rows; ++i) PressOnGrid(kUp);
  EXPECT_EQ(ItemOnRow(0), 1);
  EXPECT_EQ(BarRow(), 0);
  // PgDn past the end shows the last page.
  for (int i = 0; i < 20; ++i) PressOnGrid(kPageDown);
  EXPECT_EQ(BarItem(), 200);
  EXPECT_EQ(ItemOnRow(0), 200 - BarRow());
  EXPECT_EQ(ItemOnRow(BarRow() + 1), 0) << "blank below the last item";
}

TEST_F(EstimateWindowTest, SidewaysByTheArrowsWithinTheScrollBarsRange) {
  OpenOn(WriteEstimate(3));
  const std::string start = form.Picture1.RowText(0);
  PressOnGrid(kLeft);  // at 1: nothing
  EXPECT_EQ(form.HScroll1.value(), 1);
  PressOnGrid(kRight);
  EXPECT_EQ(form.HScroll1.value(), 2);
  EXPECT_EQ(form.Picture1.RowText(0).substr(0, start.size() - 1), start.substr(1));
  EXPECT_EQ(form.Label1.caption.substr(0, 10), "  Quote  I");
  EXPECT_EQ(form.ScrollBar.caption[0], '\x10') << "the mark stands in the first visible column";
  form.HScroll1.SetValue(100);
  PressOnGrid(kRight);  // at 100: nothing
  EXPECT_EQ(form.HScroll1.value(), 100);
}

// A new estimate keeps the first column shown: the horizontal scroll bar's, which it does
// not move.
TEST_F(EstimateWindowTest, LoadingAgainKeepsTheColumnShown) {
  const std::string path = WriteEstimate(3);
  OpenOn(path);
  form.HScroll1.SetValue(21);
  host.choice = path;
  form.mnuFile_Click(frmEstimate::kLoad);
  form.mnuEdit_Click(frmEstimate::kEditEstimateSchedule);
  EXPECT_EQ(form.HScroll1.value(), 21);
  EXPECT_EQ(form.view().cursor.hOffset, 21);
  PressOnGrid(kRight);
  EXPECT_EQ(form.view().cursor.hOffset, 22);
}

TEST_F(EstimateWindowTest, TheButtonsFitANarrowWindowOnTwoRows) {
  form.Show();
  ASSERT_EQ(form.width(), 60);
  for (const tk::CommandButton* button : form.Command1) {
    // At 60 columns a button that does not fit must move to the second row, not run past the edge.
    EXPECT_LE(button->left + button->width, form.ClientWidth()) << button->caption;
    EXPECT_LT(button->top, form.ClientHeight()) << button->caption;
  }
  EXPECT_GT(form.Command1.back()->top, form.Command1.front()->top);
  ws.settings.windowsResized = 0;  // else the job details view takes the smaller window back
  form.mnuWindow_Click(frmEstimate::kMaximise);
  EXPECT_EQ(form.width(), 80);
  EXPECT_EQ(form.Command1.back()->top, form.Command1.front()->top) << "one row at 80 columns";
}

TEST_F(EstimateWindowTest, TheMouseMovesTheBarAndTheScrollBarTheGrid) {
  OpenOn(WriteEstimate(100));
  CheckClickThenScroll(form, kDescription);
  // A click below the last item puts the bar on an empty row.
  form.VScroll1.SetValue(100);
  EXPECT_EQ(ItemOnRow(0), 100 - 4) << "the bar's row stays, the first row comes back";
}

// A wheel step over the grid or its bar scrolls three lines, as three clicks on the scroll
// bar's arrow: the bar keeps its row. The job details, which have no scroll bar, stay still.
TEST_F(EstimateWindowTest, TheWheelScrollsTheGridThreeLines) {
  OpenOn(WriteEstimate(100));
  PressOnGrid(kDown);  // the bar on row 1
  const tk::Rect client = form.ClientRect();
  const auto wheel = [&](tk::MouseEvent::Kind kind, int gridRow) {
    user.QueueMouse(kind, client.row + form.Picture1.top + gridRow, client.col + 20);
    app.RunUntilIdle();
  };
  using Kind = tk::MouseEvent::Kind;
  struct Step {
    const char* what;
    Kind kind;
    int gridRow;  // where the mouse is
    int top;      // the item on the first row afterwards
  };
  const Step steps[] = {
      {"down over the grid", Kind::WheelDown, 5, 4},
      {"down over the bar", Kind::WheelDown, 1, 7},
      {"up", Kind::WheelUp, 5, 4},
      {"up past the first line", Kind::WheelUp, 5, 1},
      {"up at the first line", Kind::WheelUp, 5, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    wheel(s.kind, s.gridRow);
    EXPECT_EQ(ItemOnRow(0), s.top);
    EXPECT_EQ(BarRow(), 1);
    EXPECT_EQ(BarItem(), s.top + 1);
    EXPECT_EQ(form.VScroll1.value(), s.top);
  }
  // At the end the grid scrolls no further than the scroll bar reaches.
  form.VScroll1.SetValue(99);
  wheel(Kind::WheelDown, 5);
  EXPECT_EQ(form.VScroll1.value(), 100);

  // The summary scrolls its lines the same way.
  form.mnuView_Click(frmEstimate::kViewSummary);
  const std::string fourth = form.Picture1.RowText(3);
  wheel(Kind::WheelDown, 5);
  EXPECT_EQ(form.view().cursor.topItem, 4);
  EXPECT_EQ(form.Picture1.RowText(0), fourth);

  form.mnuView_Click(frmEstimate::kViewJobDetails);
  const std::string details = form.Picture1.RowText(0);
  const int value = form.VScroll1.value();
  wheel(Kind::WheelDown, 5);
  EXPECT_EQ(form.Picture1.RowText(0), details);
  EXPECT_EQ(form.VScroll1.value(), value);
}

TEST_F(EstimateWindowTest, AnEmptyEstimatesBarShowsTheEmptyMark) {
  OpenOn(WriteEstimate(0));
  // A file of no items holds one blank item; with none at all the bar has nothing under it.
  ws.estimate.job.estimateItemCount = 0;
  form.RefreshEstimateView();
  EXPECT_EQ(form.ScrollBar.caption[0], '>');
  form.SyncCurrentItem();
  // Item numbers start at 1, so 0 means that there is no line under the bar.
  EXPECT_EQ(ws.estimate.currentItem, 0);
}

TEST_F(EstimateWindowTest, CreateNewSaveAndLoadAgain) {
  form.Show();
  user.QueueText(dir.File("FRESH") + "\r");  // the new-file prompt
  user.QueueText("\r");                      // "New file has been created"
  form.mnuFile_Click(frmEstimate::kCreateNew);
  EXPECT_EQ(ws.estimate.job.estimateItemCount, kNewEstimateLines);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kModified);
  EXPECT_EQ(ws.estimate.estimateFileName, dir.File("FRESH.EST"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "FRESH.EST")) << "nothing written yet";

  user.QueueText("\r");  // "File was Saved"
  form.mnuFile_Click(frmEstimate::kSave);
  const std::string saved = dir.Read("FRESH.EST");
  EXPECT_EQ(saved.size(), (20u + 20u) * 64u);
  EXPECT_EQ(saved.substr(20 * 64, 13), " New Estimate");

  host.choice = dir.File("FRESH.EST");
  form.mnuFile_Click(frmEstimate::kLoad);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);
  EXPECT_EQ(ws.estimate.job.estimateItemCount, 20);
  form.mnuEdit_Click(frmEstimate::kEditTenderSchedule);
  EXPECT_EQ(TrimRight(form.Picture1.RowText(0)), std::string(10, ' ') + " New Estimate");
}

// Create New after a scrolled view starts its grid on line 1, as a load does: the scroll bar
// still stood where the summary left it.
TEST_F(EstimateWindowTest, CreateNewAfterAScrolledSummaryShowsItsFirstLine) {
  OpenOn(WriteEstimate(100));
  form.mnuView_Click(frmEstimate::kViewSummary);
  PressOnGrid(kEnd);
  ASSERT_GT(form.VScroll1.value(), kNewEstimateLines);
  user.QueueText(dir.File("FRESH") + "\r");  // the new-file prompt
  user.QueueText("\r");                      // "New file has been created"
  form.mnuFile_Click(frmEstimate::kCreateNew);
  EXPECT_EQ(form.VScroll1.max(), kNewEstimateLines);
  EXPECT_EQ(form.VScroll1.value(), 1);
  form.mnuEdit_Click(frmEstimate::kEditEstimateSchedule);
  EXPECT_EQ(TrimRight(form.Picture1.RowText(0)), std::string(10, ' ') + " New Estimate");
  EXPECT_EQ(BarRow(), 0);
  EXPECT_EQ(form.VScroll1.value(), 1);
}

// A box over the job details takes the focus from the grid, whose print row the job details
// leave below their last line: the next item view still has the bar on line 1, and Enter
// edits that line.
TEST_F(EstimateWindowTest, ABoxOverTheJobDetailsLeavesTheBarOnLineOne) {
  struct Case {
    const char* box;
    std::function<void()> show;
  };
  const Case cases[] = {
      {"File was Saved",
       [this] {
         user.QueueText("\r");
         form.mnuFile_Click(frmEstimate::kSave);
       }},
      {"CSV file import successful !",
       [this] {
         dir.Write("three.csv", "a,1,m,1,1,1,1\nb,1,m,1,1,1,1\nc,1,m,1,1,1,1\n");
         host.choice = dir.File("three.csv");
         user.QueueText("\r");  // the import's result
         form.mnuFile_Click(frmEstimate::kImportCsv);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    form.Show();
    host.choice = WriteEstimate(3);
    form.mnuFile_Click(frmEstimate::kLoad);
    ASSERT_EQ(form.view().viewMode, ViewMode::kJobDetailsView);
    c.show();
    ASSERT_EQ(user.pending(), 0u);
    form.mnuEdit_Click(frmEstimate::kEditEstimateSchedule);
    EXPECT_EQ(BarRow(), 0);
    EXPECT_EQ(form.ScrollBar.caption[0], '\x10') << "the bar stands on a line";
    std::string dialog;
    user.WhenIdle([&](tk::testing::ScriptedUser& u) {
      dialog = Screen();
      u.QueueKey(tk::key::kEscape);
    });
    PressOnGrid(tk::key::kReturn);
    EXPECT_NE(dialog.find("Edit Item"), std::string::npos) << dialog;
    EXPECT_EQ(ws.estimate.currentItem, 1);
  }
}

TEST_F(EstimateWindowTest, ImportCsvBuildsAnUnsavedEstimateNamedAfterTheFile) {
  form.Show();
  std::string box;
  const auto answer = [&](tk::testing::ScriptedUser& u) {
    box = Screen();
    u.QueueText("\r");
  };
  dir.Write("house.csv",
            "\" Groundworks\",0,,0,0,0,0\r\nDig trench,12.5,m,4.2,6,15.5,0\r\n"
            "\"Wall, \"\"A\"\" side\",2,m2,10,3,4,0\r\n");
  host.choice = dir.File("house.csv");
  user.WhenIdle(answer);
  form.mnuFile_Click(frmEstimate::kImportCsv);
  EXPECT_EQ(ws.fileFilterList, "*.* *.CSV ");
  EXPECT_NE(box.find("CSV file import successful !"), std::string::npos) << box;
  EXPECT_NE(box.find("Total items imported :  3"), std::string::npos) << box;
  EXPECT_EQ(ws.estimate.job.estimateItemCount, 3);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kModified);
  EXPECT_EQ(ws.estimate.estimateFileName, dir.File("house.EST"));
  EXPECT_EQ(form.view().viewMode, ViewMode::kJobDetailsView);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "house.EST"));

  // Cancel in the save prompt or the file dialog keeps the estimate.
  user.QueueKey(tk::key::kEscape);
  form.mnuFile_Click(frmEstimate::kImportCsv);
  user.QueueText("n");
  host.choice.clear();
  form.mnuFile_Click(frmEstimate::kImportCsv);
  EXPECT_EQ(ws.estimate.job.estimateItemCount, 3);
  EXPECT_EQ(user.pending(), 0u);

  // A line with text for a number keeps the lines before it, and the profit is the new one's.
  ws.estimate.estimateState = DocState::kUnchanged;
  dir.Write("bad.csv", "a,1,m,1,1,1,1\nb,lots,m,1,1,1,1\n");
  host.choice = dir.File("bad.csv");
  ws.profitFactor = Money::FromDouble(3.0);
  user.WhenIdle(answer);
  form.mnuFile_Click(frmEstimate::kImportCsv);
  EXPECT_NE(box.find("CSV Import Error - may be incorrect file"), std::string::npos) << box;
  EXPECT_NE(box.find("Total items imported :  2"), std::string::npos) << box;
  EXPECT_EQ(ws.estimate.job.estimateItemCount, 2);
  EXPECT_EQ(ws.estimate.estimateFileName, dir.File("bad.EST"));
  EXPECT_EQ(ws.profitFactor, ComputeProfitFactor(20));
}

// File entry 7, after Exit: the workbook under a name the file dialog asks for, offered as
// the estimate's own with the workbook's extension; exporting changes nothing in memory.
TEST_F(EstimateWindowTest, ExportToSpreadsheetWritesTheWorkbookThatTheDialogNames) {
  form.Show();
  EXPECT_EQ(form.mnuFile[frmEstimate::kExportSpreadsheet]->caption, "Export to Spreads&heet");
  EXPECT_EQ(form.mnuFile[frmEstimate::kExit]->caption, "E&xit");
  user.QueueText("\r");  // no estimate loaded
  form.mnuFile_Click(frmEstimate::kExportSpreadsheet);
  EXPECT_EQ(host.dialogs, 0);

  OpenOn(WriteEstimate(4));
  ASSERT_EQ(host.dialogs, 1);
  host.choice = dir.File("OUT.XLSX");
  user.QueueText("\r");  // "File was Saved"
  form.mnuFile_Click(frmEstimate::kExportSpreadsheet);
  EXPECT_EQ(ws.fileFilterList, "*.* *.XLSX ");
  EXPECT_EQ(host.offered, dir.File("JOB.XLSX"));
  EXPECT_EQ(dir.Read("OUT.XLSX").substr(0, 2), "PK");
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);
  EXPECT_EQ(ws.estimate.estimateFileName, dir.File("JOB.EST"));
  EXPECT_EQ(user.pending(), 0u);

  // Cancel in the dialog writes nothing.
  host.choice.clear();
  form.mnuFile_Click(frmEstimate::kExportSpreadsheet);
  EXPECT_EQ(user.pending(), 0u);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "JOB.XLSX"));
}

TEST_F(EstimateWindowTest, SavingAnImportAsksBeforeReplacingAFileOfItsName) {
  form.Show();
  dir.Write("house.EST", "the estimate that was there");
  dir.Write("house.csv", "Dig trench,12.5,m,4.2,6,15.5,0\r\n");
  host.choice = dir.File("house.csv");
  user.QueueText("\r");  // "CSV file import successful !"
  form.mnuFile_Click(frmEstimate::kImportCsv);

  std::string box;
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    box = Screen();
    u.QueueText("n");
  });
  form.mnuFile_Click(frmEstimate::kSave);
  EXPECT_NE(box.find("Do you want to overwrite it"), std::string::npos) << box;
  EXPECT_EQ(dir.Read("house.EST"), "the estimate that was there");
  EXPECT_EQ(ws.estimate.estimateState, DocState::kModified) << "still to be saved";

  user.QueueText("y");
  user.QueueText("\r");  // "File was Saved"
  form.mnuFile_Click(frmEstimate::kSave);
  EXPECT_NE(dir.Read("house.EST"), "the estimate that was there");
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);

  user.QueueText("\r");  // the name is the user's now: no second question
  form.mnuFile_Click(frmEstimate::kSave);
  EXPECT_EQ(user.pending(), 0u);
}

TEST_F(EstimateWindowTest, APasswordSetIsTrimmedLowerCasedAndEncryptsTheNextSave) {
  OpenOn(WriteEstimate(3));
  std::string box;
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    box = Screen();
    u.QueueText("\r");
  });
  user.QueueText("  Open SESAME ");
  form.mnuFile_Click(frmEstimate::kPassword);
  EXPECT_NE(box.find("Enter password used to protect and encrypt the estimate file."),
            std::string::npos)
      << box;
  EXPECT_EQ(box.find("SESAME"), std::string::npos) << "the typing is hidden";
  EXPECT_EQ(ws.estimate.job.password, "open sesame");
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged)
      << "setting it alone changes nothing to save";

  user.QueueText("\r");  // "File was Saved"
  form.mnuFile_Click(frmEstimate::kSave);
  EXPECT_EQ(dir.Read("JOB.EST").find("Item 001"), std::string::npos) << "encrypted";

  user.QueueKey(tk::key::kEscape);
  form.mnuFile_Click(frmEstimate::kPassword);
  EXPECT_EQ(ws.estimate.job.password, "open sesame") << "Cancel keeps it";

  user.QueueText("\r");
  form.mnuFile_Click(frmEstimate::kPassword);
  EXPECT_EQ(ws.estimate.job.password, "") << "an empty answer removes it";
}

TEST_F(EstimateWindowTest, CommandsNeedAnEstimate) {
  form.Show();
  user.QueueText("\r");
  form.mnuEdit_Click(frmEstimate::kEditEstimateSchedule);
  EXPECT_EQ(form.view().viewMode, ViewMode::kJobDetailsView);
  user.QueueText("\r");
  form.mnuFile_Click(frmEstimate::kSave);
  user.QueueText("\r");
  form.Picture1_DblClick();  // the job details of no estimate
  EXPECT_EQ(user.pending(), 0u) << "each showed the no-file box";
  EXPECT_EQ(ws.estimate.estimateState, DocState::kNone);
}

TEST_F(EstimateWindowTest, ClosingWithChangesAsksAndCancelKeepsItOpen) {
  OpenOn(WriteEstimate(3));
  ws.estimate.estimateState = DocState::kModified;
  std::string question;
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    question = Screen();
    u.QueueKey(tk::key::kEscape);  // Cancel
  });
  form.mnuFile_Click(frmEstimate::kExit);
  EXPECT_NE(question.find("Modified Estimate has NOT been saved"), std::string::npos) << question;
  EXPECT_TRUE(form.visible());
  EXPECT_EQ(ws.estimate.job.estimateItemCount, 3);

  user.QueueText("n");
  form.mnuFile_Click(frmEstimate::kExit);
  EXPECT_FALSE(form.visible());
  EXPECT_EQ(ws.estimate.estimateState, DocState::kNone);
}

// Moving the bar by one line changes two rows of the screen (and the scroll bar's thumb at
// most): only those reach the terminal.
TEST_F(EstimateWindowTest, MovingTheBarSendsOnlyTheChangedCells) {
  OpenOn(WriteEstimate(300));
  // Brings the screen up to date first, or the drawing left from loading would be counted with the
  // move.
  app.RunUntilIdle();
  user.QueueKey(kDown);
  app.DoEvents();  // the key's own present, without one more after it
  EXPECT_EQ(BarItem(), 2);
  EXPECT_GT(user.lastChangedCells(), 0);
  // Two rows of 80 cells, the one the bar leaves and the one it reaches, and two cells for the
  // thumb: at most 162.
  EXPECT_LE(user.lastChangedCells(), 2 * 80 + 2);
}

TEST_F(EstimateWindowTest, EditingCommandsFromButtonsHotKeysAndTheMenuBar) {
  OpenOn(WriteEstimate(10));
  PressOnGrid(kDown);
  PressOnGrid(kDown);  // the bar on item 3
  form.Command1_Click(kEditAddOne);
  EXPECT_EQ(ws.estimate.job.estimateItemCount, 11);
  EXPECT_EQ(BarItem(), 0) << "the bar stands on the new blank line";
  EXPECT_EQ(ItemOnRow(3), 3) << "the old line 3 moved down one";
  PressOnGrid(tk::key::kDelete);
  EXPECT_EQ(ws.estimate.job.estimateItemCount, 10);
  EXPECT_EQ(BarItem(), 3);

  // The top-level Copy marks the line in the menu bar; the second step copies it.
  form.mnuTop_Click(frmEstimate::kCopyCommand);
  EXPECT_EQ(form.mnuTop[frmEstimate::kCopyCommand]->caption,
            "\x11"
            "Copy\x10");
  PressOnGrid(kDown);
  PressOnGrid('C');
  EXPECT_EQ(form.mnuTop[frmEstimate::kCopyCommand]->caption, "Copy");
  EXPECT_EQ(ws.estimate.items[4].description, ws.estimate.items[3].description);

  // Find goes to the line and puts it on the first row.
  user.QueueText("item 008\r");
  PressOnGrid('F');
  EXPECT_EQ(ItemOnRow(0), 8);
  EXPECT_EQ(BarRow(), 0);
  EXPECT_EQ(form.VScroll1.value(), 8);
  EXPECT_EQ(ws.estimate.estimateState, DocState::kModified);
}

TEST_F(EstimateWindowTest, FindReachesALineBeyondWhatTheScrollBarLastKnew) {
  struct Case {
    const char* what;
    std::function<void()> before;
    int found;
  };
  const Case cases[] = {
      {"after the summary's 41 lines",
       [this] {
         form.mnuView_Click(frmEstimate::kViewSummary);
         form.mnuEdit_Click(frmEstimate::kEditEstimateSchedule);
       },
       80},
      {"after lines added by a button",
       [this] {
         PressOnGrid(kEnd);
         user.QueueText("5\r");
         form.Command1_Click(kEditAddSeveral);
         ws.estimate.items[104].description = "Item 104";
       },
       104},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenOn(WriteEstimate(100));
    c.before();
    char text[16];
    std::snprintf(text, sizeof text, "item %03d\r", c.found);
    user.QueueText(text);
    form.Command1_Click(kEditFind);
    EXPECT_EQ(ItemOnRow(0), c.found);
    EXPECT_EQ(BarItem(), c.found);
    EXPECT_EQ(form.VScroll1.value(), c.found);
    EXPECT_EQ(user.pending(), 0u);
  }
}

TEST_F(EstimateWindowTest, AViewTooLargeToTotalEndsQuietly) {
  std::vector<EstimateItem> items(2);
  items[0].description = " Walls";
  items[1].description = "Huge";
  items[1].quantity = 1e15f;
  items[1].unitCost = 1e15f;
  dir.Write("BIG.EST", SerializeEstimate(JobDetails{}, items, ""));
  OpenOn(dir.File("BIG.EST"));
  for (int entry = frmEstimate::kViewSectionsByValue; entry <= frmEstimate::kViewSectionLabour;
       ++entry) {
    EXPECT_NO_THROW(form.mnuView_Click(entry)) << entry;
    EXPECT_EQ(user.pending(), 0u) << entry;
  }
  EXPECT_EQ(ws.estimate.estimateState, DocState::kUnchanged);
}

TEST_F(EstimateWindowTest, TheSummaryAndTheSectionListFromTheViewMenu) {
  JobDetails job;
  std::vector<EstimateItem> items(4);
  items[0].description = " Walls";
  items[1].description = "Brickwork";
  items[1].quantity = 10;
  items[1].unitCost = 5;
  items[2].description = " Roof";
  items[3].description = "Tiles";
  items[3].totalHours = 2;
  items[3].hourlyRate = 15;
  dir.Write("S.EST", SerializeEstimate(job, items, ""));
  OpenOn(dir.File("S.EST"));

  form.mnuView_Click(frmEstimate::kViewSummary);
  EXPECT_EQ(form.view().viewMode, ViewMode::kSummaryView);
  EXPECT_EQ(form.Label1.caption, "  Summary");
  EXPECT_FALSE(form.ScrollBar.visible);
  EXPECT_EQ(TrimRight(form.Picture1.RowText(0)), "  Job Details");
  EXPECT_EQ(form.VScroll1.max(), kSummaryLines);
  PressOnGrid(kEnd);
  EXPECT_EQ(form.view().cursor.topItem, kSummaryLines - form.GridRows());

  form.mnuView_Click(frmEstimate::kViewSectionsByValue);
  EXPECT_EQ(form.view().viewMode, ViewMode::kSectionValueView);
  ASSERT_TRUE(form.List1.visible);
  EXPECT_FALSE(form.Picture1.visible) << "the list takes the grid's place";
  EXPECT_TRUE(form.List1.HasFocus());
  ASSERT_EQ(form.List1.ListCount(), 2);
  EXPECT_EQ(form.List1.List(1).substr(0, 5), " Roof");
  EXPECT_EQ(form.Label1.caption.substr(0, 18), "  Section Headings");
  // Enter on a line jumps to its heading, on the first row of the item view shown before.
  form.List1.SetListIndex(1);
  int enter = tk::key::kReturn;
  form.List1_KeyDown(enter, 0);
  EXPECT_FALSE(form.List1.visible);
  EXPECT_TRUE(form.Picture1.visible);
  EXPECT_EQ(form.view().viewMode, ViewMode::kEstimateScheduleView);
  EXPECT_EQ(ItemOnRow(0), 0);
  EXPECT_EQ(TrimRight(form.Picture1.RowText(0)), std::string(10, ' ') + " Roof");
}

// Enter edits the line under the bar in the item dialog, then moves the bar down.
TEST_F(EstimateWindowTest, EnterEditsTheLineAndMovesOn) {
  OpenOn(WriteEstimate(5));
  std::string dialog;
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    dialog = Screen();
    u.QueueKey(kEnd);
    u.QueueText("\b\b\bXYZ");
    u.QueueKey('O', tk::kAltMask);
  });
  PressOnGrid(tk::key::kReturn);
  EXPECT_NE(dialog.find("Edit Item"), std::string::npos) << dialog;
  EXPECT_EQ(ws.estimate.items[1].description.str().substr(0, 8), "Item XYZ");
  EXPECT_EQ(ws.estimate.estimateState, DocState::kModified);
  EXPECT_EQ(ws.EditMode, EditTarget::kClosed);
  EXPECT_EQ(BarItem(), 2);
  EXPECT_EQ(form.Picture1.RowText(0).substr(10, 8), "Item XYZ");

  // A double click on a line away from the bar edits that line.
  const tk::Rect client = form.ClientRect();
  user.QueueDoubleClick(client.row + form.Picture1.top + 3, client.col + 12);
  dialog.clear();
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    dialog = Screen();
    u.QueueKey(tk::key::kEscape);
  });
  app.RunUntilIdle();
  EXPECT_NE(dialog.find("Edit Item"), std::string::npos) << dialog;
  EXPECT_EQ(ws.estimate.currentItem, 4);

  // A double click in the job details view edits the job details.
  form.mnuView_Click(frmEstimate::kViewJobDetails);
  user.WhenIdle([&](tk::testing::ScriptedUser& u) {
    dialog = Screen();
    u.QueueKey(tk::key::kEscape);
  });
  form.Picture1_DblClick();
  EXPECT_NE(dialog.find("Edit Job Details"), std::string::npos) << dialog;
  EXPECT_EQ(form.view().viewMode, ViewMode::kJobDetailsView);
}

// The Print and Edit menus show "Profit & Loss" with its ampersand, and P picks it.
TEST_F(EstimateWindowTest, TheProfitAndLossEntriesShowTheirAmpersand) {
  OpenOn(WriteEstimate(3));
  for (const char menu : {'P', 'E'}) {
    SCOPED_TRACE(menu);
    user.QueueKey(menu, tk::kAltMask);
    app.RunUntilIdle();
    EXPECT_TRUE(Shows("│ Profit & Loss ")) << Screen();
    EXPECT_FALSE(Shows("Profit  Loss"));
    user.QueueKey(tk::key::kEscape);
    user.QueueKey(tk::key::kEscape);
    app.RunUntilIdle();
  }
  user.QueueKey('E', tk::kAltMask);
  user.QueueText("p");
  app.RunUntilIdle();
  EXPECT_EQ(form.view().viewMode, ViewMode::kProfitLossView);
}

TEST_F(EstimateWindowTest, HelpAndTheMaterialsWindowFromTheKeys) {
  OpenOn(WriteEstimate(3));
  PressOnGrid(tk::key::kF1);
  PressOnGrid('T');
  EXPECT_EQ(host.opened, (std::vector<WindowNumber>{kHelpWindow, kMaterialsWindow}));
}

TEST_F(EstimateWindowTest, MoreRowsOnALargerScreen) {
  OpenOn(WriteEstimate(100));
  const int rows25 = form.GridRows();
  UseScreenLines(50);
  form.mnuWindow_Click(frmEstimate::kMinimise);
  form.mnuWindow_Click(frmEstimate::kMaximise);
  EXPECT_EQ(form.height(), 49);
  EXPECT_EQ(form.GridRows(), rows25 + 25);
  PressOnGrid(kEnd);
  EXPECT_EQ(BarItem(), 100);
  EXPECT_EQ(ItemOnRow(0), 100 - form.GridRows() + 1);
}

}  // namespace
}  // namespace korva
