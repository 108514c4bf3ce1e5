// The time schedule window: the estimate's sections as a table of days or as a bar chart of
// working weeks, the Enter edit of a section's days, the printout and the CSV export. The
// estimate window opens it, modeless, and closes it when it unloads.
#pragma once

#include <span>
#include <vector>

#include "itemgrid/grid_cursor.h"
#include "itemgrid/ui/command_table.h"
#include "itemgrid/ui/grid_window.h"
#include "schedule/schedule.h"
#include "schedule/schedule_lines.h"
#include "tk/menu.h"
#include "workspace/workspace.h"

namespace korva {

class TimeSchedule : public GridWindow {
 public:
  TimeSchedule(tk::Application& app, Workspace& ws);

  // The top menus, by their index; Edit and View act at once.
  enum TopMenu : int { kFileMenu, kEditMenu, kViewMenu, kWindowMenu };
  enum FileEntry : int { kPrint, kExportCsv, kExit };
  // The Window entries are the windows' numbers (WindowNumber).

  std::vector<tk::MenuItem*> mnuFile;

  void Form_Load() override;
  void Form_Resize() override;
  void Picture1_GotFocus();
  void mnuTop_Click(int index);
  void mnuFile_Click(int index);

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

 private:
  void AddMenus();
  void Layout() override;
  // The window's side of the grid.
  GridCursor& Cursor() override { return cursor_; }
  int RowCount() const override { return static_cast<int>(lines_.size()); }
  void RedrawGrid() override { RedrawSchedule(); }
  void ShowColumns() override;
  // Enter on the highlighted line: the edit of its section in the table view; in the chart
  // it only redraws.
  bool EditAtBar() override;
  void OpenWindow(int number) override;

  void PrintAndShow();
  void ExitToEstimate();
  std::span<EstimateItem> Items();
  StepErrorHandler BuildErrors();

  // The File menu's commands, by entry.
  static const Command<TimeSchedule> kFileCommands[];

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
