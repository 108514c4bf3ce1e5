// The time schedule window: the estimate's sections as a table of days or as a bar chart of
// working weeks, the Enter edit of a section's days, the printout and the CSV export. The
// estimate window opens it, modeless, and closes it when it unloads.
#pragma once

#include <vector>

#include "itemgrid/grid_cursor.h"
#include "schedule/schedule.h"
#include "schedule/schedule_lines.h"
#include "tk/form.h"
#include "tk/label.h"
#include "tk/menu.h"
#include "tk/picture_box.h"
#include "tk/scroll_bar.h"
#include "workspace/workspace.h"

namespace korva {

class TimeSchedule : public tk::Form {
 public:
  TimeSchedule(tk::Application& app, Workspace& ws);

  // The top menus, by their index; Edit and View act at once.
  enum TopMenu : int { kFileMenu, kEditMenu, kViewMenu, kWindowMenu };
  enum FileEntry : int { kPrint, kExportCsv, kExit };
  // The Window entries are the windows' numbers (WindowNumber).

  tk::Label& Label1;
  tk::Label& Label2;
  tk::PictureBox& Picture1;
  tk::Label& ScrollBar;  // the highlight bar, laid over the grid
  tk::HScrollBar& HScroll1;
  tk::VScrollBar& VScroll1;
  std::vector<tk::MenuItem*> mnuTop;
  std::vector<tk::MenuItem*> mnuFile;
  std::vector<tk::MenuItem*> mnuWindow;

  void Form_Load() override;
  void Form_Resize() override;
  void Picture1_KeyDown(int& keyCode, int shift);
  void Picture1_KeyUp(int& keyCode, int shift);
  void Picture1_MouseDown(int button, int shift, int row, int col);
  void Picture1_MouseWheel(int lines);
  void Picture1_DblClick();
  void Picture1_GotFocus();
  void ScrollBar_Click();
  void ScrollBar_DblClick();
  void VScroll1_Change();
  void HScroll1_Change();
  void mnuTop_Click(int index);
  void mnuFile_Click(int index);
  void mnuWindow_Click(int index);

  // False when the user ended the building at an error.
  bool BuildScheduleLines();
  void RedrawSchedule();
  void SetScheduleHeadings();
  void PrintSchedule();
  void ExportScheduleCsv();

  ScheduleView barView() const { return barView_; }
  const ScheduleSections& sections() const { return sections_; }
  const std::vector<std::string>& scheduleLines() const { return lines_; }
  const GridCursor& cursor() const { return cursor_; }
  int GridRows() const { return Picture1.height; }
  int GridCols() const { return Picture1.width; }

 private:
  void AddControls();
  void AddMenus();
  void Layout();
  // Enter on the highlighted line: the edit of its section in the table view.
  void EditSection();
  // A key that moves the bar or edits: the bar is normalised and the window redrawn.
  void AfterCursorKey();
  std::span<EstimateItem> Items();
  StepErrorHandler BuildErrors();
  int LineTotal() const { return static_cast<int>(lines_.size()); }

  Workspace& ws_;
  ScheduleSections sections_;
  std::vector<std::string> lines_;
  ScheduleView barView_ = ScheduleView::kScheduleBarView;
  bool rebuildLines_ = true;
  GridCursor cursor_;  // topItem is the line on the grid's first row
  // The window's own boxes and dialogs are up: the focus that comes back when they close is
  // no new visit to the grid.
  int ownBoxes_ = 0;
};

}  // namespace korva
