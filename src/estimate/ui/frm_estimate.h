// The estimate window: the grid of the estimate's lines in one of its views, the selection
// bar, the headings, the buttons of the editing commands, the scroll bars and the menus.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "estimate/estimate_view.h"
#include "estimate/section_list.h"
#include "itemgrid/copy_marks.h"
#include "itemgrid/ui/command_table.h"
#include "itemgrid/ui/item_window.h"
#include "schedule/ui/time_schedule.h"
#include "tk/list_box.h"
#include "tk/menu.h"
#include "workspace/workspace.h"

namespace korva {

class frmEstimate : public ItemWindow {
 public:
  frmEstimate(tk::Application& app, Workspace& ws);
  ~frmEstimate() override;

  // The top menus are ItemWindow's.
  enum FileEntry : int {
    kLoad,
    kSave,
    kSaveAs,
    kCreateNew,
    kImportCsv,
    kPassword,
    kExit,
    kExportSpreadsheet,  // after Exit, so that no entry before it moves
  };
  // The Print entries carry the numbers of the views whose reports they print.
  enum PrintEntry : int {
    kPrintJobDetails,
    kPrintSummary,
    kPrintEstimate,
    kPrintEnhancedEstimate,
    kPrintCostPerUnit,
    kPrintClientsCopy,
    kPrintTenderSchedule,
    kPrintProfitLoss,
    kPrintSectionHeadings,
    kPrintQuotation,  // no view: its own handler
  };
  // The Edit entries carry the numbers of the views they show; there is no entry 1.
  enum EditEntry : int {
    kEditJobDetails = 0,
    kEditEstimateSchedule = 2,
    kEditEnhancedEstimate,
    kEditCostPerUnit,
    kEditClientsCopy,
    kEditTenderSchedule,
    kEditProfitLoss,
  };
  enum ViewEntry : int {
    kViewJobDetails,
    kViewSummary,
    kViewSectionsByValue,  // the four section views carry the numbers of their list kinds
    kViewSectionTotals,
    kViewSectionMaterials,
    kViewSectionLabour,
    kViewSeparator,
    kViewTimeSchedule,
  };
  // The Utilities entries are the editing commands (EditCommand), as the buttons are, then
  // Undo and Redo, which no button has; the Window entries are GridWindow's.
  enum UtilsEntry : int { kUndoEntry = 9, kRedoEntry = 10 };

  tk::ListBox& List1;  // the section list, in the grid's place
  std::vector<tk::MenuItem*> mnuFile;
  std::vector<tk::MenuItem*> mnuPrint;
  std::vector<tk::MenuItem*> mnuEdit;  // element 1 is no entry
  std::vector<tk::MenuItem*> mnuView;

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;
  void Picture1_LostFocus();
  bool RequireEstimate();
  const EstimateView& view() const { return view_; }
  TimeSchedule& timeSchedule() { return schedule_; }

  // --- the views (frm_estimate_views.cpp) ---
  void mnuEdit_Click(int index);
  void mnuView_Click(int index);
  void List1_KeyDown(int& keyCode, int shift);
  void List1_DblClick();
  void RefreshEstimateView();
  void SetColumnHeadings();
  void ShowJobDetailsView();
  void ShowItemView();
  void BuildSummary();
  void BuildSectionList(SectionListKind kind);
  void ShowSectionList();
  void HideSectionList();

  // --- the editing commands (frm_estimate_commands.cpp) ---
  void Command1_Click(int index);
  void mnuTop_Click(int index);
  void mnuUtils_Click(int index);
  // The editing command of a button and of its Utilities entry.
  void RunEditCommand(int index);
  void SyncCurrentItem();
  void ShowCopyMoveMarks();
  // Where the window stands: the view (the item view under a section list) and the cursor.
  StepPlace PlaceNow() const;
  // The item dialog on the current item, the job details.
  void EditItem(EditTarget target);
  void EditJobDetails();

  // --- the file commands and the reports (frm_estimate_files.cpp) ---
  void mnuFile_Click(int index);
  void mnuPrint_Click(int index);
  void PrintQuotation();
  // Reads the file `path` as Load reads the file chosen, without asking first (so does work
  // recovered from an earlier run). True when it was read.
  bool LoadFile(const std::string& path);
  // Called after Load has read a file.
  std::function<void()> onFileLoaded;

 private:
  static constexpr int kGridTop = 2;  // below the two heading lines

  void AddControls();
  void AddMenus();
  void Layout() override;
  bool RetryAfter(const std::exception& error) override;
  void OpenWindow(int number) override;
  bool DocumentModified() const override {
    return ws_.estimate.estimateState == DocState::kModified;
  }

  // The views' side of the grid.
  GridCursor& Cursor() override { return view_.cursor; }
  int RowCount() const override;
  GridShows Shows() const override;
  bool MoveBar(int keyCode) override;
  void RedrawGrid() override { RefreshEstimateView(); }
  void ShowColumns() override;
  void DrawJobDetails();
  void DrawItemView();
  void DrawSummary();
  void ShowViewEntry(int index);
  void ShowSummary();
  void ShowTimeSchedule();
  LineContext Lines() const;

  // The commands' side of the grid.
  std::optional<bool> RunGridKey(int keyCode) override;
  bool EditAtBar() override;
  void EditDetails() override;
  void TakeStep(int index, StepHint hint);
  bool AddOne();
  bool AddSeveral();
  bool Erase();
  bool Find();
  bool Replicate();
  bool NextZeroCost();
  bool NextZeroHours();
  // The step of an editing command, named for its Utilities entry, made at `where`.
  void RecordEditStep(int index, const StepPlace& where);
  void ShowStepEntries() override;
  void TakeHistoryStep(HistoryMove move) override;
  // The view and the bar where a step was made.
  void GoToPlace(const StepPlace& place);

  void LoadFromFile();
  void Save();
  void SaveAs();
  void CreateNew();
  void ImportCsv();
  void SetPassword();
  void Exit() { Unload(); }
  void ExportSpreadsheet();

  // The editing commands by their number (EditCommand): false when the window is to stay as
  // it is. Copy and Move take their step instead.
  static const Command<frmEstimate, bool> kEditCommands[];
  static const Command<frmEstimate> kFileCommands[];
  // The View entries but the section lists, which carry their kinds.
  static const Command<frmEstimate> kViewCommands[];

  Workspace& ws_;
  EstimateView view_;
  LineCache lineCache_;    // the lines' texts, kept while their items stay as they were
  TimeSchedule schedule_;  // opened from the View menu, closed with this window
};

}  // namespace korva
